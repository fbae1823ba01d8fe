// The graph's drawing: frame, background, grid and labels of both axes, then the points.
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/charts/larkgraph.h"

#include <algorithm>
#include <cmath>

namespace {

// Also the guard against reversed ranges: a maximum below its minimum gives a negative difference,
// which is less than this too.
constexpr double kLeastRange = 1e-6;
constexpr PVInt32 kUpward = 900;  // the y labels' escapement, in tenths of a degree

enum class Align { Left, Center, Right };

// Where a label of the width starts along its line for the alignment at the position.
PVInt32 labelStart(Align align, PVInt32 at, PVInt32 width, int direction) {
  // Direction is 1 for text running right and -1 for text running up, where pixels decrease along
  // the line. A 20 pixel label right-aligned at 100 starts at 80 going right, but at 120 going up.
  switch (align) {
    case Align::Center: return at - direction * (width / 2);
    case Align::Right: return at - direction * width;
    default: return at;
  }
}

// The number of intervals walked: as stored (1 when below 2 for the step), never more than the plot's pixels.
PVInt32 clampedDivisions(PVInt32 divisions, PVInt32 pixels) { return std::clamp(divisions, 0, std::max(pixels, 1)); }

// Halves go towards the larger pixel, below zero as well: 2.5 gives 3 and -2.5 gives -2.
PVInt32 roundPixel(double value) { return PVInt32(std::floor(value + 0.5)); }

}  // namespace

// Derives pixel = value * scale + offset for both axes. With Clockwise 1, a plot from top 0 to
// bottom 100 and y from -0.5 to 0.5, the y scale is -100 and the offset 50, so 0.5 lands on pixel
// 0 and -0.5 on 100. Otherwise the scale stays positive and the minimum lies at the top.
void CGraphOb::ComputeScale() {
  const double xRange = m_dXMax - m_dXMin;
  const double yRange = m_dYMax - m_dYMin;
  // An empty range takes scale 1 to avoid a division by zero.
  m_dXScale = xRange != 0 ? m_rcPlot.Width() / xRange : 1.0;
  m_dXOffset = m_rcPlot.left - m_dXScale * m_dXMin;
  m_dYScale = yRange != 0 ? m_rcPlot.Height() / yRange : 1.0;
  if (m_bClockwise == 1) m_dYScale = -m_dYScale;
  m_dYOffset = (m_bClockwise == 1 ? m_rcPlot.bottom : m_rcPlot.top) - m_dYScale * m_dYMin;
}

// The pixel is written for outside values too; the axes and DrawNewPoint use it without looking at
// the result.
bool CGraphOb::MapPoint(double x, double y, LarkPoint& out) const {
  out = {roundPixel(x * m_dXScale + m_dXOffset), roundPixel(y * m_dYScale + m_dYOffset)};
  return out.x >= m_rcPlot.left && out.x <= m_rcPlot.right && out.y >= m_rcPlot.top && out.y <= m_rcPlot.bottom;
}

