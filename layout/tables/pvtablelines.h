#pragma once

#include "base/core/pvtypes.h"

class PVDisplay;
struct PVClipRect;

// Horizontal or vertical one-pixel lines of table borders, clipped to a
// rectangle (a line is a rectangle one pixel wide); nothing is drawn when
// no part of the line lies inside. Style -1 draws a dotted placeholder.
constexpr int kDottedLine = -1;
void pvDrawClippedLine(PVDisplay& display, const PVClipRect& clip, PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2,
                       int style);
