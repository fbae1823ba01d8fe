#pragma once

#include "model/nodes/pvnode.h"

class PVTextObject;

// A zero-width node that gives one run of text between children an identity
// for the automation layer. It sits in a chain of markers between two real
// neighbours and holds no position of its parent's content. Links: parent is
// the real parent, anchor where the run starts, next the next marker of the
// chain or (for the last) the real sibling after the chain, previous the
// previous marker or (for the first) the real node before the chain.
class PVTextMarker : public PVNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  // A detached marker anchored at the offset.
  explicit PVTextMarker(PVUInt32 anchor = 0, PVTextObject* object = nullptr);
  // The automation object is not copied.
  PVTextMarker(const PVTextMarker& other);
  // Tells the automation object that its node is gone.
  ~PVTextMarker();

  PVTextObject* GetObject() const { return object_; }
  void SetObject(PVTextObject* object) { object_ = object; }

  PVUInt32 GetTextLength() const;
  // A pvMalloc copy of the run; null when the parent holds no text.
  PVWChar* GetText() const;
  // Forgets the automation object; a lone marker with a non-empty run is
  // then unlinked and deleted. True when the marker was deleted.
  bool ReleaseObject();
  // Deletes the markers after this one in the chain, then this one when it
  // has no automation object and a non-empty run. True when it was deleted.
  bool Prune();

  // Chain maintenance.
  void UnlinkFromChain();
  void DetachChain();
  void AttachChainAtStart(PVNode* node);
  void AttachChainAfter(PVNode* node);
  void AppendChainAtStart(PVNode* parent);
  void AppendChainAfter(PVNode* node);

  bool IsFirstOfChain() const { return !GetPrev() || !GetPrev()->IsTextMarker(); }
  PVTextMarker* NextMarker() const;
  PVTextMarker* PrevMarker() const;

  // Markers alive in the process; edits skip their marker upkeep when none is.
  static PVUInt64 LiveCount() { return liveCount_; }

protected:
  // Refinements of the node operations.
  PVTextMarker* DoClone() const;
  // Unlinks the marker from its chain and deletes it.
  void DoDeleteSubtree();

private:
  PVTextMarker* LastOfChain();
  // The real sibling after the chain.
  PVNode* RealAfter() const;

  PVTextObject* object_;
  static PVUInt64 liveCount_;
};
