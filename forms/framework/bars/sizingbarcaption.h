#pragma once

#include "forms/framework/larkgeometry.h"

// The window-style caption of a docking bar: where it goes, how it is
// filled and where its text starts. A bar docked at the top or the bottom
// gets an upright strip at its left with the text running upwards; any
// other bar (docked at a side, floating) a strip along its top.
struct LarkCaptionLayout {
  LarkRect area;
  // The area grown by a pixel across the strip.
  LarkRect fill;
  LarkPoint textOrigin;
  // The text is turned by 90 degrees, reading upwards.
  bool rotated = false;
};

inline constexpr int kLarkCaptionThickness = 11;

// For the caption rectangle (l, t, r, b) the bar gives, the bar's gripper
// size and its close button's rectangle.
LarkCaptionLayout LarkCaption(const LarkRect& rect, bool dockedTopOrBottom, int gripperSize,
                              const LarkRect& closeButton);

// The caption font's point size: 8.5 points scaled by 96 over the device's
// vertical resolution, so that it keeps its pixel size on large-font displays.
double LarkCaptionPointSize(int dotsPerInch);

// Whether the caption shows as active: while the keyboard focus is in the
// bar. With no window focused it keeps its state.
class CLarkCaptionActivity {
public:
  // At idle; true when the state changed (the caption is to be repainted).
  bool Update(bool anyFocus, bool focusInBar);
  bool IsActive() const { return active_; }

private:
  bool active_ = false;
};
