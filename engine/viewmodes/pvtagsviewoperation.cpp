/*
 * Switches the tags on or off through one routine, Apply, that do, undo and redo share.
 * ExecuteCommand has to run before Do, since it takes the direction from the command's id; without
 * it showTags_ stays true.
 */
#include "engine/viewmodes/pvtagsviewoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "engine/viewmodes/pvviewtypes.h"

PVTagsViewOperation::PVTagsViewOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor), viewMode_(pvEditingViewType(*editor)) {
  keptInHistory = true;
}

void PVTagsViewOperation::ExecuteCommand(PVCommand& command) {
  showTags_ = command.GetCommandId() != kCmdViewNormal;
}

void PVTagsViewOperation::Apply() {
  PVEditorDisplay* display = editor_->GetMainDisplay();
  // The place is read before the mode changes and restored only after the view switch; without a
  // main display both are skipped.
  const PVViewPlace place = display ? display->GetViewPlace() : PVViewPlace{};
  editor_->GetViewOptions().tagsWanted = showTags_;
  editor_->ApplyViewMode();
  pvShowViewType(*editor_, showTags_ ? kViewTagsOn : kViewNormal);
  if (display) display->ReturnToViewPlace(place);
  // For 20206, Do applies true and leaves false, Undo applies false and leaves true, and Redo
  // applies true again.
  showTags_ = !showTags_;
}

void PVTagsViewOperation::Do() {
  if (!pvAllowViewChange(*editor_)) pvThrowFailure(&gDefaultFailure);
  Apply();
  PVOperation::Do();
}

void PVTagsViewOperation::Undo() {
  if (viewMode_ == kViewBrowse)
    pvShowBrowsePreview(*editor_);
  else
    Apply();
  PVOperation::Undo();
}

void PVTagsViewOperation::Redo() {
  // The undo from the browse view left the request as the last apply made
  // it: it is turned back to what the command asked.
  if (viewMode_ == kViewBrowse) showTags_ = !showTags_;
  Apply();
  PVOperation::Redo();
}
