#pragma once

#include "forms/framework/larkgeometry.h"
#include "forms/framework/routing/larkconnectorrouter.h"

#include <span>
#include <vector>

class ILarkView;

// What a connector asks of the router and of its own path, free of the
// object: the frame of the form it routes in, the path between its two
// ends, the label's place on the path and the path's rectangle test.

// The router's view of the form: the page (the form when scaled, else the
// client area) with its margins, the grid with its snapping mode, and one
// obstacle per object that carries anchors, the last object first.
LarkRoutingFrame LarkRoutingFrameOf(const ILarkView& view);

// The path from end 0 to end 1 around the form's objects: the router is
// prepared for the view and given end 1 as its first terminal. Codes are
// the anchors' position codes, -1 for an end without an anchor.
LarkRoutePath LarkRouteBetween(const ILarkView& view, PVInt32 offset, LarkPoint end1, int code1, LarkPoint end0,
                               int code0);

// The label's centre on a path of points relative to the origin: the
// midpoint of the segment that holds half of the path's length (each
// segment's length truncated), plus the origin; a path without length
// puts it on the first point.
LarkPoint LarkPathLabelCentre(std::span<const LarkPoint> relative, LarkPoint origin);

// The label's rectangles: the measured text moved so that its centre lies
// on the label's centre, and the area repainted when the label changes,
// that rectangle grown by 30 to the sides and by the text's height above
// and below.
struct LarkLabelRects {
  LarkRect text;
  LarkRect content;
};
LarkLabelRects LarkPlaceLabel(const LarkRect& measured, LarkPoint centre, PVInt32 textHeight);

// The segment touches the rectangle, edges and ends included.
bool LarkSegmentTouchesRect(LarkPoint a, LarkPoint b, const LarkRect& rect);
// A path (absolute points) inside its drawing rectangle meets the
// rectangle: the drawing rectangle grown by 1 meets it, and a point or a
// segment of the path touches the rectangle grown by 1.
bool LarkPathIntersectsRect(std::span<const LarkPoint> points, const LarkRect& drawRect, const LarkRect& rect);

// The band of the width along the path (device pixels), as rows of
// pixels that never overlap: inverting each once inverts every pixel of
// the band once, corners included, and inverting again restores them.
std::vector<LarkRect> LarkPathBand(std::span<const LarkPoint> points, PVInt32 width);
