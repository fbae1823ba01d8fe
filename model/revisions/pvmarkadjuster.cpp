/*
 * Keeps the revision marks of one node in step with edits to its content and switches them on undo
 * and redo. Edits reach OnInsertedRange or OnDeletedRange, which split, resize, create and merge
 * marks; marks put in or taken out pass through Record, which enters them in the change set.
 * Meanwhile marks behind the edit keep their old offsets, and next_ or touched_ remembers where
 * shifting starts, until ShiftAfterEdit moves them by the length change. Once the change set has
 * left its first phase, Replay toggles its marks instead.
 */
#include "model/revisions/pvmarkadjuster.h"

#include "base/memory/pvwcs.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvformatinfo.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvpinode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/document/pvspan.h"

#include <algorithm>
#include <vector>

namespace {

constexpr PVInt32 kUntrackedLayoutKind = 8;

// The walk starts at the node itself and goes up to the root, so a record on an ancestor counts
// for everything below it.
bool hasUntrackedLayout(const PVNode* node) {
  for (; node; node = node->GetParent()) {
    auto* property = static_cast<PVFormatInfoProperty*>(node->FindProperty(kFormatInfoName));
    if (property && property->GetInfo() && property->GetInfo()->GetRecordKind() == kUntrackedLayoutKind)
      return true;
  }
  return false;
}

// The mark must be a deletion mark, since the cast is unchecked. Callers do not extend a held
// document in place when it opens with a child node at position 0.
bool heldBeginsWithChild(const PVRevisionMark* mark) {
  const PVDocument* held = static_cast<const PVDeletionMark*>(mark)->GetHeld();
  const PVNode* first = held ? held->GetRoot()->GetFirstChild() : nullptr;
  return first && first->GetAnchor() == 0;
}

// The other document's content goes into the held document, at its start or end.
void joinHeld(PVDocument& into, const PVDocument& from, bool atStart) {
  // The insertion works on a copy, so the source keeps its content; it may belong to a mark that
  // undo brings back.
  std::unique_ptr<PVDocument> copy = pvCopyHeldDocument(from);
  PVDocRoot* root = into.GetRoot();
  const PVUInt32 at = atStart ? 0 : root->GetLength();
  PVSpan place(root, at, at);
  place.InsertRoot(copy->GetRoot());
}

bool sameAuthor(const PVRevisionMark* a, const PVRevisionMark* b) {
  return pvWcsEqual(a->GetAuthor(), b->GetAuthor());
}

bool isSubstitutePI(const PVSpan& range) {
  if (range.GetEnd() - range.GetStart() != 1) return false;
  const PVNode* child = range.GetContainerNode()->FirstChildAtOrAfter(range.GetStart());
  // The lookup may answer with a later child, so the anchor has to be compared with the start.
  return child && child->GetAnchor() == range.GetStart() && child->GetKind() == kKindPI &&
         static_cast<const PVPINode*>(child)->IsSubstitute();
}

}  // namespace

PVMarkAdjuster::PVMarkAdjuster(PVNode* node, PVMarkChangeSet* changeSet, bool tracking)
    : node_(node), changeSet_(changeSet), tracking_(tracking) {}

PVMarkList* PVMarkAdjuster::GetList() const { return PVMarkList::Of(node_); }

// ---- Roles ----

bool PVMarkAdjuster::StartsAfter(const PVRevisionMark* a, const PVRevisionMark* b) const {
  // Comparing container and offset together also orders marks of different nodes. Equal points
  // give false.
  return pvComparePoints(a->GetContainer(), a->GetStart(), b->GetContainer(), b->GetStart()) > 0;
}

