#include "forms/designer/tracker/larktrackmath.h"

#include "forms/framework/util/larkgeomath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace {

PVInt32 snap(PVInt32 value, PVInt32 step) { return LarkSnapToGrid(value, step); }

// One axis of the auto-scroll: -1, 0 or +1.
int scrollAlong(PVInt32 cursor, PVInt32 low, PVInt32 high, const LarkScrollRange& range) {
  if (cursor < low && range.position > range.minimum) return -1;
  if (cursor > high && range.position < range.maximum - range.page - 1) return 1;
  return 0;
}

}  // namespace

bool LarkIsLineDirection(int direction) {
  return direction == kLarkLineDown || direction == kLarkLineUp || direction == kLarkLineHorizontal ||
         direction == kLarkLineVertical;
}

PVUInt32 LarkHandleMask(const LarkRect& rect, PVInt32 handleSize, int lineDirection, bool grouped) {
  if (!grouped) {
    switch (lineDirection) {
      case kLarkLineDown: return 0x05;
      case kLarkLineUp: return 0x0A;
      case kLarkLineHorizontal: return kLarkSideHandles;
      case kLarkLineVertical: return kLarkTopBottomHandles;
      default: break;
    }
  }
  return LarkBoxHandleMask(rect.Width(), rect.Height(), handleSize);
}

PVUInt32 LarkVisibleHandleMask(const LarkRect& rect, PVInt32 handleSize, int lineDirection, bool grouped,
                               bool groupLeader, PVInt32 zoom) {
  if (LarkIsLineDirection(lineDirection) || zoom == 100) return LarkHandleMask(rect, handleSize, lineDirection, grouped);
  if (zoom < 100 || groupLeader) return kLarkCornerHandles;
  const PVInt32 width = LarkMulDiv(rect.Width(), zoom, 100);
  const PVInt32 height = LarkMulDiv(rect.Height(), zoom, 100);
  PVUInt32 mask = width - 3 * handleSize > 4 ? 0x5F : kLarkCornerHandles;
  if (height - 3 * handleSize > 4) mask |= kLarkSideHandles;
  return mask;
}

int LarkTrackedHandle(int hit, bool resizable, bool lineShaped) {
  if (hit < kLarkHitTopLeft || hit >= kLarkHitMiddle) return hit;
  if (!resizable) return kLarkHitMiddle;
  if (lineShaped && (hit == kLarkHitRight || hit == kLarkHitBottom)) return kLarkHitBottomRight;
  if (lineShaped && (hit == kLarkHitTop || hit == kLarkHitLeft)) return kLarkHitTopLeft;
  return hit;
}

LarkPoint LarkSnapLineEnd(LarkPoint fixed, LarkPoint moving) {
  static constexpr int kActions[17] = {3, 2, 1, 0, 0, 4, 5, 3, 3, 2, 1, 0, 0, 5, 4, 3, 3};
  const double angle = std::atan2(double(fixed.y - moving.y), double(fixed.x - moving.x)) + std::numbers::pi;
  int sector = 0;
  while (sector < 16 && angle > (sector + 1) * std::numbers::pi / 8) ++sector;
  switch (kActions[sector]) {
    case 0: return {fixed.x, moving.y};
    case 1: return {fixed.x + (moving.y - fixed.y), moving.y};
    case 2: return {moving.x, fixed.y + (moving.x - fixed.x)};
    case 4: return {fixed.x - (moving.y - fixed.y), moving.y};
    case 5: return {moving.x, fixed.y - (moving.x - fixed.x)};
    default: return {moving.x, fixed.y};
  }
}

void LarkShiftFixedEdges(LarkRect& rect, int hit, PVInt32 mx, PVInt32 my) {
  // Per hit code: which of left, top, right, bottom stay put and follow the scroll.
  struct Fixed {
    bool left, top, right, bottom;
  };
  static constexpr Fixed kFixed[9] = {
      {false, false, true, true}, {true, false, false, true}, {true, true, false, false},
      {false, true, true, false}, {true, false, true, true},  {true, true, false, true},
      {true, true, true, false},  {false, true, true, true},  {false, false, false, false},
  };
  if (hit < 0 || hit > 8) return;
  const Fixed& edges = kFixed[hit];
  if (edges.left) rect.left += mx;
  if (edges.right) rect.right += mx;
  if (edges.top) rect.top += my;
  if (edges.bottom) rect.bottom += my;
}

