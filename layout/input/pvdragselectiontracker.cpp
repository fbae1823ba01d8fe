/*
 * Decides whether a press becomes a drag or a click: Step returns this tracker until the drag
 * starts, then null, which leaves no tracker to go on.
 */
#include "layout/input/pvdragselectiontracker.h"

#include "layout/display/pvdocdisplay.h"
#include "layout/display/pvwindowhost.h"
#include "style/pvstyle.h"

#include <cstdlib>

PVDragSelectionTracker::PVDragSelectionTracker(PVDocDisplay* display, PVDocEditor* editor, bool caretOnRelease)
    : PVMouseTracker(display, editor), docDisplay_(display), caretOnRelease_(caretOnRelease) {}

PVMouseTracker* PVDragSelectionTracker::Step(PVInt32 state, const PVInputEvent&, const PVDragPoint& start,
                                             const PVDragPoint&, const PVDragPoint& current, bool) {
  if (state == kTrackRelease) {
    // The start point is in document coordinates, so the scroll offset comes off first: y 500
    // scrolled by 480 becomes 20.
    if (caretOnRelease_)
      docDisplay_->MoveCaretToPoint(start.x - docDisplay_->GetScrollX(), start.y - docDisplay_->GetScrollY());
    return this;
  }
  // Each axis is tested alone: a move by (3, 3) still waits, (4, 0) starts the drag.
  const bool far = std::abs(current.x - start.x) >= kStartDistance || std::abs(current.y - start.y) >= kStartDistance;
  if (state != kTrackMove || !far) return this;
  // The window's drag runs until the drop; the press is over with it.
  if (PVWindowHost* host = docDisplay_->GetHost()) {
    host->ReleaseMouse();
    host->DragSelection();
  }
  return nullptr;
}
