/*
 * Converts colours between RGB and hue, luminance and saturation. The constructor derives the
 * second set from the first, and FromHls works back to RGB and passes the result through that
 * constructor. The stored values are therefore recomputed and, after truncation, can differ
 * slightly from those passed to FromHls.
 */
#include "macrodialogs/colorchooser/pvcolorentry.h"

#include <algorithm>

PVColorEntry::PVColorEntry(int r, int g, int b) : red(r), green(g), blue(b) {
  const double rr = r / 255.0, gg = g / 255.0, bb = b / 255.0;
  const double max = std::max({rr, gg, bb}), min = std::min({rr, gg, bb});
  const double lum = (max + min) / 2;
  luminance = static_cast<int>(lum * 240);
  // Greys stop here with hue and saturation left at 0, since d would be 0 and is divided by below.
  if (max == min) return;
  const double d = max - min;
  const double sat = lum <= 0.5 ? d / (max + min) : d / (2 - max - min);
  double h;
  if (rr == max)
    h = (max - bb) / d - (max - gg) / d;
  else if (gg == max)
    h = 2 + (max - rr) / d - (max - bb) / d;
  else
    h = 4 + (max - gg) / d - (max - rr) / d;
  // Pure blue (0, 0, 255) gives h = 4, so 240 degrees, and 240 * 239 / 360 truncates to hue 159.
  double degrees = 60 * h;
  if (degrees < 0) degrees += 360;
  hue = static_cast<int>(degrees * 239 / 360);
  saturation = static_cast<int>(sat * 240);
}

namespace {

double hlsValue(double m1, double m2, double x) {
  // Callers shift the hue by 120 degrees either way, so x is wrapped back once.
  if (x < 0) x += 360;
  if (x > 360) x -= 360;
  if (x < 60) return m1 + (m2 - m1) * x / 60;
  if (x < 180) return m2;
  if (x < 240) return m1 + (m2 - m1) * (240 - x) / 60;
  return m1;
}

}  // namespace

PVColorEntry PVColorEntry::FromHls(int hue, int luminance, int saturation) {
  const double l = luminance / 240.0, s = saturation / 240.0;
  const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double m1 = 2 * l - m2;
  const double degrees = hue * 360.0 / 239;
  if (saturation == 0) {
    const int grey = static_cast<int>(l * 255);
    return PVColorEntry(grey, grey, grey);
  }
  return PVColorEntry(static_cast<int>(hlsValue(m1, m2, degrees + 120) * 255),
                      static_cast<int>(hlsValue(m1, m2, degrees) * 255),
                      static_cast<int>(hlsValue(m1, m2, degrees - 120) * 255));
}
