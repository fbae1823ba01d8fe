#pragma once

#include "layout/root/pvlinetable.h"

#include <vector>

// The part of a window that waits to be painted again, kept by the display
// itself: the window system tells a paint what to draw but offers no way to
// read or shrink what is pending outside one. Rectangles are client
// coordinates; overlapping or touching ones merge.
class PVDirtyRegion {
public:
  void Add(const PVDocRect& rect);
  // Drops what a paint of a rectangle covered.
  void Validate(const PVDocRect& painted);
  // The bounding rectangle of what is pending; empty (width 0) when none.
  PVDocRect Bounds() const;
  bool IsEmpty() const { return rects_.empty(); }
  const std::vector<PVDocRect>& Rects() const { return rects_; }
  void Clear() { rects_.clear(); }

private:
  std::vector<PVDocRect> rects_;
};

// The client rectangle of a document rectangle: the scroll origin taken
// off and every edge kept within -32000..32000.
PVDocRect pvDocToClient(const PVDocRect& rect, PVInt32 scrollX, PVInt32 scrollY);