// The mark that starts later wins: with an active touched_ at 12, a call with a mark at 5 changes
// nothing, while one at 12 or 15 replaces it. Null clears the role.
void PVMarkAdjuster::SetTouched(PVRevisionMark* mark) {
  if (mark && touched_ && touched_->IsActive() && StartsAfter(touched_, mark)) return;
  touched_ = mark;
  next_ = nullptr;
  // The choice is saved only in the first phase, because Replay reads it back after undo and redo.
  if (changeSet_ && changeSet_->GetPhase() == PVMarkChangeSet::kDone) {
    changeSet_->SetTouched(touched_);
    changeSet_->SetNext(nullptr);
  }
}

// ShiftAfterEdit hands next_ to ShiftFromIncluding but touched_ to ShiftFrom, so the two roles
// exclude each other and setting one clears the other. As in SetTouched, an active mark that
// starts later is kept.
void PVMarkAdjuster::SetNext(PVRevisionMark* mark) {
  if (mark && next_ && next_->IsActive() && StartsAfter(next_, mark)) return;
  next_ = mark;
  touched_ = nullptr;
  if (changeSet_ && changeSet_->GetPhase() == PVMarkChangeSet::kDone) {
    changeSet_->SetNext(next_);
    changeSet_->SetTouched(nullptr);
  }
}

void PVMarkAdjuster::Reset() {
  hold_ = false;
  touched_ = nullptr;
}

// ---- Questions ----

bool PVMarkAdjuster::IsOwn(const PVRevisionMark* mark) const {
  // With tracking off, every mark counts as the user's own.
  return !tracking_ || pvWcsEqual(mark->GetAuthor(), PVRevisionMark::UserName());
}

PVRevisionMark* PVMarkAdjuster::CoveringMark() const {
  // At each level the child's anchor is tested against the marks of its parent, so the nearest
  // covering ancestor wins. Ranges are half-open: a mark 3..7 covers anchors 3 to 6, and an empty
  // mark covers none.
  for (const PVNode *child = node_, *parent = node_->GetParent(); parent; child = parent, parent = parent->GetParent()) {
    const PVMarkList* list = PVMarkList::Of(parent);
    for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
      if (m->GetStart() <= child->GetAnchor() && child->GetAnchor() < m->GetEnd()) return m;
  }
  return nullptr;
}

bool PVMarkAdjuster::IsUntracked() const {
  const PVInt32 kind = node_->GetKind();
  if (kind == kKindComment || kind == kKindPI || hasUntrackedLayout(node_)) return true;
  const PVRevisionMark* covering = CoveringMark();
  // Content inside the user's own mark needs no marks of its own.
  return covering && IsOwn(covering);
}

// ---- Putting marks in and out ----

bool PVMarkAdjuster::IsRecorded(const PVRevisionMark* mark) const {
  return changeSet_ && changeSet_->IsRecorded(mark);
}

void PVMarkAdjuster::Record(PVRevisionMark* mark, bool added, PVMarkChangeSet* changeSet) {
  // Without a change set nothing is listed for undo; the mark just changes state.
  if (!changeSet) {
    mark->SetState(added ? PVRevisionMark::kActive : PVRevisionMark::kInactive);
    return;
  }
  if (added) {
    changeSet->RecordAdded(mark);
    if (hold_) changeSet->AddedSince().push_back(mark);
    return;
  }
  changeSet->RecordRemoved(mark);
  if (!hold_) return;
  // While hold_ is set, adding and then removing the same mark cancels out, leaving it in neither
  // list. Only a mark that was there before goes into RemovedSince.
  auto& added_ = changeSet->AddedSince();
  auto found = std::find(added_.begin(), added_.end(), mark);
  if (found != added_.end()) added_.erase(found);
  else changeSet->RemovedSince().push_back(mark);
}

