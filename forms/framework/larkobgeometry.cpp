// Where a form object is: its rectangles, rotation and outline, resize
// rules, invalidation and update, and its group.
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"

#include <algorithm>
#include <cmath>

namespace {

// The fractions of a resize rule; rule 3 from the edges' share of the form's side.
LarkResizeRule ruleFractions(PVInt32 rule, PVInt32 nearEdge, PVInt32 farEdge, PVInt32 formSide) {
  // The first fraction belongs to the near edge, the second to the far one. Rule 1 treats both
  // edges alike, rule 2 takes in only the far edge, and an unknown rule gives the same zeros as no
  // rule.
  switch (rule) {
    case 1: return {1, 1};
    case 2: return {0, 1};
    case 3: {
      // There is nothing to divide by on a form side of 0, so rule 3 falls back to the fractions
      // of rule 1.
      if (formSide == 0) return {1, 1};
      // On a side of 400, edges at 100 and 300 give 0.25 and 0.75; an edge at 500, beyond the
      // form, is held at 1.
      const auto share = [formSide](PVInt32 edge) { return std::clamp(float(edge) / float(formSide), 0.0f, 1.0f); };
      return {share(nearEdge), share(farEdge)};
    }
    default: return {0, 0};
  }
}

// Builds the result from rounded halves on both sides of the centre: a width of 100 with a factor
// of 1.5 reaches 75 to each side. A negative factor swaps the sides, which leaves an inverted
// rectangle.
LarkRect scaledAbout(const LarkRect& frame, LarkPoint center, double fx, double fy) {
  const PVInt32 halfW = PVInt32(std::lround(frame.Width() * fx / 2));
  const PVInt32 halfH = PVInt32(std::lround(frame.Height() * fy / 2));
  return {center.x - halfW, center.y - halfH, center.x + halfW, center.y + halfH};
}

}  // namespace

// An angle alone is not enough: the kind must be able to turn and must not be locked. Callers also
// take a true answer as proof that m_pGeometry exists.
bool CLarkOb::IsRotated() const {
  return m_pGeometry && CanRotate() && m_pGeometry->m_dAngle != 0.0 && !IsRotationLocked();
}

// A null dc or a printer means logical units, which is why callers pass nullptr for the unscaled
// rectangle. A true answer also guarantees a view, and GetDrawRect and GetDrawPoint dereference
// m_pView on the strength of it.
bool CLarkOb::DrawsScaled(const ILarkDC* dc) const { return dc && !dc->IsPrinting() && m_pView && m_pView->IsScaled(); }

LarkRect CLarkOb::GetDrawRect(const ILarkDC* dc) const {
  const LarkRect rect = m_pGeometry ? m_pGeometry->m_rect : LarkRect{};
  return DrawsScaled(dc) ? m_pView->LogicalToDevice(rect) : rect;
}

LarkPoint CLarkOb::GetDrawPoint(LarkPoint point, const ILarkDC* dc) const {
  if (!DrawsScaled(dc)) return point;
  // The view's conversion works on rectangles, so the point travels as one without width or
  // height.
  const LarkRect device = m_pView->LogicalToDevice({point.x, point.y, point.x, point.y});
  return {device.left, device.top};
}

LarkRect CLarkOb::GetScreenRect() const {
  // Asks for logical units on purpose; the view converts them just below, and a device rectangle
  // would be scaled twice.
  LarkRect rect = GetDrawRect(nullptr);
  if (!m_pView) return rect;
  rect = m_pView->LogicalToDevice(rect);
  const LarkPoint origin = m_pView->GetScreenOrigin();
  rect.Offset(origin.x, origin.y);
  return rect;
}

// How far anchors may stick out of the object: the largest margin, in either direction, of its own
// anchors and of its group's. Sets without anchors do not count.
PVInt32 CLarkOb::GetAnchorReach() const {
  PVInt32 reach = 0;
  const auto reachOf = [&reach](const CLarkAnchorRef* anchors) {
    if (!anchors || !anchors->GetCount()) return;
    const LarkSize margin = anchors->GetAnchorMargin();
    reach = std::max({reach, margin.cx, margin.cy});
  };
  reachOf(const_cast<CLarkOb*>(this)->GetAnchorSet());
  if (CGroupInfo* group = GetGroupInfo()) reachOf(group->GetAnchorHolder());
  return reach;
}

