/*
 * Runs a tracker's drag to its end before returning: Run blocks in a nested event loop while a
 * pushed handler feeds mouse, Escape, capture loss and timer ticks to the tracker. After mouse,
 * key and capture events StopWhenDone exits the loop if the tracker no longer tracks, and Run then
 * undoes its setup. The tracker and loop pointers are set just for that time, and the handlers
 * test them.
 */
#include "forms/designer/wx/larkwxtrackerloop.h"

#include "forms/designer/tracker/larktracker.h"

#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

namespace {

constexpr int kScrollTimerId = 1;

LarkPoint pointOf(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }

}  // namespace

LarkWxTrackerLoop::LarkWxTrackerLoop(wxWindow& window) : m_window(window), m_timer(&m_handler, kScrollTimerId) {
  m_handler.Bind(wxEVT_MOTION, &LarkWxTrackerLoop::OnMouse, this);
  m_handler.Bind(wxEVT_LEFT_UP, &LarkWxTrackerLoop::OnMouse, this);
  m_handler.Bind(wxEVT_RIGHT_DOWN, &LarkWxTrackerLoop::OnMouse, this);
  m_handler.Bind(wxEVT_KEY_DOWN, &LarkWxTrackerLoop::OnKey, this);
  m_handler.Bind(wxEVT_MOUSE_CAPTURE_LOST, &LarkWxTrackerLoop::OnCaptureLost, this);
  m_handler.Bind(wxEVT_TIMER, &LarkWxTrackerLoop::OnTimer, this, kScrollTimerId);
}

LarkWxTrackerLoop::~LarkWxTrackerLoop() { m_timer.Stop(); }

void LarkWxTrackerLoop::Run(CLarkTracker& tracker) {
  if (!tracker.IsTracking() || wxWindow::GetCapture()) return;
  m_pTracker = &tracker;
  m_window.CaptureMouse();
  m_window.SetFocus();
  // Ahead of the window's own handlers, which see nothing of the drag.
  m_window.PushEventHandler(&m_handler);
  // A period of zero or less becomes 1 ms; wxTimer would take -1 as the previous interval.
  m_timer.Start(std::max(1, int(tracker.GetTimerPeriod())));
  wxGUIEventLoop loop;
  m_pLoop = &loop;
  loop.Run();
  m_pLoop = nullptr;
  m_timer.Stop();
  m_window.PopEventHandler();
  // The drag may have ended by losing the capture, and wxWidgets does not allow releasing one that
  // is not held.
  if (m_window.HasCapture()) m_window.ReleaseMouse();
  m_pTracker = nullptr;
}

void LarkWxTrackerLoop::StopWhenDone() {
  if (m_pLoop && m_pTracker && !m_pTracker->IsTracking()) m_pLoop->Exit();
}

void LarkWxTrackerLoop::OnMouse(wxMouseEvent& event) {
  if (!m_pTracker) return;
  if (event.GetEventType() == wxEVT_RIGHT_DOWN) m_pTracker->OnCancel();
  else if (event.GetEventType() == wxEVT_LEFT_UP) m_pTracker->OnButtonUp(pointOf(event));
  else m_pTracker->OnMouseMove(pointOf(event));
  StopWhenDone();
}

void LarkWxTrackerLoop::OnKey(wxKeyEvent& event) {
  // Other keys are dropped while the drag runs.
  if (m_pTracker && event.GetKeyCode() == WXK_ESCAPE) m_pTracker->OnCancel();
  StopWhenDone();
}

void LarkWxTrackerLoop::OnCaptureLost(wxMouseCaptureLostEvent&) {
  if (m_pTracker) m_pTracker->OnCaptureLost();
  StopWhenDone();
}

void LarkWxTrackerLoop::OnTimer(wxTimerEvent&) {
  if (!m_pTracker) return;
  // A timer event carries no position, so the cursor is read from the screen and converted to the
  // client coordinates that mouse events use.
  const wxPoint cursor = m_window.ScreenToClient(wxGetMousePosition());
  m_pTracker->OnTimer({cursor.x, cursor.y});
}
