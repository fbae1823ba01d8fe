/*
 * Carries a rectangle through a mouse drag, either an object's or a free selection band. A hit
 * test picks a handle, StartHandle turns it into the one or two edges that follow the mouse, and
 * each mouse event or scroll tick moves the rectangle through AdjustRect, which applies limits,
 * snapping and proportions and shows the result. With an object, m_rect is logical while idle and
 * in device units while tracking, so code that reads it has to know the state. Release, cancel and
 * capture loss only set the state; End must follow to settle the rectangle and convert it back.
 */
#include "forms/designer/tracker/larktracker.h"

#include "forms/designer/tracker/larktrackerhost.h"
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/kinds/shapes/larkbasepoly.h"
#include "forms/kinds/shapes/larkonedimob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr PVUInt32 kTrackerVkShift = 0x10;
constexpr PVUInt32 kTrackerVkAlt = 0x12;

// Where a side handle sits along its side: centred, rounded to the nearest pixel.
PVInt32 handleOffsetAlong(PVInt32 sideLength, PVInt32 handleLength) {
  // Side 100 with handle 7 gives 46, and side 101 gives 46.5, rounded up to 47. Using floor keeps
  // the rounding even for negative results: a side of 0 gives -4, which centres the handle on a
  // flat line.
  return PVInt32(std::floor((sideLength - 1 - handleLength) / 2.0 + 0.5));
}

LarkRect normalizedRect(LarkRect rect) {
  rect.Normalize();
  return rect;
}

}  // namespace

// The geometry is copied, so the drag works on the tracker's own rectangle and changes made to the
// object's geometry later do not reach it.
CLarkTracker::CLarkTracker(ILarkTrackerHost& host, CLarkOb* object) : m_host(host), m_pObject(object) {
  if (!object) return;
  const CLarkObGeometry& geometry = object->EnsureGeometry();
  m_rect = geometry.m_rect;
  m_nStyle = geometry.m_nStyle;
  m_nHandleSize = geometry.m_nHandleSize;
  m_sizeMin = {geometry.m_nMinWidth, geometry.m_nMinHeight};
}

namespace {

// A line-like object: its rectangle runs between the ends of a connection.
C1DOb* lineLike(CLarkOb* object) {
  // The cast gives null for a null object, so a tracker without an object can ask this too.
  auto* line = dynamic_cast<C1DOb*>(object);
  return line && line->IsLineLike() ? line : nullptr;
}

}  // namespace

int LarkTrackedLineDirection(const CLarkOb& object) {
  // The kinds answer their connection through non-const queries that change nothing.
  C1DOb* line = lineLike(const_cast<CLarkOb*>(&object));
  return line && line->GetConnection() ? line->GetConnection()->m_nOrientation : kLarkNoLine;
}

C1DOb* CLarkTracker::LinkingLine() const { return lineLike(m_pObject); }

// Sent through the host's rectangle conversion as an empty rectangle, so points and rectangles
// share one mapping.
LarkPoint CLarkTracker::ToDevicePoint(LarkPoint logical) const {
  const LarkRect device = m_host.TrackToDevice({logical.x, logical.y, logical.x, logical.y});
  return {device.left, device.top};
}

LarkPoint CLarkTracker::ToLogicalPoint(LarkPoint device) const {
  const LarkRect logical = m_host.TrackToLogical({device.x, device.y, device.x, device.y});
  return {logical.left, logical.top};
}

// Hit testing uses this mask, which does not depend on the zoom; the visible mask below does.
PVUInt32 CLarkTracker::GetHandleMask() const {
  return LarkHandleMask(m_rect, m_nHandleSize, LineDirection(), m_pObject && m_pObject->IsGrouped());
}

PVUInt32 CLarkTracker::GetVisibleHandleMask() const {
  const bool grouped = m_pObject && m_pObject->IsGrouped();
  const bool leader = m_pObject && m_pObject->m_pGroupInfo != nullptr;
  return LarkVisibleHandleMask(m_rect, m_nHandleSize, LineDirection(), grouped, leader, m_host.GetTrackZoom());
}

