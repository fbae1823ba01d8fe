#pragma once

#include "base/core/pvtypes.h"

class PVOperation;

// What the operation base and the statement builders ask of the macro
// recorder. The engine implements it and installs itself at start-up; while
// none is installed no macro is being recorded, commands have no script
// names and the macro language is VBScript.
class PVMacroRecorder {
public:
  virtual ~PVMacroRecorder() = default;

  // While a macro is being recorded, appends the operation's statement
  // (PVOperation::GetScriptText) under its command id; a null statement records nothing.
  virtual void RecordOperation(PVOperation& operation) = 0;
  // While recording, appends the statement of undo (57643) or redo (57644).
  virtual void RecordUndoRedo(PVInt32 commandId) = 0;
  // The script name of a command id from the command-name table; the empty text for none.
  virtual const PVWChar* GetCommandName(PVInt32 commandId) const = 0;
  // The name of the macro language of recording (the default_macro_language setting).
  virtual const PVWChar* GetMacroLanguage() const = 0;
  // One suspension more or less: nothing is recorded while any is in force.
  virtual void SuspendRecording() {}
  virtual void ResumeRecording() {}
};

// The installed recorder, or null.
PVMacroRecorder* pvMacroRecorder();
// Installs a recorder (null removes it); returns the one it replaces.
PVMacroRecorder* pvSetMacroRecorder(PVMacroRecorder* recorder);

// The recorder's answers, or the defaults while none is installed.
void pvRecordOperation(PVOperation& operation);
void pvRecordUndoRedo(PVInt32 commandId);
const PVWChar* pvCommandScriptName(PVInt32 commandId);  // never null
const PVWChar* pvMacroLanguageName();                   // never null
void pvSuspendMacroRecording();
void pvResumeMacroRecording();

// Suspends recording for a scope: the steps a composite operation takes on
// its parts are recorded as the one statement of the composite.
class PVRecordingPause {
public:
  PVRecordingPause() { pvSuspendMacroRecording(); }
  PVRecordingPause(const PVRecordingPause&) = delete;
  PVRecordingPause& operator=(const PVRecordingPause&) = delete;
  ~PVRecordingPause() { pvResumeMacroRecording(); }
};