void PVMarkAdjuster::AddMark(PVRevisionMark* mark, PVMarkChangeSet* changeSet, bool beforeSelected) {
  PVMarkList* list = PVMarkList::Ensure(node_);
  mark->SetContainer(node_);
  PVRevisionMark* after = nullptr;
  // The new mark goes behind marks with a smaller start and behind empty marks at the same start,
  // but ahead of a mark with length there. With 2..5, 6..6 and 6..9 in the list, a new mark at 6
  // lands between 6..6 and 6..9.
  for (PVRevisionMark* m = list->FirstActive(); m && m->GetStart() <= mark->GetStart(); m = PVMarkList::NextActive(m))
    if (m->GetStart() < mark->GetStart() || m->GetLength() == 0) after = m;
  // An insertion at the place of the selected mark goes in front of it.
  if (after && beforeSelected && after == selected_) after = after->GetPrevious();
  list->InsertAfter(mark, after);
  Record(mark, true, changeSet);
}

void PVMarkAdjuster::AddMarkBefore(PVRevisionMark* mark, PVRevisionMark* neighbour, PVMarkChangeSet* changeSet) {
  mark->SetContainer(node_);
  PVMarkList::Ensure(node_)->InsertAfter(mark, neighbour->GetPrevious());
  Record(mark, true, changeSet);
}

void PVMarkAdjuster::AddMarkAfter(PVRevisionMark* mark, PVRevisionMark* neighbour, PVMarkChangeSet* changeSet) {
  mark->SetContainer(node_);
  PVMarkList::Ensure(node_)->InsertAfter(mark, neighbour);
  Record(mark, true, changeSet);
}

void PVMarkAdjuster::RemoveMark(PVRevisionMark* mark, PVMarkChangeSet* changeSet) {
  // Whichever role the mark had, its active follower becomes next_, so shifting still has a
  // starting point. With no follower both roles are null, and ShiftAfterEdit searches from
  // editPoint_.
  if (mark == touched_ || mark == next_) {
    touched_ = nullptr;
    next_ = PVMarkList::NextActive(mark);
  }
  if (mark == selected_) selected_ = nullptr;
  Record(mark, false, changeSet);
}

void PVMarkAdjuster::ToggleMark(PVRevisionMark* mark) {
  // Only a mark about to become inactive gives up its roles. Unlike in RemoveMark, each role
  // passes on separately and nothing is recorded.
  if (mark->IsActive()) {
    if (mark == next_) next_ = PVMarkList::NextActive(mark);
    if (mark == touched_) touched_ = PVMarkList::NextActive(mark);
    if (mark == selected_) selected_ = nullptr;
  }
  PVMarkList::ToggleState(mark);
}

void PVMarkAdjuster::DropMark(PVRevisionMark* mark) {
  // During undo and redo the mark is only switched, so the change set being replayed gains no new
  // entries.
  if (changeSet_ && changeSet_->GetPhase() != PVMarkChangeSet::kDone) ToggleMark(mark);
  else RemoveMark(mark, changeSet_);
}

// ---- Common steps ----

PVRevisionMark* PVMarkAdjuster::ReplaceWithRange(PVRevisionMark* mark, PVUInt32 start, PVUInt32 end) {
  // The old mark keeps its range and is only taken out, so undo can bring it back as it was. Later
  // changes of range go to the copy.
  PVRevisionMark* copy = mark->Clone();
  copy->SetRange(start, end);
  // This has to be asked before RemoveMark, which clears selected_.
  const bool selected = mark == selected_;
  AddMarkAfter(copy, mark, changeSet_);
  RemoveMark(mark, changeSet_);
  if (selected) selected_ = copy;
  return copy;
}

PVRevisionMark* PVMarkAdjuster::NewInsertion(PVUInt32 start, PVUInt32 end) {
  PVSpan place(node_, start, end);
  return new PVInsertionMark(place, PVRevisionMark::UserName(), 0);
}

void PVMarkAdjuster::DetachAt(PVUInt32 offset) {
  // The marks are collected first, because each replacement puts another mark at the same offset
  // into the list being walked. Marks already in the change set need no copy.
  std::vector<PVRevisionMark*> found;
  for (PVRevisionMark* m = PVRevisionMarks(node_).FirstStartingAt(offset); m; m = PVRevisionMarks::NextStartingAt(m))
    if (!IsRecorded(m)) found.push_back(m);
  for (PVRevisionMark* m : found) ReplaceWithRange(m, m->GetStart(), m->GetEnd());
}