LarkRect CLarkTracker::GetHandleRectZoomed(int handle) const {
  // Only an idle tracker with an object holds logical units. During a drag m_rect is already in
  // device units, and converting it again would apply zoom and scroll twice.
  const LarkRect rect = normalizedRect(m_pObject && !IsTracking() ? m_host.TrackToDevice(m_rect) : m_rect);
  const PVInt32 size = m_nHandleSize;
  const PVInt32 across = handleOffsetAlong(rect.Width(), size);
  const PVInt32 down = handleOffsetAlong(rect.Height(), size);
  switch (handle) {
    case kLarkHitTopLeft: return {rect.left - size, rect.top - size, rect.left, rect.top};
    case kLarkHitTopRight: return {rect.right, rect.top - size, rect.right + size, rect.top};
    case kLarkHitBottomRight: return {rect.right, rect.bottom, rect.right + size, rect.bottom + size};
    case kLarkHitBottomLeft: return {rect.left - size, rect.bottom, rect.left, rect.bottom + size};
    case kLarkHitTop: return {rect.left + across, rect.top - size, rect.left + across + size, rect.top};
    // Measured from the far edge, so it can lie one pixel off the top handle: with width 100 and
    // size 7 the top handle spans 46 to 53 and this one 47 to 54. The right handle relates to the
    // left one in the same way.
    case kLarkHitBottom: return {rect.right - across - size, rect.bottom, rect.right - across, rect.bottom + size};
    case kLarkHitLeft: return {rect.left - size, rect.top + down, rect.left, rect.top + down + size};
    case kLarkHitRight: return {rect.right, rect.bottom - down - size, rect.right + size, rect.bottom - down};
    default: return {};
  }
}

int CLarkTracker::HitTest(LarkPoint point) const {
  LarkRect outer = normalizedRect(m_rect);
  if (m_nStyle != 0) {
    // Handles have a fixed pixel size, so their margin in logical units grows as the zoom shrinks:
    // size 7 at 50 % gives 8 * 100 / 50 = 16. With style 0 there is no margin at all.
    const PVInt32 grow = LarkMulDiv(m_nHandleSize + 1, 100, m_host.GetTrackZoom());
    outer.Inflate(grow, grow);
  }
  if (!outer.Contains(point)) return kLarkHitNothing;
  if (m_nStyle & (CLarkObGeometry::kResizeInside | CLarkObGeometry::kResizeOutside)) return HitTestHandles(point);
  return kLarkHitMiddle;
}

int CLarkTracker::HitTestHandles(LarkPoint point) const {
  // Handles are compared in device units and the interior in logical ones, hence both forms of the
  // point. The loop runs from corners to sides, so a corner wins where two handles overlap.
  const LarkPoint device = m_pObject ? ToDevicePoint(point) : point;
  const PVUInt32 mask = GetHandleMask();
  for (int handle = kLarkHitTopLeft; handle <= kLarkHitLeft; ++handle)
    if ((mask & (1u << handle)) && GetHandleRectZoomed(handle).Contains(device)) return handle;
  // Inside the rectangle the press moves the object, the hatched border around it included.
  LarkRect inside = normalizedRect(m_rect);
  inside.Inflate(1, 1);
  return inside.Contains(point) ? kLarkHitMiddle : kLarkHitNothing;
}

