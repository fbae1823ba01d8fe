#pragma once

#include "forms/designer/tracker/larktrackmath.h"

// What the object tracker asks of the view it drags over: its zoom and
// conversions, its grid, its selection, the keys held, the constraint on
// a tracked rectangle, its scrolling and where the tracked rectangle is
// shown. Device units are those of the view's window.
class ILarkTrackerHost {
public:
  virtual ~ILarkTrackerHost() = default;

  virtual PVInt32 GetTrackZoom() const = 0;
  virtual LarkRect TrackToDevice(const LarkRect& logical) const = 0;
  virtual LarkRect TrackToLogical(const LarkRect& device) const = 0;
  // The snap steps (1 while snapping is off) and the grid step the scroll timer slows down on.
  virtual PVInt32 GetSnapStepX() const = 0;
  virtual PVInt32 GetSnapStepY() const = 0;
  virtual PVInt32 GetGridStepXForTimer() const = 0;
  // Snapping and the grid lock are both on: a move snaps the centre.
  virtual bool IsGridLocked() const = 0;
  virtual bool HasMultiSelection() const = 0;
  // Shift (0x10), Ctrl (0x11) or Alt (0x12) is held.
  virtual bool IsTrackKeyHeld(PVUInt32 virtualKey) const = 0;
  // The view's rule on a rectangle being tracked (logical units).
  virtual void ConstrainTrackedRect(LarkRect& /*logical*/, bool /*mayFlip*/, bool /*resize*/, bool /*selfSnap*/) {}
  // The client area and its scroll ranges, for the scroll near the edges.
  virtual LarkSize GetTrackClientSize() const = 0;
  virtual LarkScrollRange GetTrackScrollRange(bool vertical) const = 0;
  // Scrolls one line in each asked direction; answers the old minus the new positions.
  virtual LarkPoint ScrollTrackLine(int dx, int dy) = 0;
  // The tracked rectangle changed: the feedback is painted again.
  virtual void OnTrackerChanged() = 0;
  // The status bar and the rulers show the rectangle (logical units).
  virtual void ShowTrackedRect(const LarkRect& /*logical*/) {}
};
