#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <vector>

class CLarkOb;
class ILarkDC;
class ILarkView;

// Form coordinates are logical units of the form's view.
struct LarkPoint {
  PVInt32 x = 0;
  PVInt32 y = 0;
  bool operator==(const LarkPoint&) const = default;
};

struct LarkSize {
  PVInt32 cx = 0;
  PVInt32 cy = 0;
  bool operator==(const LarkSize&) const = default;
};

struct LarkRect {
  PVInt32 left = 0;
  PVInt32 top = 0;
  PVInt32 right = 0;
  PVInt32 bottom = 0;

  PVInt32 Width() const { return right - left; }
  PVInt32 Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  void Offset(PVInt32 dx, PVInt32 dy) { left += dx, right += dx, top += dy, bottom += dy; }
  void Inflate(PVInt32 dx, PVInt32 dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
  // Left above right and top above bottom.
  void Normalize();
  // The point lies inside; the right and bottom edges are outside.
  bool Contains(LarkPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  // The two rectangles share an area.
  bool Meets(const LarkRect& other) const;
  // The smallest rectangle holding both; an empty one counts as nothing.
  LarkRect Union(const LarkRect& other) const;
  LarkPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool operator==(const LarkRect&) const = default;
};

// Hit codes of a tracker.
inline constexpr int kLarkHitNothing = -1;
inline constexpr int kLarkHitTopLeft = 0;
inline constexpr int kLarkHitTopRight = 1;
inline constexpr int kLarkHitBottomRight = 2;
inline constexpr int kLarkHitBottomLeft = 3;
inline constexpr int kLarkHitTop = 4;
inline constexpr int kLarkHitRight = 5;
inline constexpr int kLarkHitBottom = 6;
inline constexpr int kLarkHitLeft = 7;
inline constexpr int kLarkHitMiddle = 8;

// The system's cursors by their numbers.
inline constexpr PVInt32 kLarkCursorArrow = 32512;
inline constexpr PVInt32 kLarkCursorIBeam = 32513;
inline constexpr PVInt32 kLarkCursorSizeNWSE = 32642;
inline constexpr PVInt32 kLarkCursorSizeNESW = 32643;
inline constexpr PVInt32 kLarkCursorSizeWE = 32644;
inline constexpr PVInt32 kLarkCursorSizeNS = 32645;
inline constexpr PVInt32 kLarkCursorSizeAll = 32646;
// The framework's own cursors in connector mode (on a handle, elsewhere) and over rotated objects.
inline constexpr PVInt32 kLarkCursorConnectHandle = 27956;
inline constexpr PVInt32 kLarkCursorConnect = 27957;
inline constexpr PVInt32 kLarkCursorRotated = 30987;
// Point editing's cursors: over a point with Ctrl (deletes it), over a segment (inserts one), over a point.
inline constexpr PVInt32 kLarkCursorDeletePoint = 27964;
inline constexpr PVInt32 kLarkCursorInsertPoint = 27967;
inline constexpr PVInt32 kLarkCursorMovePoint = 27968;

// The fills and outlines (COLORREF values) of selection handles: the
// primary selection's, a secondary selection's, and a highlighted handle's fill.
struct LarkHandleColours {
  PVInt32 primaryFill = 0x00FF00;    // green
  PVInt32 primaryPen = 0;
  PVInt32 secondaryFill = 0xFFFF00;  // cyan
  PVInt32 secondaryPen = 0;
  PVInt32 highlightFill = 0x0000FF;  // red
};

// How the handles are drawn: their colours, and whether highlighted handles
// show (not while several objects are selected).
struct LarkHandleLook {
  LarkHandleColours colours;
  bool highlights = true;
};

// A handle mask (bit i: handle i shown) that leaves the choice to the geometry's own rule.
inline constexpr PVUInt32 kLarkGeometryHandleRule = 0xFFFFFFFF;

// The selection and resize tracker of a form object: its rectangle, kept
// here so that the tracker and the object agree on it, the rotation frame,
// the hit codes of its handles and how they look.
struct CLarkObGeometry {
  static constexpr PVInt32 kHandleSize = 7;
  static constexpr PVInt32 kMinimumSize = 10;

  // Style bits.
  static constexpr PVUInt32 kSolidLine = 1;
  static constexpr PVUInt32 kDottedLine = 2;
  static constexpr PVUInt32 kHatchedBorder = 4;
  static constexpr PVUInt32 kResizeInside = 8;
  static constexpr PVUInt32 kResizeOutside = 16;
  static constexpr PVUInt32 kHatchInside = 32;
  static constexpr PVUInt32 kSecondary = 128;  // selected, not the primary selection: the secondary colours
  static constexpr int kHighlightShift = 8;    // bit 8 + i: handle i takes the highlight fill
  static constexpr PVUInt32 kPrimaryStyle = kHatchedBorder | kResizeOutside;       // 20
  static constexpr PVUInt32 kSecondaryStyle = kPrimaryStyle | kSecondary;          // 148

  bool IsSelected() const { return m_nStyle != 0; }
  // The rectangle with the handles and border that the style draws outside it.
  LarkRect GetTrueRect() const;
  // The hit code of the point against rect (the tracker's own rectangle when
  // null), among the handles of the mask.
  int HitTest(LarkPoint point, const LarkRect* rect = nullptr, PVUInt32 handles = kLarkGeometryHandleRule) const;
  // The cursor of a hit code; 0 for none.
  static PVInt32 CursorOfHit(int hit);
  // The handle of the hit code (0..7) on the rectangle.
  LarkRect HandleRect(int hit, const LarkRect& rect) const;
  // The handles the style shows on the rectangle, bit n for hit code n: none
  // without resize handles, the edge handles only along sides long enough.
  PVUInt32 HandleMask(const LarkRect& rect) const;
  // The handles of the mask that the style shows; the geometry's own rule for kLarkGeometryHandleRule.
  PVUInt32 ShownHandles(const LarkRect& rect, PVUInt32 handles) const;
  // The frame and the handles of the mask, on the given rectangle (device units).
  void Draw(ILarkDC& dc, const LarkRect& rect, PVUInt32 handles = kLarkGeometryHandleRule,
            const LarkHandleLook& look = {}) const;
  LarkPoint GetRotationCenter() const { return m_rcFrame.Center(); }

  PVUInt32 m_nStyle = 0;
  LarkRect m_rect{0, 0, 50, 50};
  PVInt32 m_nMinWidth = kMinimumSize;
  PVInt32 m_nMinHeight = kMinimumSize;
  PVInt32 m_nHandleSize = kHandleSize;
  LarkRect m_rcFrame;       // the unrotated rectangle, while the angle is not 0
  CLarkOb* m_pOwner = nullptr;
  double m_dAngle = 0.0;    // degrees; 0 is not rotated
  PVInt32 m_nRoute = 0;     // the connector router's value; -1 when the ends moved
};

// The handles (bit i: hit code i) of a box: the corners, and the side
// handles where the side has room for them.
PVUInt32 LarkBoxHandleMask(PVInt32 width, PVInt32 height, PVInt32 handleSize);

// Rotates points by angleDeg about (cx, cy), rounding to the nearest unit
// (halves up, negative coordinates too).
// In place (src == dst) the points are form coordinates; otherwise the
// sources are offsets from the centre.
void LarkRotatePoints(const LarkPoint* src, LarkPoint* dst, int count, double angleDeg, int cx, int cy);
// The smallest box of the points; a zero width or height becomes 1.
LarkRect LarkPointsBounds(std::span<const LarkPoint> points);
// The point inside the polygon by the winding rule.
bool LarkPointInPolygon(std::span<const LarkPoint> polygon, LarkPoint point);
// The point a reference position code (0..8) names on the rectangle; (0, 0) for another code.
LarkPoint LarkRectPoint(const LarkRect& rect, int position);
// The left (else the right) edge equal to oldX moves to newX, the top (else the bottom) equal to oldY to newY.
void LarkMoveRectEdge(LarkRect& rect, PVInt32 oldX, PVInt32 oldY, PVInt32 newX, PVInt32 newY);
