#include "model/storage/pvnodelink.h"

#include "model/storage/pvnumberedpointers.h"

#include <unordered_map>

namespace {

// The nodes outside the arena that a link names, by their place.
struct OtherNodes {
  PVNumberedPointers<PVNode> nodes;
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
    place->second = table.nodes.Add(node);
    pvnodelink::gOtherNodes = table.nodes.Data();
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
  table.nodes.Release(place->second);
  table.numberOf.erase(place);
}
