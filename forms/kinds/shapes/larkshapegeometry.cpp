/*
 * Computes outlines of ellipses and tests points against ellipses and segments, all by plain
 * arithmetic. The outlines walk round a focus of the ellipse and not its centre, with angular
 * steps weighted by the inverse of the radius and scaled to add up to the whole sweep.
 * FocalEllipse always lays the long axis along x, so callers swap x and y for a tall ellipse. Zero
 * half-axes are turned away before it is built.
 */
#include "forms/kinds/shapes/larkshapegeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kOutlineSteps = 128;

PVInt32 truncToward0(double value) { return PVInt32(std::trunc(value)); }

// The ellipse seen from its right focus: the radius at an angle from that focus.
struct FocalEllipse {
  // One half-axis at least must not be zero, as major is a divisor. Half-axes 5 and 3 give focus
  // 4, eccentricity 0.8 and semiLatus 1.8; the radius at angle 0 is then 1.8 / 0.2 = 9, which ends
  // 5 from the centre.
  FocalEllipse(PVInt32 rx, PVInt32 ry) {
    const double x = std::abs(double(rx));
    const double y = std::abs(double(ry));
    major = std::max(x, y);
    focus = std::sqrt(std::abs(x * x - y * y));
    eccentricity = focus / major;
    semiLatus = major - focus * focus / major;
  }
  double RadiusAt(double angle) const { return semiLatus / (1.0 - eccentricity * std::cos(angle)); }
  LarkPoint PointAt(double angle) const {
    const double r = RadiusAt(angle);
    // Taking off the focus moves the origin from the focus to the centre; y is negated because it
    // grows downward.
    return {truncToward0(r * std::cos(angle) - focus), truncToward0(-r * std::sin(angle))};
  }

  double major = 0;
  double focus = 0;
  double eccentricity = 0;
  double semiLatus = 0;
};

LarkPoint swapped(LarkPoint point) { return {point.y, point.x}; }

}  // namespace

std::vector<LarkPoint> LarkEllipseOutline(PVInt32 rx, PVInt32 ry) {
  // The focal form would divide by zero or collapse here, so the remaining axis is returned as a
  // line: rx = 0 gives (0, -ry) and (0, ry).
  if (rx == 0 || ry == 0) return {{-rx, -ry}, {rx, ry}};
  std::vector<LarkPoint> points;
  points.reserve(kOutlineSteps + 1);
  const double step = 2 * kPi / kOutlineSteps;
  if (rx == ry) {
    double angle = 0;
    for (int i = 0; i <= kOutlineSteps; ++i, angle += step)
      points.push_back({truncToward0(rx * std::cos(angle)), truncToward0(-rx * std::sin(angle))});
    return points;
  }
  const FocalEllipse ellipse(rx, ry);
  std::vector<double> weights(kOutlineSteps);
  double total = 0;
  // The weights are sampled at even angles; a smaller radius gets a wider step, and dividing by
  // the total later makes the steps sum to a full turn.
  for (int j = 0; j < kOutlineSteps; ++j) total += weights[std::size_t(j)] = 1.0 / ellipse.RadiusAt((j + 1) * step);
  double angle = 0;
  for (int j = 0; j <= kOutlineSteps; ++j) {
    LarkPoint point = ellipse.PointAt(angle);
    if (j == kOutlineSteps) point.y += 1;
    points.push_back(ry > rx ? swapped(point) : point);
    if (j < kOutlineSteps) angle += 2 * kPi * weights[std::size_t(j)] / total;
  }
  return points;
}

