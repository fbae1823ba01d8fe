/*
 * Replaces one stretch of the plain-text view by another and can swap the two back and forth. A
 * derived operation calls Prepare, or its steps one by one, to fix the new text, the old text and
 * both ranges before Do. ApplyForward and ApplyBackward then select the range that stands in the
 * text at that moment and let SwapText exchange it inside InRedrawBracket. The base command's own
 * Do, Undo or Redo follows the exchange, so a refusal, which leaves by exception, skips it.
 */
#include "sourceview/operations/pvsourceoperation.h"

#include "base/memory/pvheap.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditpositions.h"
#include "sourceview/operations/pvsourceeditfailure.h"

#include <utility>

namespace {

// A result of DeleteSelection that SwapText accepts, because a pure insertion has an empty old
// range and so nothing to delete.
constexpr int kNothingSelected = 25009;

[[noreturn]] void refuse(Failure* failure) {
  pvThrowFailure(failure);
  throw gCurrentFailure;  // not reached: pvThrowFailure raises a non-null failure
}

}  // namespace

PVSourceOperation::PVSourceOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                     SrcEditBuffer* buffer)
    : PVOperation(commandId, target), window_(window), buffer_(buffer) {
  changesDocument = true;
  // The check has to come before CaptureSelection, which reads through window_ at once.
  if (!window_ || !buffer_) refuse(&gDefaultFailure);
  // A virtual call in a constructor does not reach an override in a derived class, so it is this
  // class's version that runs here.
  CaptureSelection();
}

void PVSourceOperation::CaptureSelection() {
  selection_ = window_->GetSelection();
  after_ = {selection_.startLine, selection_.startOffset, selection_.startLine, selection_.startOffset};
}

PVSourceChangeOperation::PVSourceChangeOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                                 SrcEditBuffer* buffer)
    : PVSourceOperation(commandId, target, window, buffer) {
  keptInHistory = true;
}

void PVSourceChangeOperation::Prepare(SrcEditPos a, SrcEditPos b, const std::optional<std::u16string>& text) {
  if (!srcEditIsNotAfter(a, b)) std::swap(a, b);
  // The order matters from here on: SetRanges measures the new text, and ComputeAfterSelection may
  // read the ranges.
  SetNewText(text);
  CaptureOldText(a, b);
  SetRanges(Buffer().LineNumberOf(a.line), a.offset, Buffer().LineNumberOf(b.line), b.offset);
  ComputeAfterSelection();
}

void PVSourceChangeOperation::CaptureOldText(SrcEditPos start, SrcEditPos end) {
  oldText_.clear();
  if (start == end) return;
  PVWChar* text = Buffer().GetText(start, end, Buffer().GetLineEndType());
  if (!text) pvThrowOutOfMemory();
  oldText_ = text;
  pvFree(text);
}

void PVSourceChangeOperation::SetRanges(PVInt32 startLine, PVInt32 startColumn, PVInt32 endLine,
                                        PVInt32 endColumn) {
  oldRange_ = {startLine, startColumn, endLine, endColumn};
  const std::u16string text = newText_.value_or(u"");
  PVInt32 breaks = 0, lastLength = 0;
  pvFirstLineLength(text.c_str(), &breaks, nullptr, &lastLength);
  newRange_ = {startLine, startColumn, startLine + breaks, breaks > 0 ? lastLength : startColumn + lastLength};
}

void PVSourceChangeOperation::SwapText(bool forward) {
  SrcEditCore& window = Window();
  const SrcEditRange removed = window.GetSelection();
  PVWChar* saved = nullptr;
  if (removed.startLine != removed.endLine || removed.startOffset != removed.endOffset) {
    // The text is saved before the deletion, as it is what a refused insertion puts back.
    saved = Buffer().GetText({Buffer().LineAt(removed.startLine), removed.startOffset},
                             {Buffer().LineAt(removed.endLine), removed.endOffset}, Buffer().GetLineEndType());
    if (!saved) pvThrowOutOfMemory();
  }
  const int deleted = window.DeleteSelection();
  if (deleted != 0 && deleted != kNothingSelected) {
    pvFree(saved);
    refuse(new PVSourceEditFailure(deleted));
  }
  const std::u16string& text = forward ? *newText_ : oldText_;
  if (const int inserted = window.InsertText(text)) {
    // What was deleted goes back, so that the text is as it was.
    if (saved) window.InsertText(saved);
    pvFree(saved);
    window.SetSelection(removed);
    refuse(new PVSourceEditFailure(inserted));
  }
  pvFree(saved);
}

void PVSourceChangeOperation::ApplyForward() {
  Window().SetSelection(oldRange_);
  SwapText(true);
  Window().SetSelection(restoreSelection_ ? AfterSelection() : newRange_);
}

void PVSourceChangeOperation::ApplyBackward() {
  // The positions hold only while the text stands as the forward step left it, so later changes
  // have to be undone first.
  Window().SetSelection(newRange_);
  SwapText(false);
  Window().SetSelection(restoreSelection_ ? CapturedSelection() : oldRange_);
}

void PVSourceOperation::InRedrawBracket(const std::function<void()>& step) {
  SrcEditCore& window = Window();
  window.SetRedraw(false);
  window.SetNotify(false);
  try {
    step();
  } catch (...) {
    // Notification and redraw come back on before the exception travels on; the refresh is left to
    // the path that succeeds.
    window.SetNotify(true);
    window.SetRedraw(true);
    throw;
  }
  window.SetNotify(true);
  window.SetRedraw(true);
  window.RefreshView(true, false);
}

void PVSourceChangeOperation::Do() {
  // SwapText dereferences the new text when going forward, so a missing one is refused before the
  // text is touched.
  if (!newText_) refuse(&gDefaultFailure);
  InRedrawBracket([this] { ApplyForward(); });
  PVOperation::Do();
}

void PVSourceChangeOperation::Undo() {
  InRedrawBracket([this] { ApplyBackward(); });
  PVOperation::Undo();
}

void PVSourceChangeOperation::Redo() {
  InRedrawBracket([this] { ApplyForward(); });
  PVOperation::Redo();
}
