#pragma once

#include "model/nodes/pvcontentnode.h"

// An entity reference (kind 3): its text and children are the entity's
// replacement content. Read-only from construction; its own content edits
// do nothing (it leaves its parent only through the parent's edits).
class PVEntityRefNode : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  explicit PVEntityRefNode(PVUInt16 entityId = 0);
  PVEntityRefNode(const PVEntityRefNode& other) : PVContentNode(other), entityId_(other.entityId_) {
    SetKind(kKindEntityRef);
  }

  PVUInt16 GetEntityId() const { return entityId_; }
  void SetEntityId(PVUInt16 id) { entityId_ = id; }

protected:
  // Refinements of the node operations.
  PVEntityRefNode* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  PVInt16 DoGetElementId() const;
  bool DoCanTakeText() const;
  bool DoHasFormatInfo() const { return true; }
  int DoAccept(PVNodeFilter& filter);
  void DoWrapRange(PVNode*, PVUInt32, PVUInt32) {}
  void DoCopyRangeFrom(PVNode*, PVUInt32, PVUInt32) {}
  void DoMoveRangeFrom(PVNode*, PVUInt32, PVUInt32) {}
  void DoJoinWithPrevious() {}
  void DoUnwrap() {}
  void DoDeleteRange(PVUInt32, PVUInt32) {}
  void DoReplaceRange(PVUInt32, PVUInt32, PVNode*) {}
  void DoSplitAt(PVUInt32, PVNode*) {}
  void DoReplaceWith(PVNode*) {}
  void DoUnlink() {}

private:
  PVUInt16 entityId_;
};
