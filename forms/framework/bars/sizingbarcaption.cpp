/*
 * Computes a bar's caption without painting it: the strip's place, the font size and the active
 * flag, each from the values passed in.
 */
#include "forms/framework/bars/sizingbarcaption.h"

LarkCaptionLayout LarkCaption(const LarkRect& rect, bool dockedTopOrBottom, int gripperSize,
                              const LarkRect& closeButton) {
  LarkCaptionLayout caption;
  caption.rotated = dockedTopOrBottom;
  if (dockedTopOrBottom) {
    // The strip begins gripperSize + 1 before the rectangle: left 20 with a gripper of 6 gives 13.
    const int left = rect.left - (gripperSize + 1);
    caption.area = {left, closeButton.top + 14, left + kLarkCaptionThickness, rect.bottom};
    caption.fill = caption.area;
    caption.fill.Inflate(1, 0);
    caption.textOrigin = {left - 1, rect.bottom - 3};
  } else {
    const int top = rect.top - (gripperSize + 1);
    caption.area = {rect.left, top, closeButton.left - 3, top + kLarkCaptionThickness};
    caption.fill = caption.area;
    caption.fill.Inflate(0, 1);
    caption.textOrigin = {rect.left + 3, top - 1};
  }
  return caption;
}

// 120 dots give 6.8 points; the guard keeps a resolution of 0 from dividing.
double LarkCaptionPointSize(int dotsPerInch) { return dotsPerInch > 0 ? 8.5 * 96.0 / dotsPerInch : 8.5; }

bool CLarkCaptionActivity::Update(bool anyFocus, bool focusInBar) {
  if (!anyFocus || focusInBar == active_) return false;
  active_ = focusInBar;
  return true;
}
