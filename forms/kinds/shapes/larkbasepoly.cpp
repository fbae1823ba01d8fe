#include "forms/kinds/shapes/larkbasepoly.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/larkview.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkpolypoints.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "script/slarchive.h"

#include <algorithm>

const LarkFormClass CBasePolyOb::kClass = {"CBasePolyOb", 0, &C1DOb::kClass, nullptr};

namespace {

constexpr std::size_t kPointBytes = 8;

PVInt32 readInt32(std::span<const PVUInt8> bytes) {
  return PVInt32(PVUInt32(bytes[0]) | PVUInt32(bytes[1]) << 8 | PVUInt32(bytes[2]) << 16 | PVUInt32(bytes[3]) << 24);
}

LarkPoint plus(LarkPoint a, LarkPoint b) { return {a.x + b.x, a.y + b.y}; }
LarkPoint minus(LarkPoint a, LarkPoint b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

void CBasePolyOb::Serialize(CSLArchiveWriter& archive) {
  C1DOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nPenStyle));
  archive.WriteUInt32(PVUInt32(m_nPenWidth));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_nArrowhead));
  archive.WriteUInt16(PVUInt16(m_nArrowheadHeight));
  archive.WriteUInt32((PVUInt32(m_nHatchStyle) & 0xFFFF) | (PVUInt32(m_nShadowStyle) << 16));
  // The count has 16 bits; inserting refuses points beyond them.
  const std::size_t count = std::min(m_points.size(), kLarkMaxPolyPoints);
  archive.WriteUInt16(PVUInt16(count));
  for (std::size_t i = 0; i < count; ++i) {
    archive.WriteUInt32(PVUInt32(m_points[i].x));
    archive.WriteUInt32(PVUInt32(m_points[i].y));
  }
}

void CBasePolyOb::Serialize(CSLArchiveReader& archive) {
  C1DOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).ReadTag();
  m_nPenStyle = PVInt32(archive.ReadUInt32());
  m_nPenWidth = PVInt32(archive.ReadUInt32());
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_nArrowhead = PVInt32(archive.ReadUInt32());
  m_nArrowheadHeight = archive.ReadUInt16();
  const PVUInt32 styles = archive.ReadUInt32();
  m_nHatchStyle = PVInt32(styles & 0xFFFF);
  m_nShadowStyle = PVInt32(styles >> 16);
  const std::size_t count = archive.ReadUInt16();
  // Taken as a whole first: a count beyond the bytes left fails before anything is made of it.
  const std::span<const PVUInt8> bytes = archive.ReadBytes(count * kPointBytes);
  m_points.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    m_points[i] = {readInt32(bytes.subspan(i * kPointBytes)), readInt32(bytes.subspan(i * kPointBytes + 4))};
}

std::unique_ptr<CPropOb> CBasePolyOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (id == kPropBackColor && !IsClosed()) return nullptr;
  return C1DOb::CreatePropItem(id, fill);
}

bool CBasePolyOb::IsClosed() const { return LarkPolyIsClosed(m_points); }

LarkPoint CBasePolyOb::RotationCenter() const {
  const CLarkObGeometry* geometry = GetGeometry();
  return geometry ? geometry->GetRotationCenter() : LarkPoint{};
}

void CBasePolyOb::PointsToAbsolute() {
  const LarkPoint centre = RotationCenter();
  for (LarkPoint& point : m_points) point = plus(point, centre);
}

void CBasePolyOb::PointsToRelative() {
  const LarkPoint centre = RotationCenter();
  for (LarkPoint& point : m_points) point = minus(point, centre);
}

void CBasePolyOb::RecalcRectFromPoints(bool absolute) {
  if (m_points.empty()) return;
  if (IsRotated()) {
    // The turned outline bounds the rectangle; the points stay as they are.
    RecalcBounds();
    return;
  }
  if (absolute) PointsToAbsolute();
  SetRect(LarkPolyBounds(m_points));
  PointsToRelative();
}

void CBasePolyOb::ScalePointsToRect() {
  const CLarkObGeometry* geometry = GetGeometry();
  if (!geometry || IsRotated() || m_points.empty()) return;
  LarkPolyScaleToSize(m_points, {geometry->m_rect.Width(), geometry->m_rect.Height()});
}

