#pragma once

#include "base/core/pvtypes.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larkgeometry.h"

#include <functional>
#include <memory>
#include <string>

class CLarkPropertyDlg;
class ILarkInPlaceControl;
class ILarkCaptureDrag;
class CLarkView;
class ILarkPropEditors;
class ILarkPropertyOwner;
class ILarkPropWindowControls;

// Makes the logic of a property window over its controls; a view that
// knows items of its own supplies a subclass.
using LarkPropertyDlgMaker =
    std::function<std::unique_ptr<CLarkPropertyDlg>(ILarkPropWindowControls&, ILarkPropEditors&, ILarkPropertyOwner*)>;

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
  // The whole scrolled area (device units): the zoomed form.
  virtual void SetScrollSizes(LarkSize /*total*/) {}
  // A windowed object's child window (the toolkit's window it answers as its
  // native one) goes to the top of the window order, shown, neither moved nor sized.
  virtual void PutChildWindowOnTop(void* nativeWindow) = 0;
  // A new property window of the view, modal or floating beside this
  // window, its logic made by the maker (none: the plain window); none
  // when it cannot be made.
  virtual std::unique_ptr<ILarkPropertyWindowFace> MakePropertyWindow(CLarkView& /*view*/, bool /*modal*/,
                                                                      const LarkPropertyDlgMaker& /*maker*/) {
    return nullptr;
  }
  // Feeds a begun drag (the mouse, Escape and the right button, its scroll
  // timer, the loss of the capture) until it stops tracking, the window
  // holding the mouse meanwhile. Without a loop the drag ends as a click.
  virtual void RunCaptureDrag(ILarkCaptureDrag& /*drag*/) {}
  // The tracking tip below the reference point (client coordinates) by half
  // the object's larger zoomed side; hidden after the drag.
  virtual void ShowTrackingTip(LarkPoint /*reference*/, LarkSize /*object*/, const std::u16string& /*text*/) {}
  virtual void HideTrackingTip() {}
  // Samples the mouse every few milliseconds (the cursor in client
  // coordinates, whether the left button is down, the milliseconds since
  // the first sample) until the sampler answers false; a window that cannot
  // never calls it.
  using MouseSampler = std::function<bool(LarkPoint cursor, bool leftDown, PVInt32 elapsedMs)>;
  virtual void SampleMouse(MouseSampler /*sampler*/) {}
  // The system's double-click time (milliseconds).
  virtual PVInt32 GetDoubleClickTime() const { return 500; }
  // A new edit control of the in-place text editor over the window; null where the window has none.
  virtual std::unique_ptr<ILarkInPlaceControl> CreateInPlaceControl();
};

// The cursors of the designer (system cursors from 0x7F00).
inline constexpr PVInt32 kLarkCursorCross = 32515;
inline constexpr PVInt32 kLarkCursorPencil = 27982;  // the freehand stroke
inline constexpr PVInt32 kLarkCursorMove = 30987;    // over a multi-selection
inline constexpr PVInt32 kLarkCursorTabOrder = 27911;  // the tab-order mode