// Splitting 3..9 at 5 replaces it by 3..5 and 5..9 and answers 5..9. A mark that already starts at
// the offset is left whole. The answer is the first active mark that ends after the offset, or
// null if there is none.
PVRevisionMark* PVMarkAdjuster::SplitMarkAt(PVUInt32 offset) {
  auto firstEndingAfter = [&] {
    const PVMarkList* list = GetList();
    for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
      if (m->GetEnd() > offset) return m;
    return static_cast<PVRevisionMark*>(nullptr);
  };
  PVRevisionMark* mark = firstEndingAfter();
  if (mark && mark->GetStart() < offset) {
    const PVUInt32 end = mark->GetEnd();
    PVRevisionMark* second = mark->Clone();
    second->SetRange(offset, end);
    PVRevisionMark* first = ReplaceWithRange(mark, mark->GetStart(), offset);
    AddMarkAfter(second, first, changeSet_);
  }
  // The search runs again because the split has replaced the mark found before.
  PVRevisionMark* answer = firstEndingAfter();
  return answer && answer->GetStart() >= offset ? answer : nullptr;
}

PVRevisionMark* PVMarkAdjuster::MoveMarkTo(PVRevisionMark* mark, PVUInt32 position) {
  if (mark->GetStart() == position) return mark;
  PVRevisionMark* copy = mark->Clone();
  copy->SetRange(position, position + mark->GetLength());
  // The copy is placed afresh by AddMark, since another position can mean another place in the
  // list.
  RemoveMark(mark, changeSet_);
  AddMark(copy, changeSet_, false);
  return copy;
}

PVRevisionMark* PVMarkAdjuster::MergeInsertions(PVRevisionMark* mark, PVRevisionMark* neighbour, PVUInt32 start,
                                                PVUInt32 end) {
  // A neighbour this change set already holds can grow in place. Otherwise a new mark replaces
  // both, so that undo finds the two with their former ranges.
  if (hold_ && IsRecorded(neighbour)) {
    neighbour->SetRange(start, end);
    RemoveMark(mark, changeSet_);
    return neighbour;
  }
  // The merged mark takes the list place of the earlier one, which keeps the list in order of
  // position.
  PVRevisionMark* first = neighbour->GetStart() < mark->GetStart() ? neighbour : mark;
  PVSpan place(node_, start, end);
  PVRevisionMark* merged = new PVInsertionMark(place, mark->GetAuthor(), 0);
  AddMarkBefore(merged, first, changeSet_);
  RemoveMark(mark, changeSet_);
  RemoveMark(neighbour, changeSet_);
  return merged;
}

PVRevisionMark* PVMarkAdjuster::MergeDeletions(PVRevisionMark* mark, PVRevisionMark* neighbour, PVUInt32 position) {
  // The one first in the list holds the earlier content.
  bool neighbourFirst = false;
  // Both marks stand at the same position, so only their order in the list tells whose content
  // came first.
  for (PVRevisionMark* m = neighbour->GetNext(); m; m = m->GetNext())
    if (m == mark) neighbourFirst = true;
  auto* into = static_cast<PVDeletionMark*>(neighbour);
  auto* other = static_cast<PVDeletionMark*>(mark);
  // Content is added to the neighbour's held document only if the neighbour belongs to this change
  // set. In the other case both documents are copied into a new one, and the old marks keep theirs
  // for undo.
  if (IsRecorded(neighbour) && !heldBeginsWithChild(neighbour) && into->GetHeld() && other->GetHeld()) {
    joinHeld(*into->GetHeld(), *other->GetHeld(), !neighbourFirst);
    RemoveMark(mark, changeSet_);
    neighbour->SetRange(position, position);
    return neighbour;
  }
  auto* first = static_cast<PVDeletionMark*>(neighbourFirst ? neighbour : mark);
  auto* second = static_cast<PVDeletionMark*>(neighbourFirst ? mark : neighbour);
  std::unique_ptr<PVDocument> joined = pvCopyHeldDocument(*first->GetHeld());
  joinHeld(*joined, *second->GetHeld(), false);
  PVSpan place(node_, position, position);
  auto* merged = new PVDeletionMark(place, std::move(joined), mark->GetAuthor(), 0);
  AddMarkBefore(merged, first, changeSet_);
  RemoveMark(mark, changeSet_);
  RemoveMark(neighbour, changeSet_);
  return merged;
}