void CGraphOb::DrawObject(ILarkDC& dc) {
  const LarkRect r = GetDrawRect(&dc);
  dc.SetFont(m_font.m_logFont);
  // One text height is kept free at the left for the upright y labels and at the bottom for the x
  // labels.
  const PVInt32 h = dc.GetTextExtent("0").cy;
  LarkRect plot = {r.left + h, r.top, r.right, r.bottom - h};
  const LarkColor form = m_pView && m_pView->GetViewOb() ? LarkColor(m_pView->GetViewOb()->GetBackgroundColor()) : 0xFFFFFF;
  dc.FillRect({r.left, r.top, plot.left - 1, r.bottom}, form);
  dc.FillRect({r.left, plot.bottom + 1, r.right, r.bottom}, form);
  PVInt32 fore = 0, back = 0;
  GetForeColor(fore);
  GetBackColor(back);
  dc.FrameRect(plot, fore);
  plot.Inflate(-1, -1);
  // Kept after the paint: DrawNewPoint maps with this area and scale until the next one.
  m_rcPlot = plot;
  ComputeScale();
  dc.FillRect(plot, back);
  // Leaves the frame and background standing. It comes before the pen is saved, so there is
  // nothing to put back.
  if (m_dXMax - m_dXMin < kLeastRange || m_dYMax - m_dYMin < kLeastRange) return;
  const LarkPen pen = dc.GetPen();
  dc.SetPen({LarkPenStyle::Dot, 1, fore});
  dc.SetTextColor(fore);
  dc.SetBackground(false, back);
  DrawXAxis(dc, r);
  LarkLogFont upward = m_font.m_logFont;
  upward.lfEscapement = kUpward;
  dc.SetFont(upward);
  DrawYAxis(dc, r);
  // The level font returns before the overlay, which would otherwise write upward.
  dc.SetFont(m_font.m_logFont);
  DrawOverlay(dc, r);
  const std::size_t count = m_points.size();
  for (std::size_t i = 0; i < count; ++i)
    DrawPoint(dc, m_points[i], (i == 0 ? kFirstPoint : 0) | (i + 1 == count ? kLastPoint : 0));
  dc.SetPen(pen);
}

void CGraphOb::DrawXAxis(ILarkDC& dc, const LarkRect& r) {
  const PVInt32 divisions = clampedDivisions(m_nXDivisions, m_rcPlot.Width());
  // With 0 divisions the loop runs once, for the minimum's label, and the divisor of 1 keeps the
  // step finite.
  const double step = (m_dXMax - m_dXMin) / std::max(divisions, 1);
  Align align = Align::Left;
  PVInt32 labelEnd = 0;
  double x = m_dXMin;
  for (PVInt32 i = 0; i <= divisions; ++i, x += step) {
    LarkPoint p, q;
    MapPoint(x, m_dYMin, p);
    // Grid lines are for inner divisions; the frame already marks both ends.
    if (i > 0 && i < divisions) {
      MapPoint(x, m_dYMax, q);
      dc.MoveTo(p);
      dc.LineTo(q);
    }
    const std::string label = LarkGraphLabel(x);
    const LarkSize size = dc.GetTextExtent(label);
    const PVInt32 half = size.cx / 2;
    bool draw = true;
    // labelEnd is the first pixel free for the next label, one text height past this one. A first
    // label 20 wide and 10 high at 0 sets it to 30; one of the same size centred on 50 starts at
    // 40, fits, and moves it to 70.
    if (i == 0) {
      if (half < p.x - m_rcPlot.left) {
        align = Align::Center;
        labelEnd = p.x + size.cx / 2 + size.cy;
      } else {
        labelEnd = p.x + size.cx + size.cy;
      }
    } else if (i == divisions) {
      // The maximum's label is drawn even when space is short, pulled left to end at its position.
      if (m_rcPlot.right < p.x + half || labelEnd >= p.x - half) align = Align::Right;
    } else if (labelEnd < p.x - half) {
      align = Align::Center;
      labelEnd = p.x + size.cx / 2 + size.cy;
    } else {
      draw = false;  // it would overlap the label before
    }
    if (draw) dc.TextOut({labelStart(align, p.x, size.cx, 1), r.bottom - size.cy}, 0, nullptr, label);
  }
}

