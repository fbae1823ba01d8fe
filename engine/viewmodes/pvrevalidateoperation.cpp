/*
 * Do, Undo and Redo all validate the document as it stands at that moment, store the verdict in it
 * and show it, so no earlier result is kept.
 */
#include "engine/viewmodes/pvrevalidateoperation.h"

#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"

PVRevalidateOperation::PVRevalidateOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {
  keptInHistory = true;
}

void PVRevalidateOperation::Revalidate() {
  PVDocument* document = editor_->GetDocument();
  // With no document nothing is validated or shown, yet the step itself still completes.
  if (!document) return;
  const std::u16string path = editor_->GetDocumentPath();
  const bool valid = document->Validate(path.c_str(), false, nullptr, nullptr, true);
  document->SetValidated(valid);
  if (valid)
    editor_->ShowValidityValid();
  else
    editor_->ShowValidityInvalid();
}

void PVRevalidateOperation::Do() {
  Revalidate();
  PVOperation::Do();
}

void PVRevalidateOperation::Undo() {
  Revalidate();
  PVOperation::Undo();
}

void PVRevalidateOperation::Redo() {
  Revalidate();
  PVOperation::Redo();
}