LarkRect CLarkOb::GetInvalidRect(const ILarkDC* dc) const {
  if (!m_pGeometry) return {};
  LarkRect rect = m_pGeometry->m_rect;
  rect.Normalize();
  if (m_pView && m_pView->IsDesignMode()) {
    rect = m_pGeometry->GetTrueRect();
    // Handles and anchors lie partly outside the object, so the larger of the two margins is
    // added. A handle size of 6 and a reach of 10 give 10 on each side, in logical units, as the
    // scaling comes after.
    const PVInt32 grow = std::max(m_pGeometry->m_nHandleSize, GetAnchorReach());
    rect.Inflate(grow, grow);
  }
  if (DrawsScaled(dc)) rect = m_pView->LogicalToDevice(rect);
  // A horizontal or vertical line has no area. One unit is added so that there is something to
  // clip to or to invalidate.
  if (rect.right == rect.left) ++rect.right;
  if (rect.bottom == rect.top) ++rect.bottom;
  return rect;
}

// With the grid shown the answer is in cells counted from 1, otherwise it is the plain rectangle.
// With cells 10 wide, a left of 20 gives 3 and a right of 59 gives 7. The lower limit of 1 keeps a
// grid size of 0 from being divided by.
LarkRect CLarkOb::GetGridCellRect() const {
  const LarkRect rect = GetDrawRect(nullptr);
  if (!m_pView || !m_pView->GetDesignSettings().showGrid) return rect;
  const LarkDesignSettings& s = m_pView->GetDesignSettings();
  const PVInt32 gw = std::max<PVInt32>(1, s.gridWidth);
  const PVInt32 gh = std::max<PVInt32>(1, s.gridHeight);
  return {rect.left / gw + 1, rect.top / gh + 1, rect.right / gw + 2, rect.bottom / gh + 2};
}

// The group's rectangle is returned as stored; dc matters only for the fallback to the object's
// own.
LarkRect CLarkOb::GetGroupRect(const ILarkDC* dc) const {
  const CGroupInfo* group = GetGroupInfo();
  if (group && !group->m_rect.IsEmpty()) return group->m_rect;
  return GetDrawRect(dc);
}

LarkRect CLarkOb::TrackedRectFor(const LarkRect& tracked) const {
  LarkRect rect = tracked;
  // A rectangle dragged past its opposite edge, say from 50 to 10, is turned round to 10 and 50,
  // except for kinds that give the inversion a meaning.
  if (!TakesInvertedRect()) rect.Normalize();
  return rect;
}

void CLarkOb::SetRect(const LarkRect& rect) {
  EnsureGeometry();
  const LarkRect previous = m_pGeometry->m_rect;
  // The view hears of the change before the rectangle is stored, so the object still has its old
  // place inside these calls. Loading, an object without a name and an equal rectangle are passed
  // over.
  if (m_pView && !m_pView->IsLoading() && !m_strName.empty() && rect != previous) {
    if (rect.left != previous.left || rect.top != previous.top) m_pView->ObjectMoved(*this);
    if (rect.Width() != previous.Width() || rect.Height() != previous.Height()) m_pView->ObjectResized(*this);
  }
  m_pGeometry->m_rect = rect;
  // Only the object that holds the group information shifts the group's rectangle, and by the move
  // of its top left corner alone.
  if (m_pGroupInfo) m_pGroupInfo->m_rect.Offset(rect.left - previous.left, rect.top - previous.top);
  FitToRect(previous);
}

double CLarkOb::GetScaleFactor(const LarkRect& rect) const {
  if (!m_pGeometry || rect.Width() == 0) return 1.0;
  return ScaleFactor(m_pGeometry->m_rect.Width(), rect.Width());
}

// The old side must not be 0; the callers test it. From 100 to -50 the factor is -0.5 for a kind
// that takes inverted rectangles and 0.5 for the others.
double CLarkOb::ScaleFactor(PVInt32 now, PVInt32 before) const {
  const double factor = double(now) / double(before);
  return TakesInvertedRect() ? factor : std::fabs(factor);
}

