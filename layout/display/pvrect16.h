#pragma once

#include "base/core/pvtypes.h"

// A repaint rectangle of a display window in client coordinates.
struct PVRect16 {
  PVInt16 top = 0, left = 0, bottom = 0, right = 0;

  // From a position and size, every coordinate clamped to 16 bits (values
  // below -32767 become -32768).
  static PVRect16 FromXYWH(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height);
  bool IsEmpty() const { return top >= bottom || left >= right; }
  bool operator==(const PVRect16&) const = default;
};

// A corner point packed in 32 bits: the vertical coordinate in the low half,
// the horizontal one in the high half.
constexpr PVUInt32 pvCornerPoint(PVInt16 x, PVInt16 y) { return (PVUInt32(PVUInt16(x)) << 16) | PVUInt16(y); }

// Whether top < bottom and left < right; otherwise the rectangle is cleared.
bool pvNormalizeRect16(PVRect16& rect);
// The rectangle between the larger first corners (a, c) and the smaller
// second corners (b, d) of two rectangles, then normalised.
bool pvIntersectRect16(PVUInt32 a, PVUInt32 b, PVUInt32 c, PVUInt32 d, PVRect16& out);
// The rectangle spanned by the smaller and larger coordinates of four
// corner points, then normalised.
bool rectFromCorners(PVUInt32 a, PVUInt32 b, PVUInt32 c, PVUInt32 d, PVRect16& out);
// Edges included.
bool pvPointInRect16(const PVRect16& rect, PVInt32 x, PVInt32 y);
