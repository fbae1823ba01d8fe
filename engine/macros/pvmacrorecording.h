#pragma once

#include "base/commands/pvmacrorecorder.h"

#include <string>

class PVRecordedStatement;

// The engine's macro-recording state: whether a macro is being recorded,
// how often recording is suspended, and the statements recorded so far, in
// order. Installed as the program's recorder for its lifetime, it gives the
// operations their command names. Suspensions count only while recording is
// on, so a recording started inside a suspended bracket records at once.
class PVMacroRecording : public PVMacroRecorder {
public:
  PVMacroRecording();
  PVMacroRecording(const PVMacroRecording&) = delete;
  PVMacroRecording& operator=(const PVMacroRecording&) = delete;
  ~PVMacroRecording() override;

  // Starts a new recording: no statements, no suspension.
  void StartRecording();
  void StopRecording() { recording_ = false; }
  // On, whether or not suspended.
  bool IsRecordingOn() const { return recording_; }
  // True while recording and not suspended.
  bool IsRecordingMacro() const { return recording_ && suspensions_ == 0; }

  // Both change nothing while recording is off; a resume without a
  // suspension leaves none.
  void SuspendRecording() override;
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
  // CR LF and the text of every statement that has one, then a closing CR
  // LF; the empty text when none had text. The statements are dropped.
  std::u16string TakeMacroText();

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
