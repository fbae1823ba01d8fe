#pragma once

#include "model/pvcontentnode.h"

// A comment (kind 6); its text is the comment's text.
class PVCommentNode : public PVContentNode {
public:
  PVCommentNode() = default;
  PVCommentNode(const PVCommentNode& other) = default;
  PVCommentNode* Clone() const override;
  PVInt32 GetKind() const override { return kKindComment; }
  PVInt16 GetElementId() const override;
  int Accept(PVNodeFilter& filter) override;
};
