#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class PVDocument;
class PVMarkChangeSet;
class PVMarkList;
class PVNode;
class PVRevisionMark;
class PVSpan;

// Keeps the revision marks of one node right through an edit of that node,
// or through a whole typing run (the hold flag). It records every mark it
// adds or removes in the change set, so that undo and redo can switch the
// same marks off and on again. Marks that an edit only moves are shifted in
// place; marks whose range changes are replaced by recorded copies.
//
// Order of calls: typing and insertion entry points run after the text went
// in, deletion entry points before it goes; ShiftAfterEdit then moves the
// marks beyond the edit.
class PVMarkAdjuster {
public:
  PVMarkAdjuster(PVNode* node, PVMarkChangeSet* changeSet, bool tracking);
  PVMarkAdjuster(const PVMarkAdjuster&) = delete;
  PVMarkAdjuster& operator=(const PVMarkAdjuster&) = delete;

  PVNode* GetNode() const { return node_; }
  PVMarkList* GetList() const;
  PVMarkChangeSet* GetChangeSet() const { return changeSet_; }
  void SetChangeSet(PVMarkChangeSet* changeSet) { changeSet_ = changeSet; }
  bool IsTracking() const { return tracking_; }

  // ---- Roles ----
  PVRevisionMark* GetTouched() const { return touched_; }
  PVRevisionMark* GetNext() const { return next_; }
  PVRevisionMark* GetSelected() const { return selected_; }
  // Each clears the other role; a mark does not take the role from a
  // holder that starts after it (null always does).
  void SetTouched(PVRevisionMark* mark);
  void SetNext(PVRevisionMark* mark);
  void SetSelected(PVRevisionMark* mark) { selected_ = mark; }
  void SetHold(bool hold) { hold_ = hold; }
  bool IsHolding() const { return hold_; }
  // Ends a typing run: no hold, no touched mark.
  void Reset();
  PVUInt32 GetEditPoint() const { return editPoint_; }
  PVInt32 GetLengthChange() const { return lengthChange_; }
  void SetEdit(PVUInt32 point, PVInt32 change) {
    editPoint_ = point;
    lengthChange_ = change;
  }

  // ---- Questions ----
  // The author is the user, or tracking is off.
  bool IsOwn(const PVRevisionMark* mark) const;
  // The first active mark in the lists of the node's ancestors, nearest
  // first, whose range holds the node.
  PVRevisionMark* CoveringMark() const;
  // Comments, processing instructions, nodes under a kind-8 layout record
  // and nodes inside own insertions need no mark work.
  bool IsUntracked() const;

  // ---- Putting marks in and out ----
  void AddMark(PVRevisionMark* mark, PVMarkChangeSet* changeSet, bool beforeSelected);
  void AddMarkBefore(PVRevisionMark* mark, PVRevisionMark* neighbour, PVMarkChangeSet* changeSet);
  void AddMarkAfter(PVRevisionMark* mark, PVRevisionMark* neighbour, PVMarkChangeSet* changeSet);
  void RemoveMark(PVRevisionMark* mark, PVMarkChangeSet* changeSet);
  // A mark accepted: removed (toggled after undo or redo).
  void DropMark(PVRevisionMark* mark);
  void ToggleMark(PVRevisionMark* mark);

  // ---- Common steps ----
  void DetachAt(PVUInt32 offset);
  PVRevisionMark* SplitMarkAt(PVUInt32 offset);
  PVRevisionMark* MergeNeighbours(PVRevisionMark* mark, PVInt32 change);
  void ShiftAfter(PVUInt32 offset, PVInt32 change);
  // After undo or redo (phases 1 to 3) only the marks that the change set
  // does not hold move: the others stand where they stood.
  void ShiftAfterEdit();

  // ---- Edits ----
  void OnCharTyped(const PVSpan& span, PVMarkChangeSet* changeSet);
  void OnCharDeleted(const PVSpan& span, PVMarkChangeSet* changeSet);
  PVRevisionMark* OnInsertedRange(const PVSpan& range);
  PVRevisionMark* OnDeletedRange(const PVSpan& range);
  void OnDeletedRanges(const PVSpan& range);
  // Content replaced by other content, called before the node's content
  // changes: the old range still holds the old content, the new span gives
  // where the new content will stand ([start, start + length) of this node).
  // The deletion is accounted for at once; the caller runs ShiftAfterEdit
  // once the new content is in. Returns the change set.
  PVMarkChangeSet* OnReplaced(const PVSpan& newSpan, const PVSpan& oldRange);

