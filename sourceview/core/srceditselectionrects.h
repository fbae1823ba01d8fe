#pragma once

#include "base/core/pvtypes.h"

#include <vector>

// A rectangle of the editor's client area, right and bottom excluded.
struct SrcEditRect {
  PVInt32 left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool Contains(PVInt32 x, PVInt32 y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const SrcEditRect&) const = default;
};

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
