#pragma once

#include "forms/framework/larkgeometry.h"

#include <span>
#include <vector>

// The arithmetic of the design view's object tracker: which handles show,
// how a drag's rectangle snaps to the grid, keeps its proportions or
// turns a line end to a right or half-right angle, and when and where the
// view scrolls during a drag. Rectangles are in logical units unless said.

// The directions of a line-shaped object: from top-left to bottom-right,
// from top-right to bottom-left, horizontal, vertical; any other value:
// the object is not a line.
inline constexpr int kLarkLineDown = 0, kLarkLineUp = 2, kLarkLineHorizontal = 6, kLarkLineVertical = 8;
inline constexpr int kLarkNoLine = -1;
bool LarkIsLineDirection(int direction);

// Handle masks: bit i set shows handle i (the hit codes 0..7).
inline constexpr PVUInt32 kLarkCornerHandles = 0x0F, kLarkTopBottomHandles = 0x50, kLarkSideHandles = 0xA0;

// The handles a tracker offers: the two ends of an ungrouped line, else
// the corners and the side handles where the sides are long enough.
PVUInt32 LarkHandleMask(const LarkRect& rect, PVInt32 handleSize, int lineDirection, bool grouped);
// The handles drawn at a zoom: only the corners below 100 % and for a
// group leader; the side handles by the zoomed size otherwise.
PVUInt32 LarkVisibleHandleMask(const LarkRect& rect, PVInt32 handleSize, int lineDirection, bool grouped,
                               bool groupLeader, PVInt32 zoom);

// The handle a press on the hit code drags: a side handle of a line drags
// its nearer end, and an object that cannot be resized only moves.
int LarkTrackedHandle(int hit, bool resizable, bool lineShaped);

// The moving end of a line snapped against the fixed end to the nearest
// of horizontal, vertical and the two diagonals.
LarkPoint LarkSnapLineEnd(LarkPoint fixed, LarkPoint moving);

// Moves the edges that the handle leaves in place by (mx, my): the view
// scrolled under a drag.
void LarkShiftFixedEdges(LarkRect& rect, int hit, PVInt32 mx, PVInt32 my);

// What the grid snapping of a resize needs of the object.
struct LarkSnapTarget {
  LarkSize size;     // its current size
  LarkSize minimum;  // its minimum size
  bool creating;     // a new object being drawn out
};
// The edges the handle moves snapped to the grid steps (nothing when a step is below 1); a move keeps the size.
void LarkSnapRect(int hit, LarkRect& rect, const LarkSnapTarget& target, PVInt32 gx, PVInt32 gy);
// A move on a locked grid: the centre on a grid line, or on a half step
// when the size spans an odd number of steps; the size stays.
void LarkSnapMove(LarkRect& rect, PVInt32 gx, PVInt32 gy);
// A resize that keeps the start proportions (width by height).
void LarkKeepAspect(int hit, LarkRect& rect, LarkSize start);
// Whether a line dragged with the handle ends up running the other diagonal.
bool LarkIsLineReversed(int trackedHit, int lineDirection, const LarkRect& rect);

// The auto-scroll of a drag near the edge of the view's client area
// (device pixels). ticks counts the timer's ticks; the band 20 to 30
// pixels from the edge scrolls every third tick, 10 to 20 every second,
// nearer or outside every tick.
struct LarkScrollRange {
  PVInt32 position = 0, minimum = 0, maximum = 0, page = 0;
};
struct LarkScrollStep {
  int dx = 0, dy = 0;
  bool Any() const { return dx != 0 || dy != 0; }
};
LarkScrollStep LarkAutoScrollDirection(LarkPoint cursor, LarkSize client, const LarkScrollRange& horizontal,
                                       const LarkScrollRange& vertical, unsigned ticks);
// The timer's period: the settings' auto-scroll period, slower on a coarse zoomed grid.
PVInt32 LarkAutoScrollPeriod(PVInt32 basePeriod, PVInt32 gridStepX, PVInt32 zoom);

// An outline's point that separates its runs; it stays as it is.
inline constexpr LarkPoint kLarkOutlineBreak{-999, -999};
// The outline of points (relative to the centre) that fits the start
// rectangle, scaled and moved to fit the rectangle now; an object that may
// not flip scales by the absolute factors.
std::vector<LarkPoint> LarkScaleOutline(std::span<const LarkPoint> points, const LarkRect& start, const LarkRect& now,
                                        LarkPoint centre, bool mayFlip);
