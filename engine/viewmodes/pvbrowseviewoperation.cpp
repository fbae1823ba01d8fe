#include "engine/viewmodes/pvbrowseviewoperation.h"

#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "engine/viewmodes/pvviewtypes.h"

PVBrowseViewOperation::PVBrowseViewOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor), viewMode_(pvEditingViewType(*editor)) {
  keptInHistory = true;
}

void PVBrowseViewOperation::Do() {
  // The preview shows the document as its forms leave it: the active form's
  // data go in and the form lets go of the focus.
  pvRefreshDocFormHost(*editor_);
  pvCloseDocFormHost(*editor_);
  if (!pvAllowViewChange(*editor_)) pvThrowFailure(&gDefaultFailure);
  tagsShown_ = editor_->GetViewOptions().tagsShown;
  if (!pvShowBrowsePreview(*editor_)) pvThrowFailure(&gDefaultFailure);
  PVOperation::Do();
}

void PVBrowseViewOperation::Undo() {
  if (viewMode_ != kViewPlainText && editor_->GetViewOptions().tagsShown != tagsShown_) {
    editor_->GetViewOptions().tagsWanted = tagsShown_;
    editor_->ApplyViewMode();
  }
  pvShowViewType(*editor_, viewMode_);
  if (viewMode_ != kViewPlainText) editor_->NotifyDisplaysOfSelection();
  PVOperation::Undo();
}

void PVBrowseViewOperation::Redo() {
  pvShowBrowsePreview(*editor_);
  PVOperation::Redo();
}
