#include "model/pvnodelink.h"

#include <unordered_map>
#include <vector>

namespace {

// The nodes outside the arena that a link names, by their place: null at
// the first (null's own) and at a place given up.
struct OtherNodes {
  std::vector<PVNode*> nodes{nullptr};
  std::vector<PVUInt32> freed;
  std::unordered_map<const PVNode*, PVUInt32> numberOf;
};

// Never destroyed: nodes of process-wide objects may outlive every static.
OtherNodes& otherNodes() {
  static auto* table = new OtherNodes;
  return *table;
}

}  // namespace

PVUInt32 PVNodeLink::EncodeOther(PVNode* node) {
  OtherNodes& table = otherNodes();
  auto [place, added] = table.numberOf.try_emplace(node, 0);
  if (!added) return 2 * place->second + 1;
  try {
    if (table.freed.empty()) {
      table.nodes.push_back(node);
      pvnodelink::gOtherNodes = table.nodes.data();
      place->second = PVUInt32(table.nodes.size() - 1);
    } else {
      place->second = table.freed.back();
      table.freed.pop_back();
      table.nodes[place->second] = node;
    }
  } catch (...) {
    table.numberOf.erase(place);
    throw;
  }
  return 2 * place->second + 1;
}

void PVNodeLink::ForgetOther(const PVNode* node) noexcept {
  OtherNodes& table = otherNodes();
  const auto place = table.numberOf.find(node);
  if (place == table.numberOf.end()) return;
  table.nodes[place->second] = nullptr;
  try {
    table.freed.push_back(place->second);
  } catch (...) {
    // Without memory the number stays unused.
  }
  table.numberOf.erase(place);
}
