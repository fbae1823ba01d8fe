#pragma once

#include "base/commands/pvmacrorecorder.h"

#include <string>

class PVRecordedStatement;

// The engine's macro-recording state: whether a macro is being recorded,
// how often recording is suspended, and the statements recorded so far, in
// order. Installed as the program's recorder for its lifetime, it gives the
// operations their command names. Until a script host takes the statements
// over they stay in the list.
class PVMacroRecording : public PVMacroRecorder {
public:
  PVMacroRecording();
  PVMacroRecording(const PVMacroRecording&) = delete;
  PVMacroRecording& operator=(const PVMacroRecording&) = delete;
  ~PVMacroRecording() override;

  // Starts a new recording (the statements of an earlier one are dropped).
  void StartRecording();
  void StopRecording() { recording_ = false; }
  // True while recording and not suspended.
  bool IsRecordingMacro() const { return recording_ && suspensions_ == 0; }

  void SuspendRecording() override { ++suspensions_; }
  // Never below no suspension.
  void ResumeRecording() override;

  // Appends the operation's statement; a null or empty statement records nothing.
  void RecordOperation(PVOperation& operation) override;
  // Appends "ActiveDocument.Undo" (57643) or "ActiveDocument.Redo" (57644).
  void RecordUndoRedo(PVInt32 commandId) override;
  const PVWChar* GetCommandName(PVInt32 commandId) const override;
  const PVWChar* GetMacroLanguage() const override { return language_.c_str(); }
  void SetMacroLanguage(std::u16string language) { language_ = std::move(language); }

  // The first statement recorded; the others follow through their links.
  const PVRecordedStatement* GetStatements() const { return first_; }
  void ClearStatements();

private:
  // Takes the text over.
  void Append(PVInt32 commandId, PVWChar* text);

  PVMacroRecorder* previous_;  // the recorder installed before this one
  bool recording_ = false;
  PVInt32 suspensions_ = 0;
  std::u16string language_ = u"VBScript";
  PVRecordedStatement* first_ = nullptr;  // owned, with the rest of the list
  PVRecordedStatement* last_ = nullptr;
};
