/*
 * Replaces the line's drag feedback with a routed preview, going from snapped ends to a logical
 * path, then to window points and inverted pixel rows.
 */
#include "forms/kinds/connectors/larkrubberline.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/connectors/larkconnectorpath.h"

bool CLarkRubberLine::DrawTrackFeedback(const LarkRect& rect, ILarkDC& dc, bool erase) {
  if (erase || !m_pView) return CLineOb::DrawTrackFeedback(rect, dc, erase);
  LarkRect tracked = rect;
  // The codes start at -1, the value for an end without an anchor, and are passed on to the router
  // after both attach calls.
  int startCode = -1, endCode = -1;
  m_connection.AttachEnd(0, m_ptTrackStart, startCode, m_linkTargets, CLarkConnection::kCatchSize, &tracked, true);
  m_connection.AttachEnd(1, m_ptTrackEnd, endCode, m_linkTargets, CLarkConnection::kCatchSize, &tracked, true);
  const LarkRoutePath path = LarkRouteBetween(*m_pView, 0, m_ptTrackEnd, endCode, m_ptTrackStart, startCode);
  std::vector<LarkPoint> device;
  device.reserve(path.size());
  for (const LarkPoint& point : path) device.push_back(LarkLogicalToWindow(*m_pView, point));
  m_trackBand = LarkPathBand(device, 2);
  {
    // The inner block ends deviceUnits before the link markers are drawn, so it covers just the
    // rows, which are in window pixels.
    LarkDeviceUnits deviceUnits(dc);
    for (const LarkRect& row : m_trackBand) dc.InvertRect(row);
  }
  DrawLinkMarkers(dc, false);
  return true;
}
