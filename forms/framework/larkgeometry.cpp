#include "forms/framework/larkgeometry.h"

#include "forms/framework/draw/larkdc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

void LarkRect::Normalize() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

bool LarkRect::Meets(const LarkRect& other) const {
  return std::max(left, other.left) < std::min(right, other.right) &&
         std::max(top, other.top) < std::min(bottom, other.bottom);
}

LarkRect LarkRect::Union(const LarkRect& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

LarkRect CLarkObGeometry::GetTrueRect() const {
  LarkRect rect = m_rect;
  rect.Normalize();
  if (m_nStyle & (kResizeOutside | kHatchedBorder)) rect.Inflate(m_nHandleSize, m_nHandleSize);
  return rect;
}

LarkRect CLarkObGeometry::HandleRect(int hit, const LarkRect& source) const {
  LarkRect rect = source;
  rect.Normalize();
  const PVInt32 size = m_nHandleSize;
  // Outside handles sit beyond the edges, inside ones within them.
  const bool outside = (m_nStyle & kResizeOutside) != 0;
  const PVInt32 left = outside ? rect.left - size : rect.left;
  const PVInt32 right = outside ? rect.right : rect.right - size;
  const PVInt32 top = outside ? rect.top - size : rect.top;
  const PVInt32 bottom = outside ? rect.bottom : rect.bottom - size;
  const PVInt32 midX = (rect.left + rect.right - size) / 2;
  const PVInt32 midY = (rect.top + rect.bottom - size) / 2;
  LarkPoint corner;
  switch (hit) {
    case kLarkHitTopLeft: corner = {left, top}; break;
    case kLarkHitTopRight: corner = {right, top}; break;
    case kLarkHitBottomRight: corner = {right, bottom}; break;
    case kLarkHitBottomLeft: corner = {left, bottom}; break;
    case kLarkHitTop: corner = {midX, top}; break;
    case kLarkHitRight: corner = {right, midY}; break;
    case kLarkHitBottom: corner = {midX, bottom}; break;
    case kLarkHitLeft: corner = {left, midY}; break;
    default: return {};
  }
  return {corner.x, corner.y, corner.x + size, corner.y + size};
}

PVUInt32 CLarkObGeometry::ShownHandles(const LarkRect& rect, PVUInt32 handles) const {
  if (handles == kLarkGeometryHandleRule) return HandleMask(rect);
  return m_nStyle & (kResizeInside | kResizeOutside) ? handles : 0;
}

int CLarkObGeometry::HitTest(LarkPoint point, const LarkRect* given, PVUInt32 handles) const {
  LarkRect rect = given ? *given : m_rect;
  rect.Normalize();
  LarkRect trueRect = rect;
  if (m_nStyle & (kResizeOutside | kHatchedBorder)) trueRect.Inflate(m_nHandleSize, m_nHandleSize);
  if (!trueRect.Contains(point)) return kLarkHitNothing;
  const PVUInt32 shown = ShownHandles(rect, handles);
  for (int hit = kLarkHitTopLeft; hit <= kLarkHitLeft; ++hit)
    if ((shown & (1u << hit)) && HandleRect(hit, rect).Contains(point)) return hit;
  return kLarkHitMiddle;
}

PVUInt32 CLarkObGeometry::HandleMask(const LarkRect& source) const {
  if (!(m_nStyle & (kResizeInside | kResizeOutside))) return 0;
  LarkRect rect = source;
  rect.Normalize();
  return LarkBoxHandleMask(rect.Width(), rect.Height(), m_nHandleSize);
}

PVUInt32 LarkBoxHandleMask(PVInt32 width, PVInt32 height, PVInt32 handleSize) {
  PVUInt32 mask = 0x0F;
  // The side handles show only where the side has room for them beside the corners.
  if (std::abs(width) - 3 * handleSize > 4) mask |= 1u << kLarkHitTop | 1u << kLarkHitBottom;
  if (std::abs(height) - 3 * handleSize > 4) mask |= 1u << kLarkHitRight | 1u << kLarkHitLeft;
  return mask;
}

PVInt32 CLarkObGeometry::CursorOfHit(int hit) {
  switch (hit) {
    case kLarkHitTopLeft:
    case kLarkHitBottomRight: return kLarkCursorSizeNWSE;
    case kLarkHitTopRight:
    case kLarkHitBottomLeft: return kLarkCursorSizeNESW;
    case kLarkHitTop:
    case kLarkHitBottom: return kLarkCursorSizeNS;
    case kLarkHitLeft:
    case kLarkHitRight: return kLarkCursorSizeWE;
    case kLarkHitMiddle: return kLarkCursorSizeAll;
    default: return 0;
  }
}

void CLarkObGeometry::Draw(ILarkDC& dc, const LarkRect& source, PVUInt32 handles, const LarkHandleLook& look) const {
  if (!m_nStyle) return;
  LarkRect rect = source;
  rect.Normalize();
  constexpr LarkColor kBlack = 0;
  constexpr LarkColor kWhite = 0xFFFFFF;
  if (m_nStyle & (kSolidLine | kDottedLine)) {
    dc.SetPen({m_nStyle & kDottedLine ? LarkPenStyle::Dot : LarkPenStyle::Solid, 1, kBlack});
    dc.SetBrush({LarkBrush::Null});
    dc.Rectangle(rect);
  }
  if (m_nStyle & kHatchedBorder) {
    // A hatched band of the handles' width around the rectangle.
    LarkRect outer = rect;
    outer.Inflate(m_nHandleSize, m_nHandleSize);
    dc.SetPen({LarkPenStyle::Null, 0, kBlack});
    dc.SetBrush({LarkBrush::Hatch, kBlack, 4});
    dc.SetBackground(false, kWhite);
    const LarkRect bands[] = {{outer.left, outer.top, outer.right, rect.top},
                              {outer.left, rect.bottom, outer.right, outer.bottom},
                              {outer.left, rect.top, rect.left, rect.bottom},
                              {rect.right, rect.top, outer.right, rect.bottom}};
    for (const LarkRect& band : bands) dc.Rectangle(band);
  }
  if (const PVUInt32 shown = ShownHandles(rect, handles)) {
    const bool secondary = (m_nStyle & kSecondary) != 0;
    const LarkColor fill = secondary ? look.colours.secondaryFill : look.colours.primaryFill;
    dc.SetPen({LarkPenStyle::Solid, 1, secondary ? look.colours.secondaryPen : look.colours.primaryPen});
    for (int hit = kLarkHitTopLeft; hit <= kLarkHitLeft; ++hit) {
      if (!(shown & (1u << hit))) continue;
      const bool highlighted = look.highlights && (m_nStyle & (1u << (kHighlightShift + hit)));
      dc.SetBrush({LarkBrush::Solid, highlighted ? look.colours.highlightFill : fill});
      dc.Rectangle(HandleRect(hit, rect));
    }
  }
}

void LarkRotatePoints(const LarkPoint* src, LarkPoint* dst, int count, double angleDeg, int cx, int cy) {
  const double t = -angleDeg * std::numbers::pi / 180.0;
  const double c = std::cos(t);
  const double s = std::sin(t);
  const bool inPlace = src == dst;
  for (int i = 0; i < count; ++i) {
    const double gx = inPlace ? src[i].x - cx : src[i].x;
    const double gy = inPlace ? src[i].y - cy : src[i].y;
    // Rounded down after adding a half, so that negative coordinates round as positive ones do.
    dst[i] = {PVInt32(std::floor(c * gx + s * gy + cx + 0.5)), PVInt32(std::floor(-s * gx + c * gy + cy + 0.5))};
  }
}

LarkRect LarkPointsBounds(std::span<const LarkPoint> points) {
  if (points.empty()) return {};
  LarkRect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const LarkPoint& point : points) {
    box.left = std::min(box.left, point.x);
    box.right = std::max(box.right, point.x);
    box.top = std::min(box.top, point.y);
    box.bottom = std::max(box.bottom, point.y);
  }
  if (box.right == box.left) box.right = box.left + 1;
  if (box.bottom == box.top) box.bottom = box.top + 1;
  return box;
}

