/*
 * Turns the two ends of a selection into highlight rectangles and tests points against them. Both
 * entry points start from the same unclipped list, so a hit test follows the shape that is drawn;
 * only the drawn list is cut to the client area.
 */
#include "sourceview/core/srceditselectionrects.h"

#include <algorithm>
#include <utility>

namespace {

// Half-open on both axes: a y on the border of two rows belongs to the lower one only.
bool contains(const SrcEditRect& rect, PVInt32 x, PVInt32 y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

SrcEditRect clipped(const SrcEditRect& rect, const SrcEditTextArea& area) {
  const SrcEditRect client{0, 0, area.clientWidth, area.clientHeight};
  return pvRectIntersection(&rect, &client);
}

// The unclipped rectangles, first row first.
std::vector<SrcEditRect> spans(SrcEditClientPoint a, SrcEditClientPoint b, const SrcEditTextArea& area) {
  // Puts the ends in reading order, which the steps below rely on.
  if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
  const PVInt32 h = area.lineHeight;
  const PVInt32 left = std::max(a.x, area.textOrigin);
  if (a.y == b.y) return {{left, a.y, b.x, a.y + h}};
  std::vector<SrcEditRect> rects{{left, a.y, area.clientWidth, a.y + h}};
  // Ends on neighbouring rows have nothing between them: with h 14, a.y 14 and b.y 28 this is
  // skipped.
  if (b.y > a.y + h) rects.push_back({area.textOrigin, a.y + h, area.clientWidth, b.y});
  rects.push_back({area.textOrigin, b.y, std::max(b.x, area.textOrigin), b.y + h});
  return rects;
}

}  // namespace

std::vector<SrcEditRect> srcEditSelectionRects(SrcEditClientPoint a, SrcEditClientPoint b, const SrcEditTextArea& area) {
  std::vector<SrcEditRect> rects;
  for (const SrcEditRect& rect : spans(a, b, area))
    if (const SrcEditRect clip = clipped(rect, area); !clip.IsEmpty()) rects.push_back(clip);
  return rects;
}

bool srcEditPointInSelection(SrcEditClientPoint a, SrcEditClientPoint b, const SrcEditTextArea& area, PVInt32 x,
                             PVInt32 y) {
  if (x < area.textOrigin) return false;
  const std::vector<SrcEditRect> rects = spans(a, b, area);
  return std::any_of(rects.begin(), rects.end(), [&](const SrcEditRect& rect) { return contains(rect, x, y); });
}