// Takes the press in device units and returns false, leaving the tracker as it was, when a drag is
// already running or the point hits nothing.
bool CLarkTracker::BeginTrack(LarkPoint device) {
  if (IsTracking()) return false;
  const LarkPoint point = m_pObject ? ToLogicalPoint(device) : device;
  int hit = HitTest(point);
  if (hit == kLarkHitNothing) return false;
  // Saved before the switch to device units. End puts this exact rectangle back after a drag that
  // changed nothing, so a mere click brings in no rounding from converting there and back.
  m_rcSaved = m_rect;
  m_bRubberBand = false;
  if (m_pObject) {
    const auto* shaped = dynamic_cast<const CBasePolyOb*>(m_pObject);
    // Objects that are not a CBasePolyOb count as resizable. One that cannot be resized gets the
    // middle hit, so a press on its handle moves it.
    hit = LarkTrackedHandle(hit, !shaped || shaped->CanResize(), IsLineShaped());
    m_rect = m_host.TrackToDevice(m_rect);
    m_rcLast = m_rect;
  }
  StartHandle(hit, device);
  return true;
}

void CLarkTracker::BeginRubberBand(LarkPoint device) {
  if (IsTracking()) return;
  m_rcSaved = m_rect;
  m_rcLast = m_pObject && !IsLineShaped() ? m_host.TrackToDevice(m_rect) : LarkRect{};
  // The band starts with no size at the press, and its bottom-right corner follows the mouse from
  // there.
  m_rect = {device.x, device.y, device.x, device.y};
  m_bRubberBand = true;
  StartHandle(kLarkHitBottomRight, device);
}

void CLarkTracker::StartHandle(int hit, LarkPoint device) {
  // Indexed by the hit, so the order has to match the handle numbers. A null member means that
  // axis does not follow the mouse. The last entry, the middle, drags left and top, and OnMouse
  // rebuilds the far edges from the size.
  static constexpr MovedEdges kEdges[9] = {
      {&LarkRect::left, &LarkRect::top},     {&LarkRect::right, &LarkRect::top},
      {&LarkRect::right, &LarkRect::bottom}, {&LarkRect::left, &LarkRect::bottom},
      {nullptr, &LarkRect::top},             {&LarkRect::right, nullptr},
      {nullptr, &LarkRect::bottom},          {&LarkRect::left, nullptr},
      {&LarkRect::left, &LarkRect::top},
  };
  m_nHit = hit;
  m_edges = kEdges[hit];
  m_state = State::Tracking;
  m_bMoved = m_bDragging = m_bFinalErase = false;
  m_rcStart = m_rect;
  m_rcStartLogical = m_pObject ? m_host.TrackToLogical(m_rect) : m_rect;
  m_sizeMoved = {m_rect.Width(), m_rect.Height()};
  // The distance from the press to the edge is kept for the whole drag, so the edge does not jump
  // to the mouse: a press at 103 on an edge at 100 gives 3, and a mouse still at 103 leaves the
  // edge at 100.
  m_ptOffset = {m_edges.x ? device.x - m_rect.*m_edges.x : 0, m_edges.y ? device.y - m_rect.*m_edges.y : 0};
  m_ptPress = device;
  m_nTicks = 0;
  if (C1DOb* line = LinkingLine()) line->BeginLinkTracking();
}

void CLarkTracker::OnMouse(LarkPoint device, bool release) {
  if (!IsTracking()) return;
  LarkRect rect = m_rect;
  if (m_edges.x) rect.*m_edges.x = device.x - m_ptOffset.x;
  if (m_edges.y) rect.*m_edges.y = device.y - m_ptOffset.y;
  if (m_nHit == kLarkHitMiddle) {
    rect.right = rect.left + m_sizeMoved.cx;
    rect.bottom = rect.top + m_sizeMoved.cy;
  }
  AdjustRect(m_nHit, rect);
  // Has to precede Changed, which derives m_bDragging from it.
  if (release) m_bFinalErase = true;
  if (rect != m_rect || release) {
    m_rect = rect;
    Changed(release);
  }
  if (release) m_state = State::Finished;
  m_host.OnTrackerChanged();
}

// A release alone does not count as a move. End relies on this to put the start rectangle back
// when no move or scroll came before the release.
void CLarkTracker::Changed(bool release) {
  m_bDragging = !m_bFinalErase;
  if (!release) m_bMoved = true;
}