void CLarkOb::FitToRect(const LarkRect& previous) {
  CLarkObGeometry& g = *m_pGeometry;
  if (!IsRotated()) {
    // The outline of a point-shaped kind stretches with the rectangle.
    if (!m_points.empty() && previous.Width() && previous.Height() && m_lastFrameSize.cx && m_lastFrameSize.cy) {
      const double fx = ScaleFactor(g.m_rect.Width(), previous.Width());
      const double fy = ScaleFactor(g.m_rect.Height(), previous.Height());
      // The points are relative to the object's centre, so scaling them is enough and a pure move
      // leaves them alone.
      for (LarkPoint& point : m_points) point = {PVInt32(std::lround(point.x * fx)), PVInt32(std::lround(point.y * fy))};
      // Has to agree with the frame set below. Otherwise UpdatePoints would see a changed size and
      // replace the outline with a plain rectangle.
      m_lastFrameSize = {g.m_rect.Width(), g.m_rect.Height()};
    }
    g.m_rcFrame = g.m_rect;
    return;
  }
  // Turned: the frame keeps its place relative to the box and scales with it.
  const double fx = previous.Width() ? GetScaleFactor(previous) : 1.0;
  const double fy = previous.Height() ? ScaleFactor(g.m_rect.Height(), previous.Height()) : 1.0;
  const LarkPoint oldCenter = g.m_rcFrame.Center();
  // The frame's centre moves as far as the box's centre did: when the box goes from 0..100 to
  // 20..120, both move by 20.
  const LarkPoint center{oldCenter.x + g.m_rect.Center().x - previous.Center().x,
                         oldCenter.y + g.m_rect.Center().y - previous.Center().y};
  g.m_rcFrame = scaledAbout(g.m_rcFrame, center, fx, fy);
  // This derives m_rect anew from the turned outline, so the rectangle kept can differ from the
  // one given to SetRect.
  RecalcBounds();
}

// Needs existing geometry. At an angle the frame is the basis, because m_rect is then the larger
// box around the turned shape. A size of 100 by 40 gives corners at -50, -20 and so on, with the
// first repeated to close the outline.
void CLarkOb::MakeRectPoints() {
  const LarkRect& basis = m_pGeometry->m_dAngle != 0.0 ? m_pGeometry->m_rcFrame : m_pGeometry->m_rect;
  const PVInt32 w = basis.Width();
  const PVInt32 h = basis.Height();
  m_points = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}, {-w / 2, -h / 2}};
}

void CLarkOb::UpdatePoints() {
  EnsureGeometry();
  const LarkSize frameSize{m_pGeometry->m_rcFrame.Width(), m_pGeometry->m_rcFrame.Height()};
  // With the size unchanged the outline stays, whatever its shape; only a new size or an empty
  // list brings back the rectangle.
  if (!m_points.empty() && frameSize == m_lastFrameSize) return;
  MakeRectPoints();
  m_lastFrameSize = frameSize;
  m_pGeometry->m_rect = m_pGeometry->m_rcFrame;
}

void CLarkOb::UpdateRotatedPoints() {
  UpdatePoints();
  // Cleared before the test, so that an object turned back to 0 keeps no old outline.
  m_rotPoints.clear();
  if (!IsRotated()) return;
  m_rotPoints.resize(m_points.size());
  const LarkPoint center = m_pGeometry->GetRotationCenter();
  LarkRotatePoints(m_points.data(), m_rotPoints.data(), int(m_points.size()), m_pGeometry->m_dAngle, center.x,
                   center.y);
}

// Works from the frame to the outside: first the outline, then the turned points, then the
// enclosing box in m_rect. The hot spots come last, when that box is final.
LarkRect CLarkOb::RecalcBounds() {
  EnsureGeometry();
  UpdateRotatedPoints();
  m_pGeometry->m_rect =
      IsRotated() && m_rotPoints.size() > 1 ? LarkPointsBounds(m_rotPoints) : m_pGeometry->m_rcFrame;
  m_hotSpots.LayoutAll();
  return m_pGeometry->m_rect;
}

void CLarkOb::BuildHotSpots() {
  if (m_hotSpots.GetCount()) m_hotSpots.LayoutAll();
}

PVInt32 CLarkOb::HitTestHotSpots(int x, int y, int message, bool dispatch) {
  return m_hotSpots.HitTestAll(x, y, message, dispatch) ? kLarkHotSpotCursor : 0;
}

std::vector<LarkPoint> CLarkOb::GetPoints(bool callerArray) const {
  // GetGroupPoints asks its members with callerArray set, which keeps this branch from calling it
  // again without end.
  if (!callerArray && m_pView && m_pView->GetDesignSettings().groupEdit) return GetGroupPoints();
  if (!IsRotated()) return m_points;
  std::vector<LarkPoint> points = m_rotPoints;
  const LarkPoint center = m_pGeometry->GetRotationCenter();
  // Turned points are stored at their place on the form. Taking off the centre gives the same
  // relative form that m_points has.
  for (LarkPoint& point : points) point = {point.x - center.x, point.y - center.y};
  return points;
}