void CGraphOb::DrawYAxis(ILarkDC& dc, const LarkRect& r) {
  // The walk goes from the bottom edge upward in both settings. With -0.5 to 0.5, two divisions
  // and Clockwise 0, it starts at 0.5 and steps by -0.5.
  const double direction = m_bClockwise == 1 ? 1.0 : -1.0;
  const PVInt32 divisions = clampedDivisions(m_nYDivisions, m_rcPlot.Height());
  const double step = (m_dYMax - m_dYMin) * direction / std::max(divisions, 1);
  Align align = Align::Left;
  PVInt32 labelTop = 0;
  double y = AxisStartY();
  for (PVInt32 i = 0; i <= divisions; ++i, y += step) {
    LarkPoint p, q;
    MapPoint(m_dXMin, y, p);
    if (i > 0 && i < divisions) {
      MapPoint(m_dXMax, y, q);
      dc.MoveTo(p);
      dc.LineTo(q);
    }
    const std::string label = LarkGraphLabel(y);
    const LarkSize size = dc.GetTextExtent(label);
    // The text is turned, so its width counts along the y axis and labelTop shrinks as labels
    // climb.
    const PVInt32 half = size.cx / 2;
    bool draw = true;
    if (i == 0) {
      if (half < m_rcPlot.bottom - p.y) {
        align = Align::Center;
        labelTop = p.y - size.cx / 2 - size.cy;
      } else {
        labelTop = p.y - size.cx - size.cy;
      }
    } else if (i == divisions) {
      if (p.y - half < m_rcPlot.top || p.y + half >= labelTop) align = Align::Right;
    } else if (p.y + half < labelTop) {
      align = Align::Center;
      labelTop = p.y - size.cx / 2 - size.cy;
    } else {
      draw = false;
    }
    // The text runs upward: its start lies below the position.
    if (draw) dc.TextOut({r.left, labelStart(align, p.y, size.cx, -1)}, 0, nullptr, label);
  }
}

void CGraphOb::DrawPoint(ILarkDC& dc, const LarkGraphPoint& point, int flags) {
  // Forgets the last point of the previous paint, which would otherwise be joined to this one.
  if (flags & kFirstPoint) m_bHasPrev = false;
  // Later points draw with the pen and brush set here, so a run has to begin with one of these
  // flags.
  if (flags & (kFirstPoint | kSinglePoint)) {
    dc.SetPen({LarkPenStyle::Solid, 1, m_clrPoint});
    if (m_nPointWidth > 2) dc.SetBrush({LarkBrush::Solid, m_clrPoint, 0});
  }
  LarkPoint p;
  const bool inside = MapPoint(point.x, point.y, p);
  if (inside) {
    // A segment is drawn when both its ends are inside; one that crosses the plot's edge is left
    // out, not cut.
    if (m_bHasPrev && m_bPrevInside && m_bConnectPoints) {
      dc.MoveTo(m_prev);
      dc.LineTo(p);
    }
    // A one-pixel point on a connecting line adds nothing (1 - 1 = 0), so the line alone shows it.
    if (m_nPointWidth - m_bConnectPoints > 0) {
      if (m_nPointWidth == 1) {
        dc.FillRect({p.x, p.y, p.x + 1, p.y + 1}, m_clrPoint);
      } else {
        // An odd width splits unevenly: 3 gives 1 and 2, a box of 3 by 3 pixels about the point.
        const PVInt32 a = m_nPointWidth / 2;
        const PVInt32 b = m_nPointWidth - a;
        dc.Ellipse({p.x - a, p.y - b, p.x + b, p.y + a});
      }
    }
  }
  // Stored for outside points too, so that the next one knows not to connect.
  m_prev = p;
  m_bPrevInside = inside;
  m_bHasPrev = true;
}

// Call it after AddPoint: the point before is looked up second from the end. An empty plot area
// means there is no scale to map with yet, so the whole object is asked for.
void CGraphOb::DrawNewPoint(const LarkGraphPoint& point) {
  if (m_pPlaceholder || !m_pView || !m_pView->HasWindow()) return;
  if (m_points.size() == 1 || m_rcPlot.IsEmpty()) {
    Invalidate();
    return;
  }
  // The paint that follows draws the whole series; only the new segment's area is asked for.
  const LarkGraphPoint& before = m_points[m_points.size() - 2];
  LarkPoint from, to;
  MapPoint(before.x, before.y, from);
  MapPoint(point.x, point.y, to);
  LarkRect area = {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1};
  // The margin covers the mark and the pen around the segment. From (10, 20) to (14, 18) at width
  // 1, the area 10, 18, 15, 21 grows to 8, 16, 17, 23.
  area.Inflate(m_nPointWidth + 1, m_nPointWidth + 1);
  m_pView->InvalidateDevice(area, false);
}
