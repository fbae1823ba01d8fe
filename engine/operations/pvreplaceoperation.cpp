#include "engine/operations/pvreplaceoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvnewnodes.h"
#include "model/document/pvdocument.h"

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
  std::unique_ptr<PVFindSpec> spec = pvMakeFindSpec(command, *editor_, pane_);
  const PVCaretPos& selection = pvRequireSelection(editor_);
  wasMatch_ = !selection.IsCollapsed() && pvIsSelectionAMatch(*spec, selection) && selection.IsEditable();
  find_ = std::make_unique<PVFollowingFind>(std::move(spec));
  if (wasMatch_) {
    PVReplaceOperation::ExecuteCommand(command);
    return;
  }
  // Nothing to replace: the command only moves to the next match.
  changesDocument = false;
  keptInHistory = false;
}

void PVReplaceFindOperation::Do() {
  if (!find_) pvThrowFailure(&gDefaultFailure);
  if (wasMatch_) {
    InsertFragment();
    CaretAfter();
  }
  find_->FindNext(*editor_, pane_);
  PVOperation::Do();
}

void PVReplaceFindOperation::Redo() {
  PVReplaceOperation::Redo();
  find_->FindNext(*editor_, pane_);
}

void PVReplaceFindOperation::Release() {
  find_.reset();
  PVReplaceOperation::Release();
}
