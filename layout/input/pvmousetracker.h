#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVDisplayWindow;
struct PVInputEvent;

// A point of a drag in document coordinates.
struct PVDragPoint {
  PVInt32 x = 0, y = 0;
  bool operator==(const PVDragPoint&) const = default;
};

// Step states of a drag.
enum PVTrackState : PVInt32 { kTrackBegin = 0, kTrackMove = 1, kTrackRelease = 2 };

// The base of the displays' drag trackers: the display and its editor. A
// drag calls Move before and after each Step; Step answers the tracker
// that goes on (itself, or a new one that the display then owns).
class PVMouseTracker {
public:
  PVMouseTracker(PVDisplayWindow* display, PVDocEditor* editor) : display_(display), editor_(editor) {}
  virtual ~PVMouseTracker() = default;

  virtual PVMouseTracker* Step(PVInt32 /*state*/, const PVInputEvent& /*event*/, const PVDragPoint& /*start*/,
                               const PVDragPoint& /*previous*/, const PVDragPoint& /*current*/, bool /*moved*/) {
    return this;
  }
  virtual void Move(const PVInputEvent& /*event*/, const PVDragPoint& /*start*/, const PVDragPoint& /*previous*/,
                    const PVDragPoint& /*current*/, PVInt32 /*phase*/, bool /*moved*/) {}
  virtual PVInt32 GetClickCount() const { return 1; }

  PVDisplayWindow* GetDisplay() const { return display_; }
  PVDocEditor* GetEditor() const { return editor_; }

private:
  PVDisplayWindow* display_;  // not owned
  PVDocEditor* editor_;       // not owned
};

// A tracker that holds the mouse by itself until the button is released:
// Track is called with the point (client coordinates of its display) and a
// phase (0 start, 1 move, 2 end) and answers whether to go on. The window
// layer feeds it from the capture's motion, release and lost-capture events.
class PVCaptureTracker {
public:
  virtual ~PVCaptureTracker() = default;

  // Starts with Track(point, 0); false when it cannot start or its start
  // ended it at once.
  bool Run(PVInt32 x, PVInt32 y);
  void Stop() { running_ = false; }
  bool IsRunning() const { return running_; }

  // The capture's events.
  void OnMotion(PVInt32 x, PVInt32 y);
  void OnRelease(PVInt32 x, PVInt32 y);
  void OnCaptureLost(PVInt32 x, PVInt32 y) { OnRelease(x, y); }

protected:
  virtual bool Track(PVInt32 x, PVInt32 y, PVInt32 phase) = 0;

private:
  bool running_ = false;
};
