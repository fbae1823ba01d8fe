#pragma once

#include "forms/framework/larkgeometry.h"

#include <vector>

// The outlines and tests of the drawn shapes (ellipses, arcs, lines), free
// of any surface: points are relative to a centre unless said otherwise.

// The closed 129-point outline of the ellipse with half-axes rx and ry,
// its angular steps denser where the ellipse lies near its focus. A zero
// half-axis gives the two-point outline of the other axis.
std::vector<LarkPoint> LarkEllipseOutline(PVInt32 rx, PVInt32 ry);
// The point lies in the ellipse inscribed in the rectangle.
bool LarkPointInEllipse(const LarkRect& rect, LarkPoint point);

// An angle in degrees brought into (-180, 180].
double LarkNormalizeAngle(double degrees);
// The point of the ellipse with half-axes rx and ry on the ray at the angle
// (degrees, y down), relative to the centre; rounded to whole units.
LarkPoint LarkEllipsePointAt(PVInt32 rx, PVInt32 ry, double degrees);
// The 360-point outline of the ellipse, counter-clockwise on the screen from
// (|rx|, 0), each point a degree on from the focus-weighted quarter; a zero
// half-axis gives the two-point outline.
std::vector<LarkPoint> LarkEllipseTable(PVInt32 rx, PVInt32 ry);

// The distance from the point to the segment a-b, truncated to whole units,
// is at most the tolerance.
bool LarkPointNearSegment(LarkPoint point, LarkPoint a, LarkPoint b, PVInt32 tolerance);
