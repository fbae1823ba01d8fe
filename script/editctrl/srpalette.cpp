/*
 * Compares a colour with each palette entry, channel by channel, and keeps the index of the
 * closest.
 */
#include "script/editctrl/srpalette.h"

namespace {

// The largest sum is 3 * 255 * 255 = 195075, which fits a 32-bit long.
long Distance(SRColorRef a, SRColorRef b) {
  long sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const long d = static_cast<long>((a >> shift) & 0xFF) - static_cast<long>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

}  // namespace

int SRNearestPaletteIndex(SRColorRef colour) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(kSRPaletteColours.size()); ++i)
    if (Distance(colour, kSRPaletteColours[i]) < Distance(colour, kSRPaletteColours[best])) best = i;
  return best;
}
