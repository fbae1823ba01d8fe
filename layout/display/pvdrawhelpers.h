#pragma once

#include "base/core/pvtypes.h"

#include <vector>

// Colours are RGB words, red in the low byte.
PVUInt32 pvColorAverage(PVUInt32 a, PVUInt32 b);
constexpr PVUInt32 pvGrey(PVUInt32 level) { return level * 0x010101; }
// The transparent key colour of the program's bitmaps.
inline constexpr PVUInt32 kTransparentKey = pvGrey(192);

// The system's button colours the three-dimensional frames are drawn in.
struct PVButtonColors {
  PVUInt32 highlight = pvGrey(255);
  PVUInt32 face = pvGrey(240);
  PVUInt32 shadow = pvGrey(160);
  PVUInt32 darkShadow = pvGrey(105);
};

// 3-D colour indexes: 0 highlight, 1 between face and highlight, 2 face,
// 3 shadow, 4 dark shadow; 5 means no edge; any other gives pure red.
inline constexpr int kNoEdge = 5;
PVUInt32 pv3DColor(int index, const PVButtonColors& colors);

struct PVLineSegment {
  PVInt32 x1, y1, x2, y2;
  int colorIndex;
  bool operator==(const PVLineSegment&) const = default;
};

// The two lines of a frame's top-left and bottom-right edges at an inset.
void pvTopLeftEdge(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom, PVInt32 inset, int index,
                   std::vector<PVLineSegment>& out);
void pvBottomRightEdge(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom, PVInt32 inset, int index,
                       std::vector<PVLineSegment>& out);
// The edges of a 3-D frame over its filled rectangle (right and bottom
// exclusive): outer ring at inset 0 unless outerTopLeft is 5, inner ring at
// inset 1 unless innerTopLeft is 5.
std::vector<PVLineSegment> pv3DFrameEdges(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom, int outerTopLeft,
                                          int outerBottomRight, int innerTopLeft, int innerBottomRight);
