/*
 * Routes the shell editor's save commands to its own operation and opens a file held only as text
 * in the source view. With such a text and source mode still off, the file's text goes straight to
 * the source controller; otherwise pvEnterSourceMode decides. The stored error position links the
 * later steps: ShowParseFailure updates it and GoToParseError turns it into a caret.
 */
#include "shell/docroad/pvdocumenteditor.h"

#include "base/commands/pvcommand.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/document/pvdocument.h"
#include "shell/docroad/pvsavefileop.h"
#include "sourceview/controller/pvsourcecontroller.h"

PVOperation* PVShellDocEditor::CreateOperation(PVCommand& command) {
  const PVInt32 id = command.GetCommandId();
  if (id == kCmdSave || id == kCmdSaveAs) return new PVSaveFileOp(id, this);
  return PVDocEditor::CreateOperation(command);
}

bool PVShellDocEditor::EnterPlainTextView() {
  if (!plainText_ || IsSourceMode()) return pvEnterSourceMode(*this);
  PVSourceController* controller = pvHasSourceViewService() ? pvSourceViewService().ControllerOf(*this) : nullptr;
  if (!controller) return pvEnterSourceMode(*this);
  // The tree holds nothing of the file: the view takes the file's text.
  controller->ForgetTextOperations();
  controller->SetSourceText(plainText_->text);
  controller->Attach();
  // Source mode must be on before the next call, because GoToParseError does nothing while
  // IsSourceMode() is false.
  SetSourceMode(true);
  GoToParseError();
  return true;
}

void PVShellDocEditor::GoToParseError() {
  PVSourceController* controller = IsSourceMode() ? GetSourceController() : nullptr;
  // An error line of 0 or less means there is no position to show, so the caret stays put.
  if (!plainText_ || plainText_->errorLine <= 0 || !controller) return;
  const PVInt32 line = plainText_->errorLine, column = plainText_->errorColumn;
  controller->Core().SetSelection({line, column, line, column});
  controller->Core().RefreshView(true, false);
}

void PVShellDocEditor::ShowParseFailure(PVDocument& failed, PVInt32 line, PVInt32 column) {
  if (!plainText_) return;
  plainText_->errorLine = line;
  plainText_->errorColumn = column;
  GoToParseError();
  PVDocument* own = GetDocument();
  if (!own) return;
  own->ClearValidationErrors();
  own->SwapValidationErrors(failed);
  if (gEngine && gEngine->GetHost()) gEngine->GetHost()->ReportToResultsPane(own->GetValidationErrors());
}