std::vector<LarkPoint> CLarkOb::GetGroupPoints() const {
  std::vector<LarkPoint> all;
  if (!m_pView) return all;
  std::vector<CLarkOb*> members;
  m_pView->GetObjectsInGroup(m_pView->GetCurrentGroup(), members);
  LarkRect frame;
  for (const CLarkOb* member : members) frame = frame.Union(member->GetDrawRect(nullptr));
  for (const CLarkOb* member : members) {
    const LarkPoint center = member->GetDrawRect(nullptr).Center();
    for (const LarkPoint& point : member->GetPoints(true))
      all.push_back({point.x + center.x - frame.left, point.y + center.y - frame.top});
    // Closes the member's run of points; whoever reads the list has to take this pair as a
    // separator and not as a position.
    all.push_back({-999, -999});
  }
  return all;
}

// Remembers the present place, so that a later InvalidateSaved can still mark it after the object
// has moved.
void CLarkOb::SaveBounds() {
  m_rcSaved = GetDrawRect(nullptr);
  m_rcSavedOuter = GetInvalidRect(nullptr);
}

// Returns the marked area in device units, or an empty rectangle without a window, so that Update
// can unite several of them.
LarkRect CLarkOb::Invalidate() {
  if (!m_pView || !m_pView->HasWindow()) return {};
  LarkRect rect = GetInvalidRect(nullptr);
  rect.Inflate(3, 3);
  rect = m_pView->LogicalToDevice(rect);
  m_pView->InvalidateDevice(rect, !m_pView->DrawsWithoutErase());
  return rect;
}

LarkRect CLarkOb::InvalidateSaved() {
  if (!m_pView || !m_pView->HasWindow()) return {};
  LarkRect rect = m_rcSavedOuter;
  rect.Inflate(3, 3);
  if (m_pView->IsDesignMode() && m_pGeometry) rect.Inflate(m_pGeometry->m_nHandleSize, m_pGeometry->m_nHandleSize);
  rect = m_pView->LogicalToDevice(rect);
  m_pView->InvalidateDevice(rect, !m_pView->DrawsWithoutErase());
  return rect;
}

void CLarkOb::Update(bool recalc, int hint) {
  // Connectors update each other; an object already updating is left to finish.
  if (!m_pView || !m_pView->HasWindow() || m_bInUpdate) return;
  m_bInUpdate = true;
  ILarkView& view = *m_pView;
  if (hint) view.OnUpdateHint(hint);
  view.SetUpdating(true);
  LarkRect area = Invalidate();
  if (recalc) {
    if (CLarkAnchorRef* anchors = GetAnchorSet()) anchors->UpdateConnectors(nullptr);
    // Has to run before SaveBounds, which overwrites the old outer rectangle. Together with the
    // areas taken before and after the recalculation, it makes the redraw cover both the old place
    // and the new one.
    area = area.Union(InvalidateSaved());
    RecalcBounds();
    SaveBounds();
    if (view.IsDesignMode()) {
      UpdateConnectors();
      view.RecalcFrameLayout();
      view.SendStatusMessage(kLarkMsgShowRect, 1, GetGridCellRect());
    }
  }
  area = area.Union(Invalidate());
  view.RedrawNow(area);
  view.SetUpdating(false);
  m_bInUpdate = false;
  // Reported only after both updating marks are cleared, so the view can start another update of
  // this object from inside the call.
  if (!view.IsLoading()) view.ObjectChanged(*this);
}

