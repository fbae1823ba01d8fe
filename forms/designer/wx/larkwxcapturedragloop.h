#pragma once

#include "forms/framework/larkgeometry.h"

#include <wx/event.h>
#include <wx/timer.h>

class ILarkCaptureDrag;
class wxGUIEventLoop;
class wxKeyEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxTimerEvent;
class wxWindow;

// Runs a begun capture drag on a window: the window takes the mouse and a
// nested event loop hands the drag the mouse moves, the button's release,
// Escape and the right button, the loss of the capture and, for a drag
// that scrolls, its timer's ticks until it stops tracking. The window
// paints as always meanwhile (its design overlay draws the drag's feedback).
class LarkWxCaptureDragLoop {
public:
  // scroll: where the window's contents stand; the drag gets the window's points moved by it.
  LarkWxCaptureDragLoop(wxWindow& window, const LarkPoint& scroll);
  ~LarkWxCaptureDragLoop();
  LarkWxCaptureDragLoop(const LarkWxCaptureDragLoop&) = delete;
  LarkWxCaptureDragLoop& operator=(const LarkWxCaptureDragLoop&) = delete;

  void Run(ILarkCaptureDrag& drag);

private:
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnTimer(wxTimerEvent& event);
  void StopWhenDone();

  LarkPoint Moved(int x, int y) const;

  wxWindow& m_window;
  const LarkPoint& m_scroll;
  ILarkCaptureDrag* m_pDrag = nullptr;  // during Run
  wxGUIEventLoop* m_pLoop = nullptr;    // during Run
  wxEvtHandler m_handler;               // pushed on the window during Run
  wxTimer m_timer;
};
