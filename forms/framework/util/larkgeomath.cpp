/*
 * Stateless arithmetic for angles, grids, rectangles and scale steps. The angle conversions
 * normalize their input first, and LarkNiceStep walks the scale by calling LarkNiceNumber after
 * each doubling or halving.
 */
#include "forms/framework/util/larkgeomath.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

double normalize(double x, double half) {
  // With a half of 180, 270 becomes -90, while 600 becomes 240, fails the range test below and
  // gives 0.
  if (x <= -half) x += 2 * half;
  else if (x > half) x -= 2 * half;
  return x > -half && x <= half ? x : 0;
}

}  // namespace

double LarkNormalizeRadians(double x) { return normalize(x, std::numbers::pi); }
double LarkNormalizeDegrees(double x) { return normalize(x, 180); }
double LarkRadToDeg(double x) { return LarkNormalizeRadians(x) * 180 / std::numbers::pi; }
double LarkDegToRad(double x) { return LarkNormalizeDegrees(x) * std::numbers::pi / 180; }

PVInt32 LarkSnapToGrid(PVInt32 value, PVInt32 step) { return step * ((step / 2 + value) / step); }

LarkRect LarkZoomRectPosition(const LarkRect& rect, PVInt32 percent) {
  const PVInt32 width = rect.right - rect.left;
  const PVInt32 height = rect.bottom - rect.top;
  const auto scale = [percent](PVInt32 v) { return PVInt32(std::lround(double(v) * percent / 100)); };
  // The centre moves and the size does not: left 10, right 30 at 200 percent has its centre go
  // from 20 to 40, giving 30 to 50.
  const PVInt32 cx = scale((rect.left + rect.right) / 2);
  const PVInt32 cy = scale((rect.top + rect.bottom) / 2);
  const PVInt32 left = cx - width / 2;
  const PVInt32 top = cy - height / 2;
  return {left, top, left + width, top + height};
}

LarkRect LarkGetWindowClientRect(const LarkRect& window, LarkSize client) {
  // A 208 by 234 window with a 200 by 200 client has a border of 4 and a caption of 234 - 200 - 8
  // = 26.
  const PVInt32 border = (window.right - window.left - client.cx) / 2;
  const PVInt32 caption = window.bottom - window.top - client.cy - 2 * border;
  return {window.left + border, window.top + border + caption, window.right - border, window.bottom - border};
}

LarkDibLayout LarkDibSectionLayout(const LarkRect& rect) {
  LarkDibLayout layout;
  // A width of 33 becomes 64, and its rows take 64 * 24 / 8 = 192 bytes.
  layout.width = (rect.right - rect.left + 31) / 32 * 32;
  layout.height = rect.bottom - rect.top;
  layout.rowBytes = (layout.width * 24 + 31) / 32 * 4;
  layout.imageBytes = layout.rowBytes * layout.height;
  return layout;
}

void LarkNiceNumber(double& value, int direction) {
  const double sign = value < 0 ? -1 : 1;
  const double v = std::fabs(value);
  // For a positive value the small offset keeps a power of ten whose logarithm comes out just too
  // low from dropping a decade.
  const double power = std::pow(10.0, std::floor(std::log10(v) + sign * 0.001));
  double m = direction >= 0 ? std::ceil(v / power - 0.001) : std::floor(v / power + 0.001);
  if (m > 5) m = 10;
  else if (m > 2) m = 5;
  value = sign * m * power;
}

double LarkNiceStep(double value, int steps) {
  if (value == 0) return 1;
  if (steps > 0) {
    value *= 2;
    // Only the sign of the step count matters as direction: 2 moved by 2 steps goes to 4, rounded
    // up to 5, then to 10.
    LarkNiceNumber(value, steps);
    return LarkNiceStep(value, steps - 1);
  }
  if (steps < 0) {
    value /= 2;
    LarkNiceNumber(value, steps);
    return LarkNiceStep(value, steps + 1);
  }
  LarkNiceNumber(value, 1);
  return value;
}

PVInt32 LarkMulDiv(PVInt32 a, PVInt32 b, PVInt32 c) {
  if (c == 0) return -1;
  // The product is formed in 64 bits so that it cannot overflow before the division. Half the
  // divisor is added to the magnitude: 7 * 1 / 2 gives 4 and -7 * 1 / 2 gives -4.
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(c) / 2;
  const long long rounded = (product < 0) == (c < 0) ? (std::llabs(product) + half) / std::llabs(c)
                                                     : -((std::llabs(product) + half) / std::llabs(c));
  return PVInt32(rounded);
}
