/*
 * Frees an expression tree in a loop: each node hands its children to a list before it dies, so
 * its own destructor finds only null pointers.
 */
#include "platform/script/vbscript/pvvbtree.h"

#include <utility>

PVVbExpr::~PVVbExpr() {
  std::vector<std::unique_ptr<PVVbExpr>> pending = std::move(children);
  while (!pending.empty()) {
    std::unique_ptr<PVVbExpr> node = std::move(pending.back());
    pending.pop_back();
    if (!node) continue;
    for (std::unique_ptr<PVVbExpr>& child : node->children) pending.push_back(std::move(child));
  }
}
