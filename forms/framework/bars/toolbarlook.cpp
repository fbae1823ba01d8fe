/*
 * Turns button states and rectangles into the frames, lines and offsets a flat bar paints. The
 * functions keep no state and depend only on their arguments, so they can be called in any order.
 */
#include "forms/framework/bars/toolbarlook.h"

LarkButtonLook LarkFlatButtonLook(const LarkButtonState& state) {
  LarkButtonLook look;
  const bool pressed = state.checked || state.pressed;
  // A disabled button never gets the hot frame.
  look.hot = state.underMouse && state.enabled;
  // The light background marks a button that is down while the mouse is elsewhere; under the mouse
  // it returns to the face.
  look.background = pressed && !state.underMouse ? LarkButtonLook::kLight : LarkButtonLook::kFace;
  look.shift = pressed ? 1 : 0;
  look.embossed = !state.enabled;
  // A disabled button that is not down matches neither branch and keeps kNoFrame.
  if (pressed)
    look.frame = state.underMouse ? LarkButtonLook::kSunken : LarkButtonLook::kSunkenInner;
  else if (state.enabled)
    look.frame = look.hot ? LarkButtonLook::kRaised : LarkButtonLook::kFaceFrame;
  return look;
}

bool LarkDrawsSeparator(int width) { return width <= kLarkWidestDrawnSeparator; }

LarkEtchedLine LarkSeparatorLine(const LarkRect& separator, bool horizontalBar, int buttonWidth) {
  LarkEtchedLine line;
  if (horizontalBar) {
    // Half the width less one centres the two-pixel line: 100 to 108 gives 103.
    const int x = separator.left + separator.Width() / 2 - 1;
    line.shadow = {x, separator.top, x + 1, separator.bottom};
    line.highlight = {x + 1, separator.top, x + 2, separator.bottom};
  } else {
    const int y = separator.bottom + 1;
    line.shadow = {separator.left, y - 1, separator.left + buttonWidth, y};
    line.highlight = {separator.left, y, separator.left + buttonWidth, y + 1};
  }
  return line;
}

LarkGripperBars LarkGripper(const LarkRect& window, bool dockedTopOrBottom) {
  LarkRect inside = window;
  inside.Inflate(-kLarkGripperInset, -kLarkGripperInset);
  // Both bars start as the whole inside rectangle, so only the edges across their thickness need
  // setting.
  LarkGripperBars bars{inside, inside};
  constexpr int t = kLarkGripperBarThickness;
  if (dockedTopOrBottom) {
    bars.first.right = inside.left + t;
    bars.second.left = bars.first.right;
    bars.second.right = bars.second.left + t;
  } else {
    bars.first.bottom = inside.top + t;
    bars.second.top = bars.first.bottom;
    bars.second.bottom = bars.second.top + t;
  }
  return bars;
}

LarkPoint LarkImageOffset(LarkSize button, LarkSize image, bool hasTexts, int topBorder) {
  return {(button.cx - image.cx) / 2, hasTexts ? topBorder : (button.cy - image.cy) / 2};
}

LarkRect LarkButtonTextRect(const LarkRect& button, int imageOffsetY, int imageHeight, int shift) {
  // The shift moves all four edges, so the text moves with the image and its rectangle keeps its
  // size.
  return {button.left + 3 + shift, button.top + imageOffsetY + imageHeight + 1 + shift, button.right - 3 + shift,
          button.bottom - 3 + shift};
}
