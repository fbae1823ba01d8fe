/*
 * Lets a drag run as one blocking call: Run pushes an event handler on the window and stays in a
 * nested event loop while the handlers pass events to the drag. After handing one over they call
 * StopWhenDone, which ends the loop once the drag no longer tracks, and Run then undoes its
 * set-up.
 */
#include "forms/designer/wx/larkwxcapturedragloop.h"

#include "forms/designer/tracker/larkcapturedrag.h"

#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

constexpr int kScrollTimerId = 1;

}  // namespace

// The scroll point is kept by reference, so it must outlive this object, and a change to it during
// the drag counts from the next event on.
LarkWxCaptureDragLoop::LarkWxCaptureDragLoop(wxWindow& window, const LarkPoint& scroll)
    : m_window(window), m_scroll(scroll), m_timer(&m_handler, kScrollTimerId) {
  m_handler.Bind(wxEVT_MOTION, &LarkWxCaptureDragLoop::OnMouse, this);
  m_handler.Bind(wxEVT_LEFT_UP, &LarkWxCaptureDragLoop::OnMouse, this);
  m_handler.Bind(wxEVT_RIGHT_DOWN, &LarkWxCaptureDragLoop::OnMouse, this);
  m_handler.Bind(wxEVT_KEY_DOWN, &LarkWxCaptureDragLoop::OnKey, this);
  m_handler.Bind(wxEVT_MOUSE_CAPTURE_LOST, &LarkWxCaptureDragLoop::OnCaptureLost, this);
  m_handler.Bind(wxEVT_TIMER, &LarkWxCaptureDragLoop::OnTimer, this, kScrollTimerId);
}

LarkWxCaptureDragLoop::~LarkWxCaptureDragLoop() { m_timer.Stop(); }

void LarkWxCaptureDragLoop::Run(ILarkCaptureDrag& drag) {
  // When a window of the application already holds the mouse, Run returns at once and leaves the
  // drag as it is, still tracking.
  if (!drag.IsTracking() || wxWindow::GetCapture()) return;
  m_pDrag = &drag;
  m_window.CaptureMouse();
  m_window.SetFocus();
  // Ahead of the window's own handlers, which see nothing of the drag.
  m_window.PushEventHandler(&m_handler);
  if (const int period = int(drag.GetTimerPeriod()); period > 0) m_timer.Start(period);
  wxGUIEventLoop loop;
  m_pLoop = &loop;
  loop.Run();
  m_pLoop = nullptr;
  m_timer.Stop();
  // The handler is a member, so it is popped without being deleted.
  m_window.PopEventHandler();
  // After a lost capture there is nothing to release, hence the test.
  if (m_window.HasCapture()) m_window.ReleaseMouse();
  m_pDrag = nullptr;
}

void LarkWxCaptureDragLoop::StopWhenDone() {
  if (m_pLoop && m_pDrag && !m_pDrag->IsTracking()) m_pLoop->Exit();
}

void LarkWxCaptureDragLoop::OnMouse(wxMouseEvent& event) {
  if (!m_pDrag) return;
  const LarkPoint at = Moved(event.GetX(), event.GetY());
  if (event.GetEventType() == wxEVT_RIGHT_DOWN) m_pDrag->OnCancel();
  else if (event.GetEventType() == wxEVT_LEFT_UP) m_pDrag->OnButtonUp(at);
  else m_pDrag->OnMouseMove(at);
  StopWhenDone();
}

void LarkWxCaptureDragLoop::OnKey(wxKeyEvent& event) {
  // Other keys are dropped while the drag runs.
  if (m_pDrag && event.GetKeyCode() == WXK_ESCAPE) m_pDrag->OnCancel();
  StopWhenDone();
}

void LarkWxCaptureDragLoop::OnCaptureLost(wxMouseCaptureLostEvent&) {
  if (m_pDrag) m_pDrag->OnCaptureLost();
  StopWhenDone();
}

void LarkWxCaptureDragLoop::OnTimer(wxTimerEvent&) {
  if (!m_pDrag) return;
  // A timer tick carries no position, so the cursor is read from the screen.
  const wxPoint cursor = m_window.ScreenToClient(wxGetMousePosition());
  m_pDrag->OnTimer(Moved(cursor.x, cursor.y));
  StopWhenDone();
}

LarkPoint LarkWxCaptureDragLoop::Moved(int x, int y) const {
  // With the scroll point at (0, 300), a mouse at (40, 20) gives the drag (40, 320).
  return {x + m_scroll.x, y + m_scroll.y};
}