bool LarkPointInEllipse(const LarkRect& rect, LarkPoint point) {
  LarkRect box = rect;
  box.Normalize();
  // An empty box would make the divisions below run on a zero radius.
  if (box.IsEmpty()) return false;
  const double rx = box.Width() / 2.0;
  const double ry = box.Height() / 2.0;
  // Measured from the middle of the pixel. In a box of 10 by 10, the pixel (0, 5) gives 0.81 +
  // 0.01 and is inside, (0, 0) gives 1.62 and is outside.
  const double dx = (point.x + 0.5 - (box.left + rx)) / rx;
  const double dy = (point.y + 0.5 - (box.top + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

double LarkNormalizeAngle(double degrees) {
  if (degrees >= 360 || degrees <= -360) degrees = std::fmod(degrees, 360.0);
  if (degrees > 180) degrees -= 360;
  // The lower bound is excluded: -180 becomes 180, and 270 has become -90 above.
  if (degrees <= -180) degrees += 360;
  return degrees;
}

LarkPoint LarkEllipsePointAt(PVInt32 rx, PVInt32 ry, double degrees) {
  const double angle = LarkNormalizeAngle(degrees);
  const PVInt64 a = std::abs(PVInt64(rx));
  const PVInt64 b = std::abs(PVInt64(ry));
  // The axes are answered exactly, as the tangent has no usable value at 90 degrees.
  if (angle == 0) return {PVInt32(a), 0};
  if (angle == 90) return {0, PVInt32(b)};
  if (angle == -90) return {0, PVInt32(-b)};
  if (angle == 180) return {PVInt32(-a), 0};
  const double t = std::tan(angle * kPi / 180.0);
  const double a2 = double(a * a);
  const double b2 = double(b * b);
  // Both radii 0 leave the ray nothing but the centre (and 0 / 0 no number).
  const double across = b2 + t * t * a2;
  // Where the ray y = t * x cuts the ellipse: both radii 100 at 45 degrees give the root of 5000,
  // rounded to 71, and y follows from the rounded x.
  double x = across > 0 ? std::floor(std::sqrt(a2 * b2 / across) + 0.5) : 0.0;
  double y = std::floor(t * x + 0.5);
  // The tangent is the same for opposite rays, so the left half is reached by negating both.
  if ((angle > 90 && angle <= 180) || (angle >= -180 && angle < -90)) x = -x, y = -y;
  return {PVInt32(x), PVInt32(y)};
}

std::vector<LarkPoint> LarkEllipseTable(PVInt32 rx, PVInt32 ry) {
  const PVInt32 a = std::abs(rx);
  const PVInt32 b = std::abs(ry);
  // This list has two points and not 360, so an index by degree is valid only for a real ellipse.
  if (a == 0 || b == 0) return LarkEllipseOutline(a, b);
  std::vector<LarkPoint> table(360);
  const FocalEllipse ellipse(a, b);
  // The angle at the focus under which the end of the short axis is seen, so the sweep covers just
  // one quarter: for 5 and 3 the radius there is 5 and x comes to 0.
  const double reach = std::acos(ellipse.eccentricity);
  double weights[91] = {};
  double total = 0;
  for (int k = 1; k <= 90; ++k) total += weights[k] = 1.0 / ellipse.RadiusAt(k * reach / 90);
  LarkPoint samples[90];
  double angle = 0;
  for (int k = 0; k < 90; ++k) {
    const LarkPoint sample = ellipse.PointAt(angle);
    samples[k] = b > a ? swapped(sample) : sample;
    angle += reach * weights[k + 1] / total;
  }
  if (a > b) {
    table[0] = {a, 0};
    for (int k = 0; k <= 88; ++k) table[std::size_t(k + 1)] = samples[k];
    table[90] = {0, -b};
    table[180] = {-a, 0};
    table[270] = {0, b};
  } else {
    for (int k = 0; k < 90; ++k) table[std::size_t(k)] = samples[89 - k];
    table[90] = {0, b};
    table[180] = {a, 0};
    table[270] = {0, -b};
  }
  // The first quarter is mirrored into the second, and the other two are the first two negated.
  // Entry 90 + i has to be filled before 270 + i reads it.
  for (int i = 1; i <= 89; ++i) {
    const LarkPoint mirrored = table[std::size_t(90 - i)];
    table[std::size_t(90 + i)] = {-mirrored.x, mirrored.y};
    table[std::size_t(180 + i)] = {-table[std::size_t(i)].x, -table[std::size_t(i)].y};
    table[std::size_t(270 + i)] = {-table[std::size_t(90 + i)].x, -table[std::size_t(90 + i)].y};
  }
  return table;
}

bool LarkPointNearSegment(LarkPoint p, LarkPoint a, LarkPoint b, PVInt32 tolerance) {
  const double dx = double(b.x) - a.x;
  const double dy = double(b.y) - a.y;
  // Stands for a vertical segment, and for a single point once the clamp below has pulled y onto
  // it.
  double footX = a.x;
  double footY = p.y;
  if (dx != 0 && dy == 0) {
    footX = p.x;
    footY = a.y;
  } else if (dx != 0) {
    const double slope = dy / dx;
    const double intercept = a.y - a.x * slope;
    // The foot of the perpendicular on the endless line. For (0, 10) and the segment (0, 0) to
    // (10, 10) it is (5, 5), a distance of 7.07 that counts as 7.
    footX = (p.x + (p.y - intercept) * slope) / (slope * slope + 1);
    footY = slope * footX + intercept;
  }
  // Past either end the foot is held at that end, so the line's extension does not count as near.
  footX = std::clamp(footX, double(std::min(a.x, b.x)), double(std::max(a.x, b.x)));
  footY = std::clamp(footY, double(std::min(a.y, b.y)), double(std::max(a.y, b.y)));
  return std::trunc(std::hypot(p.x - footX, p.y - footY)) <= tolerance;
}
