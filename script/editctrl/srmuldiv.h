#pragma once

#include <cstdlib>

// a × b / c rounded half away from zero, as the font and tab arithmetic of
// the controls wants it; -1 when c is 0.
inline int SRMulDiv(long long a, long long b, long long c) {
  if (c == 0) return -1;
  const long long product = a * b;
  long long quotient = product / c;
  if (2 * std::llabs(product % c) >= std::llabs(c)) quotient += (product < 0) != (c < 0) ? -1 : 1;
  return static_cast<int>(quotient);
}
