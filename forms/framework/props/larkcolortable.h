#pragma once

#include "forms/framework/draw/larkdc.h"

#include <array>
#include <vector>

// The colours of the designer's colour combo, as COLORREF values (red in
// the low byte, then green, then blue); -1 is the automatic entry.
inline constexpr PVInt32 kLarkAutomaticColor = -1;

inline constexpr std::array<PVInt32, 19> kLarkStandardColors = {
    LarkRGB(0, 0, 0),       LarkRGB(255, 255, 255), LarkRGB(128, 128, 128), LarkRGB(192, 192, 192),
    LarkRGB(128, 0, 0),     LarkRGB(255, 0, 0),     LarkRGB(128, 128, 0),   LarkRGB(255, 255, 0),
    LarkRGB(0, 128, 0),     LarkRGB(0, 255, 0),     LarkRGB(0, 128, 128),   LarkRGB(0, 255, 255),
    LarkRGB(0, 0, 128),     LarkRGB(0, 0, 255),     LarkRGB(128, 0, 128),   LarkRGB(255, 0, 255),
    LarkRGB(128, 255, 128), LarkRGB(128, 255, 255), LarkRGB(255, 255, 128),
};

// The entries of a colour combo: the automatic one first when asked, then the standard colours.
std::vector<PVInt32> LarkColorComboEntries(bool withAutomatic);

// The order of a sorted colour combo: negative when a goes first, 0 for
// one colour. The automatic entry first, then by the sum of the
// components; on equal sums a goes first when its blue, green or red is
// greater than b's.
int LarkCompareColors(PVInt32 a, PVInt32 b);