void CLarkOb::UpdateConnectors() {
  if (!m_pView || !m_pView->HasWindow() || (ActsAsConnector() && IsGrouped())) return;
  LarkRect area = GetGroupInfo() ? GetGroupRect(nullptr) : GetDrawRect(nullptr);
  area.Inflate(1, 1);
  std::vector<CLarkOb*> near;
  m_pView->GetObjectsInRect(area, near);
  if (m_pView->IsDesignMode()) {
    for (const CLarkOb* other : near) {
      if (other == this || other->m_nLayerID != m_nLayerID) continue;
      // An ungrouped object that is no connector, or a member of another group, on the same layer
      // is enough to hand the work to the view as one message; the direct updates below are then
      // skipped.
      const bool groupedApart = other->IsGrouped() && other->m_nGroupID != m_nGroupID;
      if (groupedApart || (!other->IsGrouped() && !other->ActsAsConnector())) {
        m_pView->PostMessage(kLarkMsgRouteConnectors, this);
        return;
      }
    }
  }
  m_pView->SuspendRouting(true);
  // An Update here can come back into this method for the neighbour. The m_bInUpdate mark ends
  // such a circle at an object that is still updating.
  for (CLarkOb* other : near) {
    CLarkConnection* connection = other->GetConnection();
    if (other != this && connection && connection->HasConnections() && other->m_nLayerID == m_nLayerID &&
        other->IntersectsRect(area))
      other->Update(true, 0);
  }
  m_pView->SuspendRouting(false);
}

void CLarkOb::ApplyAutoResize() {
  if (!m_pView || (m_nHorzResize == 0 && m_nVertResize == 0)) return;
  const LarkSize form = m_pView->GetFormSize();
  const LarkRect rect = GetDrawRect(nullptr);
  m_pView->RegisterResizeRules(*this, ruleFractions(m_nHorzResize, rect.left, rect.right, form.cx),
                               ruleFractions(m_nVertResize, rect.top, rect.bottom, form.cy));
}

int CLarkOb::HitTest(LarkPoint point) {
  if (!m_pGeometry) return kLarkHitNothing;
  int hit = m_pGeometry->HitTest(point, nullptr, m_pView ? m_pView->GetShownHandles(*this, false) : kLarkGeometryHandleRule);
  const bool design = m_pView && m_pView->IsDesignMode();
  if (!design && (!(m_pView && m_pView->CanPickObjects()) || !IsSelectable()))
    hit = hit == kLarkHitMiddle ? hit : kLarkHitNothing;
  if (!design && !IsSelectable() && hit != kLarkHitMiddle) hit = kLarkHitNothing;
  // The box of a turned object is larger than the object, so a point in one of its empty corners
  // must not count as a hit.
  if (hit == kLarkHitMiddle && IsRotated() && !LarkPointInPolygon(m_rotPoints, point)) hit = kLarkHitNothing;
  // Handles matter only in design mode; elsewhere what is left of a hit is simply the object.
  if (!design && hit != kLarkHitNothing) hit = kLarkHitMiddle;
  return hit;
}

bool CLarkOb::IntersectsRect(const LarkRect& rect) const {
  LarkRect own = GetDrawRect(nullptr);
  own.Normalize();
  // One unit more on each side gives a line without width an area that can meet something.
  own.Inflate(1, 1);
  return own.Meets(rect);
}

CGroupInfo* CLarkOb::GetGroupInfo() const {
  if (m_pGroupInfo) return m_pGroupInfo.get();
  if (!m_pView || !m_pView->IsDesignMode() || !IsGrouped() || !(m_pGeometry && m_pGeometry->IsSelected()))
    return nullptr;
  for (std::size_t i = 0; i < m_pView->GetObjectCount(); ++i) {
    const CLarkOb* other = m_pView->GetObjectAt(i);
    // The search ends at the first object with this group id, whether or not it holds the
    // information, so the answer can be null. The pointer is borrowed from the object that owns
    // it.
    if (other->m_nGroupID == m_nGroupID) return other->m_pGroupInfo.get();
  }
  return nullptr;
}

bool CLarkOb::IsTopLevel() const {
  if (!m_pView) return true;
  const LarkDesignSettings& s = m_pView->GetDesignSettings();
  return s.groupEdit && !IsGrouped() && !s.nestedGroup;
}

void CLarkOb::ClearAnchorUse() {
  if (CLarkConnection* connection = GetConnection()) connection->DetachObject(nullptr);
  if (CLarkAnchorRef* anchors = GetAnchorSet())
    for (CLarkAnchor& anchor : anchors->m_anchors.m_entries) anchor.starts = anchor.ends = 0;
}

bool CLarkOb::DetachAnchors() {
  if (CLarkConnection* connection = GetConnection()) {
    // The end, 0 or 1, and the notify flag travel in one argument.
    connection->DetachEnd(0 | CLarkConnection::kNotify);
    connection->DetachEnd(1 | CLarkConnection::kNotify);
  }
  if (CLarkAnchorRef* anchors = GetAnchorSet(); anchors && anchors->HasConnections()) anchors->DetachConnectors();
  return true;
}
