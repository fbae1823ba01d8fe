#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <vector>

class PVNode;
class PVDocRoot;
class PVQName;
class PVDocument;

// An extent [start, end) inside one container node with one active end. A span
// registered with the root of its tree is live: every edit another span
// performs is announced to it and it moves to keep covering the same content.
// Spans never own their container.
class PVSpan : public PVObject {
public:
  enum Flag : PVUInt16 { kTracking = 0x4000, kConstructed = 0x8000 };

  // A saved start and end, for RestorePositions.
  struct SavedPosition {
    PVSpan* span;
    PVUInt32 start;
    PVUInt32 end;
  };
  using SavedList = std::vector<SavedPosition>;

  PVSpan(PVNode* container = nullptr, PVUInt32 start = 0, PVUInt32 end = 0);
  // Copies container, offsets, active end, flags and root; not registered.
  PVSpan(const PVSpan& source);
  PVSpan& operator=(const PVSpan&) = delete;
  ~PVSpan() override;

  // ---- State ----
  PVNode* GetContainerNode() const { return container_; }
  PVUInt32 GetStart() const { return start_; }
  PVUInt32 GetEnd() const { return end_; }
  PVInt32 GetActiveEnd() const { return activeEnd_; }
  PVUInt32 ActiveOffset() const { return activeEnd_ ? end_ : start_; }
  PVUInt16 GetFlags() const { return flags_; }
  PVDocRoot* GetRootNode() const { return root_; }
  PVSpan* GetNextSpan() const { return next_; }
  bool IsCollapsed() const { return start_ == end_; }

  void Set(PVUInt32 start, PVUInt32 end, PVNode* container = nullptr, bool normalize = false);
  // Set for a walk through one tree, to a place in the container or in a
  // child or the parent of it: the span's document stays the one it had,
  // which a span no document lists would otherwise look for at every step,
  // from the node up through all its ancestors.
  void StepWithin(PVUInt32 start, PVUInt32 end, PVNode* container = nullptr);
  void Assign(const PVSpan& other);
  PVInt32 SetActiveEnd(PVInt32 activeEnd);
  void SetFlags(PVUInt16 bits) { flags_ |= bits; }
  void ClearFlags(PVUInt16 bits) { flags_ &= PVUInt16(~bits); }
  void SetTrackFlag(bool on) { on ? SetFlags(kTracking) : ClearFlags(kTracking); }
  bool IsTracking() const { return (flags_ & kTracking) != 0; }
  void Shift(PVInt64 delta);
  // Collapses the span at an offset of a node in the tree it is in: the root
  // it knows stays, with no walk to the top of the tree as a Set makes. Only
  // the fields change (a subclass's SetContainer is not called).
  void CollapseInTree(PVNode* container, PVUInt32 offset) {
    container_ = container;
    SetRange(offset, offset);
  }
  void SelectContents(PVNode* node, bool normalize = false);
  void SelectContainerContents() { SelectContents(container_); }
  bool SelectWholeContent(PVNode* node);
  bool SelectFirstChildContents();
  bool SelectNextSiblingContents();
  bool SelectNextInDocOrderContents();
  bool SelectLastChildContents();
  bool StepOutBefore(bool explicitly);

  // ---- Queries ----
  PVNode* ChildBeforeStart() const;
  PVNode* FirstChildInRange() const;
  PVNode* LastChildInRange() const;
  PVNode* FirstChildAtOrAfterEnd() const;
  PVNode* NodeNear(bool after) const;
  bool ContainsNode(const PVNode* node) const;
  bool Equals(const PVSpan& other) const;
  bool SameStart(const PVSpan& other) const;
  bool SameEnd(const PVSpan& other) const;
  bool IsStartBefore(const PVSpan& other) const;
  bool IsInside(const PVSpan& other, bool allowEdges) const;
  bool Contains(const PVSpan& other, bool allowEdges) const { return other.IsInside(*this, allowEdges); }
  bool Touches(const PVSpan& other) const;
  bool OverlapsInContainer(const PVSpan& other) const;
  bool Overlaps(const PVSpan& other) const;
  bool HasOnlyReferences() const;
  bool IsEditable() const;
  // From the node next to the span (after its end, or before its start when
  // searching backward), the first element in document order whose qualified
  // name matches (any element when the name's local part is empty) gets the
  // span: collapsed at its start, or over its leading text. False when none.
  bool FindElement(PVDocument* document, const PVQName& name, bool forward, bool collapse);
  // Moves the active end to (node, offset), keeping the other end.
  void ExtendTo(PVNode* node, PVUInt32 offset, bool include);

