#pragma once

#include "model/nodes/pvcontentnode.h"

// A document fragment (kind 17): content with text and children of its own
// and no element type. Only the automation layer makes one, as the top of a
// free-standing tree; inserting it inserts its content.
class PVDocFragmentNode : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  static constexpr PVUInt32 kKinds = pvKindSet({kKindDocFragment});

  PVDocFragmentNode() { SetKind(kKindDocFragment); }
  // The copy takes the text and none of the children.
  PVDocFragmentNode(const PVDocFragmentNode& other) : PVContentNode(other) { SetKind(kKindDocFragment); }

protected:
  // Refinements of the node operations.
  PVDocFragmentNode* DoClone() const;
};
