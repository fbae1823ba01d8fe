/*
 * Two history steps bring the plain-text view to the front. The first also turns source mode on
 * and, on undo, off again; the second finds source mode on already and changes only which view is
 * in front. Both read the view type in their constructor, before anything has changed, because the
 * undo uses it to decide whether the browse preview must come back.
 */
#include "engine/viewmodes/pvplaintextviewoperation.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "engine/viewmodes/pvviewtypes.h"

PVPlainTextViewOperation::PVPlainTextViewOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor), viewMode_(pvEditingViewType(*editor)) {
  keptInHistory = true;
}

PVPlainTextViewOperation::~PVPlainTextViewOperation() = default;

void PVPlainTextViewOperation::Do() {
  // These refusals come before any state is touched, so a failed Do leaves the editor as it was.
  if (!pvIsPlainTextViewUsable(*editor_) || !editor_->GetDocument() || !pvAllowViewChange(*editor_))
    pvThrowFailure(&gDefaultFailure);
  const PVCaretPos* selection = editor_->GetSelection();
  // The step keeps its own copy of the selection for the undo. With no selection caret_ stays null
  // and Undo sets none.
  caret_.reset(selection ? selection->Clone() : nullptr);
  restoreTagsOn_ = editor_->GetViewOptions().tagsShown;
  // The service's refusal has been shown already.
  if (!pvEnterSourceMode(*editor_)) pvThrowFailure(&gDefaultFailure);
  pvShowViewType(*editor_, kViewPlainText);
  PVOperation::Do();
}

void PVPlainTextViewOperation::Undo() {
  editor_->SetSourceMode(false);
  // tagsWanted is only the request; ApplyViewMode carries it out, so it has to be set first.
  editor_->GetViewOptions().tagsWanted = restoreTagsOn_;
  editor_->ApplyViewMode();
  if (viewMode_ == kViewBrowse) {
    pvShowBrowsePreview(*editor_);
  } else {
    if (caret_) editor_->SetSelection(*caret_);
    pvShowViewType(*editor_, restoreTagsOn_ ? kViewTagsOn : kViewNormal);
  }
  PVOperation::Undo();
}

// restoreTagsOn_ is false until Do has run, so outside the browse view the answer counts only
// after that.
int PVPlainTextViewOperation::GetViewTypeBefore() const {
  if (viewMode_ == kViewBrowse) return kViewBrowse;
  return restoreTagsOn_ ? kViewTagsOn : kViewNormal;
}

void PVPlainTextViewOperation::Redo() {
  editor_->SetSourceMode(true);
  pvShowViewType(*editor_, kViewPlainText);
  PVOperation::Redo();
}

PVShowSourceWindowOperation::PVShowSourceWindowOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor), viewMode_(pvEditingViewType(*editor)) {
  keptInHistory = true;
}

void PVShowSourceWindowOperation::Do() {
  pvShowViewType(*editor_, kViewPlainText);
  PVOperation::Do();
}

void PVShowSourceWindowOperation::Undo() {
  if (viewMode_ == kViewBrowse) pvShowBrowsePreview(*editor_);
  PVOperation::Undo();
}

void PVShowSourceWindowOperation::Redo() {
  pvShowViewType(*editor_, kViewPlainText);
  PVOperation::Redo();
}
