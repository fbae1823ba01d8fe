// The editor's answers to the mouse and the line marks: selecting to a
// point, whole rows and words, and stepping between marked lines.
#include "sourceview/core/srceditcore.h"
#include "layout/display/pvwindowhost.h"
#include "sourceview/core/srceditmargin.h"
#include "sourceview/core/srceditmarks.h"
#include "sourceview/core/srceditpositions.h"
#include "sourceview/tags/srceditwords.h"

#include <algorithm>

namespace {
constexpr int kNoWordAtCaret = 25087;
}  // namespace

void SrcEditCore::ExtendToPoint(PVInt32 x, PVInt32 y, PVInt32 mode) {
  SrcEditSelection extended = selection_.IsActive() ? selection_.Current() : SrcEditSelection::CollapsedAt(CaretPos());
  extending_ = true;
  MoveToPoint(x, y);
  extending_ = false;
  extended.mode = mode;
  extended.end = CaretPos();
  selection_.Select(extended);
}

void SrcEditCore::SelectRowAt(PVInt32 y, bool extend) {
  const bool growing = extend && selection_.IsActive();
  const SrcEditSelection before = selection_.Current().Ordered();
  MoveToPoint(textOrigin_, y);
  const SrcEditPos rowStart = CaretPos();
  const int below = MoveDown();
  if (below != kSrcEditOk) MoveEnd();
  const SrcEditPos rowEnd = CaretPos();
  SrcEditSelection row{SrcEditSelection::kStream, rowStart, rowEnd};
  if (growing) {
    // The anchor stays at the far end of what was selected.
    const bool after = srcEditIsNotAfter(before.anchor, rowStart);
    row = after ? SrcEditSelection{SrcEditSelection::kStream, before.anchor, rowEnd}
                : SrcEditSelection{SrcEditSelection::kStream, before.end, rowStart};
  }
  PlaceCaret(row.end);
  selection_.Select(row);
}

int SrcEditCore::SelectWordAtCaret() {
  const SrcEditPos caret = CaretPos();
  const std::u16string_view text = caret.line->text.View().substr(0, std::size_t(caret.line->GetTextLength()));
  const PVInt32 at = std::min(caret.offset, PVInt32(text.size()));
  const PVInt32 start = pvWordStartBefore(text, at), end = pvWordEndAfter(text, at);
  if (start == end) return kNoWordAtCaret;
  const PVInt32 line = buffer_.LineNumberOf(caret.line);
  SetSelection({line, start, line, end});
  return kSrcEditOk;
}

bool SrcEditCore::IsPointInSelection(PVInt32 x, PVInt32 y) const {
  if (!selection_.IsActive()) return false;
  for (const SrcEditRect& rect : SelectionRects())
    if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return true;
  return false;
}

bool SrcEditCore::GoToMark(bool forward) {
  SrcEditLine* line = srcEditNextMarkedLine(CaretPos().line, forward);
  if (!line) return false;
  const PVInt32 number = buffer_.LineNumberOf(line);
  SetSelection({number, 0, number, 0});
  RefreshView(true, false);
  return true;
}

PVInt32 SrcEditCore::ToggleMark() {
  CaretPos().line->flags ^= SrcEditLine::kBookmarked;
  if (window_) window_->InvalidateAll();
  return MarkedLineCount();
}

void SrcEditCore::ClearMarks() {
  for (SrcEditLine* line = buffer_.GetFirstLine(); line; line = line->next) line->flags &= ~SrcEditLine::kBookmarked;
  if (window_) window_->InvalidateAll();
}

PVInt32 SrcEditCore::MarkedLineCount() const { return srcEditCountMarkedLines(buffer_); }
