/*
 * Builds frames for the router tests and checks the paths that come back: RoutingForm supplies the
 * input, DescribePath turns an answer into text that can be compared, and the geometric checks
 * walk it segment by segment.
 */
#pragma once

#include "forms/framework/routing/larkconnectorrouter.h"

#include <algorithm>
#include <string>

inline std::string DescribePath(const LarkRoutePath& path) {
  std::string text;
  for (const LarkPoint& p : path) text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}

inline bool IsAxisParallel(const LarkRoutePath& path) {
  for (std::size_t i = 1; i < path.size(); ++i)
    if (path[i - 1].x != path[i].x && path[i - 1].y != path[i].y) return false;
  return true;
}

// A form of the size with the obstacles, on a grid of the step.
inline LarkRoutingFrame RoutingForm(PVInt32 width, PVInt32 height, std::vector<LarkRect> obstacles = {},
                                    PVInt32 step = 10, bool snapping = false) {
  // Being static, it gives frames from separate calls the same view identity.
  static const int viewIdentity = 0;
  LarkRoutingFrame frame;
  frame.view = &viewIdentity;
  frame.snapping = snapping;
  frame.base = {0, 0, width, height};
  frame.margins = {0, 0, 0, 0};
  frame.stepX = frame.stepY = step;
  frame.obstacles = std::move(obstacles);
  return frame;
}

// The segment runs through the inside of the rectangle (along its edge does not count).
inline bool SegmentCrosses(LarkPoint a, LarkPoint b, const LarkRect& r) {
  // The strict bounds let an upright segment at x 200 touch a right side at 200 without crossing.
  if (a.x == b.x)
    return r.left < a.x && a.x < r.right && std::max(r.top, std::min(a.y, b.y)) < std::min(r.bottom, std::max(a.y, b.y));
  // The segment is taken as level at a.y, so the answer holds for axis-parallel paths.
  return r.top < a.y && a.y < r.bottom && std::max(r.left, std::min(a.x, b.x)) < std::min(r.right, std::max(a.x, b.x));
}

inline bool PathCrosses(const LarkRoutePath& path, const LarkRect& r) {
  for (std::size_t i = 1; i < path.size(); ++i)
    if (SegmentCrosses(path[i - 1], path[i], r)) return true;
  return false;
}