// Marks after the edit still stand where they stood before it: the change
// takes them to where they will be.
PVRevisionMark* PVMarkAdjuster::TryMergeFollowing(PVRevisionMark* mark, PVInt32 change) {
  PVRevisionMark* following = PVMarkList::NextActive(mark);
  if (!following || !sameAuthor(mark, following)) return nullptr;
  const bool insertion = pvIsInsertionMark(mark);
  if (insertion != pvIsInsertionMark(following)) return nullptr;
  // The sum is taken in 64 bits, so a negative change cannot wrap an unsigned offset. After 3
  // units are typed at 5, the new mark is 5..8; a mark still listed as 5..9 starts at 8 once
  // shifted, so the two merge into 5..12.
  const PVInt64 followingStart = PVInt64(following->GetStart()) + change;
  if (insertion) {
    if (followingStart != PVInt64(mark->GetEnd())) return nullptr;
    const PVUInt32 end = PVUInt32(PVInt64(following->GetEnd()) + change);
    return MergeInsertions(mark, following, mark->GetStart(), end);
  }
  if (followingStart != PVInt64(mark->GetStart())) return nullptr;
  return MergeDeletions(mark, following, mark->GetStart());
}

PVRevisionMark* PVMarkAdjuster::TryMergePreceding(PVRevisionMark* mark) {
  // Marks in front of the edit already have their final offsets, so no change is added here.
  PVRevisionMark* preceding = PVMarkList::PrevActive(mark);
  if (!preceding || !sameAuthor(mark, preceding)) return nullptr;
  const bool insertion = pvIsInsertionMark(mark);
  if (insertion != pvIsInsertionMark(preceding)) return nullptr;
  if (insertion) {
    if (preceding->GetEnd() != mark->GetStart()) return nullptr;
    return MergeInsertions(mark, preceding, preceding->GetStart(), mark->GetEnd());
  }
  if (preceding->GetStart() != mark->GetStart()) return nullptr;
  return MergeDeletions(mark, preceding, mark->GetStart());
}

// Each merge leaves one active mark fewer, so both loops end. The result of one merge is the
// starting mark for the next.
PVRevisionMark* PVMarkAdjuster::MergeNeighbours(PVRevisionMark* mark, PVInt32 change) {
  while (PVRevisionMark* merged = TryMergeFollowing(mark, change)) mark = merged;
  while (PVRevisionMark* merged = TryMergePreceding(mark)) mark = merged;
  return mark;
}

void PVMarkAdjuster::ShiftAfter(PVUInt32 offset, PVInt32 change) {
  PVMarkList* list = GetList();
  // A mark that starts exactly at the offset stays where it is; only later ones move.
  PVRevisionMark* first = list ? list->FirstActive() : nullptr;
  while (first && first->GetStart() <= offset) first = PVMarkList::NextActive(first);
  next_ = first;
  touched_ = nullptr;
  if (list) list->ShiftFromIncluding(first, change);
}

