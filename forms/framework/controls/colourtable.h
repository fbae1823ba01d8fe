#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <string>

// A colour is 0x00BBGGRR (red in the low byte); -1 (all bits) is no colour, "Automatic".
inline constexpr PVUInt32 kCoolNoColour = 0xFFFFFFFF;

constexpr PVUInt32 CoolRGB(PVUInt32 red, PVUInt32 green, PVUInt32 blue) { return red | (green << 8) | (blue << 16); }

// One entry of a colour table: the colour and its name, the cell's tooltip.
struct COLOURENTRY {
  PVUInt32 crColour = 0;
  std::u16string name;
};

// The forty standard colours, eight to a row.
std::span<const COLOURENTRY> CoolStandardColours();

// The sum of the squared differences of red, green and blue.
PVUInt32 CoolColourDistance(PVUInt32 a, PVUInt32 b);
// So close to the button face that a swatch needs an outline.
bool CoolIsCloseToFace(PVUInt32 colour, PVUInt32 buttonFace);
