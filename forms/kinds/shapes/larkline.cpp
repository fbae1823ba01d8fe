/*
 * Keeps a line's ends, rectangle, links and angle in step, and draws and hit-tests the segment.
 * The ends are not held as coordinates here: GetEnds asks the connection for them, and drawing,
 * bounds and rotation all start from its answer. The setters go the other way, writing a rectangle
 * whose sides may be swapped and then calling Update. RecalcBounds refits the links first and
 * reads the angle from the ends afterwards.
 */
#include "forms/kinds/shapes/larkline.h"

#include "forms/framework/larkanchor.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "script/slarchive.h"

#include <cmath>
#include <numbers>

const LarkFormClass CLineOb::kClass = {"CLineOb", 0, &C1DOb::kClass, &CLineOb::CreateObject};

CLarkVBPSOb* CLineOb::CreateObject() { return new CLineOb; }

void CLineOb::Serialize(CSLArchiveWriter& archive) {
  C1DOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nPenStyle));
  archive.WriteUInt32(PVUInt32(m_nPenWidth));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_nArrowhead));
  archive.WriteUInt16(PVUInt16(m_nArrowheadHeight));
  archive.WriteUInt32(PVUInt32(m_clrLink));
}

void CLineOb::Serialize(CSLArchiveReader& archive) {
  C1DOb::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  tag.ReadTag();
  const int version = tag.GetVersion();
  // A newer version is refused before any field of this section is read, though the base part is
  // loaded by then. The failure is thrown as a pointer, so a handler has to catch a pointer.
  if (version > kVersion) throw new LarkKindRecordFailure(kClass.name, version, kVersion);
  SetPenStyle(PVInt32(archive.ReadUInt32()));
  SetPenWidth(PVInt32(archive.ReadUInt32()));
  m_clrFore = PVInt32(archive.ReadUInt32());
  // Version 0 holds the orientation where later versions hold the arrowhead, and ends there.
  // Version 1 adds the arrowhead and its height, version 2 the link colour; fields an older record
  // lacks keep their present values.
  if (version < 1) {
    m_connection.m_nOrientation = PVInt32(archive.ReadUInt32());
    return;
  }
  m_nArrowhead = PVInt32(archive.ReadUInt32());
  m_nArrowheadHeight = archive.ReadUInt16();
  if (version >= 2) m_clrLink = PVInt32(archive.ReadUInt32());
}

void CLineOb::GetEnds(LarkPoint& first, LarkPoint& second, int* handles) const {
  int codes[2] = {-1, -1};
  m_connection.GetEndPoints(first, second, m_connection.m_bReversed, codes[0], codes[1]);
  if (handles) handles[0] = codes[0], handles[1] = codes[1];
}

PVInt32 CLineOb::GetEndCoordinate(PVUInt32 dispid) const {
  LarkPoint first, second;
  GetEnds(first, second);
  switch (dispid) {
    case 1345: return second.x;
    case 1346: return second.y;
    case 1347: return first.x;
    default: return first.y;
  }
}

void CLineOb::SetEndPoints(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) {
  // The corners go in unsorted: a line from (50, 10) to (20, 40) gives left 50 and right 20.
  // Diagonal down joins left, top to right, bottom, so the two points given are the ends.
  SetRect({x1, y1, x2, y2});
  m_connection.m_nOrientation = CLarkConnection::kDiagonalDown;
  m_connection.m_bReversed = true;
  Update(true, 0);
}

// Rebuilds the rectangle from the moved end and the fixed one, swapping two sides when the moved
// end has passed the other. With X1, Y1 at (10, 10) and X2, Y2 at (40, 30), setting X1 to 60 gives
// the offsets 20 and -30 from X2. Their product is negative, so the sorted sides 40 and 60 are
// swapped to left 60 and right 40.
void CLineOb::SetEndCoordinate(PVUInt32 dispid, PVInt32 v) {
  LarkPoint first, second;
  GetEnds(first, second);
  // The moved end and the fixed one; an end crossing the fixed one inverts the rectangle.
  LarkPoint moved = first;
  LarkPoint fixed = second;
  bool flipX = false, flipY = false;
  // True when the new and the old offset have opposite signs. An offset of 0 makes no crossing, so
  // an end that lands level with the other one swaps nothing.
  const auto crosses = [](PVInt64 a, PVInt64 b) { return a * b < 0; };
  switch (dispid) {
    case 1345: moved = {v, second.y}, fixed = first, flipX = crosses(PVInt64(v) - first.x, PVInt64(second.x) - first.x); break;
    case 1346: moved = {second.x, v}, fixed = first, flipY = crosses(PVInt64(v) - first.y, PVInt64(second.y) - first.y); break;
    case 1347: moved = {v, first.y}, fixed = second, flipX = crosses(PVInt64(second.x) - v, PVInt64(second.x) - first.x); break;
    default: moved = {first.x, v}, fixed = second, flipY = crosses(PVInt64(second.y) - v, PVInt64(second.y) - first.y); break;
  }
  LarkRect rect{std::min(moved.x, fixed.x), std::min(moved.y, fixed.y), std::max(moved.x, fixed.x),
                std::max(moved.y, fixed.y)};
  if (flipX) std::swap(rect.left, rect.right);
  if (flipY) std::swap(rect.top, rect.bottom);
  SetRect(rect);
  Update(true, 0);
}

