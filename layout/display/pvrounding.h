#pragma once

#include "base/core/pvtypes.h"

#include <cmath>

// A length rounded to whole pixels as std::lround rounds (halves away from
// zero), without the library call: the formatter rounds every margin, indent
// and line position it places. Past 2^30, and for NaN, the library decides.
inline PVInt32 pvRoundedPixels(float value) {
  if (!(std::fabs(value) < 1073741824.0f)) return PVInt32(std::lround(value));
  const PVInt32 whole = PVInt32(value);  // toward zero
  const float rest = value - float(whole);  // exact: whole is value's own truncation
  if (rest >= 0.5f) return whole + 1;
  if (rest <= -0.5f) return whole - 1;
  return whole;
}
