/*
 * Keeps a connector's points, links and link colour in step. Update fits the points to the
 * rectangle, lets the base class update, then takes a colour from a linked anchor and routes a new
 * path. RecalcBounds renews the links and asks for deletion when too many ends are loose.
 * LinksHeld is the common gate that keeps both from moving points or links, and m_bEndDrag
 * suppresses drawing.
 */
#include "forms/kinds/connectors/larkconnector.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/kinds/connectors/larkconnectorpath.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

const LarkFormClass CConnectL0::kClass = {"CConnectL0", 0, &CBasePolyOb::kClass, &CConnectL0::CreateObject};

CLarkVBPSOb* CConnectL0::CreateObject() { return new CConnectL0; }

void CConnectL0::Serialize(CSLArchiveWriter& archive) {
  // The base part comes first, then the tagged section; the reader below must keep the same order.
  CBasePolyOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_clrLink));
}

void CConnectL0::Serialize(CSLArchiveReader& archive) {
  CBasePolyOb::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  if (!tag.ReadTag()) return;  // written before connectors had a section
  // A newer section may hold fields this reader doesn't know, so it is refused before any of them
  // is read. The failure is thrown as a pointer, and a handler has to catch it as one.
  if (tag.GetVersion() > kVersion) throw new LarkKindRecordFailure(kClass.name, tag.GetVersion(), kVersion);
  m_clrLink = PVInt32(archive.ReadUInt32());
}

void CConnectL0::CopyFrom(const CLarkBaseOb& base) {
  CBasePolyOb::CopyFrom(base);
  // The cast gives null for another class, in which case only the base part is copied.
  if (const auto* other = dynamic_cast<const CConnectL0*>(&base); other && other != this) {
    m_connection.Copy(other->m_connection);
    m_nLooseEndsAllowed = other->m_nLooseEndsAllowed;
  }
}

// No view counts as held here, while CanLinkEnds answers true without one.
bool CConnectL0::LinksHeld() const {
  return m_bBeingTaken || !m_pView || m_pView->IsLoading() || m_pView->GetDesignSettings().relinkFrozen;
}

bool CConnectL0::CanLinkEnds() const {
  if (!m_pView) return true;
  return m_pView->GetDesignSettings().connectorMode && !IsGrouped() &&
         m_pView->GetSelection().size() <= 1;
}

// End 1 is asked first. A free end, an object that isn't found, one without anchors or an anchor
// without colour each pass the search on to the next end.
const CLarkAnchor* CConnectL0::FindColourAnchor() const {
  if (!m_pView) return nullptr;
  for (int end : {1, 0}) {
    const CLarkConnectionEnd& link = m_connection.m_ends[end];
    if (link.IsFree()) continue;
    CLarkOb* object = m_pView->FindObject(link.objectName);
    CLarkAnchorRef* anchors = object ? object->GetAnchorSet() : nullptr;
    const CLarkAnchor* anchor = anchors ? anchors->FindAnchor(link.anchorID) : nullptr;
    if (anchor && anchor->hasColour) return anchor;
  }
  return nullptr;
}

void CConnectL0::Update(bool recalc, int hint) {
  if (m_bInUpdate) return;  // an update of its own is running: it routes at its end
  // The points follow a rectangle set from outside, also on a view without a window.
  if (!LinksHeld()) ScalePointsToRect();
  // This update works on the old path; the one at the end of the method follows the new route.
  CBasePolyOb::Update(recalc, hint);
  if (!recalc || !m_pView || !IsAutoRouted() || LinksHeld() || m_pView->GetDesignSettings().pointEdit ||
      IsGrouped())
    return;
  const CLarkAnchor* entry = FindColourAnchor();
  // With no coloured anchor the colour goes back to -1, so that of an earlier link doesn't linger.
  m_clrLink = entry ? entry->colour : -1;
  Reroute(entry);
  // Calls the base class directly, since a virtual call would start the routing again.
  CBasePolyOb::Update(recalc, hint);
}

bool CConnectL0::Reroute(const CLarkAnchor* entry) {
  if (!m_pView || GetPointCount() == 0) return false;
  const LarkRoutePath path =
      LarkRouteBetween(*m_pView, entry ? entry->weight : 0, EndPoint(1), m_connection.GetEndAnchorPosition(),
                       EndPoint(0), m_connection.GetStartAnchorPosition());
  // Fewer than two points make no line: the old path stays, and the result is still true.
  if (path.size() < 2) return true;
  m_points = path;
  // Here the rectangle follows the points, the reverse of ScalePointsToRect.
  RecalcRectFromPoints(false);
  Invalidate();
  return true;
}

LarkRect CConnectL0::RecalcBounds() {
  if (!LinksHeld()) {
    ScalePointsToRect();
    if (CanLinkEnds() && m_connection.Reconnect(false)) Invalidate();
  }
  // Runs while links are held too; CheckLooseEnds has its own conditions for keeping quiet.
  MarkLinkedHandles();
  CheckLooseEnds();
  return CBasePolyOb::RecalcBounds();
}

bool CConnectL0::CheckLooseEnds() {
  // With the default allowance of 0, one loose end is enough. Once the count is back within the
  // allowance the flag is cleared, so a later loosening asks again.
  if (m_connection.CountLooseEnds() <= m_nLooseEndsAllowed) {
    m_bDeletionAsked = false;
    return false;
  }
  // While placed or dragged its ends are loose on purpose; one request is enough.
  if (!m_pView || m_bPlacing || m_bEndDrag || m_bDeletionAsked || m_pView->IsLoading()) return false;
  m_bDeletionAsked = true;
  // Posted, not carried out here: RecalcBounds and PlaceAt go on using the object after this
  // check.
  m_pView->PostMessage(kLarkMsgDeleteObject, this);
  return true;
}

