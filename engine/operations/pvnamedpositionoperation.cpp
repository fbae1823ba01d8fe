/*
 * Goes to, removes or stores a named position as one operation. ExecuteCommand settles the name,
 * Do acts on it by command id, and Undo and Redo both swap the kept position with the one in the
 * editor's table. A step that cannot be carried out ends in the default failure, thrown before the
 * base class hears of the step.
 */
#include "engine/operations/pvnamedpositionoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvenginealerts.h"
#include "engine/caret/pvnamedposition.h"
#include "engine/operations/pvnewnodes.h"
#include "model/doctype/pvvalidator.h"

namespace {

constexpr PVUInt16 kMsgNameTaken = 3586;
constexpr PVUInt16 kMsgReplace = 3587;

}  // namespace

PVNamedPositionOperation::PVNamedPositionOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(pvcmd::kGoToNamed, editor), editor_(editor) {
  // Such an id keeps the go-to id given to the base and supplies only an index: 1004 becomes go-to
  // with number_ 4.
  if (commandId >= kFirstByNumber && commandId <= kLastByNumber) number_ = commandId - kFirstByNumber;
  else SetCommandId(commandId);
  // Tested after SetCommandId, since the flags depend on the final id; a go-to only moves the
  // selection.
  if (GetCommandId() != pvcmd::kGoToNamed) {
    changesDocument = true;
    keptInHistory = true;
  }
}

PVNamedPositionOperation::~PVNamedPositionOperation() { delete kept_; }

void PVNamedPositionOperation::ExecuteCommand(PVCommand& command) {
  const PVWChar* name = command.GetString();
  // An argument list takes precedence over the command's plain string. If its next argument is no
  // string, the name is null and the index, if there is one, decides.
  if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    name = args->IsNextString() ? args->NextString() : nullptr;
  }
  if (!name && number_ >= 0) name = editor_->NamedPositionNameAt(number_);
  name_ = name ? name : u"";
  while (!name_.empty() && pvIsXmlSpace(name_.back())) name_.pop_back();
  // Trailing spaces are already gone, so a name made of spaces alone is refused too.
  if (name_.empty()) pvThrowFailure(&gDefaultFailure);
}

PVWChar* PVNamedPositionOperation::GetScriptText() { return pvQuotedStatement(GetCommandId(), name_.c_str()); }

void PVNamedPositionOperation::Do() {
  switch (GetCommandId()) {
    case pvcmd::kGoToNamed: {
      PVNamedPosition* position = editor_->FindNamedPosition(name_.c_str());
      if (!position) pvThrowFailure(&gDefaultFailure);
      editor_->SetSelection(*position);
      break;
    }
    case pvcmd::kRemoveNamed:
      kept_ = editor_->RemoveNamedPosition(name_.c_str());
      if (!kept_) pvThrowFailure(&gDefaultFailure);
      break;
    default:
      // The question comes before the removal, so a refusal leaves the old position in the table.
      if (editor_->FindNamedPosition(name_.c_str())) {
        std::u16string question;
        pvFormatMessageString(question, kMsgNameTaken, name_.c_str());
        if (!pvConfirm(question.c_str(), pvLoadMessage(kMsgReplace), nullptr)) pvThrowFailure(&gDefaultFailure);
        kept_ = editor_->RemoveNamedPosition(name_.c_str());
      }
      if (!editor_->AddNamedPosition(name_.c_str())) pvThrowFailure(&gDefaultFailure);
  }
  PVOperation::Do();
}

void PVNamedPositionOperation::ExchangeKept() {
  if (GetCommandId() == pvcmd::kGoToNamed) return;
  // The current position must leave the table before the kept one can take its name. Storing B
  // over A leaves A in kept_; undo puts A back and keeps B, and redo reverses that. If the name
  // was new, kept_ is null and undo only takes B out.
  PVNamedPosition* current = editor_->RemoveNamedPosition(name_.c_str());
  if (kept_ && !editor_->AddNamedPosition(name_.c_str(), kept_)) pvThrowFailure(&gDefaultFailure);
  kept_ = current;
}

void PVNamedPositionOperation::Undo() {
  ExchangeKept();
  PVOperation::Undo();
}

void PVNamedPositionOperation::Redo() {
  ExchangeKept();
  PVOperation::Redo();
}
