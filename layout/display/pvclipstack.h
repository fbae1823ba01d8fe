#pragma once

#include "layout/root/pvlinetable.h"

#include <optional>
#include <vector>

// The clip of a drawing context as a stack of our own: the window system's
// context can only narrow its clip or drop it, so saving a clip, drawing
// outside it and putting it back is done here. No entry: nothing clipped.
class PVClipStack {
public:
  // The current clip; none when drawing is not clipped.
  std::optional<PVDocRect> Current() const;
  // Narrows the current clip to its common part with a rectangle.
  void Intersect(const PVDocRect& rect);
  // Saves the current clip (Restore brings it back).
  void Save();
  void Restore();
  // Drops all clipping until the next Restore or Intersect.
  void Remove();
  std::size_t Depth() const { return saved_.size(); }

private:
  std::optional<PVDocRect> current_;
  std::vector<std::optional<PVDocRect>> saved_;
};
