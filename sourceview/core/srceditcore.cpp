/*
 * Keeps the caret, the top of the view and the selection consistent with the buffer's lines as
 * they are wrapped into display rows. Caret and top are each held as a row iterator plus a row
 * number, and the two must change together. Layout comes first, then the row count and the
 * horizontal extent, and only then can positions be turned into rows. Moves end in a common step
 * that updates the selection and scrolls the caret into view.
 */
#include "sourceview/core/srceditcore.h"

#include "layout/display/pvwindowhost.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcoreresults.h"
#include "sourceview/core/srceditmargin.h"
#include "sourceview/core/srceditpositions.h"
#include "sourceview/core/srceditscrolling.h"
#include "sourceview/layout/srceditmeasure.h"

#include <algorithm>
#include <string_view>

SrcEditCore::SrcEditCore(SrcEditBuffer& buffer, const SrcEditTextMeasurer& measurer, SrcEditNotifications* host)
    : buffer_(buffer), measurer_(measurer), markup_(dynamic_cast<SrcEditMarkupBuffer*>(&buffer)), selection_(host) {
  Initialise();
}

// The wrap settings and the text origin go first because the layout depends on them.
// UpdateTextOrigin lays out only when the origin changes, so the LayoutAll after it covers the
// case where it stays the same.
void SrcEditCore::Initialise() {
  wrapper_.SetWrapKind(buffer_.GetWrapMode());
  wrapper_.SetDontWrapInTags(buffer_.GetDontWrapInTags());
  UpdateTextOrigin();
  LayoutAll();
  top_ = caret_ = SrcEditRowIter(buffer_.GetFirstLine(), 0);
  topRow_ = caretRow_ = 1;
  caretX_ = scrollX_ = 0;
  ForgetStickyX();
  selection_.Clear(CaretPos());
  UpdateScrollBars();
}

// Leaves caret and top alone although their rows may have changed, so a caller that wants to keep
// them must save text positions before and place them again after.
void SrcEditCore::LayoutAll() {
  wrapper_.SetParameters(std::max(0, clientWidth_ - textOrigin_));
  for (SrcEditLine* line = buffer_.GetFirstLine(); line; line = line->next) LayoutLine(*line);
  RecountRows();
  extent_.Recompute(buffer_.GetFirstLine());
}

void SrcEditCore::UpdateTextOrigin() {
  const PVInt32 origin = buffer_.GetLineNumbering()
                             ? srcEditLineNumberMarginWidth(buffer_.GetLineCount(), measurer_.TextWidth(u" ", 1))
                             : 20;
  if (origin == textOrigin_) return;
  textOrigin_ = origin;
  LayoutAll();
}

void SrcEditCore::SetClientSize(PVInt32 width, PVInt32 height) {
  // Compares the old width with the new one, so it must run before clientWidth_ is overwritten.
  const bool relayout = srcEditResizeNeedsLayout(clientWidth_, width, measurer_.TextWidth(u" ", 1));
  clientWidth_ = width;
  clientHeight_ = height;
  if (relayout) {
    // The top keeps its first character and the caret its text position.
    const SrcEditPos caret = CaretPos();
    const SrcEditPos topStart{top_.Line(), top_.RowStart()};
    // Both positions were read before this call because CaretPos measures within the old rows; a
    // line and offset stay meaningful after rewrapping, a row index does not.
    LayoutAll();
    PlaceCaret(caret);
    PVInt32 x = 0;
    top_ = RowOf(topStart, x);
    topRow_ = top_.RowNumber();
  }
  scrollX_ = srcEditClampScrollX(scrollX_, extent_.Extent());
  UpdateScrollBars();
}

PVInt32 SrcEditCore::PageRows() const { return srcEditPageRows(clientHeight_, lineHeight_); }

void SrcEditCore::LayoutLine(SrcEditLine& line) { wrapper_.FillRows(line, measurer_); }

