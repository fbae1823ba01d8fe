#include "model/nodes/pvnodepath.h"

#include "model/nodes/pvnode.h"

namespace {

// A parent whose first child is of this kind does not count that child.
constexpr PVInt32 kUncountedFirstChildKind = 12;

PVUInt32 UncountedChildren(const PVNode* parent) {
  const PVNode* first = parent->GetFirstChild();
  return first && first->GetKind() == kUncountedFirstChildKind ? 1 : 0;
}

}  // namespace

void PVNodePath::SetFromNode(const PVNode* node) {
  const PVUInt32 depth = node ? node->Depth() : 0;
  Resize(depth);
  PVUInt32 level = depth;
  for (const PVNode* n = node; level > 0; n = n->GetParent()) {
    const PVUInt32 uncounted = UncountedChildren(n->GetParent());
    const PVUInt32 index = n->IndexInParent();
    // An index that 16 bits cannot hold must not name another node.
    const bool fits = index >= uncounted && index - uncounted < kUnreachable;
    (*this)[--level] = fits ? PVUInt16(index - uncounted) : kUnreachable;
  }
}

PVNode* PVNodePath::Resolve(const PVNode* root) const {
  PVNode* node = const_cast<PVNode*>(root);
  const PVUInt32 count = GetCount();
  for (PVUInt32 i = 0; node && i < count; ++i) {
    const PVUInt16 index = (*this)[i];
    if (index == kUnreachable) return nullptr;
    node = node->ChildAt(index + UncountedChildren(node));
  }
  return node;
}
