#pragma once

#include "forms/framework/draw/larkdc.h"

#include <string>
#include <string_view>

// Drawing the kinds' design pictures share.

// A sunken two-line edge on every side, in the system's shadow and highlight colours.
void LarkDrawSunkenEdge(ILarkDC& dc, const LarkRect& rect);
// The colour a kind draws its background with: its own when it uses its
// colours and has one, else the system's window colour; the same for the text.
LarkColor LarkKindBackColor(const ILarkDC& dc, bool useColors, PVInt32 back);
LarkColor LarkKindTextColor(const ILarkDC& dc, bool useColors, PVInt32 fore);
// The disabled look over a picture: every other pixel, as a checkerboard, in the colour (-1: the button face).
void LarkDrawHalftone(ILarkDC& dc, const LarkRect& rect, LarkColor color);
// A password's stand-in: one bullet (Windows-1252 0x95) per character.
std::string LarkPasswordBullets(std::string_view text);
