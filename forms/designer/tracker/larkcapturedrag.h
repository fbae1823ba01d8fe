#pragma once

#include "forms/framework/larkgeometry.h"

// A mouse drag that runs while the view's window holds the mouse capture:
// the window feeds it the mouse moves, the button's release, Escape and
// the right button, and the loss of the capture (device units) until it
// stops tracking.
class ILarkCaptureDrag {
public:
  virtual ~ILarkCaptureDrag() = default;
  virtual void OnMouseMove(LarkPoint device) = 0;
  virtual void OnButtonUp(LarkPoint device) = 0;
  // Escape or the right button.
  virtual void OnCancel() = 0;
  // Another window took the mouse: the drag ends where it is.
  virtual void OnCaptureLost() = 0;
  virtual bool IsTracking() const = 0;
};
