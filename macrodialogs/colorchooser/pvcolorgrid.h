#pragma once

#include "macrodialogs/colorchooser/pvcolorentry.h"

#include <array>

// The grid of the 216 browser-safe colours and its order: a first and a
// second key from one family (red, green, blue or hue, luminance,
// saturation), the family's remaining key last, each ascending or
// descending.
enum class PVColorKey { kRed, kGreen, kBlue, kHue, kLuminance, kSaturation };

inline constexpr int kPVColorGridColumns = 36;
inline constexpr int kPVColorGridRows = 6;
inline constexpr int kPVSafeStep = 51;
using PVColorGrid = std::array<PVColorEntry, 216>;

// The other two keys of the key's family, in the order the second-key list
// offers them.
std::array<PVColorKey, 2> pvSecondKeys(PVColorKey first);
// The key of the family that is neither of the two.
PVColorKey pvLastKey(PVColorKey first, PVColorKey second);

struct PVColorOrder {
  PVColorKey first = PVColorKey::kRed;
  PVColorKey second = PVColorKey::kGreen;
  bool ascending[3] = {false, false, false};  // first, second, last
};

// Red outermost, then green, then blue, in steps of 51.
PVColorGrid pvBrowserSafeGrid();
// Sorted in place by the chooser's quicksort (its pivot rule decides the
// order of entries that compare equal).
void pvSortColorGrid(PVColorGrid& grid, const PVColorOrder& order);

// Safe mode: each component at the nearest multiple of 51.
PVColorEntry pvSnapToSafe(const PVColorEntry& color);
bool pvIsBrowserSafe(const PVColorEntry& color);
