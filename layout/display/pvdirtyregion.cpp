/*
 * Collects rectangles awaiting repaint and converts document rectangles to client coordinates. Add
 * merges whatever meets, so the stored rectangles neither overlap nor touch. Validate drops those
 * that a paint covered.
 */
#include "layout/display/pvdirtyregion.h"

#include <algorithm>

namespace {

constexpr PVInt32 kClientLimit = 32000;

bool meets(const PVDocRect& a, const PVDocRect& b) {
  // Shared edges count as meeting, so neighbours merge too.
  return a.left <= b.Right() && b.left <= a.Right() && a.top <= b.Bottom() && b.top <= a.Bottom();
}

PVDocRect unite(const PVDocRect& a, const PVDocRect& b) {
  const PVInt32 left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  return PVDocRect{left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

bool covers(const PVDocRect& outer, const PVDocRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.Right() >= inner.Right() &&
         outer.Bottom() >= inner.Bottom();
}

}  // namespace

void PVDirtyRegion::Add(const PVDocRect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  PVDocRect merged = rect;
  // A merge may make the rectangle meet others: go on until none is left.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = rects_.begin(); it != rects_.end();) {
      if (!meets(*it, merged)) {
        ++it;
        continue;
      }
      merged = unite(*it, merged);
      it = rects_.erase(it);
      grew = true;
    }
  }
  rects_.push_back(merged);
}

void PVDirtyRegion::Validate(const PVDocRect& painted) {
  // A rectangle covered only in part stays whole and will be painted again in full.
  std::erase_if(rects_, [&](const PVDocRect& r) { return covers(painted, r); });
}

PVDocRect PVDirtyRegion::Bounds() const {
  if (rects_.empty()) return {};
  // Starting from a real rectangle keeps the origin out of the bounds.
  PVDocRect bounds = rects_.front();
  for (const PVDocRect& r : rects_) bounds = unite(bounds, r);
  return bounds;
}

PVDocRect pvDocToClient(const PVDocRect& rect, PVInt32 scrollX, PVInt32 scrollY) {
  const auto clamp = [](PVInt64 v) { return PVInt32(std::clamp<PVInt64>(v, -kClientLimit, kClientLimit)); };
  const PVInt32 left = clamp(PVInt64(rect.left) - scrollX), top = clamp(PVInt64(rect.top) - scrollY);
  // Edges are clamped one by one, in 64 bits so that the sums cannot overflow. Unscrolled, left
  // -40000 and width 50000 become -32000 and 42000, and the right edge stays at 10000.
  const PVInt32 right = clamp(PVInt64(rect.left) + rect.width - scrollX);
  const PVInt32 bottom = clamp(PVInt64(rect.top) + rect.height - scrollY);
  return PVDocRect{left, top, right - left, bottom - top};
}
