#include "layout/display/pvwindowhost.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditcoreresults.h"
#include "sourceview/core/srceditscrolling.h"
#include "sourceview/layout/srceditmeasure.h"

#include <algorithm>

PVInt32 SrcEditCore::ScrollRows(PVInt32 n, bool clamp) {
  const PVInt32 oldTop = topRow_;
  SetTopRow(srcEditScrolledTop({topRow_, caretRow_, rowCount_, PageRows()}, n, clamp));
  const PVInt32 moved = topRow_ - oldTop;
  if (moved != 0 && redraw_ && window_) {
    // A step of less than a page moves the pixels and paints the rows
    // uncovered; anything longer paints everything.
    if (std::abs(moved) < PageRows())
      window_->ScrollPixels(0, -moved * lineHeight_);
    else
      window_->InvalidateAll();
    UpdateScrollBars();
  }
  return moved;
}

int SrcEditCore::ScrollLineUp() {
  if (topRow_ <= 1) return kSrcEditAtFirstRow;
  ScrollRows(-1, false);
  return kSrcEditOk;
}

int SrcEditCore::ScrollLineDown() {
  if (topRow_ >= rowCount_) return kSrcEditAtLastRow;
  ScrollRows(1, false);
  return kSrcEditOk;
}

int SrcEditCore::ScrollPageUp() {
  if (topRow_ <= 1) return kSrcEditAtFirstRow;
  ScrollRows(-std::max(1, PageRows() - 1), true);
  return kSrcEditOk;
}

int SrcEditCore::ScrollPageDown() {
  if (topRow_ >= rowCount_) return kSrcEditAtLastRow;
  ScrollRows(std::max(1, PageRows() - 1), false);
  return kSrcEditOk;
}

void SrcEditCore::ScrollToRow(PVInt32 row) { ScrollRows(std::clamp(row, 1, rowCount_) - topRow_, false); }

PVInt32 SrcEditCore::ScrollPixels(PVInt32 delta) {
  const PVInt32 old = scrollX_;
  scrollX_ = srcEditClampScrollX(scrollX_ + delta, extent_.Extent());
  const PVInt32 change = scrollX_ - old;
  if (change != 0 && redraw_ && window_) {
    window_->InvalidateAll();
    UpdateScrollBars();
  }
  return change;
}

void SrcEditCore::OnVScroll(SrcEditScrollCode code, PVInt32 position) {
  switch (code) {
    case SrcEditScrollCode::kLineUp: ScrollLineUp(); break;
    case SrcEditScrollCode::kLineDown: ScrollLineDown(); break;
    case SrcEditScrollCode::kPageUp: ScrollPageUp(); break;
    case SrcEditScrollCode::kPageDown: ScrollPageDown(); break;
    case SrcEditScrollCode::kThumbPosition:
    case SrcEditScrollCode::kThumbTrack: ScrollToRow(position + 1); break;
    case SrcEditScrollCode::kEndScroll: break;
  }
  UpdateScrollBars();
}

void SrcEditCore::OnHScroll(SrcEditScrollCode code, PVInt32 position) {
  const PVInt32 character = std::max(1, measurer_.TextWidth(u" ", 1));
  const PVInt32 half = std::max(1, (clientWidth_ - textOrigin_) / 2);
  switch (code) {
    case SrcEditScrollCode::kLineUp: ScrollPixels(-character); break;
    case SrcEditScrollCode::kLineDown: ScrollPixels(character); break;
    case SrcEditScrollCode::kPageUp: ScrollPixels(-half); break;
    case SrcEditScrollCode::kPageDown: ScrollPixels(half); break;
    case SrcEditScrollCode::kThumbPosition:
    case SrcEditScrollCode::kThumbTrack: ScrollPixels(position - scrollX_); break;
    case SrcEditScrollCode::kEndScroll: break;
  }
  UpdateScrollBars();
}

void SrcEditCore::OnWheel(PVInt32 delta, PVInt32 linesPerNotch) {
  if (linesPerNotch == -1) {
    if (delta > 0) ScrollPageUp(); else ScrollPageDown();
  } else {
    ScrollToRow(topRow_ + srcEditWheelRows(delta, linesPerNotch, PageRows()));
  }
  UpdateScrollBars();
}
