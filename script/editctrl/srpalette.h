#pragma once

#include "script/textblock/srrichformats.h"

#include <array>

// The first 20 colours of the system's default palette (0x00BBGGRR), as the
// settings dialog offers them.
inline constexpr std::array<SRColorRef, 20> kSRPaletteColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
    0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The palette entry nearest to a colour: the smallest sum of squared
// differences of red, green and blue; the first on equal sums.
int SRNearestPaletteIndex(SRColorRef colour);
