/*
 * Turns the view into the router's input, and a finished path into the label position, hit tests
 * and pixel band its connector needs. Routing takes a fresh frame from the view on each call,
 * while the geometry functions work only on the points and rectangles passed to them. Path
 * intersection is decided in stages, from the drawing rectangle through the points to the
 * segments, and the segment test uses the small inclusive helpers.
 */
#include "forms/kinds/connectors/larkconnectorpath.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/shapes/larkonedimob.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

LarkRoutingFrame LarkRoutingFrameOf(const ILarkView& view) {
  LarkRoutingFrame frame;
  frame.view = &view;
  frame.snapping = view.SnapsToGrid();
  frame.margins = view.GetMargins();
  const LarkRect page = view.GetPageRect(true);
  frame.base = {page.left - frame.margins.left, page.top - frame.margins.top, page.right + frame.margins.right,
                page.bottom + frame.margins.bottom};
  frame.stepX = view.GetGridStepX();
  frame.stepY = view.GetGridStepY();
  for (std::size_t i = view.GetObjectCount(); i-- > 0;) {
    CLarkOb* object = view.GetObjectAt(i);
    if (object->GetAnchorSet()) frame.obstacles.push_back(object->GetDrawRect(nullptr));
  }
  return frame;
}

LarkRoutePath LarkRouteBetween(const ILarkView& view, PVInt32 offset, LarkPoint end1, int code1, LarkPoint end0,
                               int code0) {
  // Prepare must come before Route: it hands over the current page, grid and obstacles, so objects
  // moved since the last call are taken into account.
  CLarkConnectorRouter& router = LarkGetConnectorRouter();
  router.Prepare(LarkRoutingFrameOf(view));
  return router.Route(offset, end1.x, end1.y, code1, end0.x, end0.y, code0);
}

LarkPoint LarkPathLabelCentre(std::span<const LarkPoint> relative, LarkPoint origin) {
  if (relative.empty()) return origin;
  // lengths[i] is the path's length from the first point to point i. For (0,0), (100,0), (100,50)
  // it holds 0, 100, 150; half is 75, first exceeded at i = 1, so the label sits at (50,0) plus
  // the origin, the middle of that segment and not the point 75 along the path.
  std::vector<PVInt64> lengths(relative.size(), 0);
  for (std::size_t i = 1; i < relative.size(); ++i) {
    const double dx = double(relative[i].x) - relative[i - 1].x;
    const double dy = double(relative[i].y) - relative[i - 1].y;
    lengths[i] = lengths[i - 1] + PVInt64(std::sqrt(dx * dx + dy * dy));
  }
  // The strict comparison below fails throughout when the total is 0, which leaves the first point
  // as the answer.
  const PVInt64 half = lengths.back() / 2;
  for (std::size_t i = 1; i < relative.size(); ++i)
    if (half < lengths[i])
      return {(relative[i - 1].x + relative[i].x) / 2 + origin.x, (relative[i - 1].y + relative[i].y) / 2 + origin.y};
  return {relative.front().x + origin.x, relative.front().y + origin.y};
}

LarkLabelRects LarkPlaceLabel(const LarkRect& measured, LarkPoint centre, PVInt32 textHeight) {
  LarkRect text = measured;
  const LarkPoint at = text.Center();
  text.Offset(centre.x - at.x, centre.y - at.y);
  LarkRect content = text;
  content.Inflate(30, textHeight);
  return {text, content};
}

namespace {

bool onInclusive(double value, double a, double b) {
  // Crossing points are computed in floating point, so one exactly on an edge may come out
  // slightly beside it; the slack still counts it.
  constexpr double kSlack = 1e-9;
  return std::min(a, b) - kSlack <= value && value <= std::max(a, b) + kSlack;
}

bool insideInclusive(LarkPoint p, const LarkRect& r) {
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

}  // namespace

bool LarkSegmentTouchesRect(LarkPoint a, LarkPoint b, const LarkRect& r) {
  if (insideInclusive(a, r) || insideInclusive(b, r)) return true;
  // A vertical segment has no slope, and the division below would be by zero. Both ends are
  // already known to lie outside, so touching means crossing the top or bottom edge.
  if (a.x == b.x) {
    // x = constant: it meets the top or bottom edge where that edge spans its x.
    if (!onInclusive(a.x, r.left, r.right)) return false;
    return onInclusive(r.top, a.y, b.y) || onInclusive(r.bottom, a.y, b.y);
  }
  // The segment lies on y = m * x + k. Each side is put into that equation, and the crossing
  // counts only when it lies both on the edge and between the segment's ends.
  const double m = (double(b.y) - a.y) / (double(b.x) - a.x);
  const double k = a.y - m * a.x;
  for (PVInt32 x : {r.left, r.right}) {
    const double y = m * x + k;
    if (onInclusive(x, a.x, b.x) && onInclusive(y, r.top, r.bottom) && onInclusive(y, a.y, b.y)) return true;
  }
  if (m == 0) return false;  // parallel to the top and bottom edges, and met neither side
  for (PVInt32 y : {r.top, r.bottom}) {
    const double x = (y - k) / m;
    if (onInclusive(x, r.left, r.right) && onInclusive(x, a.x, b.x) && onInclusive(y, a.y, b.y)) return true;
  }
  return false;
}

bool LarkPathIntersectsRect(std::span<const LarkPoint> points, const LarkRect& drawRect, const LarkRect& rect) {
  LarkRect grownDraw = drawRect;
  grownDraw.Inflate(1, 1);
  if (!grownDraw.Meets(rect)) return false;
  LarkRect grown = rect;
  grown.Inflate(1, 1);
  for (const LarkPoint& point : points)
    if (grown.Contains(point)) return true;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (LarkSegmentTouchesRect(points[i - 1], points[i], grown)) return true;
  return false;
}

std::vector<LarkRect> LarkPathBand(std::span<const LarkPoint> points, PVInt32 width) {
  // Pieces of neighbouring segments overlap at corners, so they are cut into pixel rows, keyed by
  // y, holding runs from left up to but not including right. A row exists only once it has a run,
  // so runs.front() is valid below.
  std::map<PVInt32, std::vector<std::pair<PVInt32, PVInt32>>> rows;
  for (std::size_t i = 1; i < points.size(); ++i)
    for (const LarkRect& piece : LarkSegmentBand(points[i - 1], points[i], width))
      for (PVInt32 y = piece.top; y < piece.bottom; ++y) rows[y].emplace_back(piece.left, piece.right);
  std::vector<LarkRect> band;
  for (auto& [y, runs] : rows) {
    std::sort(runs.begin(), runs.end());
    std::pair<PVInt32, PVInt32> run = runs.front();
    for (const auto& next : runs) {
      // Sorted by left edge, runs that overlap or touch grow into one: in row 7, 2 to 5 and 4 to 9
      // become {2, 7, 9, 8}. A gap closes the current run and starts the next.
      if (next.first <= run.second) {
        run.second = std::max(run.second, next.second);
        continue;
      }
      band.push_back({run.first, y, run.second, y + 1});
      run = next;
    }
    band.push_back({run.first, y, run.second, y + 1});
  }
  return band;
}
