// The object tracker in the design view: the view as the tracker's host,
// a drag run by the window, the drags objects ask for, the view's handle
// masks, and what the frame's track display is told.
#include "forms/designer/rulers/larktrackdisplay.h"
#include "forms/designer/tracker/larktracker.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/view/larkviewtrackerhost.h"

#include <algorithm>

namespace {

// How far one step of the scroll near the edges moves the view (device units).
constexpr PVInt32 kScrollLine = 16;

}  // namespace

PVInt32 CLarkViewTrackerHost::GetTrackZoom() const { return m_view.GetZoom(); }
LarkRect CLarkViewTrackerHost::TrackToDevice(const LarkRect& logical) const { return m_view.LogicalToDevice(logical); }
LarkRect CLarkViewTrackerHost::TrackToLogical(const LarkRect& device) const { return m_view.DeviceToLogical(device); }
PVInt32 CLarkViewTrackerHost::GetSnapStepX() const { return m_view.GetSnapStepX(); }
PVInt32 CLarkViewTrackerHost::GetSnapStepY() const { return m_view.GetSnapStepY(); }
PVInt32 CLarkViewTrackerHost::GetGridStepXForTimer() const { return m_view.GetGridStepX(); }
bool CLarkViewTrackerHost::IsGridLocked() const { return m_view.IsGridLocked(); }
bool CLarkViewTrackerHost::HasMultiSelection() const { return m_view.HasMultiSelection(); }
bool CLarkViewTrackerHost::IsTrackKeyHeld(PVUInt32 virtualKey) const { return LarkIsKeyHeld(virtualKey); }

void CLarkViewTrackerHost::ConstrainTrackedRect(LarkRect& logical, bool mayFlip, bool resize, bool selfSnap) {
  // A view with no room yet (no client area) has no page to hold the rectangle in.
  if (m_view.GetPageRect(true).IsEmpty()) return;
  m_view.KeepInsidePage(logical, mayFlip, resize, selfSnap);
}
LarkSize CLarkViewTrackerHost::GetTrackClientSize() const { return m_view.GetClientSize(); }

// Without scroll sizes the range is a default one. Sizes without a window give a position of 0.
LarkScrollRange CLarkViewTrackerHost::GetTrackScrollRange(bool vertical) const {
  LarkSize scrolled, client;
  if (!m_view.GetScrollSizes(scrolled, client)) return {};
  const LarkPoint position = m_view.GetDesignWindow() ? m_view.GetDesignWindow()->GetScrollPosition() : LarkPoint{};
  return vertical ? LarkScrollRange{position.y, 0, scrolled.cy, client.cy}
                  : LarkScrollRange{position.x, 0, scrolled.cx, client.cx};
}

// Scrolls by up to 16 device units per step and returns how far the contents moved, which is
// opposite in sign to the scroll. From 90 with a limit of 100, one step down stops at 100 and
// returns a y of -10. At the edge, or without a window, it returns zero.
LarkPoint CLarkViewTrackerHost::ScrollTrackLine(int dx, int dy) {
  ILarkDesignWindow* window = m_view.GetDesignWindow();
  LarkSize scrolled, client;
  if (!window || !m_view.GetScrollSizes(scrolled, client)) return {};
  const LarkPoint old = window->GetScrollPosition();
  // The inner max keeps the upper bound from falling below 0 when the form is smaller than the
  // client area, since clamp needs ordered bounds.
  const LarkPoint now{std::clamp(old.x + dx * kScrollLine, 0, std::max(0, scrolled.cx - client.cx)),
                      std::clamp(old.y + dy * kScrollLine, 0, std::max(0, scrolled.cy - client.cy))};
  if (now == old) return {};
  window->SetScrollPosition(now);
  window->ScrollContents(old.x - now.x, old.y - now.y);
  return {old.x - now.x, old.y - now.y};
}

void CLarkViewTrackerHost::OnTrackerChanged() {
  // The feedback follows the mouse at once, not at the next idle.
  if (ILarkDesignWindow* window = m_view.GetDesignWindow()) window->RedrawNow();
}

