#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// An RGB colour (each part 0-255, kept in 16 bits as the colour records do).
struct PVRgb {
  PVUInt16 red = 0;
  PVUInt16 green = 0;
  PVUInt16 blue = 0;
};

// A colour value as the drawing code takes it: 0x00BBGGRR.
using PVColorRef = PVUInt32;

inline PVColorRef pvRgbColor(const PVRgb& rgb) {
  return PVColorRef(rgb.red & 0xFF) | (PVColorRef(rgb.green & 0xFF) << 8) | (PVColorRef(rgb.blue & 0xFF) << 16);
}

// One optional "#", then exactly six hexadecimal digits.
bool pvParseHexColor(std::u16string_view text, PVRgb* rgb);
// A hexadecimal colour as above or one of the sixteen HTML colour names (any case).
bool pvParseColor(std::u16string_view text, PVRgb* rgb);
// "#RRGGBB" of a colour.
std::u16string pvColorText(const PVRgb& rgb);
std::string pvColorRefText(PVColorRef color);
inline PVRgb pvRgbFromColor(PVColorRef color) {
  return PVRgb{PVUInt16(color & 0xFF), PVUInt16((color >> 8) & 0xFF), PVUInt16((color >> 16) & 0xFF)};
}
