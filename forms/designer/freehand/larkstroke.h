#pragma once

#include "forms/framework/larkgeometry.h"

#include <span>
#include <vector>

// The arithmetic of a freehand stroke, in device units.

// The Euclidean distance of two points.
double LarkPointDistance(LarkPoint a, LarkPoint b);
// The stroke's bounds are LarkPointsBounds of the framework's geometry.
// Thins the stroke out: the first and last points stay, an inner point
// stays when both its segments are at least minimum long and they turn by
// at least angle degrees.
void SimplifyStroke(std::vector<LarkPoint>& out, std::span<const LarkPoint> in, double angle = 5.0,
                    double minimum = 1.0);
// The width of the stroke's pen at the zoom (per cent): at least 1.
PVInt32 LarkStrokePenWidth(PVInt32 zoom, PVInt32 width);
