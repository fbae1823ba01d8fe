/*
 * Computes point distances, thins out recorded strokes and scales the stroke pen.
 */
#include "forms/designer/freehand/larkstroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double LarkPointDistance(LarkPoint a, LarkPoint b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); }

// Turns are measured between neighbouring input points, not between kept ones: (0,0), (10,0),
// (10,10) turns by 90 degrees and keeps its middle point. The input must not refer to out, which
// is cleared first.
void SimplifyStroke(std::vector<LarkPoint>& out, std::span<const LarkPoint> in, double angle, double minimum) {
  out.clear();
  if (in.empty()) return;
  out.push_back(in.front());
  const double threshold = angle * std::numbers::pi / 180.0;
  for (std::size_t i = 1; i + 1 < in.size(); ++i) {
    const double ax = in[i].x - in[i - 1].x, ay = in[i].y - in[i - 1].y;
    const double bx = in[i + 1].x - in[i].x, by = in[i + 1].y - in[i].y;
    const double first = std::hypot(ax, ay), second = std::hypot(bx, by);
    // With a positive minimum this also keeps zero lengths, from repeated points, out of the
    // division below.
    if (first < minimum || second < minimum) continue;
    // Rounding can carry the cosine of two parallel segments past 1.
    const double cosine = std::clamp((ax * bx + ay * by) / (first * second), -1.0, 1.0);
    if (std::acos(cosine) >= threshold) out.push_back(in[i]);
  }
  if (in.size() > 1) out.push_back(in.back());
}

// Rounds to the nearest width: 3 at 150 per cent is 4.5 and gives 5, while 1 at 25 per cent rounds
// to 0 and is raised to 1.
PVInt32 LarkStrokePenWidth(PVInt32 zoom, PVInt32 width) {
  const auto zoomed = PVInt32(std::floor(zoom / 100.0 * width + 0.5));
  return zoomed < 2 ? 1 : zoomed;
}