LarkPoint CBasePolyOb::GetPointPos(std::size_t index) const {
  if (index >= m_points.size()) return {};
  if (IsRotated()) return GetRotatedPoint(index);
  return plus(m_points[index], RotationCenter());
}

void CBasePolyOb::SetPointPos(std::size_t index, LarkPoint point) {
  if (IsRotated() || index >= m_points.size()) return;
  m_points[index] = minus(point, RotationCenter());
}

LarkRect CBasePolyOb::GetPointHandleRect(std::size_t index) const {
  const LarkPoint at = GetPointPos(index);
  return {at.x - kHandleHalf, at.y - kHandleHalf, at.x + kHandleHalf, at.y + kHandleHalf};
}

bool CBasePolyOb::PointsCoincide(LarkPoint a, LarkPoint b) const { return LarkPointsCoincide(a, b); }

bool CBasePolyOb::CanDeletePoint() const { return LarkPolyCanDeletePoint(m_points); }

bool CBasePolyOb::DeletePoint(std::size_t index) {
  LarkPolyDeletePoint(m_points, index);
  return true;
}

PVInt32 CBasePolyOb::EditTolerance() const {
  const PVInt32 zoom = m_pView ? std::max<PVInt32>(1, m_pView->GetDesignSettings().zoom) : 100;
  return kToleranceBase / zoom;
}

int CBasePolyOb::HitTestShape(LarkPoint point, int code) {
  if (IsTransparent() || !IsClosed()) {
    const PVInt32 tolerance = HitTolerance();
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i)
      if (LarkPointNearSegment(point, GetPointPos(i), GetPointPos(i + 1), tolerance)) return kLarkHitMiddle;
    return kLarkHitNothing;
  }
  return LarkPointInPolygon(m_points, minus(point, RotationCenter())) ? code : kLarkHitNothing;
}

int CBasePolyOb::HitPointHandle(LarkPoint point) const {
  const std::size_t count = m_points.size();
  // The closing point lies under point 0, which answers first.
  const std::size_t handles = IsClosed() ? count - 1 : count;
  for (std::size_t i = 0; i < handles; ++i) {
    if (!GetPointHandleRect(i).Contains(point)) continue;
    if (!CanResize() && (i == 0 || i == count - 1)) return kFixedHandle;
    return int(i);
  }
  return -1;
}

int CBasePolyOb::HitSegment(LarkPoint point) const {
  const PVInt32 tolerance = EditTolerance();
  for (std::size_t i = 0; i + 1 < m_points.size(); ++i)
    if (LarkPointNearSegment(point, GetPointPos(i), GetPointPos(i + 1), tolerance)) return int(i);
  return -1;
}

void CBasePolyOb::MergeCoincidentPoints(bool inserted, std::size_t index) {
  LarkPolyMergeCoincident(m_points, inserted, index);
}

void CBasePolyOb::DrawObject(ILarkDC& dc) {
  std::vector<LarkPoint> points;
  if (IsRotated()) {
    points = m_rotPoints;
  } else {
    points.assign(m_points.begin(), m_points.end());
    const LarkPoint centre = RotationCenter();
    for (LarkPoint& point : points) point = plus(point, centre);
  }
  if (points.empty()) return;
  PVInt32 width = 1;
  GetPenWidth(width);
  if (IsTransparent() && width == 0) return;
  DrawShadow(dc);
  DrawOutline(dc, std::move(points));
  DrawArrowheads(dc);
}

void CBasePolyOb::DrawOutline(ILarkDC& dc, std::vector<LarkPoint> points) {
  PVInt32 back = 0xFFFFFF, fore = 0, width = 1, style = 0, hatch = kLarkHatchNone;
  GetBackColor(back);
  GetForeColor(fore);
  GetPenWidth(width);
  GetPenStyle(style);
  if (!GetHatchStyle(hatch) || hatch < 0 || hatch >= kLarkHatchCount) hatch = kLarkHatchNone;
  const LarkColor outline = width == 0 && hatch == kLarkHatchNone ? back : fore;
  const LarkPenStyle penStyle = style >= 0 && style <= 5 ? LarkPenStyle(style) : LarkPenStyle::Solid;
  const LarkPen previous = dc.GetPen();
  dc.SetPen({penStyle, width == 1 && dc.GetZoom() < 100 ? 0 : width, outline});
  for (LarkPoint& point : points) point = GetDrawPoint(point, &dc);
  if (!IsClosed() || IsTransparent()) {
    dc.SetBackground(false, back);
    dc.Polyline(points);
  } else {
    if (hatch == kLarkHatchNone) dc.SetBrush({LarkBrush::Solid, back});
    else dc.SetBrush({LarkBrush::Hatch, outline, hatch});
    dc.SetBackground(true, back);
    dc.Polygon(points);
  }
  dc.SetPen(previous);
}

