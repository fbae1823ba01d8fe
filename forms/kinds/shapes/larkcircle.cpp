/*
 * Stores, copies, hit-tests and paints an ellipse, and supplies the shadow offset and the pen as
 * free functions. Saving, loading, copying and property listing let the base class do its part
 * first and then add the ellipse's own. Painting splits at once: a turned ellipse goes to
 * DrawRotated, an upright one gets its shadow, then pen and brush, then the shape. The pen width
 * also feeds the geometry, as the smallest size allowed.
 */
#include "forms/kinds/shapes/larkcircle.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "script/slarchive.h"

const LarkFormClass CCircleOb::kClass = {"CCircleOb", 0, &CLarkDrawOb::kClass, &CCircleOb::CreateObject};

CLarkVBPSOb* CCircleOb::CreateObject() { return new CCircleOb; }

LarkPoint LarkShadowOffset(PVInt32 style) {
  constexpr PVInt32 reach = CLarkDrawOb::kShadowReach;
  switch (style) {
    case 1: return {-reach, -reach};
    case 3: return {-reach, reach};
    case 4: return {reach, -reach};
    default: return {reach, reach};
  }
}

LarkPen LarkShapePen(const ILarkDC& dc, PVInt32 style, PVInt32 width, LarkColor color) {
  if (width == 0) return {LarkPenStyle::Null, 0, 0};
  // A style outside 0 to 5 is drawn solid instead of being cast to an enumerator that may not
  // exist.
  const LarkPenStyle penStyle = style >= 0 && style <= 5 ? LarkPenStyle(style) : LarkPenStyle::Solid;
  return {penStyle, width == 1 && dc.GetZoom() < 100 ? 0 : width, color};
}

void CCircleOb::Serialize(CSLArchiveWriter& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_nPenWidth));
  archive.WriteUInt32(PVUInt32(m_nPenStyle));
  // Two styles share one value: hatch 2 with shadow 3 is written as 0x00030002. The reader has to
  // split it the same way, and the order of the fields has to match too.
  archive.WriteUInt32((PVUInt32(m_nHatchStyle) & 0xFFFF) | (PVUInt32(m_nShadowStyle) << 16));
}

void CCircleOb::Serialize(CSLArchiveReader& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).ReadTag();
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_nPenWidth = PVInt32(archive.ReadUInt32());
  m_nPenStyle = PVInt32(archive.ReadUInt32());
  const PVUInt32 styles = archive.ReadUInt32();
  m_nHatchStyle = PVInt32(styles & 0xFFFF);
  m_nShadowStyle = PVInt32(styles >> 16);
}

// An object without geometry counts as not square, so a true answer also tells the caller that
// GetGeometry() is not null.
bool CCircleOb::HasSquareFrame() const {
  const CLarkObGeometry* geometry = GetGeometry();
  return geometry && geometry->m_rcFrame.Width() == geometry->m_rcFrame.Height();
}

bool CCircleOb::CanRotate() const { return m_bKindFlag4 && !(HasSquareFrame() && !IsGrouped()); }

void CCircleOb::Update(bool recalc, int hint) {
  // The angle goes back to 0 before the base update, so that the update already works with the
  // upright circle.
  if (HasSquareFrame() && GetGeometry()->m_dAngle != 0.0) SetRotation(0.0);
  CLarkDrawOb::Update(recalc, hint);
}

std::unique_ptr<CPropOb> CCircleOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (id == kPropAnchors) return std::make_unique<CPropAnchor>(id, &m_anchors.m_anchors);
  return CLarkDrawOb::CreatePropItem(id, fill);
}

void CCircleOb::BuildPropList(CPropList& list, bool fill) {
  CLarkDrawOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropAnchors, fill));
}

void CCircleOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkDrawOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CCircleOb*>(&base); other && other != this) m_anchors = other->m_anchors;
}

// Only a hit on the middle is narrowed to the ellipse; any other base result passes through. In an
// 80 by 80 rectangle at the origin the point (5, 5) lies about 49 from the centre, beyond the
// radius of 40, and so misses.
int CCircleOb::HitTest(LarkPoint point) {
  const int hit = CLarkDrawOb::HitTest(point);
  if (hit != kLarkHitMiddle || IsRotated()) return hit;
  return LarkPointInEllipse(GetDrawRect(nullptr), point) ? hit : kLarkHitNothing;
}

void CCircleOb::SetMinimumSize() {
  CLarkObGeometry& geometry = EnsureGeometry();
  // Leaves one unit between the two borders: a pen width of 3 gives a minimum of 7.
  geometry.m_nMinWidth = geometry.m_nMinHeight = 2 * m_nPenWidth + 1;
}

LarkRect CCircleOb::RecalcBounds() {
  SetMinimumSize();
  return CLarkDrawOb::RecalcBounds();
}

void CCircleOb::ApplyDefaults() {
  SetRect({0, 0, 80, 80});
  m_anchors.SetStandardAnchors(kDefaultAnchors);
  CLarkDrawOb::ApplyDefaults();
  // Repeated after the base defaults, which may have changed the pen width the minimum is worked
  // out from.
  SetMinimumSize();
}

void CCircleOb::MakeRectPoints() {
  const CLarkObGeometry& geometry = EnsureGeometry();
  // A turned ellipse takes its size from the frame, an upright one from the rectangle itself.
  const LarkRect& frame = geometry.m_dAngle != 0.0 ? geometry.m_rcFrame : geometry.m_rect;
  m_points = LarkEllipseOutline(frame.Width() / 2, frame.Height() / 2);
}

void CCircleOb::DrawShadow(ILarkDC& dc, const LarkRect& rect) {
  PVInt32 style = 0;
  // GetShadowStyle answers false for a turned ellipse, so that casts no shadow.
  if (!GetShadowStyle(style) || style == 0) return;
  const LarkColor shadow = dc.GetSysColor(LarkSysColor::ButtonShadow);
  dc.SetBrush({LarkBrush::Solid, shadow});
  dc.SetPen({LarkPenStyle::Solid, 1, shadow});
  LarkRect cast = rect;
  const LarkPoint offset = LarkShadowOffset(style);
  cast.Offset(offset.x, offset.y);
  dc.Ellipse(cast);
}

void CCircleOb::DrawObject(ILarkDC& dc) {
  if (IsRotated()) {
    DrawRotated(dc);
    return;
  }
  const LarkRect rect = GetDrawRect(&dc);
  // The shadow comes first, to lie beneath the shape. It also leaves its own pen and brush in the
  // dc, so those of the ellipse have to be set afterwards.
  DrawShadow(dc, rect);
  PVInt32 back = 0, fore = 0;
  GetBackColor(back);
  GetForeColor(fore);
  dc.SetPen(LarkShapePen(dc, m_nPenStyle, m_nPenWidth, fore));
  if (m_nHatchStyle == kLarkHatchNone)
    dc.SetBrush({LarkBrush::Solid, back});
  else
    dc.SetBrush({LarkBrush::Hatch, fore, m_nHatchStyle});
  if (IsClear()) {
    dc.SetBackground(false, back);
    // An arc that starts and ends at the same point runs all the way round, and unlike Ellipse it
    // fills nothing. For a rectangle from 0 to 80 that point is (0, 40).
    const LarkPoint from{rect.left, (rect.top + rect.bottom + 1) / 2};
    dc.DrawArc(LarkArcShape::Arc, rect, from, from);
  } else {
    dc.SetBackground(true, back);
    dc.Ellipse(rect);
  }
}