void SrcEditCore::RecountRows() {
  layoutLineCount_ = buffer_.GetLineCount();
  // A new generation makes the cached line number of the top row stale.
  ++layoutGeneration_;
  rowCount_ = 0;
  for (const SrcEditLine* line = buffer_.GetFirstLine(); line; line = line->next)
    rowCount_ += SrcEditRowIter::RowsOf(*line);
  rowCount_ = std::max(1, rowCount_);
}

// The row's length limited to the characters the line really has: with a text length of 10, a row
// starting at 8 with length 5 gives 2.
PVInt32 SrcEditCore::RowVisibleLength(const SrcEditRowIter& row) const {
  const PVInt32 start = row.RowStart();
  return std::clamp(row.Line()->GetTextLength() - start, 0, row.RowLength());
}

PVInt32 SrcEditCore::RowEndX(const SrcEditRowIter& row) const {
  return measurer_.TextWidth({row.RowText(), std::size_t(RowVisibleLength(row))}, RowVisibleLength(row));
}

PVInt32 SrcEditCore::NearestX(const SrcEditRowIter& row, PVInt32 x) const {
  PVInt32 nearest = 0;
  const PVInt32 length = RowVisibleLength(row);
  measurer_.CharIndexFromX({row.RowText(), std::size_t(length)}, length, x, 0, &nearest);
  return nearest;
}

// The caret is stored in pixels, so its offset is measured anew on each call.
SrcEditPos SrcEditCore::CaretPos() const {
  const PVInt32 length = RowVisibleLength(caret_);
  const PVInt32 index = measurer_.CharIndexFromX({caret_.RowText(), std::size_t(length)}, length, caretX_, 0, nullptr);
  return {caret_.Line(), caret_.RowStart() + index};
}

std::u16string SrcEditCore::LineColumnText() const {
  const SrcEditPos caret = CaretPos();
  if (!caret.line) return {};
  const std::string text =
      "Line: " + std::to_string(buffer_.LineNumberOf(caret.line)) + ", Col: " + std::to_string(caret.offset + 1);
  return std::u16string(text.begin(), text.end());
}

// An offset on a wrap boundary belongs to the later row: with rows of 10 and 6 characters, offset
// 10 gives the second row at x 0, while offset 16 stays at the end of the second. The line must
// not be null.
SrcEditRowIter SrcEditCore::RowOf(SrcEditPos pos, PVInt32& x) const {
  SrcEditRowIter row(pos.line, 0);
  const PVInt32 rows = SrcEditRowIter::RowsOf(*pos.line);
  while (row.Row() + 1 < rows && pos.offset >= row.RowStart() + row.RowLength()) row = {pos.line, row.Row() + 1};
  const PVInt32 count = std::max(0, std::min(pos.offset, pos.line->GetTextLength()) - row.RowStart());
  x = measurer_.TextWidth({row.RowText(), std::size_t(count)}, count);
  return row;
}

void SrcEditCore::PlaceCaret(SrcEditPos pos) {
  caret_ = RowOf(pos, caretX_);
  caretRow_ = caret_.RowNumber();
}

// Counts the rows really advanced, so topRow_ agrees with top_ even when the text ends sooner.
void SrcEditCore::SetTopRow(PVInt32 row) {
  top_ = SrcEditRowIter(buffer_.GetFirstLine(), 0);
  topRow_ = 1 + top_.Advance(row - 1);
}

PVInt32 SrcEditCore::MoveRows(PVInt32 n) {
  // The first vertical move remembers x, and later ones aim for it again, so crossing a short row
  // does not pull the caret left for good.
  if (!hasStickyX_) stickyX_ = caretX_, hasStickyX_ = true;
  const PVInt32 moved = caret_.Advance(n);
  caretRow_ += moved;
  caretX_ = NearestX(caret_, stickyX_);
  return moved;
}

