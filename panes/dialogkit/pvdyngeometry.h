#pragma once

#include "base/core/pvtypes.h"

// Points, sizes and rectangles of the dialog kit, in pixels unless a name
// says dialog units. The kit keeps them as signed 16-bit values.
struct PVDynPoint {
  PVInt16 x = 0;
  PVInt16 y = 0;
};

struct PVDynSize {
  PVInt16 cx = 0;
  PVInt16 cy = 0;
};

struct PVDynRect {
  PVInt16 left = 0;
  PVInt16 top = 0;
  PVInt16 right = 0;
  PVInt16 bottom = 0;
  PVInt16 Width() const { return static_cast<PVInt16>(right - left); }
  PVInt16 Height() const { return static_cast<PVInt16>(bottom - top); }
  bool operator==(const PVDynRect&) const = default;
};