// Feeds two displays: the status display gets the logical rectangle through SendStatusMessage, and
// the rulers get it in device units. A view without a design frame or a track display shows
// neither.
void CLarkViewTrackerHost::ShowTrackedRect(const LarkRect& logical) {
  m_view.SendStatusMessage(kLarkMsgShowRect, 1, logical);
  ILarkDesignFrame* frame = m_view.GetDesignFrame();
  if (ILarkTrackDisplay* display = frame ? frame->GetTrackDisplay() : nullptr) display->MarkRulers(TrackToDevice(logical));
}

// Only the show-rectangle message with a wParam of 1 gets through; others are dropped silently, as
// is everything without a design frame.
void CLarkView::SendStatusMessage(PVUInt32 message, PVUInt32 wParam, const LarkRect& rect) {
  if (message != kLarkMsgShowRect || wParam != 1 || !m_pDesignFrame) return;
  if (ILarkTrackDisplay* display = m_pDesignFrame->GetTrackDisplay()) display->ShowStatusRect(rect);
}

// Runs a whole drag and returns once it is over. False means that no drag began, because the mouse
// was already captured or the tracker took no hold at the point, or that the drag changed nothing.
// A rubber band starts at any point.
bool CLarkView::RunTracker(CLarkTracker& tracker, LarkPoint device, bool rubberBand) {
  if (m_pDesignWindow && m_pDesignWindow->IsMouseCaptured()) return false;
  if (rubberBand) tracker.BeginRubberBand(device);
  else if (!tracker.BeginTrack(device)) return false;
  // Lets DrawDesignOverlay draw the feedback during the drag. The view does not own the tracker,
  // which may live on the caller's stack as in TrackHandle, so the pointer must be cleared before
  // returning.
  m_pActiveTracker = &tracker;
  if (m_pDesignWindow) m_pDesignWindow->RunCaptureDrag(tracker);
  // A window that could not feed the drag (or none) ends it where it is.
  tracker.OnCaptureLost();
  m_pActiveTracker = nullptr;
  const bool changed = tracker.End();
  // With the active tracker already cleared, this redraw paints the view without the drag's
  // feedback.
  if (m_pDesignWindow) m_pDesignWindow->RedrawNow();
  return changed;
}

bool CLarkView::TakePlacedObject(CLarkOb& object) { return AddObject(&object, true, false); }

// The host and the tracker live only for this call. The object gets its new rectangle after the
// drag has ended with a change; a refused or unchanged drag leaves it as it was.
bool CLarkView::TrackHandle(CLarkOb& object, LarkPoint device) {
  CLarkViewTrackerHost host(*this);
  CLarkTracker tracker(host, &object);
  if (!RunTracker(tracker, device, false)) return false;
  // The tracker's rectangle goes through the object first, which turns it into the one to be
  // stored.
  object.SetRect(object.TrackedRectFor(tracker.m_rect));
  return true;
}

// Uses the object's own rectangle; the other overload takes one from the caller, so that handles
// can be worked out for a place the object does not have. An object without geometry gets the
// default rule.
PVUInt32 CLarkView::GetShownHandles(const CLarkOb& object, bool visible) const {
  const CLarkObGeometry* geometry = object.GetGeometry();
  return geometry ? GetShownHandles(object, geometry->m_rect, visible) : kLarkGeometryHandleRule;
}

// The default rule also applies outside design mode. With visible set, the mask further depends on
// the zoom and on whether the object holds the group information; without it, only on the
// rectangle, handle size, line direction and grouping.
PVUInt32 CLarkView::GetShownHandles(const CLarkOb& object, const LarkRect& rect, bool visible) const {
  const CLarkObGeometry* geometry = object.GetGeometry();
  if (!geometry || !IsDesignMode()) return kLarkGeometryHandleRule;
  const int direction = LarkTrackedLineDirection(object);
  if (!visible) return LarkHandleMask(rect, geometry->m_nHandleSize, direction, object.IsGrouped());
  return LarkVisibleHandleMask(rect, geometry->m_nHandleSize, direction, object.IsGrouped(),
                               object.m_pGroupInfo != nullptr, GetZoom());
}
