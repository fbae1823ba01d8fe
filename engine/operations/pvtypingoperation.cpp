#include "engine/operations/pvtypingoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvrulescheckingpause.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/operations/pvdeleterangeoperation.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pvtrackingsuspension.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/host/pvenginealerts.h"
#include "engine/operations/pveditrefusal.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvoperationmemento.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"
#include "model/nodes/pvdocroot.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

constexpr PVUInt16 kMsgTypingRefused = 6361;
constexpr PVUInt16 kMsgErasingRefused = 6362;
constexpr PVInt32 kMoveLeft = 278;
// A boundary backspace that steps from place to place ends after this many steps.
constexpr int kMaxBackspaceSteps = 64;

}  // namespace

PVTypingOperation::PVTypingOperation(PVDocEditor* editor, PVInt32 commandId)
    : PVGroupOperation(commandId, editor, nullptr),
      editor_(editor),
      memento_(std::make_unique<PVOperationMemento>()) {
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
  // The join is one step of the key: the document is checked when the key is done.
  const PVRulesCheckingPause pause;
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
  if (node->GetParent() && !PVSpan(node->GetParent(), 0, 0).IsEditable()) {
    pvBeep();
    Refuse(false);
  }
  PVSpan whole(node, 0, 0);
  whole.SelectNode();
  if (!whole.IsEditable()) Refuse(true);
  if (!editor_->GetViewOptions().tagsShown) WidenOverEmptiedBlocks(whole);
  if (!Dispatch(PVDeleteRangeOperation::kCommandId, &whole)) pvThrowFailure(&gDefaultFailure);
  TakePositionFromSelection();
  end_ = start_;
  typeCharacter_ = false;
}

// A block that the deletion would leave with nothing in it goes with the
// node, and so outward, as long as the block does not stand inside text
// that goes on after it.
void PVTypingOperation::WidenOverEmptiedBlocks(PVSpan& whole) const {
  for (;;) {
    PVNode* block = whole.GetContainer();
    PVNode* parent = block ? block->GetParent() : nullptr;
    if (!parent || parent->GetKind() == kKindDocRoot || block->GetKind() < 2) return;
    if (!pvIsEditingBlock(*editor_, block)) return;
    if (whole.GetStart() != 0 || whole.GetEnd() != block->GetLength()) return;
    if (parent->HasText() && block->GetNext()) return;
    whole.SelectNode();
  }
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
  if (node_ && editor_->TracksEdits() && (typedCount > 0 || !erased_.empty())) TrackRunChange();
  else MoveMarksAfterRun(PVUInt32(erased_.size()), typedCount);
  PVGroupOperation::Do();
}

// The run typed and erased plain text. Tracked, its change goes through the
// revision-mark bookkeeping as one replacement of the erased text by the
// typed text: the text before the run is put back, and the exchange that
// makes the run's text again leaves a deletion mark holding what was erased
// and an insertion mark over what was typed. Characters typed and erased in
// the run were never in the document and leave nothing. The memento keeps
// the record, so that undo and redo switch the same marks.
void PVTypingOperation::TrackRunChange() {
  const PVCaretPos* selection = editor_->GetSelection();
  const PVSpan caret = selection ? PVSpan(selection->GetContainer(), selection->GetStart(), selection->GetEnd())
                                 : PVSpan(node_, end_, end_);
  editor_->BeginNodeChange(node_);
  {
    PVSpan run(node_, start_, end_);
    run.DeleteContents();
    run.InsertUnits(erased_.data(), PVUInt32(erased_.size()));
  }
  end_ = start_ + PVUInt32(erased_.size());
  ExchangeRunText(typed_);
  editor_->EndNodeChange(node_);
  editor_->SetSelection(PVCaretPos(caret, editor_, false));
}

PVWChar* PVTypingOperation::GetScriptText() {
  // Replayed, the backspaces erase what the run erased before the caret;
  // the typed text follows them.
  const std::u16string text = std::u16string(erased_.size() + (joinedBackwards_ ? 1 : 0), u'\b') + typed_;
  return pvQuotedStatement(pvcmd::kPasteStringAsText, text.c_str());
}

void PVTypingOperation::MoveMarksAfterRun(PVUInt32 erasedCount, PVUInt32 typedCount) const {
  if (!node_ || erasedCount == typedCount) return;
  PVMarkList* list = PVRevisionMarks(node_).GetList();
  const PVUInt32 runStart = start_;
  const PVUInt32 oldEnd = start_ + erasedCount;
  const PVInt64 change = PVInt64(typedCount) - PVInt64(erasedCount);
  // Offsets in the erased text end up at the run's start; later ones move by the change.
  auto moved = [&](PVUInt32 offset, bool isEnd) {
    if (offset < runStart || (isEnd && offset == runStart)) return offset;
    if (offset > oldEnd || (!isEnd && offset == oldEnd)) return PVUInt32(PVInt64(offset) + change);
    return runStart;
  };
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m))
    m->SetRange(moved(m->GetStart(), false), moved(m->GetEnd(), true));
}

void PVTypingOperation::ExchangeRunText(const std::u16string& incoming) {
  if (!node_ || (start_ == end_ && incoming.empty())) return;
  std::unique_ptr<PVDocument> scratch = PVDocument::PVDocumentCopy(*editor_->GetDocument());
  PVDocRoot* root = scratch->GetRoot();
  if (!incoming.empty()) PVSpan(root, 0, 0).InsertUnits(incoming.data(), PVUInt32(incoming.size()));
  root->PushProperty(memento_.release());
  struct TakeBack {
    PVDocument& scratch;
    std::unique_ptr<PVOperationMemento>& memento;
    ~TakeBack() { memento = PVOperationMemento::Take(scratch); }
  } takeBack{*scratch, memento_};
  PVSpan place(node_, start_, end_);
  PVSpan content(root, 0, root->GetLength());
  editor_->CopySpanTo(place, content, *scratch);
  end_ = start_ + PVUInt32(incoming.size());
}

void PVTypingOperation::Undo() {
  // Undoing an open run ends it first.
  if (GetState() == kNew) editor_->EndTypingRun();
  editor_->BeginViewUpdate();
  {
    // A run finished untracked has no mark record yet: taking it back is no
    // tracked change, even where tracking has been switched on since.
    std::optional<PVTrackingSuspension> untracked;
    if (memento_->GetPhase() == PVMarkChangeSet::kDone) untracked.emplace(*editor_);
    ExchangeRunText(erased_);
  }
  PVGroupOperation::Undo();
  editor_->SelectSpan(PVSpan(savedContainer_, savedStart_, savedEnd_));
  editor_->EndViewUpdate(true);
}

void PVTypingOperation::Redo() {
  editor_->BeginViewUpdate();
  PVGroupOperation::Redo();
  ExchangeRunText(typed_);
  editor_->SelectSpan(PVSpan(node_, end_, end_));
  editor_->EndViewUpdate(true);
}
