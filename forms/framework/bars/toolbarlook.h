#pragma once

#include "forms/framework/larkgeometry.h"

// How the flat tool bar paints: everything that is a decision and not a
// pixel, so that the bar's window only carries it out.

// What a button looks like in its state.
struct LarkButtonState {
  bool checked = false;
  bool pressed = false;
  bool enabled = true;
  // The mouse is over the button.
  bool underMouse = false;
};

struct LarkButtonLook {
  enum Background { kFace, kLight };
  enum Frame {
    kNoFrame,
    kFaceFrame,    // a frame in the face colour: an enabled button at rest
    kRaised,       // highlight at the top and left, shadow at the bottom and right
    kSunken,       // shadow at the top and left, highlight at the bottom and right
    kSunkenInner,  // sunken, with a face frame one pixel inside it
  };
  Background background = kFace;
  Frame frame = kNoFrame;
  // Image and text move one pixel down and right while pressed.
  int shift = 0;
  bool embossed = false;
  // The button shows the hot frame.
  bool hot = false;
};

LarkButtonLook LarkFlatButtonLook(const LarkButtonState& state);

// Only separators narrower than this are drawn: wider ones hold a control.
inline constexpr int kLarkWidestDrawnSeparator = 8;
bool LarkDrawsSeparator(int width);
// The etched line of a separator: shadow in the first half, highlight in
// the second (a vertical line in a horizontal bar, else a horizontal one
// across the button width, in the three pixels below the separator).
struct LarkEtchedLine {
  LarkRect shadow;
  LarkRect highlight;
};
LarkEtchedLine LarkSeparatorLine(const LarkRect& separator, bool horizontalBar, int buttonWidth);

// The gripper of a docked bar: two raised bars three pixels thick, side by
// side, in the window rectangle shrunk by four pixels; upright at the left of
// a bar docked at the top or bottom, else lying at its top.
struct LarkGripperBars {
  LarkRect first;
  LarkRect second;
};
inline constexpr int kLarkGripperInset = 4;
inline constexpr int kLarkGripperBarThickness = 3;
LarkGripperBars LarkGripper(const LarkRect& window, bool dockedTopOrBottom);
// The room the gripper takes at the bar's start: the inset, the two bars and two pixels of air.
inline constexpr int kLarkGripperRoom = kLarkGripperInset + 2 * kLarkGripperBarThickness + 2;

// Where a button's image sits inside the button.
LarkPoint LarkImageOffset(LarkSize button, LarkSize image, bool hasTexts, int topBorder);
// The rectangle a button's text is centred in.
LarkRect LarkButtonTextRect(const LarkRect& button, int imageOffsetY, int imageHeight, int shift);
