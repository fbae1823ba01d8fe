/*
 * Computes window positions by plain arithmetic on rectangles: centring finds the wanted top left
 * corner, shifts the window there and passes it through the on-screen limit.
 */
#include "engine/host/pvwindowplacement.h"

#include <algorithm>

namespace {

PVScreenRect movedBy(PVScreenRect rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

PVScreenRect pvKeepWindowOnScreen(PVScreenRect window, const PVScreenMetrics& screen) {
  const int maxRight = screen.fullScreenWidth - 1;
  const int maxBottom = screen.fullScreenHeight + screen.captionHeight - 1;
  // With a screen width of 1024 the limit is 1023, so a right edge at 1100 shifts by -77 and one
  // at 900 stays.
  const int dx = window.right > maxRight ? maxRight - window.right : 0;
  const int dy = window.bottom > maxBottom ? maxBottom - window.bottom : 0;
  return movedBy(window, dx, dy);
}

PVScreenRect pvCentreWindow(PVScreenRect window, const PVScreenRect& reference, const PVScreenMetrics& screen) {
  const int left = std::max(0, reference.left + reference.Width() / 2 - window.Width() / 2);
  const int top = std::max(0, reference.top + reference.Height() / 2 - window.Height() / 2);
  return pvKeepWindowOnScreen(movedBy(window, left - window.left, top - window.top), screen);
}
