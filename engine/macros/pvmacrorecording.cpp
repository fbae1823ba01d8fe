/*
 * Collects the script statements of operations in a linked list and joins them into one macro
 * text. Operations come in through RecordOperation and RecordUndoRedo, which drop the call unless
 * recording is on and not suspended, then hand a string to Append, which owns it from there.
 * StopRecording leaves the list in place, so TakeMacroText can still be called afterwards; it
 * empties the list as it returns the text.
 */
#include "engine/macros/pvmacrorecording.h"

#include "base/commands/pvcommandnametable.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvoperation.h"
#include "base/memory/pvwcs.h"
#include "engine/macros/pvrecordedstatement.h"

#include <memory>
#include <new>

PVMacroRecording::PVMacroRecording() : previous_(pvSetMacroRecorder(this)) {}

PVMacroRecording::~PVMacroRecording() {
  ClearStatements();
  // Another recorder may have been installed since; it then stays, and the previous one comes back
  // only if this one is still in place.
  if (pvMacroRecorder() == this) pvSetMacroRecorder(previous_);
}

void PVMacroRecording::StartRecording() {
  ClearStatements();
  recording_ = true;
  suspensions_ = 0;
}

void PVMacroRecording::SuspendRecording() {
  if (recording_) ++suspensions_;
}

void PVMacroRecording::ResumeRecording() {
  if (recording_ && suspensions_ > 0) --suspensions_;
}

void PVMacroRecording::RecordOperation(PVOperation& operation) {
  if (!IsRecordingMacro()) return;
  PVWChar* text = operation.GetScriptText();
  if (!text || !*text) {
    pvFree(text);
    return;
  }
  Append(operation.GetCommandId(), text);
}

void PVMacroRecording::RecordUndoRedo(PVInt32 commandId) {
  if (!IsRecordingMacro()) return;
  if (commandId != PVOperation::kUndoCommand && commandId != PVOperation::kRedoCommand) return;
  Append(commandId, pvCheckAlloc(pvWcsDup(PVCommandNameTable::GetName(commandId))));
}

const PVWChar* PVMacroRecording::GetCommandName(PVInt32 commandId) const {
  return PVCommandNameTable::GetName(commandId);
}

void PVMacroRecording::Append(PVInt32 commandId, PVWChar* text) {
  std::unique_ptr<PVWChar, PVFreeDeleter> owned(text);
  // The nothrow new gives null when memory runs out. Until the release below, the guard still
  // frees the text if pvCheckAlloc leaves by an exception.
  auto* statement = pvCheckAlloc(new (std::nothrow) PVRecordedStatement(commandId, owned.get()));
  (void)owned.release();
  if (last_)
    last_->SetNext(statement);
  else
    first_ = statement;
  last_ = statement;
}

std::u16string PVMacroRecording::TakeMacroText() {
  std::u16string text;
  for (const PVRecordedStatement* statement = first_; statement; statement = statement->GetNext()) {
    const PVWChar* statementText = statement->GetText();
    if (!statementText || !*statementText) continue;
    text += u"\r\n";
    text += statementText;
  }
  if (!text.empty()) text += u"\r\n";
  ClearStatements();
  return text;
}

void PVMacroRecording::ClearStatements() {
  while (first_) {
    PVRecordedStatement* next = first_->GetNext();
    delete first_;
    first_ = next;
  }
  // The loop leaves first_ null; a last_ left behind would make the next Append write into a
  // deleted statement.
  last_ = nullptr;
}
