#pragma once

#include "base/commands/pvoperation.h"
#include "sourceview/core/srceditselection.h"

#include <functional>
#include <optional>
#include <string>

class SrcEditBuffer;
class SrcEditCore;

// The base of every undoable change of the plain-text view: the editor and
// its buffer it acts through (not owned), the selection when it was made
// and where the selection goes after Do and Redo. It counts as a change of
// the document.
class PVSourceOperation : public PVOperation {
public:
  // Raises the default failure without an editor or buffer.
  PVSourceOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer);

  // The editor's ordered selection (the caret twice without one); the
  // after-selection collapses at its start.
  virtual void CaptureSelection();

  SrcEditCore& Window() const { return *window_; }
  SrcEditBuffer& Buffer() const { return *buffer_; }
  const SrcEditRange& CapturedSelection() const { return selection_; }
  const SrcEditRange& AfterSelection() const { return after_; }
  // Where Undo puts the selection, once the after-selection is known.
  void SetUndoSelection(const SrcEditRange& range) { selection_ = range; }

protected:
  // The step in a redraw bracket: redraw off and a notification hold
  // around it, one refresh after it.
  void InRedrawBracket(const std::function<void()>& step);

  SrcEditRange selection_{1, 0, 1, 0};
  SrcEditRange after_{1, 0, 1, 0};

private:
  SrcEditCore* window_;
  SrcEditBuffer* buffer_;
};

// A change that puts a new text in place of an old range: the old text is
// taken once, before Do; Undo puts it back over the range the new text took.
class PVSourceChangeOperation : public PVSourceOperation {
public:
  PVSourceChangeOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer);

  // The range between two buffer positions (in either order) and its text
  // become the old range and text, the text given the new one.
  void Prepare(SrcEditPos a, SrcEditPos b, const std::optional<std::u16string>& text);
  void SetNewText(const std::optional<std::u16string>& text) { newText_ = text; }
  void CaptureOldText(SrcEditPos start, SrcEditPos end);
  // The old range, and the range the new text will take from its start.
  void SetRanges(PVInt32 startLine, PVInt32 startColumn, PVInt32 endLine, PVInt32 endColumn);
  // After Do and Redo the after-selection (else the new text), after Undo
  // the captured selection (else the old text) is selected.
  void SetRestoreSelection(bool on) { restoreSelection_ = on; }

  const std::optional<std::u16string>& NewText() const { return newText_; }
  const std::u16string& OldText() const { return oldText_; }
  const SrcEditRange& OldRange() const { return oldRange_; }
  const SrcEditRange& NewRange() const { return newRange_; }

  // Raises the default failure without a new text.
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  virtual void ComputeAfterSelection() = 0;
  void ApplyForward();
  void ApplyBackward();
  // The selection deleted and the new text (forward) or the old text put
  // in. A refused step puts the text back as it was and raises the
  // refusal, so that nothing is recorded.
  void SwapText(bool forward);

private:
  std::optional<std::u16string> newText_;
  std::u16string oldText_;
  SrcEditRange oldRange_;
  SrcEditRange newRange_;
  bool restoreSelection_ = true;
};