void CLarkTracker::KeepMinimumSize(int hit, LarkRect& rect) const {
  if (hit == kLarkHitMiddle) return;
  const bool mayInvert = m_pObject && m_pObject->TakesInvertedRect();
  // Pushes the dragged edge away from the fixed one: with right at 50, left dragged to 45 and a
  // minimum of 10, left becomes 40. Where the object takes an inverted rectangle, the sign of the
  // length survives, so a width of -5 becomes -10 and the drag may cross over.
  auto keep = [mayInvert](PVInt32& moved, PVInt32 fixed, PVInt32 length, PVInt32 minimum, bool movedIsFar) {
    if ((mayInvert ? std::abs(length) : length) >= minimum) return;
    const PVInt32 wanted = length < 0 && mayInvert ? -minimum : minimum;
    moved = movedIsFar ? fixed + wanted : fixed - wanted;
  };
  if (m_edges.x == &LarkRect::right) keep(rect.right, rect.left, rect.Width(), m_sizeMin.cx, true);
  else if (m_edges.x == &LarkRect::left) keep(rect.left, rect.right, rect.Width(), m_sizeMin.cx, false);
  if (m_edges.y == &LarkRect::bottom) keep(rect.bottom, rect.top, rect.Height(), m_sizeMin.cy, true);
  else if (m_edges.y == &LarkRect::top) keep(rect.top, rect.bottom, rect.Height(), m_sizeMin.cy, false);
}

void CLarkTracker::AdjustRect(int hit, LarkRect& rect) {
  // A rubber band starts at zero size, and the minimum would blow it up at the first move.
  if (!m_bRubberBand) KeepMinimumSize(hit, rect);
  if (!m_pObject) return;
  m_nTrackedHit = hit;
  const LarkRect current = m_pObject->GetDrawRect(nullptr);
  // A rectangle that matches the object's present one is left unsnapped, so pressing on an object
  // that lies off the grid does not shift it.
  if (rect == m_host.TrackToDevice(current)) return;
  LarkRect logical = m_host.TrackToLogical(rect);
  const bool multi = m_host.HasMultiSelection();
  m_host.ConstrainTrackedRect(logical, m_pObject->TakesInvertedRect(), hit != kLarkHitMiddle, false);
  const PVInt32 gx = m_host.GetSnapStepX(), gy = m_host.GetSnapStepY();
  // With the grid locked, a move snaps even while Alt is held. In the other cases Alt turns
  // snapping off.
  if (hit == kLarkHitMiddle && m_host.IsGridLocked()) {
    LarkSnapMove(logical, gx, gy);
  } else if (!m_host.IsTrackKeyHeld(kTrackerVkAlt)) {
    // An unnamed object dragged by its bottom-right corner counts as new, which lets its start
    // corner snap as well.
    const LarkSnapTarget target{{current.Width(), current.Height()}, m_sizeMin,
                                hit == kLarkHitBottomRight && m_pObject->m_strName.empty()};
    LarkSnapRect(hit, logical, target, gx, gy);
  }
  // Runs after the snap, so the ratio wins over the grid where both apply.
  KeepProportions(hit, logical);
  if (!multi)
    if (C1DOb* line = LinkingLine()) line->AdjustSizingRect(hit, logical);
  m_host.ShowTrackedRect(logical);
  rect = m_host.TrackToDevice(logical);
}

