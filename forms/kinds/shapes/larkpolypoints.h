#pragma once

#include "forms/framework/larkgeometry.h"

#include <cstddef>
#include <vector>

// The point list of a polyline and what is done with it, free of the
// object: an outline is closed while it has more than two points and the
// last equals the first.
using LarkPolyPoints = std::vector<LarkPoint>;

inline constexpr std::size_t kLarkMaxPolyPoints = 65535;  // the record keeps the count in 16 bits
inline constexpr PVInt32 kLarkPointsMeet = 4;

bool LarkPolyIsClosed(const LarkPolyPoints& points);
// Their x and their y each differ by at most 4.
bool LarkPointsCoincide(LarkPoint a, LarkPoint b);
// Never below 2 points open, 3 closed (the closing point included).
bool LarkPolyCanDeletePoint(const LarkPolyPoints& points);
// Deletes point i; of a closed outline the closing point counts as 0, and
// deleting 0 makes point 1 the new first and closing point.
void LarkPolyDeletePoint(LarkPolyPoints& points, std::size_t index);
// Inserts the point after index; false (nothing inserted) at the count's limit.
bool LarkPolyInsertPoint(LarkPolyPoints& points, std::size_t after, LarkPoint point);
// After a point (inserted or moved) at index: an open outline whose last
// point meets its first closes; else the first meeting pair of up to five
// around the index loses a point.
void LarkPolyMergeCoincident(LarkPolyPoints& points, bool inserted, std::size_t index);
// The bounding box: one unit wide (high) when all points share an x (y).
LarkRect LarkPolyBounds(const LarkPolyPoints& points);
// Stretches relative points so that their box takes the size of the
// rectangle; an axis along which the points have no extent stays as it is.
void LarkPolyScaleToSize(LarkPolyPoints& points, LarkSize size);
// Opens a closed outline: the point hit (other than 0) comes first, then
// point 0 moves a quarter of the way toward the rectangle's centre.
void LarkPolyOpen(LarkPolyPoints& points, std::size_t first, const LarkRect& rect);

// One line of a join: its two ends.
struct LarkJoinLine {
  LarkPoint start;
  LarkPoint end;
};
// The points of the lines chained end to start (a line may run reversed),
// each joint the midpoint of the two ends meeting there, closed when the
// last end meets the first start. False, and points untouched, when fewer
// than two lines come or the chain breaks.
bool LarkPolyJoinLines(const std::vector<LarkJoinLine>& lines, LarkPolyPoints& points);
