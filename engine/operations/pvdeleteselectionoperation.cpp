#include "engine/operations/pvdeleteselectionoperation.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"

PVDeleteSelectionOperation::PVDeleteSelectionOperation(PVDocEditor* editor, PVInt32 commandId)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

void PVDeleteSelectionOperation::TakeArguments(PVCommand&) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || selection->IsCollapsed()) pvThrowFailure(&gDefaultFailure);
  GetPlace().Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
}

PVInt32 PVDeleteSelectionOperation::Perform() {
  return editor_->MayDeleteSelection(GetPlace(), kCommandId, true) == PVDocTarget::kRefused ? kFailed : kChanged;
}

void PVDeleteSelectionOperation::CaretAfter() {
  const PVSpan& place = GetPlace();
  editor_->SetSelection(PVCaretPos(PVSpan(place.GetContainer(), place.GetStart(), place.GetStart()), editor_, false));
}

void PVDeleteSelectionOperation::Do() {
  PVInsertOperation::Do();
  CaretAfter();
}

void PVDeleteSelectionOperation::Redo() {
  PVInsertOperation::Redo();
  CaretAfter();
}