void LarkSnapRect(int hit, LarkRect& rect, const LarkSnapTarget& target, PVInt32 gx, PVInt32 gy) {
  if (gx < 1 || gy < 1) return;
  const bool creating = target.creating && hit == kLarkHitBottomRight;
  const bool move = hit == kLarkHitMiddle;
  if (creating || move || hit == kLarkHitTopLeft || hit == kLarkHitLeft || hit == kLarkHitBottomLeft)
    rect.left = snap(rect.left, gx);
  if (move) rect.right = rect.left + target.size.cx;
  else if ((hit == kLarkHitTopRight || hit == kLarkHitRight || hit == kLarkHitBottomRight) &&
           rect.Width() != target.minimum.cx)
    rect.right = snap(rect.right, gx);
  if (creating || move || hit == kLarkHitTopLeft || hit == kLarkHitTop || hit == kLarkHitTopRight)
    rect.top = snap(rect.top, gy);
  if (move) rect.bottom = rect.top + target.size.cy;
  else if ((hit == kLarkHitBottomLeft || hit == kLarkHitBottom || hit == kLarkHitBottomRight) &&
           rect.Height() != target.minimum.cy)
    rect.bottom = snap(rect.bottom, gy);
}

void LarkSnapMove(LarkRect& rect, PVInt32 gx, PVInt32 gy) {
  if (gx < 1 || gy < 1) return;
  const PVInt32 width = rect.Width(), height = rect.Height();
  const PVInt32 ox = gx <= width - 3 && ((width + 3) / gx) % 2 == 0 ? 0 : gx / 2;
  const PVInt32 oy = gy <= height - 3 && ((height + 3) / gy) % 2 == 0 ? 0 : gy / 2;
  const LarkPoint centre = rect.Center();
  rect.left = snap(centre.x + ox, gx) - ox - width / 2;
  rect.top = snap(centre.y + oy, gy) - oy - height / 2;
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
}

void LarkKeepAspect(int hit, LarkRect& rect, LarkSize start) {
  if (start.cx == 0 || start.cy == 0) return;
  switch (hit) {
    case kLarkHitTopLeft:
    case kLarkHitTopRight: rect.top = rect.bottom - PVInt32(std::int64_t(start.cy) * rect.Width() / start.cx); break;
    case kLarkHitBottomRight:
    case kLarkHitBottomLeft:
    case kLarkHitRight:
    case kLarkHitLeft: rect.bottom = rect.top + PVInt32(std::int64_t(start.cy) * rect.Width() / start.cx); break;
    case kLarkHitTop:
    case kLarkHitBottom: rect.right = rect.left + PVInt32(std::int64_t(start.cx) * rect.Height() / start.cy); break;
    default: break;
  }
}

bool LarkIsLineReversed(int trackedHit, int lineDirection, const LarkRect& rect) {
  bool reversed = trackedHit == kLarkHitMiddle && lineDirection == kLarkLineUp;
  if (trackedHit == kLarkHitTopLeft || trackedHit == kLarkHitBottomRight) {
    if (rect.right < rect.left) reversed = !reversed;
    if (rect.bottom < rect.top) reversed = !reversed;
  } else if (trackedHit == kLarkHitTopRight || trackedHit == kLarkHitBottomLeft) {
    reversed = (rect.left >= rect.right) != (rect.top < rect.bottom);
  }
  return reversed;
}

LarkScrollStep LarkAutoScrollDirection(LarkPoint cursor, LarkSize client, const LarkScrollRange& horizontal,
                                       const LarkScrollRange& vertical, unsigned ticks) {
  const PVInt32 inside = std::min({cursor.x, cursor.y, client.cx - cursor.x, client.cy - cursor.y});
  if (inside > 30) return {};
  if (inside > 20 && ticks % 3 != 0) return {};
  if (inside > 10 && inside <= 20 && ticks % 2 != 0) return {};
  const PVInt32 shrink = inside > 20 ? 31 : 21;
  return {scrollAlong(cursor.x, shrink, client.cx - shrink, horizontal),
          scrollAlong(cursor.y, shrink, client.cy - shrink, vertical)};
}

PVInt32 LarkAutoScrollPeriod(PVInt32 basePeriod, PVInt32 gridStepX, PVInt32 zoom) {
  return basePeriod * std::max<PVInt32>(1, gridStepX * zoom / 100 / 20);
}

std::vector<LarkPoint> LarkScaleOutline(std::span<const LarkPoint> points, const LarkRect& start, const LarkRect& now,
                                        LarkPoint centre, bool mayFlip) {
  auto factor = [mayFlip](PVInt32 size, PVInt32 startSize) {
    const double scale = startSize == 0 ? 1.0 : double(size) / startSize;
    return mayFlip ? scale : std::abs(scale);
  };
  const double sx = factor(now.Width(), start.Width());
  const double sy = factor(now.Height(), start.Height());
  double ox = now.left - start.left + centre.x;
  double oy = now.top - start.top + centre.y;
  if (sx != 1.0) ox += (now.Width() - start.Width()) / 2.0;
  if (sy != 1.0) oy += (now.Height() - start.Height()) / 2.0;
  std::vector<LarkPoint> outline;
  outline.reserve(points.size());
  for (const LarkPoint& point : points) {
    if (point == kLarkOutlineBreak) {
      outline.push_back(point);
      continue;
    }
    outline.push_back({PVInt32(std::floor(point.x * sx + 0.5)) + PVInt32(ox), PVInt32(std::floor(point.y * sy + 0.5)) + PVInt32(oy)});
  }
  return outline;
}
