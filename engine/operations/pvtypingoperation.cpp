#include "engine/operations/pvtypingoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/operations/pvdeleterangeoperation.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/host/pvenginealerts.h"
#include "engine/operations/pveditrefusal.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"

#include <algorithm>
#include <exception>

namespace {

constexpr PVUInt16 kMsgTypingRefused = 6361;
constexpr PVUInt16 kMsgErasingRefused = 6362;
constexpr PVInt32 kMoveLeft = 278;
// A boundary backspace that steps from place to place ends after this many steps.
constexpr int kMaxBackspaceSteps = 64;

}  // namespace

PVTypingOperation::PVTypingOperation(PVDocEditor* editor, PVInt32 commandId)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

PVTypingOperation::~PVTypingOperation() { editor_->ForgetTypingOperation(this); }

void PVTypingOperation::ExecuteCommand(PVCommand& command) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !editor_->GetDocument()) pvThrowFailure(&gDefaultFailure);
  charCode_ = command.GetChar();
  ctrlDown_ = command.IsCtrlDown();
  savedContainer_ = selection->GetContainer();
  savedStart_ = selection->GetStart();
  savedEnd_ = selection->GetEnd();
  TakePositionFromSelection();
}

void PVTypingOperation::TakePositionFromSelection() {
  const PVCaretPos* selection = editor_->GetSelection();
  node_ = selection->GetContainer();
  start_ = selection->GetStart();
  end_ = selection->GetEnd();
}

void PVTypingOperation::SelectPosition() { editor_->SelectSpan(PVSpan(node_, start_, end_)); }

bool PVTypingOperation::Dispatch(PVInt32 commandId, void* pointer) {
  PVCommand command(commandId, nullptr);
  if (pointer) command.SetPointer(pointer);
  return pvDispatchCommand(*editor_, command);
}

// Refuses the key: whatever the preparation did is taken back and the
// selection is as it was.
void PVTypingOperation::Refuse(bool withMessage) {
  if (withMessage) pvShowEditRefused(*editor_, IsBackspace() ? kMsgErasingRefused : kMsgTypingRefused);
  pvThrowFailure(&gDefaultFailure);
}

