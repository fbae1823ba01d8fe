/*
 * Tracks the dragging of column and row borders. Each tracker shows a focus rectangle at the
 * border on phase 0, moves it with the mouse on phase 1, and on phase 2 removes it and may ask the
 * sink for the new size. The trackers change no table themselves; a false answer from Track ends
 * the drag.
 */
#include "layout/input/pvresizetrackers.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr PVInt32 kMinimumWidth = 6;
constexpr PVInt32 kNoMove = 2;  // a release this close to the press changes nothing

// Intersects the rectangle with the client area; one wholly outside gets a size of 0, not a
// negative one.
PVDocRect clipped(PVDocRect rect, PVInt32 width, PVInt32 height) {
  const PVInt32 left = std::max(rect.left, 0), top = std::max(rect.top, 0);
  const PVInt32 right = std::min(rect.Right(), width), bottom = std::min(rect.Bottom(), height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

PVColumnResizeTracker::PVColumnResizeTracker(PVResizeSink& sink, PVNode* table, PVColumnGeometry geometry,
                                             PVInt32 column, PVInt32 clientWidth, PVInt32 clientHeight)
    : sink_(sink), table_(table), geometry_(std::move(geometry)), column_(column), clientWidth_(clientWidth),
      clientHeight_(clientHeight) {
  // There is one more edge than columns: 4 edges bound columns 0 to 2. Converting before
  // subtracting makes an empty list give -1, which rejects any column.
  const PVInt32 count = PVInt32(geometry_.edges.size()) - 1;
  if (!table_ || column_ < 0 || column_ >= count) return;
  last_ = column_ == count - 1;
  left_ = geometry_.edges[column_];
  edge_ = geometry_.edges[column_ + 1];
  neighbourRight_ = last_ ? clientWidth_ : geometry_.edges[column_ + 2];
  right_ = std::min(neighbourRight_, clientWidth_);
  canTrack_ = right_ - left_ > 12;
}

PVDocRect PVColumnResizeTracker::FocusAt(PVInt32 x) const {
  return clipped({x - 2, geometry_.top, 4, geometry_.height}, clientWidth_, clientHeight_);
}

bool PVColumnResizeTracker::Track(PVInt32 x, PVInt32 /*y*/, PVInt32 phase) {
  if (!canTrack_) return false;
  if (phase == 0) {
    sink_.ShowFocusRect(FocusAt(edge_));
    return true;
  }
  // Hiding first means that a move outside the range leaves no rectangle on show and a release
  // clears it.
  sink_.ShowFocusRect(std::nullopt);
  if (phase == 1) {
    if (x > left_ && x < right_) sink_.ShowFocusRect(FocusAt(x));
    return true;
  }
  if (std::abs(x - edge_) <= kNoMove) return false;
  const PVInt32 width = std::max(kMinimumWidth, x - left_);
  // With left 100, edge 150 and the neighbour's right at 200, a release at 194 leaves the
  // neighbour 6 and resizes; at 196 it leaves 4 and nothing changes.
  if (last_ || neighbourRight_ - (left_ + width) >= kMinimumWidth) sink_.ResizeColumn(table_, geometry_, column_, width);
  return false;
}

PVRowResizeTracker::PVRowResizeTracker(PVResizeSink& sink, PVNode* table, PVRowBand geometry, PVInt32 row,
                                       PVInt32 pressY, PVInt32 clientHeight)
    : sink_(sink), table_(table), geometry_(geometry), row_(row), pressY_(pressY),
      top_(std::max(0, geometry.top)), bottom_(clientHeight) {
  geometry_.band = std::max(3, geometry_.band);
}

PVDocRect PVRowResizeTracker::FocusAt(PVInt32 y) const {
  return {geometry_.left, y - geometry_.band / 2, geometry_.right - geometry_.left, geometry_.band};
}

bool PVRowResizeTracker::Track(PVInt32 /*x*/, PVInt32 y, PVInt32 phase) {
  if (!table_) return false;
  if (phase == 0) {
    sink_.ShowFocusRect(FocusAt(pressY_));
    return true;
  }
  sink_.ShowFocusRect(std::nullopt);
  if (phase == 1) {
    if (y > top_ && y < bottom_) sink_.ShowFocusRect(FocusAt(y));
    return true;
  }
  // The height counts from the unclipped top: with top -30, a release at 50 gives 80.
  if (std::abs(y - pressY_) > kNoMove) sink_.ResizeRow(table_, row_, y - geometry_.top);
  return false;
}
