#pragma once

#include "model/nodes/pvcontentnode.h"

// A comment (kind 6); its text is the comment's text.
class PVCommentNode : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  PVCommentNode() { SetKind(kKindComment); }
  PVCommentNode(const PVCommentNode& other) : PVContentNode(other) { SetKind(kKindComment); }

protected:
  // Refinements of the node operations.
  PVCommentNode* DoClone() const;
  PVInt16 DoGetElementId() const;
  int DoAccept(PVNodeFilter& filter);
};
