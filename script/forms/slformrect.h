#pragma once

#include "base/core/pvtypes.h"

// A rectangle of a form's control window in its parent's client coordinates.
struct SLFormRect {
  PVInt32 left = 0;
  PVInt32 top = 0;
  PVInt32 right = 0;
  PVInt32 bottom = 0;
  PVInt32 Width() const { return right - left; }
  PVInt32 Height() const { return bottom - top; }
  bool operator==(const SLFormRect&) const = default;
};
