#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"

#include <string>

class ILarkCaptureDrag;
class CLarkTracker;

// What the design view asks of its window beyond the run view's: the
// mouse capture its drags hold, painting at once, its cursor and its
// scrolling. The toolkit's window implements it; tests a stand-in.
class ILarkDesignWindow {
public:
  virtual ~ILarkDesignWindow() = default;
  // Some window (this one or another) holds the mouse capture.
  virtual bool IsMouseCaptured() const = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // The view is painted at once, not at the next idle.
  virtual void RedrawNow() = 0;
  virtual void ShowCursor(PVInt32 cursorId) = 0;
  // The device scroll position, and a scroll of the contents by (dx, dy) device units.
  virtual LarkPoint GetScrollPosition() const = 0;
  virtual void SetScrollPosition(LarkPoint position) = 0;
  virtual void ScrollContents(PVInt32 dx, PVInt32 dy) = 0;
  // A windowed object's child window goes to the top of the window order, shown, neither moved nor sized.
  virtual void PutChildWindowOnTop(void* childWindow) = 0;
  // Feeds a begun drag until it stops tracking, the window holding the
  // mouse meanwhile. Without a loop the drag ends as a click.
  virtual void RunCaptureDrag(ILarkCaptureDrag& /*drag*/) {}
  // The tracking tip below the reference point (client coordinates) by half
  // the object's larger zoomed side; hidden after the drag.
  virtual void ShowTrackingTip(LarkPoint /*reference*/, LarkSize /*object*/, const std::u16string& /*text*/) {}
  virtual void HideTrackingTip() {}
  // Feeds a begun drag with the mouse, Escape and the right button, the
  // scroll timer and the loss of the capture until it ends; the window
  // holds the mouse meanwhile. Without a loop the drag ends as a click.
  virtual void RunTracker(CLarkTracker& /*tracker*/) {}
};

// The cursors of the designer (system cursors from 0x7F00).
inline constexpr PVInt32 kLarkCursorCross = 32515;
inline constexpr PVInt32 kLarkCursorPencil = 27982;  // the freehand stroke
inline constexpr PVInt32 kLarkCursorMove = 30987;    // over a multi-selection