void CLarkTracker::KeepProportions(int hit, LarkRect& rect) const {
  if (hit < kLarkHitTopLeft || hit > kLarkHitLeft) return;
  const bool line = IsLineShaped();
  const CLarkObGeometry* geometry = m_pObject->GetGeometry();
  const bool rotated = geometry && geometry->m_dAngle != 0.0;
  // A rotated object that is not a line keeps its proportions even without Shift; a line reacts to
  // Shift alone.
  if (!m_host.IsTrackKeyHeld(kTrackerVkShift) && !(rotated && !line)) return;
  if (!line) {
    // Uses the size at the start of the drag, not the last one, so rounding does not make the
    // ratio drift.
    LarkKeepAspect(hit, rect, {m_rcStartLogical.Width(), m_rcStartLogical.Height()});
    return;
  }
  // The corner that moves turns about the fixed one.
  struct Corners {
    PVInt32 LarkRect::*fixedX, LarkRect::*fixedY, LarkRect::*movingX, LarkRect::*movingY;
  };
  static constexpr Corners kCorners[4] = {
      {&LarkRect::right, &LarkRect::bottom, &LarkRect::left, &LarkRect::top},
      {&LarkRect::left, &LarkRect::bottom, &LarkRect::right, &LarkRect::top},
      {&LarkRect::left, &LarkRect::top, &LarkRect::right, &LarkRect::bottom},
      {&LarkRect::right, &LarkRect::top, &LarkRect::left, &LarkRect::bottom},
  };
  // kCorners has entries for the four corners only, so side hits have to leave before the lookup.
  if (hit > kLarkHitBottomLeft) return;
  const Corners& c = kCorners[hit];
  const LarkPoint moved = LarkSnapLineEnd({rect.*c.fixedX, rect.*c.fixedY}, {rect.*c.movingX, rect.*c.movingY});
  rect.*c.movingX = moved.x;
  rect.*c.movingY = moved.y;
}

void CLarkTracker::OnTimer(LarkPoint cursor) {
  if (!IsTracking()) return;
  const LarkScrollStep step = LarkAutoScrollDirection(cursor, m_host.GetTrackClientSize(),
                                                      m_host.GetTrackScrollRange(false),
                                                      m_host.GetTrackScrollRange(true), ++m_nTicks);
  if (!step.Any()) return;
  // While the view scrolls, a paint shows the object where it started.
  const LarkRect tracked = m_rect;
  m_rect = m_rcStart;
  const LarkPoint shift = m_host.ScrollTrackLine(step.dx, step.dy);
  m_rect = tracked;
  // The edges that do not follow the mouse belong to the scrolled content and shift with it; the
  // dragged ones stay at the cursor. Scrolling thus resizes the object even while the mouse rests.
  LarkShiftFixedEdges(m_rect, m_nHit, shift.x, shift.y);
  // The start rectangle scrolls along as well, because End compares it with m_rect and OnCancel
  // returns to it.
  m_rcStart.Offset(shift.x, shift.y);
  m_rcLast.Offset(shift.x, shift.y);
  LarkRect rect = m_rect;
  AdjustRect(m_nHit, rect);
  m_rect = rect;
  // A scroll step counts as a move, so End keeps its result even if the mouse itself never moved.
  Changed(false);
  m_host.OnTrackerChanged();
}

void CLarkTracker::OnCancel() {
  if (!IsTracking()) return;
  m_rect = m_rcStart;
  m_state = State::Cancelled;
  m_host.OnTrackerChanged();
}

void CLarkTracker::OnCaptureLost() {
  // Unlike OnCancel this keeps m_rect, so End accepts the rectangle reached so far.
  if (!IsTracking()) return;
  m_state = State::Finished;
  m_host.OnTrackerChanged();
}

bool CLarkTracker::End() {
  if (m_state == State::Idle) return false;
  if (m_state == State::Tracking) m_state = State::Finished;
  // Drops any change that came with the release alone. It has to come before the comparison below.
  if (!m_bMoved) m_rect = m_rcStart;
  m_bFinalErase = false;
  if (C1DOb* line = LinkingLine()) line->EndLinkTracking(nullptr);
  const bool changed = m_rect != m_rcStart;
  if (m_bRubberBand && !changed) {
    // A default-size rectangle at the origin ends up centred on the click.
    m_rect = m_pObject ? m_host.TrackToDevice(m_rcSaved) : m_rcSaved;
    // For a saved rectangle of 80 by 40 at the origin and a click at (200, 100) the result is
    // {160, 80, 240, 120}. End still returns false in this case, although m_rect holds the newly
    // placed rectangle.
    m_rect.Offset(m_ptPress.x - m_rect.Width() / 2, m_ptPress.y - m_rect.Height() / 2);
  } else if (!changed) {
    m_rect = m_rcSaved;
    return false;
  }
  if (m_pObject) m_rect = m_host.TrackToLogical(m_rect);
  return changed;
}

