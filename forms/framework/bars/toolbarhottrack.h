#pragma once

#include "forms/framework/larkgeometry.h"

#include <functional>
#include <vector>

// The hot button of a flat bar: the enabled button under the mouse. The
// hover timer is restarted at every mouse move; when it fires and the mouse
// has left the hot button, the hot frame goes. Repaints are of single
// buttons, without erasing.
class CLarkHotTracker {
public:
  struct Host {
    // The buttons' rectangles and whether each can become hot (enabled, no separator).
    std::function<std::vector<std::pair<LarkRect, bool>>()> buttons;
    std::function<void(int index)> invalidate;
    // Starts the one-shot hover timer, anew when it runs.
    std::function<void(int milliseconds)> startTimer;
    std::function<void()> stopTimer;
  };
  static constexpr int kHoverMilliseconds = 250;

  explicit CLarkHotTracker(Host host) : host_(std::move(host)) {}

  void OnMouseMove(LarkPoint point);
  // The hover timer fired with the cursor at the point (client coordinates).
  void OnTimer(LarkPoint cursor);
  void Reset() { hot_ = -1; }
  int Hot() const { return hot_; }

private:
  int ButtonAt(LarkPoint point) const;

  Host host_;
  int hot_ = -1;
};
