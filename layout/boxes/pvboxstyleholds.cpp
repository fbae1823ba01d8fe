#include "layout/boxes/pvboxstyleholds.h"

#include "style/pvstyle.h"

#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

struct Hold {
  std::shared_ptr<const PVStyle> style;
  std::size_t records = 0;
};

// Records are made one after another with the same style (the text records
// of a paragraph, the lines' labels): the last style asked is kept at hand.
// Made once and never destroyed, so that records freed while the process
// ends still find it.
struct StyleHolds {
  std::mutex mutex;
  std::unordered_map<const PVStyle*, Hold> holds;
  const PVStyle* lastStyle = nullptr;
  Hold* lastHold = nullptr;  // elements of the map keep their place

  Hold& Find(const PVStyle* style) {
    if (style != lastStyle) {
      lastHold = &holds[style];
      lastStyle = style;
    }
    return *lastHold;
  }
};

StyleHolds& styleHolds() {
  static StyleHolds* const holds = new StyleHolds;
  return *holds;
}

}  // namespace

const PVStyle* pvHoldBoxStyle(std::shared_ptr<const PVStyle> style) {
  const PVStyle* const held = style.get();
  if (!held) return nullptr;
  StyleHolds& holds = styleHolds();
  const std::lock_guard<std::mutex> lock(holds.mutex);
  Hold& hold = holds.Find(held);
  if (hold.records++ == 0) hold.style = std::move(style);
  return held;
}

void pvReleaseBoxStyle(const PVStyle* style) noexcept {
  if (!style) return;
  std::shared_ptr<const PVStyle> last;  // freed after the lock is let go
  {
    StyleHolds& holds = styleHolds();
    const std::lock_guard<std::mutex> lock(holds.mutex);
    Hold& hold = holds.Find(style);
    if (--hold.records != 0) return;
    last = std::move(hold.style);
    holds.holds.erase(style);
    holds.lastStyle = nullptr;
    holds.lastHold = nullptr;
  }
}