// A refusal passes through with selection and view untouched. While extending_ is set the
// selection's end moves to the caret; otherwise the selection collapses there.
int SrcEditCore::Finish(int result) {
  if (result == kSrcEditOk) {
    if (extending_)
      selection_.Replace(SrcEditSelection::CollapsedAt(CaretPos()));
    else
      selection_.Clear(CaretPos());
    if (redraw_) EnsureCaretVisible();
  }
  return result;
}

void SrcEditCore::EnsureCaretVisible() {
  const PVInt32 textWidth = clientWidth_ - textOrigin_;
  // Without room for a single row or any text width, as before the first sizing, there is nothing
  // to scroll to.
  if (clientHeight_ < lineHeight_ || textWidth <= 0) return;
  const PVInt32 oldTop = topRow_, oldScroll = scrollX_;
  // At least 1, or a tab width of 0 would keep the loops below from ending. With a step of 32, a
  // text width of 300 and the caret at 310, scrollX_ goes from 0 to 32.
  const PVInt32 step = std::max(1, measurer_.TabWidth());
  while (caretX_ < scrollX_ && scrollX_ > 0) scrollX_ = std::max(0, scrollX_ - step);
  while (caretX_ > scrollX_ + textWidth) scrollX_ += step;
  const PVInt32 page = PageRows();
  // A caret outside the page is brought back with about half a page above it: for row 50 and a
  // page of 20 the shift is -10 rows.
  if (caretRow_ < topRow_ || caretRow_ >= topRow_ + page)
    SetTopRow(srcEditScrolledTop({caretRow_, caretRow_, rowCount_, page}, -(page / 2), true));
  if (!redraw_ || !window_) return;
  if (topRow_ != oldTop || scrollX_ != oldScroll) window_->InvalidateAll();
  UpdateScrollBars();
}

void SrcEditCore::UpdateScrollBars() {
  if (!window_) return;
  // Scroll bar positions start at 0 and rows at 1: 100 rows give a maximum of 99, and top row 1 is
  // position 0.
  window_->SetScrollBar(true, rowCount_ - 1, PageRows(), topRow_ - 1);
  window_->SetScrollBar(false, extent_.Extent(), std::max(1, clientWidth_ - textOrigin_), scrollX_);
}

void SrcEditCore::SetSelection(const SrcEditRange& range) {
  SrcEditPos caret;
  selection_.SetSelection(buffer_, range, caret);
  ForgetStickyX();
  PlaceCaret(caret);
  // An active selection leaves the view where it is.
  if (!selection_.IsActive() && redraw_) EnsureCaretVisible();
}

SrcEditRange SrcEditCore::GetSelection() const { return selection_.GetSelection(buffer_, CaretPos()); }

void SrcEditCore::RefreshView(bool reveal, bool force) {
  if (!force && !redraw_) return;
  if (reveal) EnsureCaretVisible();
  if (window_) {
    // Done here as well because a forced refresh with redraw off gets no painting from
    // EnsureCaretVisible.
    UpdateScrollBars();
    window_->InvalidateAll();
    window_->UpdateNow();
  }
  OnUpdate(0, nullptr);
}

void SrcEditCore::OnUpdate(PVInt32 hint, const SrcEditHint* object) {
  if (hint == kSrcEditHintReanchor && object) {
    if (object->line && srcEditIsLineInBuffer(buffer_, caret_.Line())) {
      if (!srcEditIsNotAfter({top_.Line(), 0}, {caret_.Line(), 0})) top_ = caret_, topRow_ = caretRow_;
    } else {
      RecountRows();
      // The old iterator names a line that is gone, so the caret is found again by its row number
      // from the first line, and its x is cut to the new row's width.
      caret_ = SrcEditRowIter(buffer_.GetFirstLine(), 0);
      caretRow_ = 1 + caret_.Advance(caretRow_ - 1);
      caretX_ = std::min(caretX_, RowEndX(caret_));
      top_ = caret_, topRow_ = caretRow_;
    }
    selection_.Clear(CaretPos());
  }
  if (redraw_ && window_) window_->InvalidateAll();
}
