/*
 * Converts between document lengths and the 16-bit range of scroll bar thumbs, and works out
 * scroll steps. Values pass through unchanged while they fit that range.
 */
#include "layout/display/pvscrollmath.h"

#include <algorithm>
#include <cmath>

namespace {
PVInt32 roundTo(double v) { return PVInt32(std::lround(v)); }
}  // namespace

PVVerticalScrollValues pvVerticalScrollValues(PVInt32 page, PVInt32 tail, PVInt32 total, PVInt32 position) {
  PVVerticalScrollValues v;
  v.maximum = total - tail;
  v.page = page;
  v.position = std::min(position, v.maximum);
  // For page 1000, maximum 99000 and position 99000 the span is 100000: page becomes 328, and
  // maximum and position 32439. Deriving maximum from the rounded page keeps their sum at exactly
  // 32767.
  const PVInt64 span = PVInt64(v.maximum) + page;
  if (span > kThumbLimit) {
    const double f = double(kThumbLimit) / double(span);
    v.page = std::max(1, roundTo(f * page));
    v.maximum = kThumbLimit - v.page;
    v.position = std::min(roundTo(f * v.position), v.maximum);
  }
  return v;
}

PVInt32 pvThumbToDoc(PVInt32 position, PVInt32 extent) {
  if (extent < 0x8000) return position;
  return roundTo(double(extent) * position / kThumbLimit);
}

PVInt32 pvDocToThumb(PVInt32 coordinate, PVInt32 extent) {
  if (extent < 0x8000) return coordinate;
  return roundTo(double(kThumbLimit) / extent * coordinate);
}

PVInt32 pvPageStep(PVInt32 clientSize, PVInt32 lineStep) { return std::max(1, clientSize - lineStep); }

PVInt32 pvWheelLines(PVInt32 delta, PVInt32 linesPerNotch) {
  if (linesPerNotch == -1) return -1;
  // MulDiv rounds half away from zero.
  const PVInt64 product = PVInt64(-delta) * linesPerNotch;
  // Adding half of 120 to the magnitude does the rounding: delta 120 at 3 lines gives -3, and
  // delta -60 at 1 line gives 1.
  const PVInt64 lines = product >= 0 ? (product + 60) / 120 : -((-product + 60) / 120);
  return PVInt32(lines);
}

PVInt32 pvDocToClient(PVInt32 coordinate, PVInt32 origin) {
  return PVInt32(std::clamp<PVInt64>(PVInt64(coordinate) - origin, -32000, 32000));
}
