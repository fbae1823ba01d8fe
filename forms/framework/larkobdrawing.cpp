// How a form object draws itself, its tracker and its outline, the cursor
// over it and its selection.
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"

#include <cstdlib>

// Paints a form object with its hot spots, anchors and selection handles, chooses the mouse cursor
// over it and carries out its selection. Draw puts the layers down in a fixed order and leaves the
// body to DrawObject, which here paints only turned objects, from the points the bounds
// calculation has prepared. OnSelect and OnDeselect set the style in the geometry and report to
// the view, and DrawTracker asks that geometry whether it is selected. SetClip answers how many
// clips it pushed: 2 on screen, 0 when printing.
int CLarkOb::SetClip(ILarkDC& dc) const {
  if (dc.IsPrinting()) return 0;
  const LarkSize screen = dc.GetScreenSize();
  dc.PushClip({0, 0, screen.cx, screen.cy});
  dc.PushClip(GetInvalidRect(&dc));
  return 2;
}

void CLarkOb::Draw(ILarkDC& dc) {
  // Tested before the visibility, so a placeholder is painted even for an object that is hidden.
  if (m_pPlaceholder) {
    dc.FillRect(GetDrawRect(&dc), dc.GetSysColor(LarkSysColor::ButtonText));
    return;
  }
  if (!IsVisible()) return;
  // Both feedback rectangles start empty on a new drawing. The flag records whether this one runs
  // in device units, which GetTextRect needs to convert m_rcFeedback1 back.
  m_rcFeedback1 = m_rcFeedback2 = {};
  m_bFeedbackScaled = DrawsScaled(&dc);
  DrawObject(dc);
  m_hotSpots.DrawAll(dc);
  const bool design = m_pView && m_pView->IsDesignMode();
  const bool trackers = design && m_pView->GetDesignSettings().showTrackers;
  if (CLarkAnchorRef* anchors = GetAnchorSet()) anchors->DrawAnchors(dc, trackers);
  if (trackers && !dc.IsPrinting()) DrawTracker(dc);
}

void CLarkOb::DrawObject(ILarkDC& dc) {
  if (IsRotated()) DrawRotated(dc);
}

void CLarkOb::DrawTracker(ILarkDC& dc) {
  if (!m_pGeometry || !m_pGeometry->IsSelected()) return;
  if (m_pView && m_pView->IsRotationModeOn()) return;  // the designer draws its rotation handles instead
  // A group shows one set of handles: its leader's, around the whole group.
  if (IsGrouped() && !m_pGroupInfo) return;
  // The leader's handles are worked out and drawn around the group's rectangle.
  const LarkRect& tracked =
      m_pGroupInfo && !m_pGroupInfo->m_rect.IsEmpty() ? m_pGroupInfo->m_rect : m_pGeometry->m_rect;
  LarkDeviceUnits deviceUnits(dc);
  // The handles are chosen from the logical rectangle but drawn around the device one, so
  // GetShownHandles gets tracked unconverted.
  const LarkRect rect = m_pView ? m_pView->LogicalToDevice(tracked) : tracked;
  const PVUInt32 handles = m_pView ? m_pView->GetShownHandles(*this, tracked, true) : kLarkGeometryHandleRule;
  m_pGeometry->Draw(dc, rect, handles, m_pView ? m_pView->GetDesignSettings().handleLook : LarkHandleLook{});
}

void CLarkOb::DrawRotated(ILarkDC& dc) {
  if (m_rotPoints.empty()) return;
  PVInt32 color = 0, width = 1, style = 0, hatch = kLarkHatchNone, back = 0xFFFFFF;
  GetForeColor(color);
  GetBackColor(back);
  if (!GetPenWidth(width)) width = 1;
  // With a width of 0 the pen takes the fill colour, so the edge blends into the area instead of
  // standing out.
  if (width == 0) color = back;
  GetPenStyle(style);
  if (!GetHatchStyle(hatch)) hatch = kLarkHatchNone;
  dc.SetPen({LarkPenStyle(style >= 0 && style <= 5 ? style : 0), width, color});
  if (hatch == kLarkHatchNone || hatch < 0 || hatch >= kLarkHatchCount) dc.SetBrush({LarkBrush::Solid, back});
  else dc.SetBrush({LarkBrush::Hatch, color, hatch});
  // Works on a copy: m_rotPoints stays in logical units because HitTest and GetPoints read it too.
  std::vector<LarkPoint> points = m_rotPoints;
  for (LarkPoint& point : points) point = GetDrawPoint(point, &dc);
  // A transparent object gets only its line and no fill. Polyline does not close a figure by
  // itself; MakeRectPoints repeats the first corner, so a rectangle still comes out closed.
  if (IsTransparent()) {
    dc.SetBackground(false, back);
    dc.Polyline(points);
  } else {
    dc.SetBackground(true, back);
    dc.Polygon(points);
  }
}

