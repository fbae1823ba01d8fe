/*
 * Carries one vertex of a polyline through a drag: each event constrains the mouse position, takes
 * the old band away, moves the point and draws the band anew. m_band keeps the points last
 * inverted, because only the same points undo an inversion. m_pView is set from Begin to End, and
 * the event handlers do nothing without it.
 */
#include "forms/framework/tracking/larkvertextracker.h"

#include "forms/framework/util/larkgeomath.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr PVInt32 kNeighbourCatch = 5;

// The limit is exclusive: 4 units away is caught, 5 is not. The previous neighbour wins when both
// are near, so 100 between 104 and 99 becomes 104.
PVInt32 catchNeighbour(PVInt32 value, PVInt32 previous, PVInt32 next) {
  if (std::abs(value - previous) < kNeighbourCatch) return previous;
  if (std::abs(value - next) < kNeighbourCatch) return next;
  return value;
}

}  // namespace

CLarkVertexTracker::CLarkVertexTracker(PVInt32 x, PVInt32 y, PVInt32 previousX, PVInt32 previousY, PVInt32 nextX,
                                       PVInt32 nextY, PVInt32 gridX, PVInt32 gridY, PVInt32 clipLeft,
                                       PVInt32 clipTop, PVInt32 clipRight, PVInt32 clipBottom)
    : m_ptCurrent{x, y},
      m_ptPrevious{previousX, previousY},
      m_ptNext{nextX, nextY},
      m_nGridX(gridX),
      m_nGridY(gridY),
      m_rcClip{clipLeft, clipTop, clipRight, clipBottom},
      m_ptStart{x, y} {}

CLarkVertexTracker::CLarkVertexTracker(const LarkVertexDrag& drag, const LarkRect& clip)
    : CLarkVertexTracker(drag.point.x, drag.point.y, drag.previous.x, drag.previous.y, drag.next.x, drag.next.y,
                         drag.grid.cx, drag.grid.cy, clip.left, clip.top, clip.right, clip.bottom) {
  m_bNoPrevious = !drag.hasPrevious;
  m_bNoNext = !drag.hasNext;
}

LarkPoint CLarkVertexTracker::ConstrainPoint(const ILarkVertexTrackerView& view, PVInt32 x, PVInt32 y) const {
  const auto clip = [&](LarkPoint p) {
    // An empty rectangle means no limit. Otherwise right and bottom are exclusive, so a right edge
    // of 200 allows x up to 199.
    if (m_rcClip.IsEmpty()) return p;
    return LarkPoint{std::clamp(p.x, m_rcClip.left, m_rcClip.right - 1),
                     std::clamp(p.y, m_rcClip.top, m_rcClip.bottom - 1)};
  };
  LarkPoint point = clip({x, y});
  if (m_nGridX < 2 || m_nGridY < 2) {
    // The previous and next points count whether or not they are drawn.
    point.x = catchNeighbour(point.x, m_ptPrevious.x, m_ptNext.x);
    point.y = catchNeighbour(point.y, m_ptPrevious.y, m_ptNext.y);
    return point;
  }
  if (view.IsAltDown()) return point;
  // The grid is in logical units, so the point is converted for snapping and back again.
  LarkPoint logical = view.DeviceToLogical(point);
  logical = {LarkSnapToGrid(logical.x, m_nGridX), LarkSnapToGrid(logical.y, m_nGridY)};
  // The grid line nearest an edge may lie just outside the window.
  return clip(view.LogicalToDevice(logical));
}

void CLarkVertexTracker::DrawBand(ILarkVertexTrackerView& view) {
  if (m_bErase || m_bReleased) {
    if (!m_band.empty()) view.InvertBand(m_band);
    m_band.clear();
    return;
  }
  std::vector<LarkPoint> band;
  if (!m_bNoPrevious) band.push_back(m_ptPrevious);
  band.push_back(m_ptCurrent);
  if (!m_bNoNext) band.push_back(m_ptNext);
  if (!m_band.empty()) view.InvertBand(m_band);
  view.InvertBand(band);
  m_band = std::move(band);
}

void CLarkVertexTracker::Begin(ILarkVertexTrackerView& view, LarkPoint mouse) {
  m_pView = &view;
  m_ptStart = m_ptCurrent;
  m_ptMouse = mouse;
  m_bEverDrawn = false;
  m_bReleased = m_bErase = false;
}

// Borrows m_bErase to make DrawBand remove the band, then restores it so the next DrawBand draws.
void CLarkVertexTracker::EraseBand() {
  const bool erase = m_bErase;
  m_bErase = true;
  DrawBand(*m_pView);
  m_bErase = erase;
}

void CLarkVertexTracker::MoveTo(LarkPoint point) {
  const LarkPoint old = m_ptCurrent;
  m_ptCurrent = point;
  OnPointMoved(old);
}

void CLarkVertexTracker::OnMouse(LarkPoint mouse, bool release) {
  if (!m_pView) return;
  m_ptMouse = mouse;
  const LarkPoint point = ConstrainPoint(*m_pView, mouse.x, mouse.y);
  const bool changed = point != m_ptCurrent;
  if (release) m_bReleased = true;
  // A release goes on even when the point is unchanged, since the drag still has to end.
  if (!changed && !release) return;
  EraseBand();
  MoveTo(point);
  if (release) {
    End();
    return;
  }
  m_bEverDrawn = true;
  DrawBand(*m_pView);
}

void CLarkVertexTracker::OnTimer() {
  if (!m_pView) return;
  const LarkPoint shift = m_pView->AutoScroll(m_ptMouse);
  if (shift == LarkPoint{}) return;
  EraseBand();
  if (!m_bNoPrevious) m_ptPrevious.x += shift.x, m_ptPrevious.y += shift.y;
  if (!m_bNoNext) m_ptNext.x += shift.x, m_ptNext.y += shift.y;
  const LarkPoint point = ConstrainPoint(*m_pView, m_ptMouse.x, m_ptMouse.y);
  if (point != m_ptCurrent) MoveTo(point);
  // Drawn even if the point stayed, as its neighbours moved with the content.
  DrawBand(*m_pView);
  m_bEverDrawn = true;
}

void CLarkVertexTracker::OnCancel() {
  if (!m_pView) return;
  m_bReleased = true;
  EraseBand();
  // Set before End, which keeps the current point once a band was drawn.
  m_ptCurrent = m_ptStart;
  End();
}

void CLarkVertexTracker::OnCaptureLost() {
  if (!m_pView) return;
  EraseBand();
  End();
}

LarkPoint CLarkVertexTracker::End() {
  if (m_pView && !m_band.empty()) EraseBand();
  // A button released before any band was drawn counts as a click: the point returns to its start
  // even if the release came elsewhere.
  if (!m_bEverDrawn) m_ptCurrent = m_ptStart;
  m_bReleased = m_bErase = false;
  m_pView = nullptr;
  return m_ptCurrent;
}

PVInt32 LarkVertexTrackerTimerPeriod(PVInt32 period, PVInt32 gridStepX, PVInt32 zoomPercent) {
  // Integer division keeps small steps at factor 1: 10 at 100% gives 10 / 20 = 0, raised to 1,
  // while 10 at 400% gives 40 / 20 = 2 and doubles the period.
  return period * std::max(1, (gridStepX * zoomPercent / 100) / 20);
}
