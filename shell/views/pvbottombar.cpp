/*
 * Computes the rectangles of the controls along a sub-view's lower and right edges, purely from
 * the numbers passed in; no window is touched. The full bar is laid out by moving an x position
 * rightwards past each control that shows, and the horizontal scroll bar gets what remains. Widths
 * and heights that could turn negative in a small view are held at 0.
 */
#include "shell/views/pvbottombar.h"

#include <algorithm>

namespace {
constexpr int kSplitBoxWidth = 7;
constexpr int kTrackerMargin = 20;
}  // namespace

PVBottomBarLayout pvLayoutBottomBar(const PVBottomBarInput& in) {
  PVBottomBarLayout out;
  const int cy = in.barHeight;
  const int y = in.bottom - cy;
  int x = in.left;
  const PVBarRect* leftMost = nullptr;
  const PVBarRect* rightMost = nullptr;
  // Remembers the first and last control placed; the scroll bar's start is worked out from them.
  // The pointers refer into out and are used only before it is returned.
  auto placed = [&](PVBarRect& rect) {
    if (!leftMost) leftMost = &rect;
    rightMost = &rect;
  };
  if (in.splitBox) {
    out.splitBoxShown = true;
    out.splitBox = {x, y, kSplitBoxWidth, cy};
    placed(out.splitBox);
    x += kSplitBoxWidth;
  }
  // A missing button takes no room, so later ones move left while keeping their own index.
  for (std::size_t i = 0; i < in.buttons.size(); ++i) {
    if (!in.buttons[i]) continue;
    out.buttonShown[i] = true;
    out.buttons[i] = {x, y, in.buttonWidth, cy};
    placed(out.buttons[i]);
    x += in.buttonWidth;
  }
  const int stripEnd = in.right - in.vScrollWidth;
  // Starts at the same x as the context line and is set whether or not that line shows.
  out.browseStrip = {x, y, std::max(0, stripEnd - x), cy};
  if (in.contextAllowed) {
    out.contextShown = true;
    out.contextLine = {x, y, in.contextWidth, cy};
    out.tracker = {x + in.contextWidth, y, in.trackerWidth, cy};
    out.trackerLeftLimit = x + kTrackerMargin;
    out.trackerRightLimit = stripEnd - kTrackerMargin;
    if (!leftMost) leftMost = &out.contextLine;
    rightMost = &out.tracker;
  }
  out.filler = {in.right - cy, in.bottom - cy, cy, cy};
  // With left 0, a split box of 7, two buttons of 16, a context line of 100 and a tracker of 5,
  // the bar starts at 144.
  const int barLeft = rightMost ? in.left + rightMost->Right() - leftMost->x : in.left;
  out.hScroll = {barLeft, y, std::max(0, in.right - cy - barLeft), cy};
  out.vScroll = {in.right - cy, in.top, cy, std::max(0, in.bottom - cy - in.top)};
  out.content = {in.left, in.top, std::max(0, in.right - cy - in.left), std::max(0, in.bottom - in.top - cy)};
  return out;
}

PVBottomBarLayout pvLayoutViewControls(const PVBottomBarInput& in) {
  PVBottomBarLayout out;
  const int cy = in.barHeight;
  const int y = in.bottom - cy;
  out.filler = {in.right - cy, y, cy, cy};
  if (in.splitBox) {
    out.splitBoxShown = true;
    out.splitBox = {in.right - kSplitBoxWidth, y, kSplitBoxWidth, cy};
    // The box covers the corner's right end, so a corner of 17 leaves a filler of 10.
    out.filler.width = std::max(0, cy - kSplitBoxWidth);
  }
  out.hScroll = {in.left, y, std::max(0, in.right - cy - in.left), cy};
  out.vScroll = {in.right - cy, in.top, cy, std::max(0, in.bottom - in.top - cy)};
  out.content = {in.left, in.top, out.hScroll.width, out.vScroll.height};
  return out;
}

// The left limit is applied last and wins when a narrow strip makes the limits cross: limits 30
// and 10 give 30.
int pvClampTracker(int left, int leftLimit, int rightLimit) {
  return std::max(leftLimit, std::min(left, rightLimit));
}

std::u16string pvFitContextText(std::u16string_view text, int stripWidth,
                                const std::function<int(std::u16string_view)>& measure) {
  while (!text.empty() && measure(text) > stripWidth - 10) text.remove_prefix(1);
  return std::u16string(text);
}