// Runs once for an edit, after its marks are settled, as a second call would shift them again. An
// active next_ or touched_ gives the starting mark; without one, the marks starting after the edit
// point move.
void PVMarkAdjuster::ShiftAfterEdit() {
  PVMarkList* list = GetList();
  if (!list) return;
  // After undo or redo the marks of the change set stand where they stood.
  if (!InFirstPhase()) {
    ShiftUnrecordedAfter(editPoint_, lengthChange_);
    return;
  }
  if (next_ && next_->IsActive()) list->ShiftFromIncluding(next_, lengthChange_);
  else if (touched_ && touched_->IsActive()) list->ShiftFrom(touched_, lengthChange_);
  else ShiftAfter(editPoint_, lengthChange_);
}

void PVMarkAdjuster::ShiftUnrecordedAfter(PVUInt32 offset, PVInt32 change) {
  PVMarkList* list = GetList();
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
    if (m->GetStart() > offset && !(changeSet_ && changeSet_->IsListed(m))) m->Shift(change);
}

// ---- Edits ----

void PVMarkAdjuster::PrepareForCharacter(PVMarkChangeSet* changeSet) {
  // The lists of marks added and removed since are emptied first, so they describe this character
  // alone.
  changeSet->ClearSince();
  changeSet_ = changeSet;
  touched_ = next_ = nullptr;
}

void PVMarkAdjuster::OnCharTyped(const PVSpan& span, PVMarkChangeSet* changeSet) {
  touched_ = next_ = nullptr;
  // The edit is noted before the early return, so that marks behind an untracked character are
  // shifted too.
  SetEdit(span.GetStart(), 1);
  if (!changeSet || IsUntracked()) return;
  // The character's change set stands in only for this call, and the previous one is put back at
  // the end.
  PVMarkChangeSet* previous = changeSet_;
  PrepareForCharacter(changeSet);
  OnInsertedRange(span);
  changeSet_ = previous;
}

void PVMarkAdjuster::OnCharDeleted(const PVSpan& span, PVMarkChangeSet* changeSet) {
  touched_ = next_ = nullptr;
  SetEdit(span.GetStart(), -1);
  if (!changeSet || IsUntracked()) return;
  PVMarkChangeSet* previous = changeSet_;
  PrepareForCharacter(changeSet);
  if (PVRevisionMark* deletion = OnDeletedRange(span); deletion && pvIsDeletionMark(deletion)) {
    // The deletion may have been joined to a mark standing behind the character, so it is first
    // moved to the character's start. Following marks are still one position too far, hence the
    // -1.
    SetTouched(MergeNeighbours(MoveMarkTo(deletion, span.GetStart()), -1));
  }
  changeSet_ = previous;
}

// The range is already in the node, while marks behind it still have their old offsets. The result
// is the insertion mark that now covers the text, or null for an empty range or with tracking off.
PVRevisionMark* PVMarkAdjuster::OnInsertedRange(const PVSpan& range) {
  const PVUInt32 a = range.GetStart(), b = range.GetEnd();
  if (a == b) return nullptr;
  const PVInt32 length = PVInt32(b - a);
  DetachAt(a);
  PVRevisionMark* anchor = nullptr;
  PVRevisionMark* covering = PVRevisionMarks(node_).FirstInsertionCovering(a);
  // Another author's insertion is cut at the edit point so that the new text stands between its
  // halves. With tracking off, any covering insertion is cut, as the text must not join it.
  if (covering && (!tracking_ || !IsOwn(covering))) anchor = SplitMarkAt(a);
  // A selected mark at this place takes precedence, so the text goes in front of it.
  if (selected_ && selected_->IsActive() && selected_->GetStart() == a) anchor = selected_;
  if (anchor) SetNext(anchor);
  if (!tracking_) return nullptr;

  PVRevisionMark* taker = nullptr;
  PVMarkList* list = PVMarkList::Ensure(node_);
  for (PVRevisionMark* m = list->FirstActive(); m && m != anchor && m->GetStart() <= b; m = PVMarkList::NextActive(m)) {
    if (!pvIsInsertionMark(m)) continue;
    // Text typed strictly inside an insertion widens it: 3 units at 6 turn 4..10 into 4..13. A
    // mark not yet held by this change set is replaced by a wider copy instead.
    if (m->GetStart() < a && a < m->GetEnd()) {
      PVRevisionMark* grown = m;
      if (hold_ && IsRecorded(m)) m->SetRange(m->GetStart(), m->GetEnd() + length);
      else grown = ReplaceWithRange(m, m->GetStart(), m->GetEnd() + length);
      SetTouched(grown);
      if (IsOwn(grown)) taker = grown;
      break;
    }
    // At the front edge the text gets a mark of its own ahead of this one; MergeNeighbours joins
    // them if the author is the same.
    if (m->GetStart() == a) {
      taker = NewInsertion(a, b);
      AddMarkBefore(taker, m, changeSet_);
      SetTouched(taker);
      break;
    }
  }
  // No insertion took the text, so it gets a new mark, directly in front of the anchor if there is
  // one.
  if (!taker) {
    taker = NewInsertion(a, b);
    if (anchor) AddMarkBefore(taker, anchor, changeSet_);
    else AddMark(taker, changeSet_, true);
    SetTouched(taker);
  }
  PVRevisionMark* result = MergeNeighbours(taker, length);
  SetTouched(result);
  return result;
}

