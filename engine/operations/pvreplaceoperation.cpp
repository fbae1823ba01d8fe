#include "engine/operations/pvreplaceoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"

namespace {

void scrollReplacedIntoView(PVDocEditor& editor) {
  if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
}

}  // namespace

PVReplaceOperation::PVReplaceOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane)
    : PVInsertTextOperation(commandId, editor), editor_(editor), pane_(pane) {}

std::u16string PVReplaceOperation::TakeText(PVCommand& command) {
  if (const PVWChar* text = command.GetString()) replacement_ = text;
  else if (pane_) replacement_ = pane_->GetReplaceText();
  PVFindSpec* lastFind = editor_->GetLastFindSpec();
  return lastFind ? lastFind->ExpandReplacement(replacement_) : replacement_;
}

// The new text collapsed toward the way the last find went.
void PVReplaceOperation::CaretAfter() {
  const PVSpan& place = GetPlace();
  const PVFindSpec* lastFind = editor_->GetLastFindSpec();
  const PVUInt32 at = lastFind && !lastFind->forward ? place.GetStart() : place.GetEnd();
  editor_->SetSelection(PVCaretPos(PVSpan(place.GetContainer(), at, at), editor_, false));
  scrollReplacedIntoView(*editor_);
}

PVFindSettings PVReplaceOperation::RecordedSettings() const {
  PVFindSettings settings;
  if (const PVFindSpec* lastFind = editor_->GetLastFindSpec()) settings = pvFindSettingsOf(*lastFind);
  settings.replaceText = replacement_;
  return settings;
}

PVWChar* PVReplaceOperation::GetScriptText() {
  return pvFindStatement(GetCommandName(), GetCommandId(), RecordedSettings());
}

// ---- Replace and find ----

PVReplaceFindOperation::PVReplaceFindOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane)
    : PVReplaceOperation(commandId, editor, pane) {}

PVReplaceFindOperation::~PVReplaceFindOperation() = default;

void PVReplaceFindOperation::ExecuteCommand(PVCommand& command) {
  spec_ = pvMakeFindSpec(command, *editor_, pane_);
  const PVCaretPos& selection = [this]() -> const PVCaretPos& {
    const PVCaretPos* s = editor_->GetSelection();
    if (!s || !s->GetContainer()) pvThrowFailure(&gDefaultFailure);
    return *s;
  }();
  spec_->Set(selection.GetStart(), selection.GetEnd(), selection.GetContainer());
  wasMatch_ = !selection.IsCollapsed() && spec_->IsCurrentMatch() && selection.IsEditable();
  if (wasMatch_) {
    PVReplaceOperation::ExecuteCommand(command);
    return;
  }
  // Nothing to replace: the command only moves to the next match.
  changesDocument = false;
  keptInHistory = false;
}

void PVReplaceFindOperation::FindNext() {
  PVFindSpec* spec = spec_ ? spec_.get() : handedOver_;
  if (!spec || (!spec_ && editor_->GetLastFindSpec() != handedOver_)) return;
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !selection->GetContainer()) return;
  spec->Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
  PVFindBusyScope busy;
  const bool found = pane_ ? spec->FindInteractive(*pane_) : spec->Find();
  if (!found) {
    if (pane_ && pane_->GetReportNotFound()) pane_->ShowNotFound();
    return;
  }
  editor_->SelectSpan(*spec);
  if (PVCaretPos* now = editor_->GetSelection()) now->SetActiveEnd(1);
  scrollReplacedIntoView(*editor_);
  if (spec_) {
    handedOver_ = spec_.get();
    editor_->SetLastFindSpec(std::move(spec_));
  }
}

void PVReplaceFindOperation::Do() {
  if (!spec_) pvThrowFailure(&gDefaultFailure);
  if (wasMatch_) {
    InsertFragment();
    CaretAfter();
  }
  FindNext();
  PVOperation::Do();
}

void PVReplaceFindOperation::Redo() {
  PVReplaceOperation::Redo();
  FindNext();
}

void PVReplaceFindOperation::Release() {
  spec_.reset();
  handedOver_ = nullptr;
  PVReplaceOperation::Release();
}