  // ---- List links of the root's span list ----
  void LinkAfter(PVSpan* next) { next_ = next; }
  void ClearNext() { next_ = nullptr; }

  // ---- Virtual operations ----
  PVSpan* Clone() const override;
  virtual void SelectNode(bool normalize = false);
  virtual void SelectAfterNode(bool normalize = false);
  virtual PVNode* GetContainer() const { return container_; }
  virtual void SetContainer(PVNode* node);
  virtual void Collapse(bool toEnd);
  virtual void Normalize();
  virtual bool AcceptsNode(PVNode*) { return true; }

  // Edits performed through the span.
  virtual void WrapIn(PVNode* node);
  virtual void CopyTo(PVNode* node);
  virtual void MoveTo(PVNode* node);
  virtual void InsertNode(PVNode* node);
  virtual void InsertText(const PVWChar* text);
  // InsertText for n units whose count the caller already holds.
  void InsertUnits(const PVWChar* units, PVUInt32 n);
  // True when an edit in the container here, a text holder, is seen by
  // nothing but the container: no span is registered in the tree and no
  // text marker lives.
  bool EditsQuietly() const;
  virtual void InsertRoot(PVDocRoot* root);
  virtual PVNode* JoinContainerWithPrevious();
  virtual void MoveToSpan(PVSpan& other);
  virtual void UnwrapContainer();
  virtual void DeleteContents();
  virtual void SplitContainer(PVNode* newNode);
  virtual PVNode* ReplaceContainer(PVNode* node);
  virtual PVNode* SwapContainer(PVNode* node);
  virtual PVNode* ReplaceContainerKeepText(PVNode* node);

  // Adjustments announced by the root.
  virtual void OnWrap(const PVSpan& performer, PVNode* node);
  virtual void OnMove(const PVSpan& performer, PVNode* node);
  virtual void OnJoin(const PVSpan& performer, PVNode* previous);
  virtual void OnInsert(const PVSpan& performer, PVUInt32 n);
  virtual void OnDeleteBefore(const PVSpan& performer, PVUInt32 n, SavedList& saved);
  virtual void RestorePositions(const SavedList& saved);
  virtual void OnUnwrap(const PVSpan& performer, PVNode* node);
  virtual void OnDelete(PVUInt32 a, PVUInt32 n);
  virtual void OnSplit(const PVSpan& performer, PVNode* newNode);
  virtual void OnReplaceContainer(const PVSpan& performer, PVNode* node);
  // Unregisters from the old root, registers with the new one.
  virtual void SetRoot(PVDocRoot* root);
  virtual PVSpan* CloneInto(PVDocRoot* root);

private:
  friend class PVDocRoot;
  bool IsRegistered() const;
  PVDocRoot* TopRoot(PVNode* node) const;
  void SetRange(PVUInt32 start, PVUInt32 end) {
    start_ = start;
    end_ = end;
  }
  template <class Fn>
  void Announce(Fn fn);
  void ExtendInContainer(PVUInt32 target);

  PVNode* container_;
  PVUInt32 start_;
  PVUInt32 end_;
  PVInt32 activeEnd_ = 0;
  PVUInt16 flags_ = kTracking | kConstructed;
  PVDocRoot* root_ = nullptr;
  PVSpan* next_ = nullptr;
};

// A span's position remembered without being live.
struct PVSpanSnapshot {
  explicit PVSpanSnapshot(const PVSpan& span)
      : container(span.GetContainer()), start(span.GetStart()), end(span.GetEnd()),
        flags(span.GetFlags()), activeEnd(span.GetActiveEnd()), root(span.GetRootNode()) {}
  PVNode* container;
  PVUInt32 start;
  PVUInt32 end;
  PVUInt16 flags;
  PVInt32 activeEnd;
  PVDocRoot* root;
  PVSpanSnapshot* next = nullptr;
};