// Tries end 1, then end 0. An end that is free, whose object or anchor cannot be found, or whose
// anchor has no colour is passed over, so the other end can still supply one.
PVInt32 CLineOb::FindLinkColor() const {
  if (!m_pView) return -1;
  for (int end : {1, 0}) {
    const CLarkConnectionEnd& link = m_connection.m_ends[end];
    if (link.IsFree()) continue;
    CLarkOb* object = m_pView->FindObject(link.objectName);
    CLarkAnchorRef* anchors = object ? object->GetAnchorSet() : nullptr;
    const CLarkAnchor* anchor = anchors ? anchors->FindAnchor(link.anchorID) : nullptr;
    if (anchor && anchor->hasColour) return anchor->colour;
  }
  return -1;
}

void CLineOb::Update(bool recalc, int hint) {
  // With no arrowhead or with both, the direction cannot be seen, so it is set to the forward one,
  // for which m_bReversed is true despite its name. A single arrowhead keeps its direction, and so
  // does any line while several objects are selected.
  const bool alike = m_nArrowhead == 0 || m_nArrowhead == 3;
  if (alike && !(m_pView && m_pView->GetSelection().size() > 1) && !m_connection.m_bReversed)
    m_connection.m_bReversed = true;
  C1DOb::Update(recalc, hint);
  // Looked up after the base update, which may change the links. Without a view this resets the
  // link colour to -1.
  m_clrLink = FindLinkColor();
}

LarkRect CLineOb::RecalcBounds() {
  CLarkObGeometry& geometry = EnsureGeometry();
  if (!(m_pView && m_pView->GetDesignSettings().relinkFrozen)) {
    m_connection.UpdateOrientation(true);
    // Reconnecting can move the ends, so the orientation is worked out a second time, but only
    // when Reconnect reports true.
    if (CanReconnect() && m_connection.Reconnect(false)) m_connection.UpdateOrientation(true);
    MarkLinkedHandles();
  }
  LarkPoint first, second;
  GetEnds(first, second);
  // Measured from the left end to the right one, so the angle stays within -90 to 90 whichever way
  // the line runs. Ends at (0, 0) and (20, 20) give 45, as y grows downwards.
  const LarkPoint from = second.x < first.x ? second : first;
  const LarkPoint to = second.x < first.x ? first : second;
  geometry.m_dAngle = std::atan2(double(to.y) - from.y, double(to.x) - from.x) * 180.0 / std::numbers::pi;
  return C1DOb::RecalcBounds();
}

void CLineOb::MakeRectPoints() {
  const LarkPoint centre = EnsureGeometry().m_rcFrame.Center();
  LarkPoint first, second;
  GetEnds(first, second);
  // The points are relative to the frame's centre: with the centre at (10, 10), an end at (0, 0)
  // becomes (-10, -10).
  m_points = {{first.x - centre.x, first.y - centre.y}, {second.x - centre.x, second.y - centre.y}};
}

void CLineOb::SetRotation(double angle) {
  CLarkObGeometry& geometry = EnsureGeometry();
  const double previous = geometry.m_dAngle;
  const LarkPoint oldCentre = geometry.m_rect.Center();
  geometry.m_dAngle = angle;
  LarkPoint points[2];
  int handles[2] = {-1, -1};
  GetEnds(points[0], points[1], handles);
  const PVInt32 cx = (points[0].x + points[1].x + 1) / 2;
  const PVInt32 cy = (points[0].y + points[1].y + 1) / 2;
  // The angle passed in is absolute, but the points are turned by the difference only: going from
  // 30 to 45 turns them by 15.
  LarkRotatePoints(points, points, 2, angle - previous, cx, cy);
  m_connection.SetFromEndPoints(points, handles);
  LarkRect rect = geometry.m_rect;
  // Rounding can shift the centre of the refitted rectangle, so it is moved back to the old
  // centre. Otherwise a line turned again and again could creep away.
  const LarkPoint centre = rect.Center();
  if (centre != oldCentre) {
    rect.Offset(oldCentre.x - centre.x, oldCentre.y - centre.y);
    SetRect(rect);
  }
}

