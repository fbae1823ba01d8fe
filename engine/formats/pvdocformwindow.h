#pragma once

#include "base/core/pvtypes.h"

#include <algorithm>
#include <memory>

class PVDocFormHost;
class PVImage;

// The window of an in-document form as the window layer shows it: a child
// of the display window of the form's document, placed in that window's
// client coordinates.
class PVDocFormWindow {
public:
  virtual ~PVDocFormWindow() = default;
  // The drawing surface of the display window it sits in: only that
  // display places it.
  virtual const void* GetSurface() const = 0;
  virtual void MoveTo(PVInt32 x, PVInt32 y) = 0;
  virtual void Show(bool show) = 0;
  virtual bool IsShown() const = 0;
  // The keyboard focus into the form; held by the form, back to its view.
  virtual void Focus() = 0;
  virtual void ReleaseFocus() = 0;
  // Scrolls the display window it sits in so that the rectangle (screen
  // coordinates, a field of the form) comes into its client area.
  virtual void ShowScreenRect(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom) = 0;
  // What the window shows now, as a picture the displays can draw; null
  // when the window system gives none.
  virtual std::shared_ptr<const PVImage> TakeSnapshot() = 0;
};

// How far to scroll down (negative: up) so that the rows from top to
// bottom (client coordinates) come into a client area of the height: none
// when they are inside; a rectangle taller than the area shows its top.
inline PVInt32 pvScrollDistanceToShow(PVInt32 top, PVInt32 bottom, PVInt32 clientHeight) {
  if (top < 0) return top;
  if (bottom > clientHeight) return std::min(bottom - clientHeight, top);
  return 0;
}

// Makes the window of a host from the form's own window (the handle its
// IOleWindow gives): moved into the display window of the host's document
// and watched for the author's clicks and keys. Null when it cannot.
class PVDocFormWindowMaker {
public:
  virtual ~PVDocFormWindowMaker() = default;
  virtual std::unique_ptr<PVDocFormWindow> Make(PVDocFormHost& host, void* formWindow) = 0;
};

// The window layer installs its maker (not owned); without one the forms
// stay without windows.
void pvSetDocFormWindowMaker(PVDocFormWindowMaker* maker);
PVDocFormWindowMaker* pvDocFormWindowMaker();
