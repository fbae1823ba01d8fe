/*
 * Answers line-start questions for a caret and keeps its binding to revision marks in step with
 * its span. The binding is a pair, the current mark and the deletion-mark goal, and changes after
 * construction go through BindMark or CopyFrom. GetCurrentMark first drops a binding the span has
 * left, while the stepping methods move the goal among deletion marks that start at one place.
 */
#include "engine/caret/pvcaretpos.h"

#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

namespace {

constexpr PVInt32 kRenderedContentRecord = 9;

// The first insertion mark at the offset, lifted to the ancestors (the
// offset becoming the node's anchor at each step) until a node has one.
PVRevisionMark* firstInsertionAbove(PVNode* node, PVUInt32 offset, PVUInt32* lifted) {
  while (node) {
    if (PVRevisionMark* mark = PVRevisionMarks(node).FirstInsertionCovering(offset)) {
      // The lifted offset counts in the mark's container, which may be an ancestor of the node
      // passed in. It is left untouched when no mark is found.
      if (lifted) *lifted = offset;
      return mark;
    }
    offset = node->GetAnchor();
    node = node->GetParent();
  }
  return nullptr;
}

// Both ends are inclusive, but the container must be the mark's own: a span inside a child of that
// container is not within the mark.
bool spanWithinMark(const PVSpan& span, const PVRevisionMark* mark) {
  return span.GetContainer() == mark->GetContainer() && span.GetStart() >= mark->GetStart() &&
         span.GetEnd() <= mark->GetEnd();
}

}  // namespace

PVCaretPos::PVCaretPos(const PVSpan& span, PVDocEditor* editor, bool lineStartAffinity)
    : PVSpan(span), editor_(editor), lineStartAffinity_(lineStartAffinity) {}

PVCaretPos::PVCaretPos(const PVCaretPos& other)
    : PVSpan(other), editor_(other.editor_), lineStartAffinity_(other.lineStartAffinity_),
      currentMark_(other.currentMark_), goal_(other.goal_) {}

PVCaretPos PVCaretPos::AtDocumentStart(PVDocEditor* editor, bool lineStartAffinity) {
  PVNode* root = editor && editor->GetDocument() ? editor->GetDocument()->GetRoot() : nullptr;
  return PVCaretPos(PVSpan(root, 0, 0), editor, lineStartAffinity);
}

// Assignment is deleted, so an existing caret takes over another's state here, including its
// editor and active end.
void PVCaretPos::CopyFrom(const PVCaretPos& other) {
  Set(other.GetStart(), other.GetEnd(), other.GetContainer());
  SetActiveEnd(other.GetActiveEnd());
  editor_ = other.editor_;
  lineStartAffinity_ = other.lineStartAffinity_;
  currentMark_ = other.currentMark_;
  goal_ = other.goal_;
}

// ---- Line starts ----

bool PVCaretPos::OffsetIsAtLineStart(PVUInt32 offset, bool collapsedAnswer, bool rangeAnswer) const {
  PVNode* container = GetContainer();
  if (container && container->HasText() && editor_ && editor_->IsPreformattedText(container)) {
    const PVWChar* text = static_cast<PVContentNode*>(container)->GetText();
    // In "ab", line feed, "cd", offset 3 is a line start because text[2] is 10, while offset 2 is
    // not.
    return offset == 0 || (text && text[offset - 1] == 10);
  }
  return IsCollapsed() ? collapsedAnswer : rangeAnswer;
}

bool PVCaretPos::IsAtLineStart() const {
  return OffsetIsAtLineStart(ActiveOffset(), lineStartAffinity_, lineStartAffinity_);
}

// Outside preformatted text the start of a range always counts as a line start and its end never
// does; a collapsed caret follows the affinity for both.
bool PVCaretPos::StartIsAtLineStart() const { return OffsetIsAtLineStart(GetStart(), lineStartAffinity_, true); }

bool PVCaretPos::EndIsAtLineStart() const { return OffsetIsAtLineStart(GetEnd(), lineStartAffinity_, false); }

bool PVCaretPos::ActiveEndIsAtLineStart() const {
  if (IsCollapsed()) return IsAtLineStart();
  return GetActiveEnd() == 0 ? StartIsAtLineStart() : EndIsAtLineStart();
}

// ---- Marks ----

void PVCaretPos::SetGoal(const PVCaretGoal* goal) {
  // A null goal, or one without a mark, clears the current mark as well as the goal.
  if (goal) BindMark(goal->mark, goal->side);
  else Unbind();
}

// An insertion mark replaces only the current mark; the side is ignored and an earlier deletion
// goal stays. That is how the two can name different marks.
void PVCaretPos::BindMark(PVRevisionMark* mark, PVInt32 side) {
  currentMark_ = mark;
  if (!mark) goal_.Clear();
  else if (pvIsDeletionMark(mark)) goal_.Set(mark, side);
}

PVRevisionMark* PVCaretPos::PeekCurrentMark() const {
  PVRevisionMark* p = currentMark_;
  PVRevisionMark* q = goal_.mark;
  const bool notBefore = q && (goal_.side == PVCaretGoal::kAfter || goal_.side == PVCaretGoal::kNone);
  if (!p || !q) return p;
  if (q == p) return notBefore ? nullptr : p;
  return notBefore ? p : q;
}

