/*
 * Opens a group on construction, lets the caller edit, and closes it through Close, which the
 * destructor also calls to keep the edits. The history takes the group operation only when it
 * holds a step; otherwise it is deleted here.
 */
#include "engine/macrorun/pvmacroeditbracket.h"

#include "base/commands/pvmacrorecorder.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/macrorun/pvmacrogroupoperation.h"
#include "engine/operations/pvophistory.h"

namespace {

constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;

bool isOpenDocument(PVDocEditor* editor) { return gEngine && gEngine->IsOpenDocumentTarget(editor); }

}  // namespace

PVMacroEditBracket::PVMacroEditBracket(PVDocEditor* document) : document_(document) {
  if (!document_) return;
  document_->EndTypingRun();
  steps_ = static_cast<PVOpHistory*>(document_->BeginGroup(kUnlimitedGroup));
  document_->BeginUpdate();
  changeCountBefore_ = document_->GetChangeCount();
  operation_ = new PVMacroGroupOperation(document_);
}

PVMacroEditBracket::~PVMacroEditBracket() {
  try {
    Close(true);
  } catch (...) {
    // The step stays as far as it was closed: a destructor reports nothing.
  }
}

void PVMacroEditBracket::Close(bool keep) {
  PVDocEditor* document = document_;
  PVMacroGroupOperation* group = operation_;
  // Cleared first, so that a second Close, such as the destructor's after an explicit one, does
  // nothing.
  document_ = nullptr;
  operation_ = nullptr;
  if (!document) return;
  // The document may have gone during the edits, so neither it nor its steps are touched, only the
  // group is freed.
  if (!isOpenDocument(document)) {
    delete group;
    return;
  }
  if (!keep) {
    const PVRecordingPause recording;
    steps_->Undo(PVOpHistory::kAllSteps);
  }
  // Read before the earlier count is put back, which would hide whether the group itself changed
  // anything.
  const bool unchanged = document->GetChangeCount() == 0 && steps_->GetCount() == 0;
  document->SetChangeCount(changeCountBefore_);
  document->EndGroup(group);
  if (unchanged) document->SetChangeCount(0);
  document->EndUpdate();
  // A group that holds no step does not enter the history.
  if (!group->GetHistory()) {
    delete group;
    return;
  }
  group->SetSelectionAfter();
}
