#pragma once

#include "forms/framework/larkgeometry.h"

// Angle, grid and zoom arithmetic of the forms designer.

// Into (-pi, pi]: one turn added or taken away; a value still outside gives 0.
double LarkNormalizeRadians(double x);
// Into (-180, 180] by the same rule.
double LarkNormalizeDegrees(double x);
double LarkRadToDeg(double x);
double LarkDegToRad(double x);

// a * b / c rounded to the nearest, halves away from zero; -1 when c is 0.
PVInt32 LarkMulDiv(PVInt32 a, PVInt32 b, PVInt32 c);

// The grid line nearest the value: step * ((step / 2 + value) / step), in
// integers truncating toward zero. The step is not 0.
PVInt32 LarkSnapToGrid(PVInt32 value, PVInt32 step);

// The rectangle moved so that its centre is scaled by percent / 100
// (rounded to nearest); its size stays.
LarkRect LarkZoomRectPosition(const LarkRect& rect, PVInt32 percent);

// The client area of a window on the screen from its outer rectangle and
// its client size: the border (half the width difference) off every side,
// the caption (the height difference less two borders) off the top.
LarkRect LarkGetWindowClientRect(const LarkRect& window, LarkSize client);

// A 24-bit drawing surface for a rectangle: the width rounded up to a
// multiple of 32 pixels, and its image size in bytes, rows of
// ((width * 24 + 31) / 32) * 4 bytes.
struct LarkDibLayout {
  PVInt32 width = 0;
  PVInt32 height = 0;
  PVInt32 rowBytes = 0;
  PVInt32 imageBytes = 0;
};
LarkDibLayout LarkDibSectionLayout(const LarkRect& rect);

// Scale numbers: the magnitude rounded to 1, 2, 5 or 10 times a power of
// ten, up when direction >= 0, else down.
void LarkNiceNumber(double& value, int direction);
// The value moved |steps| places along 1, 2, 5, 10, 20, ...; 0 gives 1.
double LarkNiceStep(double value, int steps);
