/*
 * Runs typing and deletion in one node as undoable operations and keeps the revision marks in step
 * with the text. The first run goes through Apply, which mixes text changes with mark work and
 * lets the change set record it. Later undo and redo go through Switch, which changes the text
 * alone and then has a fresh mark adjuster replay the change set. All runs rely on the same node
 * and offset, so the node's content must stand as the edit left it.
 */
#include "model/revisions/pvtrackededit.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoctarget.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/document/pvspan.h"

PVTrackedEdit::PVTrackedEdit(PVInt32 commandId, PVDocTarget* editor, PVNode* node, PVUInt32 offset, bool tracking)
    : PVDocOperation(commandId, editor), editor_(editor), node_(node), offset_(offset), tracking_(tracking) {}

PVInt32 PVTrackedEdit::Perform() {
  Apply();
  return kChanged;
}

void PVTrackedEdit::Do() {
  Execute();
  pvRefreshAfterOperation(*this);
  PVDocOperation::Do();
}

void PVTrackedEdit::Switch(bool undo) {
  // The phase, not the undo argument, decides which way the text moves. It is read once, before
  // the adjuster runs, because the shift at the end needs the same answer.
  const bool takeBack = changeSet_.GetPhase() == PVMarkChangeSet::kDone ||
                        changeSet_.GetPhase() == PVMarkChangeSet::kRedone;
  if (takeBack) TakeBack();
  else MakeAgain();
  PVMarkAdjuster adjuster(node_, &changeSet_, tracking_);
  if (undo) adjuster.Undo();
  else adjuster.Redo();
  // Typing three characters has a Change() of 3, so taking it back shifts by -3; a deletion of
  // three has -3, so taking it back shifts by 3.
  adjuster.ShiftUnrecordedAfter(offset_, takeBack ? -Change() : Change());
}

void PVTrackedEdit::Undo() {
  Switch(true);
  pvRefreshAfterOperation(*this);
  PVDocOperation::Undo();
}

void PVTrackedEdit::Redo() {
  Switch(false);
  pvRefreshAfterOperation(*this);
  PVDocOperation::Redo();
}

// ---- Typing ----

PVTrackedTyping::PVTrackedTyping(PVDocTarget* editor, PVNode* node, PVUInt32 offset, std::u16string text,
                                 bool tracking)
    : PVTrackedEdit(0, editor, node, offset, tracking), text_(std::move(text)) {}

void PVTrackedTyping::Apply() {
  PVMarkAdjuster adjuster(node_, &changeSet_, tracking_);
  adjuster.SetHold(true);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // Earlier characters of the run are already in the node: typing "abc" at 10 inserts at 10, 11
    // and 12. Marks are shifted after each one, before the next position is used.
    const PVUInt32 at = offset_ + PVUInt32(i);
    editor_->InsertChar(text_[i], node_, at);
    PVSpan typed(node_, at, at + 1);
    adjuster.OnCharTyped(typed, &changeSet_);
    adjuster.ShiftAfterEdit();
  }
  adjuster.Reset();
}

void PVTrackedTyping::InsertText() {
  for (std::size_t i = 0; i < text_.size(); ++i) editor_->InsertChar(text_[i], node_, offset_ + PVUInt32(i));
}

void PVTrackedTyping::TakeBack() {
  PVSpan typed(node_, offset_, offset_ + PVUInt32(text_.size()));
  editor_->DeleteSpan(typed);
}

void PVTrackedTyping::MakeAgain() { InsertText(); }

// ---- Deletion ----

PVTrackedDeletion::PVTrackedDeletion(PVDocTarget* editor, PVNode* node, PVUInt32 start, PVUInt32 end,
                                     bool tracking)
    : PVTrackedEdit(0, editor, node, start, tracking), length_(end > start ? end - start : 0) {}

// Defined here, where PVDocument is complete, as unique_ptr needs the full type to delete
// removed_.
PVTrackedDeletion::~PVTrackedDeletion() = default;

void PVTrackedDeletion::DeleteRange() {
  PVSpan range(node_, offset_, offset_ + length_);
  editor_->DeleteSpan(range);
}

void PVTrackedDeletion::Apply() {
  PVSpan range(node_, offset_, offset_ + length_);
  // The copy must be taken before DeleteRange, as TakeBack has no other source for the content.
  removed_ = pvCopySpanToNewDocument(range);
  PVMarkAdjuster adjuster(node_, &changeSet_, tracking_);
  // The marks learn of the deletion while the content is still there.
  if (length_ == 1) adjuster.OnCharDeleted(range, &changeSet_);
  else adjuster.OnDeletedRanges(range);
  DeleteRange();
  adjuster.ShiftAfterEdit();
}

void PVTrackedDeletion::TakeBack() {
  // Inserting from a copy leaves removed_ intact for another undo after a redo; MakeAgain does not
  // capture the content again.
  std::unique_ptr<PVDocument> copy = pvCopyHeldDocument(*removed_);
  PVUpdateBracket bracket(editor_);
  PVSpan at(node_, offset_, offset_);
  at.InsertRoot(copy->GetRoot());
}

void PVTrackedDeletion::MakeAgain() { DeleteRange(); }
