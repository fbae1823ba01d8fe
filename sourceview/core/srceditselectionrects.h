#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/layout/srceditmeasure.h"

#include <vector>

// Where a selection end stands on the client area: x of its character
// boundary and y of its row's top.
struct SrcEditClientPoint {
  PVInt32 x = 0, y = 0;
};

// The client geometry the highlight is drawn in.
struct SrcEditTextArea {
  PVInt32 textOrigin = 0;  // left edge of the text, right of the margin
  PVInt32 clientWidth = 0;
  PVInt32 clientHeight = 0;
  PVInt32 lineHeight = 1;
};

// The highlight of a selection between two points (in either order): one
// rectangle within a row; over several rows the first row from its x to the
// right edge, the rows between from the text origin, and the last row up to
// its x. Clipped to the client area; empty ones left out.
std::vector<SrcEditRect> srcEditSelectionRects(SrcEditClientPoint a, SrcEditClientPoint b, const SrcEditTextArea& area);
// Whether a point lies in that highlight (never left of the text origin).
bool srcEditPointInSelection(SrcEditClientPoint a, SrcEditClientPoint b, const SrcEditTextArea& area, PVInt32 x,
                             PVInt32 y);