PVInt32 CLarkTracker::GetTimerPeriod() const {
  return LarkAutoScrollPeriod(LarkGetSettings()->m_nInterval40, m_host.GetGridStepXForTimer(), m_host.GetTrackZoom());
}

std::vector<LarkPoint> CLarkTracker::OutlinePoints() const {
  const LarkRect start = m_host.TrackToLogical(m_rcLast == LarkRect{} ? m_rcStart : m_rcLast);
  const LarkRect now = m_host.TrackToLogical(m_rect);
  std::vector<LarkPoint> points = m_pObject->GetPoints(true);
  LarkPoint centre = normalizedRect(start).Center();
  // The points are relative to a centre, which for a rotated object is its rotation centre and
  // otherwise the middle of the start rectangle.
  if (const CLarkObGeometry* geometry = m_pObject->GetGeometry(); geometry && geometry->m_dAngle != 0.0)
    centre = geometry->GetRotationCenter();
  if (points.empty()) {
    const LarkRect box = normalizedRect(start);
    const PVInt32 w = box.Width() / 2, h = box.Height() / 2;
    // An object without points gets a box around its centre; the first corner is repeated so that
    // the polyline closes.
    points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
  }
  std::vector<LarkPoint> outline =
      LarkScaleOutline(points, start, now, centre, m_pObject->TakesInvertedRect());
  // Break markers are left unconverted, because DrawFeedback compares against their exact value to
  // split the runs.
  for (LarkPoint& point : outline)
    if (point != kLarkOutlineBreak) point = ToDevicePoint(point);
  return outline;
}

void CLarkTracker::DrawFeedback(ILarkDC& dc) const {
  if (!HasFeedback()) return;
  if (C1DOb* line = LinkingLine()) {
    // The line gets logical units, so this comes before the switch to device units. If it returns
    // false, the plain outline is drawn instead.
    if (line->DrawTrackFeedback(m_host.TrackToLogical(m_rect), dc, false)) return;
  }
  LarkDeviceUnits deviceUnits(dc);
  if (!m_pObject) {
    LarkRect band = normalizedRect(m_rect);
    PVInt32 border = 1;
    if (m_nStyle & CLarkObGeometry::kHatchedBorder) {
      border = std::max<PVInt32>(1, m_nHandleSize - 1);
      band.Inflate(border, border);
    }
    // Top and bottom take the full width, left and right only the part between them. Inverting a
    // pixel twice restores it, so overlapping corners would vanish.
    const LarkRect sides[] = {{band.left, band.top, band.right, band.top + border},
                              {band.left, band.bottom - border, band.right, band.bottom},
                              {band.left, band.top + border, band.left + border, band.bottom - border},
                              {band.right - border, band.top + border, band.right, band.bottom - border}};
    for (const LarkRect& side : sides) dc.InvertRect(side);
    return;
  }
  dc.SetPen({LarkPenStyle::Solid, 2, dc.GetSysColor(LarkSysColor::ButtonText)});
  dc.SetBrush({LarkBrush::Null});
  const std::vector<LarkPoint> outline = OutlinePoints();
  std::size_t run = 0;
  // Runs one past the end so that the last run is drawn too. With five points, a break and three
  // points, i = 5 draws from 0 with length 5 and i = 9 draws from 6 with length 3. Runs of a
  // single point are skipped.
  for (std::size_t i = 0; i <= outline.size(); ++i) {
    if (i < outline.size() && outline[i] != kLarkOutlineBreak) continue;
    if (i - run > 1) dc.Polyline(std::span(outline).subspan(run, i - run));
    run = i + 1;
  }
}
