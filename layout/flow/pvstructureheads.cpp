/*
 * Lends one head for each distinct row of part pointers, compared by address: HeadFor makes and
 * keeps it at the first request, while Find adds nothing.
 */
#include "layout/flow/pvstructureheads.h"

PVStructureHeads::PVStructureHeads() = default;

PVStructureHeads::~PVStructureHeads() = default;

PVStructureHead* PVStructureHeads::HeadFor(const PVStructureHead::Parts& parts) {
  std::unique_ptr<PVStructureHead>& head = heads_[parts];
  if (!head) head = std::make_unique<PVStructureHead>(parts);
  return head.get();
}

const PVStructureHead* PVStructureHeads::Find(const PVStructureHead::Parts& parts) const {
  const auto found = heads_.find(parts);
  return found == heads_.end() ? nullptr : found->second.get();
}