void CBasePolyOb::DrawShadow(ILarkDC& dc) {
  PVInt32 style = 0;
  if (!GetShadowStyle(style) || style == 0 || m_points.empty()) return;
  const LarkColor shadow = dc.GetSysColor(LarkSysColor::ButtonShadow);
  dc.SetPen({LarkPenStyle::Solid, 1, shadow});
  dc.SetBrush({LarkBrush::Solid, shadow});
  const LarkPoint offset = LarkShadowOffset(style);
  std::vector<LarkPoint> cast(m_points.size());
  for (std::size_t i = 0; i < cast.size(); ++i) cast[i] = GetDrawPoint(plus(GetPointPos(i), offset), &dc);
  dc.Polygon(cast);
}

void CBasePolyOb::DrawArrowheads(ILarkDC& dc) {
  const std::size_t count = m_points.size();
  if (m_nArrowhead == 0 || count < 2 || IsClosed()) return;
  PVInt32 fore = 0;
  GetForeColor(fore);
  // The one-pixel pen: an arrowhead's outline never takes the line's width.
  dc.SetBrush({LarkBrush::Solid, fore});
  dc.SetPen({LarkPenStyle::Solid, 1, fore});
  const auto at = [&](std::size_t i) { return GetDrawPoint(GetPointPos(i), &dc); };
  if (m_nArrowhead & 1) DrawArrowhead(dc, at(1), at(0), m_nArrowheadHeight);
  if (m_nArrowhead & 2) DrawArrowhead(dc, at(count - 2), at(count - 1), m_nArrowheadHeight);
}

void CBasePolyOb::DrawTracker(ILarkDC& dc) {
  if (m_pView && m_pView->GetDesignSettings().pointEdit && IsMarkedSelected()) {
    DrawPointHandles(dc);
    return;
  }
  C1DOb::DrawTracker(dc);
}

void CBasePolyOb::DrawPointHandles(ILarkDC& dc) {
  const std::size_t count = m_points.size();
  const LarkPen previous = dc.GetPen();
  LarkDeviceUnits deviceUnits(dc);
  dc.SetPen({LarkPenStyle::Solid, 0, dc.GetSysColor(LarkSysColor::Window)});
  dc.SetBrush({LarkBrush::Solid, dc.GetSysColor(LarkSysColor::ButtonText)});
  const PVInt32 zoom = m_pView ? m_pView->GetDesignSettings().zoom : 100;
  for (std::size_t i = 0; i < count; ++i) {
    if (!CanResize() && (i == 0 || i == count - 1)) continue;
    LarkRect handle = GetPointHandleRect(i);
    handle.Inflate(1, 1);
    dc.Rectangle(LarkZoomRectPosition(handle, zoom));
  }
  dc.SetPen(previous);
}

bool CBasePolyOb::IsCtrlDown() const { return m_pView && m_pView->IsCtrlDown(); }

std::unique_ptr<CLarkUndoStep> CBasePolyOb::PrepareUndo() {
  return m_pView ? m_pView->PrepareUndoStep(kUndoEditPoints) : nullptr;
}

void CBasePolyOb::RecordUndo(std::unique_ptr<CLarkUndoStep> step) {
  if (m_pView && step) m_pView->RecordUndoStep(std::move(step));
}

bool CBasePolyOb::SetPointCursor(LarkPoint point) {
  if (!m_pView) return false;
  const int handle = HitPointHandle(point);
  if (handle == kFixedHandle) return false;
  PVInt32 cursor = 0;
  if (handle >= 0) cursor = IsCtrlDown() && CanDeletePoint() ? kLarkCursorDeletePoint : kLarkCursorMovePoint;
  else if (HitSegment(point) >= 0) cursor = kLarkCursorInsertPoint;
  if (!cursor) return false;
  m_pView->SetCursor(cursor);
  return true;
}