void PVTypingOperation::Do() {
  const PVInt32 changeCount = editor_->GetChangeCount();
  std::exception_ptr failure;
  {
    PVGroupScope group(*editor_, *this);
    try {
      Prepare();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  editor_->SetChangeCount(changeCount);
  if (failure) {
    pvTakeBackGroupSteps(*this);
    editor_->SetChangeCount(changeCount);
    editor_->SelectSpan(PVSpan(savedContainer_, savedStart_, savedEnd_));
    std::rethrow_exception(failure);
  }
  SelectPosition();
  if (handled_) {
    // The key went into the steps; no run follows and no statement is recorded.
    start_ = end_;
    SetState(kDone);
    return;
  }
  editor_->BeginTypingRun(this);
  if (typeCharacter_) editor_->TypeChar(charCode_, ctrlDown_);
  // A character the place refused, with nothing prepared: no entry.
  const PVOpHistory* steps = GetHistory();
  if (editor_->GetDocument()->GetTypedCount() == 0 && erased_.empty() && (!steps || steps->GetCount() == 0)) {
    editor_->ForgetTypingOperation(this);
    pvThrowFailure(&gDefaultFailure);
  }
}

void PVTypingOperation::Prepare() {
  editor_->CheckNotInEntity(node_);
  if (IsBackspace() && start_ == end_) {
    MoveBackOverLeadingSpace();
    if (!editor_->CanEraseInRun()) handled_ = BoundaryBackspace();
  }
  if (start_ != end_ && !handled_) DeleteSelectionFirst();
  if (typeCharacter_ && !IsBackspace()) {
    SelectPosition();
    if (!editor_->PrepareTyping(charCode_)) {
      pvBeep();
      Refuse(false);
    }
    TakePositionFromSelection();
  }
  if (!PVSpan(node_, start_, end_).IsEditable()) Refuse(typeCharacter_ || handled_);
  if (!handled_) AskValidator();
}

// Backspace at a block's start behind nothing but white space goes back
// over that white space first.
void PVTypingOperation::MoveBackOverLeadingSpace() {
  const PVWChar* text = pvNodeText(node_);
  if (!text || !pvIsEditingBlock(*editor_, node_)) return;
  PVUInt32 k = start_;
  while (k > 0 && pvIsDeleteSpace(text[k - 1])) --k;
  const PVNode* before = k > 0 ? pvChildAnchoredAt(node_, k - 1) : nullptr;
  if (k == start_ || (k > 0 && !(before && pvIsEditingBlock(*editor_, before)))) return;
  start_ = end_ = k;
  SelectPosition();
}

void PVTypingOperation::DeleteSelectionFirst() {
  if (!PVSpan(node_, start_, end_).IsEditable()) Refuse(true);
  SelectPosition();
  if (!Dispatch(pvcmd::kDelete)) pvThrowFailure(&gDefaultFailure);
  TakePositionFromSelection();
  end_ = start_;
  typeCharacter_ = !IsBackspace();
}

void PVTypingOperation::AskValidator() {
  PVDocument* document = editor_->GetDocument();
  if (!document->GetRules()) return;
  PVValidator& validator = editor_->GetValidator();
  validator.SetPosition(PVSpan(node_, start_, end_));
  const PVInt32 answer = validator.CanInsertChar(IsBackspace() ? u'\n' : charCode_);
  if (IsBackspace() && answer == 0) noNewlineHere_ = true;
  if (answer == 2) spaceIgnored_ = true;
}

bool PVTypingOperation::BoundaryBackspace() {
  for (int step = 0; step < kMaxBackspaceSteps; ++step) {
    if (PVNode* object = editor_->OutermostFormattedAncestor(node_)) {
      DeleteNodeBackwards(object);
      return true;
    }
    const PVWChar* text = pvNodeText(node_);
    if (!text || node_->GetKind() == kKindDocRoot) {
      pvBeep();
      Refuse(false);
    }
    if (start_ > 0 && text[start_ - 1] != 0 && editor_->HasElementContent(node_)) {
      // White space between elements is no text to erase: the caret steps over it.
      while (start_ > 0 && text[start_ - 1] != 0) --start_;
      end_ = start_;
      continue;
    }
    if (start_ > 0 && text[start_ - 1] != 0) {
      // Text before the caret: the run erases it, from a place the caret may take.
      PVCaretPos caret(PVSpan(node_, start_, start_), editor_, false);
      editor_->NormalizeCaret(caret, true);
      if (caret.GetContainer() == node_ && caret.GetStart() == start_) return false;
      editor_->SetSelection(caret);
      TakePositionFromSelection();
      continue;
    }
    if (start_ > 0) {
      PVNode* child = pvChildAnchoredAt(node_, start_ - 1);
      if (!child) return false;
      if (child->IsReference()) {
        DeleteNodeBackwards(child);
        return true;
      }
      if (!child->HasText()) {
        pvBeep();
        Refuse(false);
      }
      if (BackspaceIntoNode(child)) return true;
      continue;
    }
    if (!node_->GetParent() || node_->GetParent()->GetKind() == kKindDocRoot) {
      pvBeep();
      Refuse(false);
    }
    // Backspace never leaves a table cell.
    if (pvEnclosingCellElement(*editor_, node_) == node_) Refuse(false);
    if (BackspaceAtContainerStart(node_)) return true;
  }
  return false;
}

bool PVTypingOperation::BackspaceAtContainerStart(PVNode* container) {
  if (!container->HasRealContent()) {
    DeleteNodeBackwards(container);
    return true;
  }
  PVNode* previous = container->GetPrev();
  if (previous && previous->HasText() && pvIsEditingBlock(*editor_, previous) &&
      editor_->MayJoinWithPrevious(PVSpan(container, 0, 0), false) == PVDocTarget::kAllowed) {
    start_ = end_ = 0;
    SelectPosition();
    if (!Dispatch(pvcmd::kJoinOld)) pvThrowFailure(&gDefaultFailure);
    TakePositionFromSelection();
    typeCharacter_ = false;
    joinedBackwards_ = true;
    return true;
  }
  if (editor_->GetViewOptions().tagsShown) {
    if (editor_->MayUnwrap(PVSpan(container, 0, 0), false) != PVDocTarget::kAllowed) pvThrowFailure(&gDefaultFailure);
    SelectPosition();
    if (!Dispatch(pvcmd::kRemoveContainerTags)) pvThrowFailure(&gDefaultFailure);
    TakePositionFromSelection();
    typeCharacter_ = false;
    return true;
  }
  // One step back: just before the container in its parent.
  start_ = end_ = container->GetAnchor();
  node_ = container->GetParent();
  return false;
}

bool PVTypingOperation::BackspaceIntoNode(PVNode* node) {
  const bool wholeNode = !node->HasRealContent() || editor_->HasActiveFormatInfo(node);
  if (wholeNode) {
    DeleteNodeBackwards(node);
    return true;
  }
  if (editor_->GetViewOptions().tagsShown) {
    SelectPosition();
    if (!Dispatch(kMoveLeft)) pvThrowFailure(&gDefaultFailure);
    TakePositionFromSelection();
    if (editor_->MayUnwrap(PVSpan(node_, start_, end_), false) != PVDocTarget::kAllowed) pvThrowFailure(&gDefaultFailure);
    if (!Dispatch(pvcmd::kRemoveContainerTags)) pvThrowFailure(&gDefaultFailure);
    TakePositionFromSelection();
    typeCharacter_ = false;
    return true;
  }
  // Into the node, at the end of its content.
  node_ = node;
  start_ = end_ = node->GetLength();
  return false;
}

void PVTypingOperation::DeleteNodeBackwards(PVNode* node) {
  PVSpan whole(node, 0, 0);
  whole.SelectNode();
  if (!whole.IsEditable()) Refuse(true);
  if (!Dispatch(PVDeleteRangeOperation::kCommandId, &whole)) pvThrowFailure(&gDefaultFailure);
  TakePositionFromSelection();
  end_ = start_;
  typeCharacter_ = false;
}

void PVTypingOperation::PushErased(PVWChar c) {
  if (c != 0) erased_ += c;
}

void PVTypingOperation::FinishRun(PVNode* node, PVUInt32 typedStart, PVUInt32 typedCount) {
  std::reverse(erased_.begin(), erased_.end());
  node_ = node;
  start_ = typedStart;
  end_ = typedStart + typedCount;
  const PVWChar* text = pvNodeText(node);
  typed_.assign(text ? text + start_ : u"", text ? typedCount : 0);
  PVGroupOperation::Do();
}

PVWChar* PVTypingOperation::GetScriptText() {
  // Replayed, the backspaces erase what the run erased before the caret;
  // the typed text follows them.
  const std::u16string text = std::u16string(erased_.size() + (joinedBackwards_ ? 1 : 0), u'\b') + typed_;
  return pvQuotedStatement(pvcmd::kPasteStringAsText, text.c_str());
}

// The run's text exchanges places with what it replaced, character by
// character through the editor, so that the views follow.
void PVTypingOperation::ReplaceRunText(const std::u16string& present, const std::u16string& wanted) {
  if (!node_ || (present.empty() && wanted.empty())) return;
  for (std::size_t i = present.size(); i > 0; --i) editor_->DeleteCharAt(node_, start_ + PVUInt32(i - 1));
  for (std::size_t i = 0; i < wanted.size(); ++i) editor_->InsertChar(wanted[i], node_, start_ + PVUInt32(i));
}

void PVTypingOperation::Undo() {
  // Undoing an open run ends it first.
  if (GetState() == kNew) editor_->EndTypingRun();
  editor_->BeginViewUpdate();
  ReplaceRunText(typed_, erased_);
  PVGroupOperation::Undo();
  editor_->SelectSpan(PVSpan(savedContainer_, savedStart_, savedEnd_));
  editor_->EndViewUpdate(true);
}

void PVTypingOperation::Redo() {
  editor_->BeginViewUpdate();
  PVGroupOperation::Redo();
  ReplaceRunText(erased_, typed_);
  const PVUInt32 end = start_ + PVUInt32(typed_.size());
  editor_->SelectSpan(PVSpan(node_, end, end));
  editor_->EndViewUpdate(true);
}
