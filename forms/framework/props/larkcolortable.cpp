/*
 * Lists the colour combo's entries in table order and compares two colours for a sorted combo,
 * taking the components out of the packed value by shift and mask.
 */
#include "forms/framework/props/larkcolortable.h"

namespace {

int component(PVInt32 color, int shift) { return (PVUInt32(color) >> shift) & 0xFF; }
int red(PVInt32 color) { return component(color, 0); }
int green(PVInt32 color) { return component(color, 8); }
int blue(PVInt32 color) { return component(color, 16); }

}  // namespace

std::vector<PVInt32> LarkColorComboEntries(bool withAutomatic) {
  std::vector<PVInt32> entries;
  if (withAutomatic) entries.push_back(kLarkAutomaticColor);
  entries.insert(entries.end(), kLarkStandardColors.begin(), kLarkStandardColors.end());
  return entries;
}

int LarkCompareColors(PVInt32 a, PVInt32 b) {
  if (a == b) return 0;
  if (a == kLarkAutomaticColor) return -1;
  if (b == kLarkAutomaticColor) return 1;
  // The smaller sum goes first: 255,0,0 (sum 255) comes before 128,128,0 (sum 256).
  const int sumA = red(a) + green(a) + blue(a);
  const int sumB = red(b) + green(b) + blue(b);
  if (sumA != sumB) return sumA < sumB ? -1 : 1;
  return blue(a) > blue(b) || green(a) > green(b) || red(a) > red(b) ? -1 : 1;
}
