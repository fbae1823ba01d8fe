// Revision marks through tree operations, replacements and restored
// deletions. A tree operation changes the parent's content by a few
// placeholder positions and moves content between nodes: marks over that
// content move with it as recorded copies, so that undo and redo can switch
// the same marks off and on; marks that only shift are shifted in place.
#include "model/revisions/pvmarkadjuster.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/document/pvspan.h"

#include <algorithm>

namespace {

PVUInt32 shifted(PVUInt32 offset, PVInt32 shift) {
  return PVUInt32(std::max<PVInt64>(0, PVInt64(offset) + shift));
}

}  // namespace

std::vector<PVRevisionMark*> PVMarkAdjuster::MarksContaining(const PVNode* child) const {
  std::vector<PVRevisionMark*> found;
  const PVMarkList* list = GetList();
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
    if (m->GetStart() <= child->GetAnchor() && child->GetAnchor() < m->GetEnd()) found.push_back(m);
  return found;
}

void PVMarkAdjuster::ShiftParentAfter(PVUInt32 offset, PVInt32 change) {
  PVNode* parent = node_->GetParent();
  if (!parent || !change) return;
  PVMarkAdjuster up(parent, changeSet_, tracking_);
  up.ShiftUnrecordedAfter(offset, change);
}

void PVMarkAdjuster::MoveMarks(PVRevisionMark* first, PVRevisionMark* stop, PVMarkAdjuster& target, PVInt32 shift) {
  std::vector<PVRevisionMark*> moving;
  for (PVRevisionMark* m = first; m && m != stop; m = PVMarkList::NextActive(m))
    if (m->IsActive()) moving.push_back(m);
  for (PVRevisionMark* m : moving) {
    PVRevisionMark* copy = m->Clone();
    copy->SetRange(shifted(m->GetStart(), shift), shifted(m->GetEnd(), shift));
    const bool selected = m == selected_;
    RemoveMark(m, changeSet_);
    target.AddMark(copy, target.changeSet_, false);
    if (selected) target.selected_ = copy;
  }
}

void PVMarkAdjuster::BeforeSplit() {
  PVNode* parent = node_->GetParent();
  if (!parent || Replay()) return;
  // The covering marks also cover the placeholder of the node the split adds.
  PVMarkAdjuster up(parent, changeSet_, tracking_);
  for (PVRevisionMark* m : up.MarksContaining(node_)) up.ReplaceWithRange(m, m->GetStart(), m->GetEnd() + 1);
}

void PVMarkAdjuster::AfterSplit(PVUInt32 offset) {
  PVNode* parent = node_->GetParent();
  PVNode* second = node_->GetNext();
  if (!parent || !second) return;
  if (InFirstPhase()) {
    PVMarkAdjuster into(second, changeSet_, tracking_);
    if (pvHasActiveMarks(node_)) {
      if (PVRevisionMark* from = SplitMarkAt(offset)) MoveMarks(from, nullptr, into, -PVInt32(offset));
    }
    if (CoveringMark() && !into.CoveringMark()) {
      PVMarkAdjuster up(parent, changeSet_, tracking_);
      up.AddMark(up.NewInsertion(second->GetAnchor(), second->GetAnchor() + 1), changeSet_, false);
    }
  }
  // The marks after X's placeholder make room for the new node's.
  ShiftParentAfter(node_->GetAnchor(), 1);
}

void PVMarkAdjuster::BeforeJoin() {
  PVNode* parent = node_->GetParent();
  PVNode* previous = node_->GetPrev();
  if (!parent || !previous) return;
  const PVUInt32 anchor = node_->GetAnchor();
  if (!Replay()) {
    const PVUInt32 joinedAt = previous->GetLength();
    PVMarkAdjuster into(previous, changeSet_, tracking_);
    if (CoveringMark() && !into.CoveringMark())
      into.AddMark(into.NewInsertion(joinedAt, joinedAt + node_->GetLength()), changeSet_, false);
    PVMarkAdjuster up(parent, changeSet_, tracking_);
    PVRevisionMarks parentMarks(parent);
    PVRevisionMark* lastDeletion = nullptr;
    for (PVRevisionMark* m = parentMarks.FirstDeletionCovering(anchor); m && m->GetStart() == anchor;
         m = PVRevisionMarks::NextStartingAt(m))
      if (pvIsDeletionMark(m)) lastDeletion = m;
    SetTouched(lastDeletion);
    // X's placeholder goes: the marks over it lose one position.
    for (PVRevisionMark* m : up.MarksContaining(node_)) {
      if (m->GetLength() > 1) SetTouched(up.ReplaceWithRange(m, m->GetStart(), m->GetEnd() - 1));
      else up.RemoveMark(m, changeSet_);
    }
    if (const PVMarkList* list = GetList()) MoveMarks(list->FirstActive(), nullptr, into, PVInt32(joinedAt));
  }
  ShiftParentAfter(anchor, -1);
}

