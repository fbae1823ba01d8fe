#pragma once

#include <wx/event.h>

class ILarkCaptureDrag;
class wxGUIEventLoop;
class wxKeyEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxWindow;

// Runs a begun capture drag on a window: the window takes the mouse and a
// nested event loop hands the drag the mouse moves, the button's release,
// Escape and the right button and the loss of the capture until it stops
// tracking. The window paints as always meanwhile.
class LarkWxCaptureDragLoop {
public:
  explicit LarkWxCaptureDragLoop(wxWindow& window);
  LarkWxCaptureDragLoop(const LarkWxCaptureDragLoop&) = delete;
  LarkWxCaptureDragLoop& operator=(const LarkWxCaptureDragLoop&) = delete;

  void Run(ILarkCaptureDrag& drag);

private:
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void StopWhenDone();

  wxWindow& m_window;
  ILarkCaptureDrag* m_pDrag = nullptr;  // during Run
  wxGUIEventLoop* m_pLoop = nullptr;    // during Run
  wxEvtHandler m_handler;               // pushed on the window during Run
};
