/*
 * Tracks the one hot button by index, -1 for none, and asks the host for repaints only when that
 * index changes.
 */
#include "forms/framework/bars/toolbarhottrack.h"

int CLarkHotTracker::ButtonAt(LarkPoint point) const {
  const std::vector<std::pair<LarkRect, bool>> buttons = host_.buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].second && buttons[i].first.Contains(point)) return int(i);
  return -1;
}

void CLarkHotTracker::OnMouseMove(LarkPoint point) {
  const int hot = ButtonAt(point);
  if (hot != hot_) {
    if (hot >= 0) host_.invalidate(hot);
    if (hot_ >= 0) host_.invalidate(hot_);
    hot_ = hot;
  }
  // Restarted even over the same button, so the timer runs from the last move.
  host_.startTimer(kHoverMilliseconds);
}

void CLarkHotTracker::OnTimer(LarkPoint cursor) {
  if (hot_ >= 0) {
    const std::vector<std::pair<LarkRect, bool>> buttons = host_.buttons();
    // The host may return fewer buttons than when hot_ was set, so the index is checked first.
    if (std::size_t(hot_) >= buttons.size() || !buttons[std::size_t(hot_)].first.Contains(cursor)) {
      host_.invalidate(hot_);
      hot_ = -1;
    }
  }
  host_.stopTimer();
}
