#include "base/commands/pvmacrorecorder.h"

namespace {
PVMacroRecorder* gRecorder = nullptr;
}

PVMacroRecorder* pvMacroRecorder() { return gRecorder; }

PVMacroRecorder* pvSetMacroRecorder(PVMacroRecorder* recorder) {
  PVMacroRecorder* previous = gRecorder;
  gRecorder = recorder;
  return previous;
}

void pvRecordOperation(PVOperation& operation) {
  if (gRecorder) gRecorder->RecordOperation(operation);
}

void pvRecordUndoRedo(PVInt32 commandId) {
  if (gRecorder) gRecorder->RecordUndoRedo(commandId);
}

const PVWChar* pvCommandScriptName(PVInt32 commandId) {
  const PVWChar* name = gRecorder ? gRecorder->GetCommandName(commandId) : nullptr;
  return name ? name : u"";
}

const PVWChar* pvMacroLanguageName() {
  const PVWChar* name = gRecorder ? gRecorder->GetMacroLanguage() : nullptr;
  return name ? name : u"VBScript";
}

void pvSuspendMacroRecording() {
  if (gRecorder) gRecorder->SuspendRecording();
}

void pvResumeMacroRecording() {
  if (gRecorder) gRecorder->ResumeRecording();
}
