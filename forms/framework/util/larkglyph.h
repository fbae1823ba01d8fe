#pragma once

#include "forms/framework/draw/larkdc.h"

#include <span>

// Draws a line glyph from its table at (x, y): an x and a y offset, then
// entries until one whose second value is negative: (-1, colour) takes a
// pen of that colour, any other (x1, y1, x2, y2) is a line from the offset
// origin. The first pen is the button-text colour; the surface's pen comes
// back at the end. A table that ends before its end entry draws what it holds.
void LarkDrawGlyph(ILarkDC& dc, PVInt32 x, PVInt32 y, std::span<const PVInt32> table);