  // ---- Tree operations on this node (X) ----
  // In the change set's phase 0 they do the mark work; after undo or redo
  // (the caller advances the phase first) the first entry point of the
  // operation switches the change set once and the marks that it does not
  // hold are shifted. The parent's adjuster shares change set and tracking.
  void BeforeSplit();
  // X kept [0, offset); its new next sibling took the rest.
  void AfterSplit(PVUInt32 offset);
  // Before X is joined to its previous sibling.
  void BeforeJoin();
  // After X's length positions of the parent, from X's anchor on, were
  // wrapped into X.
  void AfterWrap();
  // Before X's content takes X's place in the parent.
  void BeforeUnwrap();
  // Before X changes place with a container of the other document, whose
  // root's first child receives X's marks.
  void BeforeExchange(PVDocument& other);
  // Before a deletion mark's held content is put back at its place.
  void RestoreDeletion(PVRevisionMark* mark);
  // Each active mark from the first up to the stop mark (not included; null
  // for the end) is replaced by a copy in the target's node, its offsets
  // moved by the shift.
  void MoveMarks(PVRevisionMark* first, PVRevisionMark* stop, PVMarkAdjuster& target, PVInt32 shift);

  // ---- Undo and redo of the change set ----
  // Advance the change set's phase, then switch its marks.
  void Undo();
  void Redo();
  // Switches the change set's marks as its current phase says: off again
  // in phases 1 and 3, on again in phase 2. False in phase 0 (nothing done).
  bool Replay();
  // After undo or redo of an edit at the edit point: the active marks beyond
  // it that the change set does not hold move by the change. The marks it
  // holds already stand where they stood when last active.
  void ShiftUnrecordedAfter(PVUInt32 offset, PVInt32 change);

private:
  bool IsRecorded(const PVRevisionMark* mark) const;
  void Record(PVRevisionMark* mark, bool added, PVMarkChangeSet* changeSet);
  // Puts a copy with a new range in place of the mark; returns the copy.
  PVRevisionMark* ReplaceWithRange(PVRevisionMark* mark, PVUInt32 start, PVUInt32 end);
  PVRevisionMark* NewInsertion(PVUInt32 start, PVUInt32 end);
  void PrepareForCharacter(PVMarkChangeSet* changeSet);
  PVRevisionMark* TryMergeFollowing(PVRevisionMark* mark, PVInt32 change);
  PVRevisionMark* TryMergePreceding(PVRevisionMark* mark);
  PVRevisionMark* MergeInsertions(PVRevisionMark* mark, PVRevisionMark* neighbour, PVUInt32 start, PVUInt32 end);
  PVRevisionMark* MergeDeletions(PVRevisionMark* mark, PVRevisionMark* neighbour, PVUInt32 position);
  // The mark, or the recorded copy that replaced it at the position.
  PVRevisionMark* MoveMarkTo(PVRevisionMark* mark, PVUInt32 position);
  bool InFirstPhase() const;
  // The marks of the parent's list that the change set does not hold and
  // that start after the offset move by the change.
  void ShiftParentAfter(PVUInt32 offset, PVInt32 change);
  // Every active mark of the list whose range holds the child's placeholder.
  std::vector<PVRevisionMark*> MarksContaining(const PVNode* child) const;
  bool StartsAfter(const PVRevisionMark* a, const PVRevisionMark* b) const;

  PVNode* node_;
  PVMarkChangeSet* changeSet_;
  bool tracking_;
  PVRevisionMark* touched_ = nullptr;   // the mark the edit ended in: marks after it move
  PVRevisionMark* next_ = nullptr;      // the first mark beyond the edit: it and later ones move
  PVRevisionMark* selected_ = nullptr;  // the mark the selection shows
  bool hold_ = false;                   // a typing run is open
  PVUInt32 editPoint_ = 0;
  PVInt32 lengthChange_ = 0;
};
