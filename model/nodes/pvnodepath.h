#pragma once

#include "base/memory/pvidlist.h"

class PVNode;

// Names a node by the child indexes that lead to it from the top of its tree,
// the first value for the child of the top and the last for the node itself,
// so that the place can be found again after the tree was rebuilt or copied.
// A path names a place, not a node.
class PVNodePath : public PVIdList {
public:
  // A child index the path cannot hold; a path with one resolves to null.
  static constexpr PVUInt16 kUnreachable = 0xFFFF;

  PVNodePath() = default;
  explicit PVNodePath(const PVNode* node) { SetFromNode(node); }
  PVNodePath* Clone() const override { return new PVNodePath(*this); }

  // One value per ancestor of the node; a null or top node gives the empty path.
  void SetFromNode(const PVNode* node);
  // The node at the path's place under the root, or null when some level has
  // no such child.
  PVNode* Resolve(const PVNode* root) const;
};