void PVMarkAdjuster::AfterWrap() {
  PVNode* parent = node_->GetParent();
  if (!parent) return;
  const PVUInt32 a = node_->GetAnchor(), n = node_->GetLength();
  if (!Replay()) {
    PVMarkAdjuster up(parent, changeSet_, tracking_);
    std::vector<PVRevisionMark*> around;
    const PVMarkList* list = up.GetList();
    for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
      if (m->GetStart() <= a && a + n <= m->GetEnd() && m->GetLength() > n) around.push_back(m);
    if (!around.empty()) {
      // The wrapped content stays inside the mark, now as one placeholder.
      for (PVRevisionMark* m : around) up.ReplaceWithRange(m, m->GetStart(), m->GetEnd() - (n ? n - 1 : 0));
    } else if (list && list->FirstActive()) {
      up.SplitMarkAt(a);
      up.SplitMarkAt(a + n);
      PVRevisionMark* first = up.GetList()->FirstActive();
      while (first && first->GetStart() < a) first = PVMarkList::NextActive(first);
      PVRevisionMark* stop = first;
      while (stop && stop->GetStart() < a + n) stop = PVMarkList::NextActive(stop);
      PVMarkAdjuster into(node_, changeSet_, tracking_);
      if (first != stop) up.MoveMarks(first, stop, into, -PVInt32(a));
    }
  }
  ShiftParentAfter(a, 1 - PVInt32(n));
}

void PVMarkAdjuster::BeforeUnwrap() {
  PVNode* parent = node_->GetParent();
  if (!parent) return;
  const PVUInt32 b = node_->GetAnchor(), n = node_->GetLength();
  const bool first = InFirstPhase();
  PVMarkAdjuster up(parent, changeSet_, tracking_);
  if (first) {
    for (PVRevisionMark* m : up.MarksContaining(node_)) {
      const PVUInt32 end = m->GetEnd() + n - 1;
      if (end > m->GetStart()) up.ReplaceWithRange(m, m->GetStart(), end);
      else up.RemoveMark(m, changeSet_);
    }
  } else {
    Replay();
  }
  ShiftParentAfter(b, PVInt32(n) - 1);
  if (!first) return;
  if (const PVMarkList* list = GetList()) MoveMarks(list->FirstActive(), nullptr, up, PVInt32(b));
}

void PVMarkAdjuster::BeforeExchange(PVDocument& other) {
  if (Replay()) return;
  if (PVRevisionMark* covering = CoveringMark()) {
    PVMarkAdjuster holder(covering->GetContainer(), changeSet_, tracking_);
    holder.ReplaceWithRange(covering, covering->GetStart(), covering->GetEnd());
  }
  PVNode* target = other.GetRoot() ? other.GetRoot()->GetFirstChild() : nullptr;
  const PVMarkList* list = GetList();
  if (!target || !list) return;
  PVMarkAdjuster into(target, changeSet_, tracking_);
  MoveMarks(list->FirstActive(), nullptr, into, 0);
}

void PVMarkAdjuster::RestoreDeletion(PVRevisionMark* mark) {
  const bool first = InFirstPhase();
  const PVInt32 sign = first || changeSet_->GetPhase() == PVMarkChangeSet::kRedone ? 1 : -1;
  const PVInt32 length = PVInt32(static_cast<PVDeletionMark*>(mark)->HeldLength());
  DropMark(mark);
  touched_ = nullptr;
  next_ = PVMarkList::NextActive(mark);
  if (first && changeSet_) {
    changeSet_->SetTouched(nullptr);
    changeSet_->SetNext(next_);
  }
  SetEdit(mark->GetStart(), sign * length);
}

PVMarkChangeSet* PVMarkAdjuster::OnReplaced(const PVSpan& newSpan, const PVSpan& oldRange) {
  const PVUInt32 a = newSpan.GetStart();
  const PVInt32 added = PVInt32(newSpan.GetEnd() - newSpan.GetStart());
  const PVInt32 removed = PVInt32(oldRange.GetEnd() - oldRange.GetStart());
  // Undone or redone, the exchange still puts the new span's content where
  // the old range stood: the marks beyond it move by the same difference.
  if (Replay()) {
    SetEdit(a, added - removed);
    return changeSet_;
  }
  SetEdit(a, added - removed);
  if (!changeSet_ || IsUntracked()) return changeSet_;
  // The marks beyond the old range move back by what went; those beyond the
  // new span move on by what comes once the caller has put it in.
  touched_ = next_ = nullptr;
  SetEdit(a, -removed);
  OnDeletedRanges(oldRange);
  ShiftAfterEdit();
  touched_ = next_ = nullptr;
  PVSpan inserted(node_, a, a + PVUInt32(added));
  OnInsertedRange(inserted);
  SetEdit(a, added);
  return changeSet_;
}
