// Placing a connector and dragging its ends with the rubber line.
#include "forms/framework/larkundostep.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/connectors/larkconnector.h"
#include "forms/kinds/connectors/larkrubberline.h"

#include <memory>

namespace {

// Ends the rubber line through Discard instead of delete, whichever way DragEnd is left.
struct DiscardLine {
  void operator()(CLineOb* line) const { line->Discard(); }
};

}  // namespace

CLineOb* CConnectL0::MakeRubberLine() {
  CLarkRubberLine* line = CLarkRubberLine::Make();
  line->Create(m_pView, nullptr, false);
  line->EnsureGeometry().m_nStyle = CLarkObGeometry::kResizeOutside;
  line->m_connection.Copy(m_connection);
  // The chord from the last point to the first: its first end is the connector's end 0.
  const LarkPoint first = EndPoint(0);
  const LarkPoint last = EndPoint(1);
  // The rectangle may be mirrored: first (10, 20) and last (90, 60) give {90, 60, 10, 20}.
  line->SetRect({last.x, last.y, first.x, first.y});
  line->m_connection.m_nOrientation = CLarkConnection::kDiagonalDown;
  line->m_connection.m_bReversed = true;
  line->m_connection.UpdateOrientation(true);
  line->m_strName = m_strName;
  line->MakeName(m_strName, 1);
  return line;
}

// Needs a view and at least one point, which OnDesignMouseDown checks before calling.
bool CConnectL0::DragEnd(int end) {
  ILarkView& view = *m_pView;
  // PlaceAt has the flag set already and needs it to stay set afterwards, so the old value is
  // restored.
  const bool wasDragging = m_bEndDrag;
  m_bEndDrag = true;
  std::unique_ptr<CLineOb, DiscardLine> rubber(MakeRubberLine());
  const LarkPoint at = EndPoint(end);
  rubber->BeginLinkTracking();
  const bool done = view.TrackHandle(*rubber, LarkLogicalToWindow(view, at));
  // Tracking ends before the result is looked at, so an abandoned drag closes it too.
  rubber->EndLinkTracking(nullptr);
  m_bEndDrag = wasDragging;
  if (!done) return false;
  rubber->m_connection.UpdateOrientation(true);
  LarkPoint first, last;
  rubber->GetEnds(first, last);
  // Only the dragged end is taken over from the rubber line; Update then routes between both ends.
  SetEndPoint(end, end == 0 ? first : last);
  RecalcRectFromPoints(true);
  Update(true, 0);
  return true;
}

bool CConnectL0::OnDesignMouseDown(LarkPoint point) {
  if (!m_pView || GetPointCount() == 0) return false;
  const LarkDesignSettings& settings = m_pView->GetDesignSettings();
  if (!settings.connectorMode || settings.pointEdit) return false;
  const LarkPoint zoomed{point.x * settings.zoom / 100, point.y * settings.zoom / 100};
  for (int end : {0, 1}) {
    if (!GetEndHandleRect(end).Contains(zoomed)) continue;
    // Prepared before the drag changes anything, and dropped if the drag is abandoned.
    std::unique_ptr<CLarkUndoStep> undo = m_pView->PrepareUndoStep(kUndoEndDrag);
    if (DragEnd(end) && !m_bPlacing) m_pView->RecordUndoStep(std::move(undo));
    // The press counts as handled even when the drag was abandoned. End 0 wins where both handles
    // overlap.
    return true;
  }
  return false;
}

bool CConnectL0::PlaceAt(LarkPoint point, bool& placed) {
  ILarkView* view = m_pView;
  placed = false;
  if (!view) return true;
  m_bPlacing = m_bBeingTaken = true;
  placed = view->TakePlacedObject(*this);
  if (!placed) return true;  // refused: the view let the object go
  // Released before the drag, because Update doesn't route while links are held.
  m_bBeingTaken = false;
  m_bEndDrag = true;
  SetRect({point.x, point.y, point.x + 4, point.y + 4});
  EnsureGeometry().m_rcFrame = EnsureGeometry().m_rect;
  // For a press at (100, 80) the box is centred on (102, 82), which puts the first point on the
  // press itself. The call below therefore finds end 0's handle and starts dragging it.
  m_points = {{-2, -2}, {2, 2}};
  OnDesignMouseDown(point);
  m_bEndDrag = false;
  // Both flags must be off by now, or CheckLooseEnds would return without asking.
  m_bPlacing = false;
  // A connector left with loose ends goes again.
  CheckLooseEnds();
  view->InvalidateWindow(true);
  return true;
}
