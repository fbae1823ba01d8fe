/*
 * Builds, combines and tests 16-bit rectangles, taking corners as points packed in 32 bits. Both
 * combining functions end in the same normalisation, so a false result comes with an all-zero
 * rectangle.
 */
#include "layout/display/pvrect16.h"

#include <algorithm>

namespace {

PVInt16 clamp16(PVInt64 v) {
  if (v < -32767) return -32768;
  return PVInt16(std::min<PVInt64>(v, 32767));
}
// The cast through the signed 16-bit type restores negative coordinates: a half of 0xFFFF reads as
// -1.
PVInt16 xOf(PVUInt32 corner) { return PVInt16(PVUInt16(corner >> 16)); }
PVInt16 yOf(PVUInt32 corner) { return PVInt16(PVUInt16(corner & 0xFFFF)); }

}  // namespace

PVRect16 PVRect16::FromXYWH(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height) {
  // The far edges are summed in 64 bits, so a large position plus size reaches the clamp without
  // overflowing.
  return {clamp16(y), clamp16(x), clamp16(PVInt64(y) + height), clamp16(PVInt64(x) + width)};
}

bool pvNormalizeRect16(PVRect16& rect) {
  if (rect.top < rect.bottom && rect.left < rect.right) return true;
  rect = {};
  return false;
}

// Rectangles that only touch do not intersect: spans 0..10 and 10..20 give left 10 and right 10,
// which is cleared.
bool pvIntersectRect16(PVUInt32 a, PVUInt32 b, PVUInt32 c, PVUInt32 d, PVRect16& out) {
  out.top = std::max(yOf(a), yOf(c));
  out.left = std::max(xOf(a), xOf(c));
  out.bottom = std::min(yOf(b), yOf(d));
  out.right = std::min(xOf(b), xOf(d));
  return pvNormalizeRect16(out);
}

bool rectFromCorners(PVUInt32 a, PVUInt32 b, PVUInt32 c, PVUInt32 d, PVRect16& out) {
  out.top = std::min({yOf(a), yOf(b), yOf(c), yOf(d)});
  out.left = std::min({xOf(a), xOf(b), xOf(c), xOf(d)});
  out.bottom = std::max({yOf(a), yOf(b), yOf(c), yOf(d)});
  out.right = std::max({xOf(a), xOf(b), xOf(c), xOf(d)});
  return pvNormalizeRect16(out);
}

bool pvPointInRect16(const PVRect16& rect, PVInt32 x, PVInt32 y) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}