// The result is the deletion mark that holds the removed content, or null when none is needed.
// Callers must still move that mark to the start of the edit.
PVRevisionMark* PVMarkAdjuster::OnDeletedRange(const PVSpan& range) {
  if (!changeSet_) return nullptr;
  const PVUInt32 a = range.GetStart(), b = range.GetEnd(), length = b - a;
  // Marks that start right behind the range are replaced by copies, so that changes to them leave
  // the old ones as they were for undo.
  if (length) DetachAt(b);
  if (isSubstitutePI(range)) return nullptr;
  PVRevisionMarks marks(node_);
  PVRevisionMark* covering = marks.FirstInsertionCovering(a);
  if (covering && !IsOwn(covering)) SplitMarkAt(a);

  PVMarkList* list = GetList();
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m && m->GetStart() <= b; m = PVMarkList::NextActive(m)) {
    const bool insertion = pvIsInsertionMark(m);
    if (insertion && length && m->GetStart() <= a && b <= m->GetEnd()) {
      // When the range is the whole mark, even a recorded mark is replaced, and the emptied copy
      // is removed below.
      const bool inPlace = hold_ && IsRecorded(m) && (m->GetStart() != a || m->GetEnd() != b);
      PVRevisionMark* target = inPlace ? m : ReplaceWithRange(m, m->GetStart(), m->GetEnd());
      // Offsets still count from before the edit. Deleting 3..5 from 3..9 leaves 5..9, to be
      // shifted later, while deleting 5..7 leaves 3..7.
      if (target->GetStart() == a) target->SetRange(a + length, target->GetEnd());
      else target->SetRange(target->GetStart(), target->GetEnd() - length);
      const bool own = IsOwn(target);
      if (target->GetLength() == 0) RemoveMark(target, changeSet_);
      // Text the user inserted disappears without a trace, whereas text inserted by another author
      // leaves a deletion mark.
      if (own) return nullptr;
      auto* deletion = new PVDeletionMark(range);
      AddMark(deletion, changeSet_, false);
      return deletion;
    }
    if (!insertion && m->GetStart() == a && m->GetEnd() == b) {
      if (!tracking_) {
        RemoveMark(m, changeSet_);
        return nullptr;
      }
      return IsRecorded(m) ? m : ReplaceWithRange(m, a, a);
    }
    // Deleting backwards, as with repeated Backspace, meets the user's last deletion at the end of
    // the range. The removed content is put at the start of what that mark holds, so no new mark
    // is needed.
    if (tracking_ && !insertion && length && m->GetStart() == b && IsOwn(m) && m == marks.FirstStartingAt(b) &&
        IsRecorded(m) && !heldBeginsWithChild(m)) {
      std::unique_ptr<PVDocument> content = pvCopySpanToNewDocument(range);
      joinHeld(*static_cast<PVDeletionMark*>(m)->GetHeld(), *content, true);
      return m;
    }
  }
  // No mark took the content, so it gets a new deletion mark, but only if tracking is on and
  // something was deleted.
  if (!tracking_ || !length) return nullptr;
  auto* deletion = new PVDeletionMark(range);
  AddMark(deletion, changeSet_, false);
  return deletion;
}

