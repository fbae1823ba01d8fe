#pragma once

#include "sourceview/operations/pvsourceoperation.h"

#include <string>

// A run of typing in the plain-text view (command 441): it enters the
// history when the run opens, collects what is typed and what Backspace
// takes before the run's start while the editor keeps it, and is closed
// with the selection after typing. Undo puts the taken and replaced text
// back; Redo types the run's text again.
class PVSourceTypingOperation : public PVSourceOperation {
public:
  static constexpr PVInt32 kCommand = 441;

  PVSourceTypingOperation(PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer);

  void AddTyped(PVWChar c) { typed_ += c; }
  // Drops the last typed character, or, with none left, notes the
  // character Backspace took before the run's start.
  void AddDeleted(PVWChar c);
  // Takes the selection after typing and closes the run.
  void Finish();
  bool IsFinished() const { return finished_; }

  const std::u16string& Typed() const { return typed_; }
  // The characters taken before the run's start, in text order.
  std::u16string Deleted() const { return {deleted_.rbegin(), deleted_.rend()}; }

  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // The text that stood from the run's start before it: what Backspace
  // took, then the selection the first key replaced.
  std::u16string Replaced() const { return Deleted() + selectedText_; }
  // Replaces the text from the run's start up to `end` by the text.
  void Swap(const SrcEditRange& range, const std::u16string& text);

  std::u16string selectedText_;
  std::u16string typed_;
  std::u16string deleted_;  // latest first
  SrcEditRange start_;      // where the typed text begins
  SrcEditRange end_;        // the selection after typing
  bool finished_ = false;
};
