/*
 * Reads and moves a connector's two ends directly in the point list of the path object that owns
 * the link.
 */
#include "forms/kinds/connectors/larkconnectorlink.h"

#include "forms/kinds/shapes/larkbasepoly.h"

CLarkConnectorLink::CLarkConnectorLink(CBasePolyOb* owner) : CLarkConnection(owner), m_pPath(owner) {}

void CLarkConnectorLink::GetEndPoints(LarkPoint& start, LarkPoint& end, bool /*reversed*/, int& startPos,
                                      int& endPos) const {
  const std::size_t count = m_pPath->GetPointCount();
  start = m_pPath->GetPointPos(0);
  // An empty list asks for index 0, because the unsigned count - 1 would wrap around.
  end = m_pPath->GetPointPos(count ? count - 1 : 0);
  startPos = 0;
  endPos = 2;
}

bool CLarkConnectorLink::SetFromEndPoints(const LarkPoint points[2], const int /*positions*/[2]) {
  const std::size_t count = m_pPath->GetPointCount();
  if (count == 0) return false;
  m_pPath->SetPointPos(0, points[0]);
  // With a single point both writes go to index 0, and points[1] is the one that stays.
  m_pPath->SetPointPos(count - 1, points[1]);
  m_pPath->RecalcRectFromPoints(true);
  return true;
}