// Only the shift of the top left corner counts, not the size. If it moves from (50, 50) to (60,
// 45), an end at (75, 75) is tracked at (85, 70).
void CConnectL0::SetTrackPoints(const LarkRect& rect) {
  const LarkRect reference = EnsureGeometry().m_rect;
  const PVInt32 dx = rect.left - reference.left;
  const PVInt32 dy = rect.top - reference.top;
  const LarkPoint first = EndPoint(0);
  const LarkPoint last = EndPoint(1);
  m_ptTrackStart = {first.x + dx, first.y + dy};
  m_ptTrackEnd = {last.x + dx, last.y + dy};
}

bool CConnectL0::AdjustSizingRect(int handle, LarkRect& rect) {
  if (CanLinkEnds()) CBasePolyOb::AdjustSizingRect(handle, rect);
  else m_bStartLinkHit = m_bEndLinkHit = false;
  return true;
}

int CConnectL0::HitTest(LarkPoint point) {
  const int hit = CBasePolyOb::HitTest(point);
  // Only a middle hit goes on to the shape test; any other result of the base class becomes
  // nothing.
  return hit == kLarkHitMiddle ? HitTestShape(point, hit) : kLarkHitNothing;
}

bool CConnectL0::IntersectsRect(const LarkRect& rect) const {
  std::vector<LarkPoint> points;
  points.reserve(GetPointCount());
  for (std::size_t i = 0; i < GetPointCount(); ++i) points.push_back(GetPointPos(i));
  return LarkPathIntersectsRect(points, GetDrawRect(nullptr), rect);
}

void CConnectL0::DrawObject(ILarkDC& dc) {
  if (!m_bEndDrag) CBasePolyOb::DrawObject(dc);
}

LarkRect CConnectL0::GetEndHandleRect(int end) const {
  const PVInt32 size = m_pGeometry ? m_pGeometry->m_nHandleSize : CLarkObGeometry::kHandleSize;
  const LarkPoint at = GetPointCount() ? EndPoint(end) : LarkPoint{};
  // The far sides are the near ones plus the size, so an odd size isn't cut: size 7 at x 20 gives
  // 17 to 24.
  const LarkRect square{at.x - size / 2, at.y - size / 2, at.x - size / 2 + size, at.y - size / 2 + size};
  return LarkZoomRectPosition(square, m_pView ? m_pView->GetDesignSettings().zoom : 100);
}

void CConnectL0::DrawTracker(ILarkDC& dc) {
  if (m_bEndDrag || !IsMarkedSelected()) return;
  const LarkDesignSettings* settings = m_pView ? &m_pView->GetDesignSettings() : nullptr;
  const bool pointEdit = settings && settings->pointEdit;
  if (pointEdit) DrawPointHandles(dc);
  if (IsGrouped() || GetPointCount() == 0) {
    // A grouped connector shows the marks of any selected object.
    if (!pointEdit) C1DOb::DrawTracker(dc);
    return;
  }
  // The handle squares are already zoomed, so they are drawn in device units and not scaled a
  // second time.
  LarkDeviceUnits deviceUnits(dc);
  for (int end : {0, 1}) {
    const bool linked = !m_connection.m_ends[end].IsFree();
    dc.SetPen({LarkPenStyle::Solid, 1, settings ? settings->handlePenColor : 0});
    dc.SetBrush({LarkBrush::Solid, linked && settings ? settings->linkedHandleColor : kLooseHandleColor});
    dc.Rectangle(GetEndHandleRect(end));
  }
}

bool CConnectL0::OnSetCursor(LarkPoint point, int nHitTest) {
  if (m_pView && !m_pView->IsDragCaptured() && !m_pView->GetDesignSettings().pointEdit && GetPointCount()) {
    const LarkDesignSettings& settings = m_pView->GetDesignSettings();
    // The handle squares are zoomed, so the point must be as well: at zoom 150, x 40 is compared
    // as 60.
    const LarkPoint zoomed{point.x * settings.zoom / 100, point.y * settings.zoom / 100};
    for (int end : {0, 1})
      if (GetEndHandleRect(end).Contains(zoomed)) {
        m_pView->SetCursor(settings.connectorMode ? kCursorLinkEnd : kCursorEndHandle);
        return true;
      }
  }
  return CBasePolyOb::OnSetCursor(point, nHitTest);
}

void CConnectL0::ApplyDefaults() {
  SetRect({50, 50, 100, 100});
  // Counted from the rectangle's centre (75, 75), these offsets reach (100, 100) and (50, 50), two
  // opposite corners. Points that exist already are kept.
  if (m_points.empty()) m_points = {{25, 25}, {-25, -25}};
  if (m_pView && m_pView->GetDesignSettings().useDrawDefaults)
    m_nArrowhead = m_pView->GetDesignSettings().defaultArrowhead;
  CLarkObGeometry& geometry = EnsureGeometry();
  // A minimum of 1 lets the rectangle become as thin as a straight horizontal or vertical line.
  geometry.m_nMinWidth = geometry.m_nMinHeight = 1;
}
