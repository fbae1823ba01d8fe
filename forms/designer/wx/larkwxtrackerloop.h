#pragma once

#include <wx/event.h>
#include <wx/timer.h>

class CLarkTracker;
class wxGUIEventLoop;
class wxKeyEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxTimerEvent;
class wxWindow;

// Runs a begun tracker drag on a window: the window takes the mouse, a
// nested event loop hands the tracker the mouse moves, the button's
// release, Escape and the right button, the loss of the capture and the
// scroll timer's ticks until the drag ends. The window paints as always
// meanwhile (its design overlay draws the tracker's feedback).
class LarkWxTrackerLoop {
public:
  explicit LarkWxTrackerLoop(wxWindow& window);
  ~LarkWxTrackerLoop();
  LarkWxTrackerLoop(const LarkWxTrackerLoop&) = delete;
  LarkWxTrackerLoop& operator=(const LarkWxTrackerLoop&) = delete;

  void Run(CLarkTracker& tracker);

private:
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnTimer(wxTimerEvent& event);
  void StopWhenDone();

  wxWindow& m_window;
  CLarkTracker* m_pTracker = nullptr;  // during Run
  wxGUIEventLoop* m_pLoop = nullptr;   // during Run
  wxEvtHandler m_handler;              // pushed on the window during Run
  wxTimer m_timer;
};