void PVMarkAdjuster::OnDeletedRanges(const PVSpan& range) {
  const PVUInt32 a = range.GetStart(), b = range.GetEnd();
  if (a == b) return;
  SetEdit(a, -PVInt32(b - a));
  if (IsUntracked()) return;
  // Cut at every boundary of a mark that overlaps or touches the range.
  std::vector<PVUInt32> cuts{a, b};
  const PVMarkList* list = GetList();
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
    for (PVUInt32 edge : {m->GetStart(), m->GetEnd()})
      if (edge > a && edge < b && m->GetEnd() >= a && m->GetStart() <= b) cuts.push_back(edge);
  // Deleting 2..10 across a mark 4..7 gives the pieces 2..4, 4..7 and 7..10. Each piece then lies
  // wholly inside or outside an insertion, as the test in OnDeletedRange needs.
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    PVSpan piece(node_, cuts[i], cuts[i + 1]);
    PVRevisionMark* deletion = OnDeletedRange(piece);
    if (!deletion || !pvIsDeletionMark(deletion)) continue;
    // Every deletion is moved to the start of the whole range, where it can merge with those of
    // the pieces before it.
    SetTouched(MergeNeighbours(MoveMarkTo(deletion, a), -PVInt32(cuts[i + 1] - cuts[i])));
  }
}

// ---- Undo and redo ----

bool PVMarkAdjuster::InFirstPhase() const {
  return !changeSet_ || changeSet_->GetPhase() == PVMarkChangeSet::kDone;
}

// Answers false and does nothing in the first phase, where the marks already have their right
// state.
bool PVMarkAdjuster::Replay() {
  if (InFirstPhase()) return false;
  const PVMarkChangeSet::Phase phase = changeSet_->GetPhase();
  const bool undo = phase == PVMarkChangeSet::kUndone || phase == PVMarkChangeSet::kUndoneAgain;
  const std::vector<PVRevisionMark*>& marks = changeSet_->GetMarks();
  auto toggle = [&](PVRevisionMark* mark) {
    // Marks of other nodes are switched too, but without touching the roles kept for this node.
    if (mark->GetContainer() == node_) ToggleMark(mark);
    else PVMarkList::ToggleState(mark);
  };
  // Undo switches the marks in the reverse of the order they were recorded in, and redo in the
  // same order.
  if (undo) std::for_each(marks.rbegin(), marks.rend(), toggle);
  else std::for_each(marks.begin(), marks.end(), toggle);
  touched_ = next_ = nullptr;
  PVRevisionMark* savedNext = changeSet_->GetNext();
  PVRevisionMark* savedTouched = changeSet_->GetTouched();
  // A saved mark serves only if it is active after the switch.
  if (savedNext && savedNext->IsActive()) {
    next_ = savedNext;
  } else if (savedTouched && savedTouched->IsActive()) {
    touched_ = savedTouched;
  } else if (const PVMarkList* list = GetList()) {
    // This walk includes inactive marks, and the last recorded one in the list is taken.
    for (PVRevisionMark* m = list->First(); m; m = m->GetNext())
      if (changeSet_->IsRecorded(m)) touched_ = m;
  }
  return true;
}

// The phase the change set reaches says which way its marks switch.
void PVMarkAdjuster::Undo() {
  if (!changeSet_) return;
  // The phase moves on first, because Replay does nothing while it is still kDone.
  changeSet_->NextPhase();
  Replay();
}

void PVMarkAdjuster::Redo() { Undo(); }
