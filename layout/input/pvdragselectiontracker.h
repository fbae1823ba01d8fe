#pragma once

#include "layout/input/pvmousetracker.h"

class PVDocDisplay;

// A press inside the selection: once the mouse moves a few pixels with the
// button held, the selection is dragged out through the window; a release
// without moving places the caret at the press point as a click does, or,
// for a selection the press itself made, keeps it.
class PVDragSelectionTracker : public PVMouseTracker {
public:
  static constexpr PVInt32 kStartDistance = 4;

  PVDragSelectionTracker(PVDocDisplay* display, PVDocEditor* editor, bool caretOnRelease = true);

  PVMouseTracker* Step(PVInt32 state, const PVInputEvent& event, const PVDragPoint& start,
                       const PVDragPoint& previous, const PVDragPoint& current, bool moved) override;

private:
  PVDocDisplay* docDisplay_;
  bool caretOnRelease_;
};
