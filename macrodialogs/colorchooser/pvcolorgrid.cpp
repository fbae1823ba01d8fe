/*
 * Builds the grid of browser-safe colours, sorts it by three keys and snaps other colours onto it.
 * A sort order names two keys, and the third is worked out from their family. The comparer
 * combines the three into one ordering, which the quicksort applies to the grid in place.
 */
#include "macrodialogs/colorchooser/pvcolorgrid.h"

#include <utility>

namespace {

// Depends on the enumerators' order, with red, green and blue declared before the others.
bool inRgbFamily(PVColorKey key) { return key <= PVColorKey::kBlue; }

int valueOf(const PVColorEntry& entry, PVColorKey key) {
  switch (key) {
    case PVColorKey::kRed: return entry.red;
    case PVColorKey::kGreen: return entry.green;
    case PVColorKey::kBlue: return entry.blue;
    case PVColorKey::kHue: return entry.hue;
    case PVColorKey::kLuminance: return entry.luminance;
    case PVColorKey::kSaturation: return entry.saturation;
  }
  return 0;
}

int compareBy(const PVColorEntry& a, const PVColorEntry& b, PVColorKey key, bool ascending) {
  const int d = ascending ? 1 : -1;
  const int x = valueOf(a, key), y = valueOf(b, key);
  return x < y ? -d : x > y ? d : 0;
}

// In the RGB family the second key is compared before the first: with red first and green second,
// entries are grouped by green, then red, then blue. In the other family the first key leads. Each
// direction travels with its own key. The order is held by reference and must outlive the
// comparer.
class Comparer {
public:
  explicit Comparer(const PVColorOrder& order) : order_(order), last_(pvLastKey(order.first, order.second)) {}

  int operator()(const PVColorEntry& a, const PVColorEntry& b) const {
    const bool rgb = inRgbFamily(order_.first);
    const PVColorKey outer = rgb ? order_.second : order_.first;
    const PVColorKey inner = rgb ? order_.first : order_.second;
    const bool outerUp = rgb ? order_.ascending[1] : order_.ascending[0];
    const bool innerUp = rgb ? order_.ascending[0] : order_.ascending[1];
    if (int c = compareBy(a, b, outer, outerUp)) return c;
    if (int c = compareBy(a, b, inner, innerUp)) return c;
    return compareBy(a, b, last_, order_.ascending[2]);
  }

private:
  const PVColorOrder& order_;
  PVColorKey last_;
};

void quicksort(PVColorGrid& grid, int lo, int hi, const Comparer& compare) {
  while (lo < hi) {
    const PVColorEntry pivot = grid[hi];
    int i = lo, j = hi - 1;
    for (;;) {
      while (i < hi && compare(grid[i], pivot) <= 0) ++i;
      while (j > lo && compare(grid[j], pivot) >= 0) --j;
      // Once the scans meet, i is at the first entry above the pivot, or at hi if there is none,
      // so the swap below puts the pivot in its final place.
      if (i >= j) break;
      std::swap(grid[i], grid[j]);
    }
    std::swap(grid[i], grid[hi]);
    // The smaller side first, then the larger one in this loop.
    if (i - lo < hi - i) {
      // Recursing only into the side that is not larger keeps the depth logarithmic, even for a
      // grid already in order.
      quicksort(grid, lo, i - 1, compare);
      lo = i + 1;
    } else {
      quicksort(grid, i + 1, hi, compare);
      hi = i - 1;
    }
  }
}

}  // namespace

std::array<PVColorKey, 2> pvSecondKeys(PVColorKey first) {
  switch (first) {
    case PVColorKey::kRed: return {PVColorKey::kGreen, PVColorKey::kBlue};
    case PVColorKey::kGreen: return {PVColorKey::kRed, PVColorKey::kBlue};
    case PVColorKey::kBlue: return {PVColorKey::kRed, PVColorKey::kGreen};
    case PVColorKey::kHue: return {PVColorKey::kLuminance, PVColorKey::kSaturation};
    case PVColorKey::kLuminance: return {PVColorKey::kHue, PVColorKey::kSaturation};
    case PVColorKey::kSaturation: return {PVColorKey::kHue, PVColorKey::kLuminance};
  }
  return {PVColorKey::kGreen, PVColorKey::kBlue};
}

PVColorKey pvLastKey(PVColorKey first, PVColorKey second) {
  const auto others = pvSecondKeys(first);
  return others[0] == second ? others[1] : others[0];
}

PVColorGrid pvBrowserSafeGrid() {
  PVColorGrid grid;
  // Six levels per component give 6 * 6 * 6 = 216 entries, exactly the array's size.
  int index = 0;
  for (int r = 0; r <= 255; r += kPVSafeStep)
    for (int g = 0; g <= 255; g += kPVSafeStep)
      for (int b = 0; b <= 255; b += kPVSafeStep) grid[index++] = PVColorEntry(r, g, b);
  return grid;
}

void pvSortColorGrid(PVColorGrid& grid, const PVColorOrder& order) {
  quicksort(grid, 0, static_cast<int>(grid.size()) - 1, Comparer(order));
}

namespace {
// Integer division rounds to the nearest step: 76 gives 101 / 51 = 1, so 51, and 77 gives 102 / 51
// = 2, so 102. An input of 255 stays 255.
int snap(int c) { return (c + 25) / kPVSafeStep * kPVSafeStep; }
}  // namespace

PVColorEntry pvSnapToSafe(const PVColorEntry& color) {
  return PVColorEntry(snap(color.red), snap(color.green), snap(color.blue));
}

bool pvIsBrowserSafe(const PVColorEntry& color) {
  return color.red % kPVSafeStep == 0 && color.green % kPVSafeStep == 0 && color.blue % kPVSafeStep == 0;
}