bool CLarkOb::TrySetTextCursor(LarkPoint point) {
  if (!m_pView || !m_pView->IsDesignMode() || !GetKindFlag4() || !m_pGeometry) return false;
  if (!m_pGeometry->m_rect.Contains(point)) return false;
  const PVInt32 zoom = m_pView->GetDesignSettings().zoom;
  // Below 100 per cent the text must stay big enough to edit in place.
  constexpr PVInt32 kSmallestEditableHeight = 8;
  // lfHeight may be negative, hence the absolute value. At 50 per cent a height of -12 gives 6 and
  // is refused, while -16 gives 8 and is allowed.
  if (zoom < 100 && std::abs(m_font.m_logFont.lfHeight) * zoom / 100 < kSmallestEditableHeight) return false;
  m_pView->SetCursor(kLarkCursorIBeam);
  return true;
}

bool CLarkOb::OnSetCursor(LarkPoint point, int nHitTest) {
  if (!m_pView) return false;
  // During a drag the cursor is left as it is. The text cursor is tried before the point and
  // connector modes and so wins over both.
  if (m_pView->IsDragCaptured() || TrySetTextCursor(point)) return true;
  const LarkDesignSettings& settings = m_pView->GetDesignSettings();
  if (settings.pointEdit) return OnSetPointCursor(point);
  const int hit = HitTest(point);
  if (settings.connectorMode) {
    m_pView->SetCursor(hit == kLarkHitNothing || hit == kLarkHitMiddle ? kLarkCursorConnect : kLarkCursorConnectHandle);
    return true;
  }
  // For a grouped or turned object only the middle counts, so its handles show the arrow and no
  // resize cursor.
  if (hit == kLarkHitNothing || ((IsGrouped() || IsRotated()) && hit != kLarkHitMiddle)) {
    m_pView->SetCursor(kLarkCursorArrow);
    return false;
  }
  if (IsRotated()) {
    m_pView->SetCursor(kLarkCursorRotated);
    return true;
  }
  constexpr int kClient = 1, kBorder = 18;
  if (nHitTest == kBorder) nHitTest = kClient;
  if (nHitTest != kClient) return false;
  const PVInt32 cursor = CLarkObGeometry::CursorOfHit(hit);
  if (!cursor) return false;
  m_pView->SetCursor(cursor);
  return true;
}

void CLarkOb::OnSelect(bool primary) {
  EnsureGeometry();
  const PVUInt32 style = primary ? CLarkObGeometry::kPrimaryStyle : CLarkObGeometry::kSecondaryStyle;
  const PVUInt32 old = m_pGeometry->m_nStyle;
  // Invalidated on both sides of the style change, so the area is marked for the old look and for
  // the new one.
  Invalidate();
  m_pGeometry->m_nStyle = style;
  if (old != style) m_bStateChanged = true;
  Invalidate();
  if (!m_pView) return;
  m_pView->SendStatusMessage(kLarkMsgShowRect, 1, GetGridCellRect());
  m_pView->ObjectSelected(*this, true);
}

// The view is told even when the object was not selected, but m_bStateChanged is set only when the
// style really changes.
void CLarkOb::OnDeselect(bool invalidate) {
  EnsureGeometry();
  if (invalidate) Invalidate();
  const PVUInt32 old = m_pGeometry->m_nStyle;
  m_pGeometry->m_nStyle = 0;
  SaveBounds();
  if (old != 0) m_bStateChanged = true;
  if (m_pView) m_pView->ObjectSelected(*this, false);
}

// Meaningful only after a Draw, which clears the rectangle and sets the flag that tells its units.
LarkRect CLarkOb::GetTextRect() const {
  if (!m_bFeedbackScaled || !m_pView) return m_rcFeedback1;
  return m_pView->DeviceToLogical(m_rcFeedback1);
}