std::unique_ptr<CPropOb> CLineOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = C1DOb::CreatePropItem(id, fill)) return item;
  if (id != kPropRotation) return nullptr;
  return std::make_unique<CPropAngleDbl>(id, &EnsureGeometry().m_dAngle, m_pView);
}

void CLineOb::CopyFrom(const CLarkBaseOb& base) {
  C1DOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CLineOb*>(&base); other && other != this)
    m_connection.Copy(other->m_connection);
}

bool CLineOb::IgnoresGrid() const { return m_pView && m_pView->SnapsToGrid(); }

PVInt32 CLineOb::Tolerance() const {
  // The floor of 1 keeps a zoom of 0 from dividing by zero. Zoom 100 gives a tolerance of 5, zoom
  // 200 gives 2, and above 500 the quotient is 0 and is raised to 1.
  const PVInt32 zoom = m_pView ? std::max<PVInt32>(1, m_pView->GetDesignSettings().zoom) : 100;
  return std::max<PVInt32>(1, kToleranceBase / zoom);
}

int CLineOb::HitTest(LarkPoint point) {
  if (IsGrouped()) return C1DOb::HitTest(point);
  const PVInt32 tolerance = Tolerance();
  CLarkObGeometry& geometry = EnsureGeometry();
  const LarkRect rect = geometry.m_rect;
  // A rectangle this thin is hard to hit, so it is grown for the one test and then put back; the
  // restore has to come before the return. At zoom 100 a line of height 1 is tested as if it were
  // 11 high. A selected line is tested with its true rectangle.
  if (rect.Width() < tolerance || rect.Height() < tolerance) {
    if (IsMarkedSelected()) return C1DOb::HitTest(point);
    geometry.m_rect.Inflate(tolerance, tolerance);
    const int hit = C1DOb::HitTest(point);
    geometry.m_rect = rect;
    return hit;
  }
  const int hit = C1DOb::HitTest(point);
  if (hit == kLarkHitNothing) return hit;
  // On a diagonal every base hit, whatever its code, counts only near the segment. Other
  // orientations accept the whole rectangle.
  switch (m_connection.m_nOrientation) {
    case CLarkConnection::kDiagonalDown:
      return LarkPointNearSegment(point, {rect.left, rect.top}, {rect.right, rect.bottom}, tolerance) ? hit
                                                                                                      : kLarkHitNothing;
    case CLarkConnection::kDiagonalUp:
      return LarkPointNearSegment(point, {rect.left, rect.bottom}, {rect.right, rect.top}, tolerance) ? hit
                                                                                                      : kLarkHitNothing;
    default: return hit;
  }
}

void CLineOb::DrawObject(ILarkDC& dc) {
  PVInt32 colour = 0, width = 1, style = 0;
  GetForeColor(colour);
  GetPenWidth(width);
  GetPenStyle(style);
  const LarkPenStyle penStyle = style >= 0 && style <= 5 ? LarkPenStyle(style) : LarkPenStyle::Solid;
  dc.SetPen({penStyle, width == 1 && dc.GetZoom() < 100 ? 0 : width, colour});
  dc.SetBackground(false, colour);
  LarkPoint first, second;
  GetEnds(first, second);
  first = GetDrawPoint(first, &dc), second = GetDrawPoint(second, &dc);
  // A line rising to the right is drawn one unit higher; the arrowheads below use the unshifted
  // ends.
  const PVInt32 offset = m_connection.m_nOrientation == CLarkConnection::kDiagonalUp ? -1 : 0;
  // Drawn from left to right whichever way the line runs.
  const LarkPoint from = second.x < first.x ? second : first;
  const LarkPoint to = second.x < first.x ? first : second;
  dc.MoveTo({from.x, from.y + offset});
  dc.LineTo({to.x, to.y + offset});
  dc.SetBrush({LarkBrush::Solid, colour});
  // Bit 1 puts the tip at the first end (X2, Y2), bit 2 at the second (X1, Y1), so 3 draws both.
  if (m_nArrowhead & 1) DrawArrowhead(dc, second, first, m_nArrowheadHeight);
  if (m_nArrowhead & 2) DrawArrowhead(dc, first, second, m_nArrowheadHeight);
}

void CLineOb::ApplyDefaults() {
  SetRect({0, 0, 20, 20});
  C1DOb::ApplyDefaults();
  m_connection.m_bReversed = true;
}