bool LarkPointInPolygon(std::span<const LarkPoint> polygon, LarkPoint point) {
  // The winding number of the outline around the point's centre.
  const double px = point.x + 0.5;
  const double py = point.y + 0.5;
  int winding = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const LarkPoint a = polygon[i];
    const LarkPoint b = polygon[(i + 1) % polygon.size()];
    const double side = double(b.x - a.x) * (py - a.y) - (px - a.x) * double(b.y - a.y);
    if (a.y <= py) {
      if (b.y > py && side > 0) ++winding;
    } else if (b.y <= py && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

LarkPoint LarkRectPoint(const LarkRect& r, int position) {
  const PVInt32 cx = (r.left + r.right) / 2;
  const PVInt32 cy = (r.top + r.bottom) / 2;
  switch (position) {
    case 0: return {r.left, r.top};
    case 1: return {r.right, r.top};
    case 2: return {r.right, r.bottom};
    case 3: return {r.left, r.bottom};
    case 4: return {cx, r.top};
    case 5: return {r.right, cy};
    case 6: return {cx, r.bottom};
    case 7: return {r.left, cy};
    case 8: return {cx, cy};
    default: return {};
  }
}

void LarkMoveRectEdge(LarkRect& rect, PVInt32 oldX, PVInt32 oldY, PVInt32 newX, PVInt32 newY) {
  if (rect.left == oldX) rect.left = newX;
  else if (rect.right == oldX) rect.right = newX;
  if (rect.top == oldY) rect.top = newY;
  else if (rect.bottom == oldY) rect.bottom = newY;
}
