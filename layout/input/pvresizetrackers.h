#pragma once

#include "layout/root/pvlinetable.h"
#include "layout/input/pvmousetracker.h"

#include <optional>
#include <vector>

class PVNode;

// Commands of the resize drags.
inline constexpr PVInt32 kCmdResizeColumn = 356;
inline constexpr PVInt32 kCmdResizeRow = 371;

// The columns of a table as the layout reports them, in client coordinates:
// count + 1 edges from the first column's left to the last one's right.
struct PVColumnGeometry {
  std::vector<PVInt32> edges;
  PVInt32 top = 0, height = 0;
};

// A row as the layout reports it, in client coordinates.
struct PVRowBand {
  PVInt32 top = 0, left = 0, right = 0;
  PVInt32 band = 3;  // height of the focus band, at least 3
};

// What a resize drag tells its display: the focus rectangle to show over
// the content (none: hide it) and the command that ends it.
class PVResizeSink {
public:
  virtual ~PVResizeSink() = default;
  virtual void ShowFocusRect(const std::optional<PVDocRect>& rect) = 0;
  virtual void ResizeColumn(PVNode* table, const PVColumnGeometry& geometry, PVInt32 column, PVInt32 width) = 0;
  virtual void ResizeRow(PVNode* table, PVInt32 row, PVInt32 height) = 0;
};

// Drags a column's right edge between the column's left edge and the next
// column's right edge (the client width for the last column).
class PVColumnResizeTracker : public PVCaptureTracker {
public:
  PVColumnResizeTracker(PVResizeSink& sink, PVNode* table, PVColumnGeometry geometry, PVInt32 column,
                        PVInt32 clientWidth, PVInt32 clientHeight);
  // False when the limits are 12 pixels apart or less, or the column is unknown.
  bool CanTrack() const { return canTrack_; }

protected:
  bool Track(PVInt32 x, PVInt32 y, PVInt32 phase) override;

private:
  PVDocRect FocusAt(PVInt32 x) const;

  PVResizeSink& sink_;
  PVNode* table_;
  PVColumnGeometry geometry_;
  PVInt32 column_;
  PVInt32 clientWidth_, clientHeight_;
  PVInt32 edge_ = 0, left_ = 0, right_ = 0, neighbourRight_ = 0;
  bool last_ = false;
  bool canTrack_ = false;
};

// Drags a row's bottom between its top and the client height.
class PVRowResizeTracker : public PVCaptureTracker {
public:
  PVRowResizeTracker(PVResizeSink& sink, PVNode* table, PVRowBand geometry, PVInt32 row, PVInt32 pressY,
                     PVInt32 clientHeight);

protected:
  bool Track(PVInt32 x, PVInt32 y, PVInt32 phase) override;

private:
  PVDocRect FocusAt(PVInt32 y) const;

  PVResizeSink& sink_;
  PVNode* table_;
  PVRowBand geometry_;
  PVInt32 row_, pressY_;
  PVInt32 top_, bottom_;
};
