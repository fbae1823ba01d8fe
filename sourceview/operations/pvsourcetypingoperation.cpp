/*
 * Gathers a run of typing into one history entry. AddTyped and AddDeleted just keep the books
 * while the run is open, and Do changes no text. Undo and Redo exchange the typed text and the
 * text it replaced through Swap, starting from the same place, start_.
 */
#include "sourceview/operations/pvsourcetypingoperation.h"

#include "base/memory/pvheap.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/operations/pvsourceeditfailure.h"

namespace {

// Where a text inserted at (line, column) ends.
SrcEditRange rangeOf(PVInt32 line, PVInt32 column, const std::u16string& text) {
  PVInt32 breaks = 0, lastLength = 0;
  pvFirstLineLength(text.c_str(), &breaks, nullptr, &lastLength);
  return {line, column, line + breaks, breaks > 0 ? lastLength : column + lastLength};
}

}  // namespace

PVSourceTypingOperation::PVSourceTypingOperation(PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer)
    : PVSourceOperation(kCommand, target, window, buffer) {
  keptInHistory = true;
  endsTypingRun = false;
  const SrcEditRange& selection = CapturedSelection();
  start_ = {selection.startLine, selection.startOffset, selection.startLine, selection.startOffset};
  end_ = start_;
  const SrcEditPos from{Buffer().LineAt(selection.startLine), selection.startOffset};
  const SrcEditPos to{Buffer().LineAt(selection.endLine), selection.endOffset};
  // The selected text is copied now, because the first key of the run replaces it.
  if (from != to) {
    PVWChar* text = Buffer().GetText(from, to, Buffer().GetLineEndType());
    if (!text) pvThrowOutOfMemory();
    selectedText_ = text;
    pvFree(text);
  }
}

void PVSourceTypingOperation::AddDeleted(PVWChar c) {
  // With "ab" typed after an "x", the first two backspaces empty typed_; the third notes the "x"
  // and moves the run's start back before it.
  if (!typed_.empty()) {
    typed_.pop_back();
    return;
  }
  deleted_ += c;
  // The caret is taken as the new start, so this must be called after the editor has removed the
  // character.
  const SrcEditRange caret = Window().GetSelection();
  start_ = {caret.startLine, caret.startOffset, caret.startLine, caret.startOffset};
}

void PVSourceTypingOperation::Finish() {
  end_ = Window().GetSelection();
  finished_ = true;
}

void PVSourceTypingOperation::Do() { PVOperation::Do(); }

void PVSourceTypingOperation::Swap(const SrcEditRange& range, const std::u16string& text) {
  SrcEditCore& window = Window();
  window.SetRedraw(false);
  window.SetNotify(false);
  window.SetSelection(range);
  window.DeleteSelection();
  const int result = window.InsertText(text);
  // Both are switched on again before the result is looked at, so that a refused insertion does
  // not leave the view without redraw and notification.
  window.SetNotify(true);
  window.SetRedraw(true);
  if (result) {
    PVSourceEditFailure* failure = new PVSourceEditFailure(result);
    pvThrowFailure(failure);
  }
}

void PVSourceTypingOperation::Undo() {
  // An open run has no end position yet, so it is closed here, while the caret still stands behind
  // the typed text.
  if (!finished_) Finish();
  Swap({start_.startLine, start_.startOffset, end_.endLine, end_.endOffset}, Replaced());
  Window().SetSelection(CapturedSelection());
  Window().RefreshView(true, false);
  PVOperation::Undo();
}

void PVSourceTypingOperation::Redo() {
  // The end of the replaced text is worked out anew, since its length can differ from the typed
  // one. If "x" was typed over "abc" at column 2, Redo replaces columns 2 to 5 by "x".
  const SrcEditRange replaced = rangeOf(start_.startLine, start_.startOffset, Replaced());
  Swap({start_.startLine, start_.startOffset, replaced.endLine, replaced.endOffset}, typed_);
  Window().SetSelection(end_);
  Window().RefreshView(true, false);
  PVOperation::Redo();
}
