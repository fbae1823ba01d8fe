/*
 * Edits and measures a plain list of points, where closedness is not a flag but the last point
 * being equal to the first. Each function that removes, moves or joins points therefore has to
 * keep the two ends equal, or part them on purpose. Nearness within kLarkPointsMeet decides what
 * merges or chains, while exact equality decides what is closed, so ends that merely meet are
 * copied onto each other.
 */
#include "forms/kinds/shapes/larkpolypoints.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

bool LarkPolyIsClosed(const LarkPolyPoints& points) { return points.size() > 2 && points.front() == points.back(); }

bool LarkPointsCoincide(LarkPoint a, LarkPoint b) {
  return std::abs(a.x - b.x) <= kLarkPointsMeet && std::abs(a.y - b.y) <= kLarkPointsMeet;
}

bool LarkPolyCanDeletePoint(const LarkPolyPoints& points) {
  // A closed outline of four entries may lose one, 4 > 3, but one of three may not.
  return points.size() > 2 + (LarkPolyIsClosed(points) ? 1u : 0u);
}

void LarkPolyDeletePoint(LarkPolyPoints& points, std::size_t index) {
  if (index >= points.size()) return;
  if (LarkPolyIsClosed(points)) {
    if (index == points.size() - 1) index = 0;
    // The closing entry takes over point 1 before the erase: A B C A without its first point
    // becomes A B C B, then B C B, still closed.
    if (index == 0) points.back() = points[1];
  }
  points.erase(points.begin() + std::ptrdiff_t(index));
}

bool LarkPolyInsertPoint(LarkPolyPoints& points, std::size_t after, LarkPoint point) {
  if (points.size() >= kLarkMaxPolyPoints || after >= points.size()) return false;
  points.insert(points.begin() + std::ptrdiff_t(after + 1), point);
  return true;
}

void LarkPolyMergeCoincident(LarkPolyPoints& points, bool inserted, std::size_t index) {
  const std::size_t count = points.size();
  if (count < 2) return;
  const bool closed = LarkPolyIsClosed(points);
  if (!inserted && !closed && LarkPointsCoincide(points.back(), points.front())) {
    points.back() = points.front();
    return;
  }
  // Looks at the pairs beginning two before the index up to two after it, wrapping round: index 0
  // of 5 points starts at -2, which becomes 3.
  long j = long(index) - 2;
  for (int step = 0; step < 5; ++step, ++j) {
    const std::size_t at = std::size_t((j % long(count) + long(count)) % long(count));
    if (closed && at == count - 1) continue;  // the closing point and point 0 are one
    if (LarkPointsCoincide(points[at], points[(at + 1) % count])) {
      if (LarkPolyCanDeletePoint(points)) LarkPolyDeletePoint(points, at);
      // One pair at most is dealt with, and the search ends there even when the outline is too
      // short to lose a point.
      return;
    }
  }
}

LarkRect LarkPolyBounds(const LarkPolyPoints& points) {
  if (points.empty()) return {};
  LarkRect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const LarkPoint& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  // Keeps the width from being zero, since LarkPolyScaleToSize divides by it.
  if (box.right == box.left) ++box.right;
  if (box.bottom == box.top) ++box.bottom;
  return box;
}

void LarkPolyScaleToSize(LarkPolyPoints& points, LarkSize size) {
  if (points.empty()) return;
  const LarkRect box = LarkPolyBounds(points);
  if (box.Width() == size.cx && box.Height() == size.cy) return;
  // A box of one unit on an axis means the points share that coordinate:
  // there is nothing to stretch, and a factor from it would fling them away.
  const bool flatX = std::all_of(points.begin(), points.end(), [&](LarkPoint p) { return p.x == points[0].x; });
  const bool flatY = std::all_of(points.begin(), points.end(), [&](LarkPoint p) { return p.y == points[0].y; });
  for (LarkPoint& p : points) {
    // Multiplied about the origin and cut toward zero: x = -24 in a box 49 wide, stretched to 98,
    // becomes -48.
    if (!flatX) p.x = PVInt32(double(p.x) * size.cx / box.Width());
    if (!flatY) p.y = PVInt32(double(p.y) * size.cy / box.Height());
  }
}

void LarkPolyOpen(LarkPolyPoints& points, std::size_t first, const LarkRect& rect) {
  if (!LarkPolyIsClosed(points)) return;
  if (first > 0 && first < points.size() - 1) {
    // The closing copy goes before the rotation and is made anew after it: A B C D A opened at 2
    // turns into C D A B C.
    points.pop_back();
    std::rotate(points.begin(), points.begin() + std::ptrdiff_t(first), points.end());
    points.push_back(points.front());
  }
  const PVInt32 cx = (rect.left + rect.right + 1) / 2;
  const PVInt32 cy = (rect.top + rect.bottom + 1) / 2;
  // Only the first of the two equal ends moves, which leaves a visible gap; from x = 0 with the
  // centre at 40 it goes to 10.
  points[0] = {(3 * points[0].x + cx) / 4, (3 * points[0].y + cy) / 4};
}

bool LarkPolyJoinLines(const std::vector<LarkJoinLine>& lines, LarkPolyPoints& points) {
  if (lines.size() < 2) return false;
  std::vector<LarkJoinLine> chain(lines);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    LarkJoinLine& line = chain[i];
    const LarkPoint previousEnd = chain[i - 1].end;
    if (LarkPointsCoincide(line.start, previousEnd)) continue;
    if (LarkPointsCoincide(line.end, previousEnd)) {
      std::swap(line.start, line.end);
      continue;
    }
    if (i == 1) {
      std::swap(chain[0].start, chain[0].end);
      if (LarkPointsCoincide(line.start, chain[0].end)) continue;
      if (LarkPointsCoincide(line.end, chain[0].end)) {
        std::swap(line.start, line.end);
        continue;
      }
    }
    return false;
  }
  LarkPolyPoints joined{chain.front().start};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const LarkPoint a = chain[i - 1].end, b = chain[i].start;
    joined.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
  // An end that only comes near the start is replaced by the start itself, because closedness asks
  // for equality.
  joined.push_back(LarkPointsCoincide(chain.back().end, joined.front()) ? joined.front() : chain.back().end);
  points = std::move(joined);
  return true;
}
