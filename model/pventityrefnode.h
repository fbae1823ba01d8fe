#pragma once

#include "model/pvcontentnode.h"

// An entity reference (kind 3): its text and children are the entity's
// replacement content. Read-only from construction; its own content edits
// do nothing (it leaves its parent only through the parent's edits).
class PVEntityRefNode : public PVContentNode {
public:
  explicit PVEntityRefNode(PVUInt16 entityId = 0);
  PVEntityRefNode(const PVEntityRefNode& other) = default;
  PVEntityRefNode* Clone() const override;
  void Write(PVStream& stream) override;
  void Read(PVStream& stream) override;
  PVUInt32 WrittenSize() const override;
  PVInt32 GetKind() const override { return kKindEntityRef; }
  PVInt16 GetElementId() const override;
  bool CanTakeText() const override;
  bool HasFormatInfo() const override { return true; }
  int Accept(PVNodeFilter& filter) override;

  void WrapRange(PVNode*, PVUInt32, PVUInt32) override {}
  void CopyRangeFrom(PVNode*, PVUInt32, PVUInt32) override {}
  void MoveRangeFrom(PVNode*, PVUInt32, PVUInt32) override {}
  void JoinWithPrevious() override {}
  void Unwrap() override {}
  void DeleteRange(PVUInt32, PVUInt32) override {}
  void ReplaceRange(PVUInt32, PVUInt32, PVNode*) override {}
  void SplitAt(PVUInt32, PVNode*) override {}
  void ReplaceWith(PVNode*) override {}
  void Unlink() override {}

  PVUInt16 GetEntityId() const { return entityId_; }
  void SetEntityId(PVUInt16 id) { entityId_ = id; }

private:
  PVUInt16 entityId_;
};