// The current mark and the goal are tested separately because they can differ, yet one failing
// test unbinds both.
void PVCaretPos::DropStaleMark() {
  const bool stale =
      (currentMark_ && (!PVRevisionMarks(currentMark_->GetContainer()).HasMark(currentMark_) ||
                        !spanWithinMark(*this, currentMark_))) ||
      (goal_.IsSet() && !spanWithinMark(*this, goal_.mark));
  if (stale) Unbind();
}

// Unlike PeekCurrentMark, this may change the caret's binding before it answers.
PVRevisionMark* PVCaretPos::GetCurrentMark() {
  DropStaleMark();
  return PeekCurrentMark();
}

void PVCaretPos::BindToInsertionMark() {
  if (GetCurrentMark()) return;
  PVUInt32 s = 0;
  PVRevisionMark* r = firstInsertionAbove(GetContainer(), GetStart(), &s);
  // Both ends must find the same insertion, so a selection that reaches out of it or into another
  // one binds nothing.
  if (!r || firstInsertionAbove(GetContainer(), GetEnd(), nullptr) != r) return;
  if (IsCollapsed()) {
    // Between insertions 0-5 and 5-8, a caret at 5 binds the second one. If a goal stands before
    // or on its deletion mark, the first one is kept and the end test below leaves the caret
    // unbound.
    if (IsBetweenInsertionMarks() && (!goal_.IsSet() || goal_.side == PVCaretGoal::kAfter)) {
      if (PVRevisionMark* starting = PVRevisionMarks(GetContainer()).FirstInsertionAt(GetStart())) r = starting;
    }
    // Compares the lifted offset, since the mark may lie in an ancestor where the caret's own
    // offset means nothing.
    if (s == r->GetEnd()) return;  // a caret at the end of an insertion is not in it
  }
  BindMark(r, PVCaretGoal::kNone);
}

bool PVCaretPos::ShowsCaretBar() const {
  if (goal_.side == PVCaretGoal::kOn) return false;
  if (IsCollapsed()) return true;
  const PVNode* container = GetContainer();
  auto* record = container ? static_cast<PVFormatInfo*>(container->GetPropertyData(kFormatInfoName)) : nullptr;
  return record && record->GetRecordKind() == kRenderedContentRecord;
}

bool PVCaretPos::IsBetweenInsertionMarks() const {
  if (!IsCollapsed()) return false;
  const PVRevisionMarks marks(GetContainer());
  PVRevisionMark* covering = marks.FirstInsertionCovering(GetStart());
  PVRevisionMark* starting = marks.FirstInsertionAt(GetStart());
  // One mark found by both lookups merely starts here; a boundary needs two different marks.
  return covering && starting && covering != starting;
}

// ---- Deletion-mark stops ----

PVRevisionMark* PVCaretPos::PrevDeletionMarkAtStart() const {
  if (!goal_.IsSet()) return nullptr;
  // Insertion marks that start at the same place are passed over.
  for (PVRevisionMark* m = PVRevisionMarks::PreviousStartingAt(goal_.mark); m; m = PVRevisionMarks::PreviousStartingAt(m))
    if (pvIsDeletionMark(m)) return m;
  return nullptr;
}

PVRevisionMark* PVCaretPos::NextDeletionMarkAtStart() const {
  if (!goal_.IsSet()) return nullptr;
  for (PVRevisionMark* m = PVRevisionMarks::NextStartingAt(goal_.mark); m; m = PVRevisionMarks::NextStartingAt(m))
    if (pvIsDeletionMark(m)) return m;
  return nullptr;
}

bool PVCaretPos::BindNextDeletionMark() {
  PVRevisionMark* next = NextDeletionMarkAtStart();
  if (!next) return false;
  BindMark(next, PVCaretGoal::kBefore);
  return true;
}

// With deletion marks A and B starting at one place, a caret after B goes before B, then before A,
// and then gets false.
bool PVCaretPos::StepToMarkStart() {
  if (!goal_.IsSet()) return false;
  if (goal_.side == PVCaretGoal::kBefore) {
    PVRevisionMark* previous = PrevDeletionMarkAtStart();
    if (!previous) return false;
    BindMark(previous, PVCaretGoal::kBefore);
    return true;
  }
  BindMark(goal_.mark, PVCaretGoal::kBefore);
  return true;
}

// From before A, with B next at the same place, the caret lands before B rather than after A. From
// after A it passes B as well and ends after B, or before a further mark.
bool PVCaretPos::StepToMarkEnd() {
  if (!goal_.IsSet()) return false;
  if (goal_.side == PVCaretGoal::kBefore || goal_.side == PVCaretGoal::kOn) {
    BindMark(goal_.mark, PVCaretGoal::kAfter);
    BindNextDeletionMark();
    return true;
  }
  if (!BindNextDeletionMark()) return false;
  // The mark just bound has side kBefore, so this call takes the first branch and does not recurse
  // again.
  StepToMarkEnd();
  return true;
}
