#pragma once

#include "base/core/pvtypes.h"

#include <vector>

struct PVDocRect;

// One straight piece of an outline: horizontal (y1 == y2) or vertical.
struct PVOutlineSegment {
  PVInt32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const PVOutlineSegment&) const = default;
};

// The boundary of the union of the rectangles: the edges where covered
// area meets uncovered area, collinear pieces joined, horizontal segments
// first (by y, then x), then vertical ones (by x, then y). Empty rectangles
// add nothing; touching rectangles share no inner edge.
std::vector<PVOutlineSegment> pvUnionOutline(const std::vector<PVDocRect>& rects);
