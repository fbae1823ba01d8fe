#pragma once

#include "base/core/pvtypes.h"

struct SrcEditLine;

// The width of the horizontal scroll range: the widest display row of the
// text in pixels, so that every character can be scrolled into view. Edits
// widen it over the lines they touched; a check of the whole text may also
// narrow it.
class SrcEditHorizontalExtent {
public:
  PVInt32 Extent() const { return extent_; }
  // The lines from `from` up to, not including, `to`; true when it grew.
  bool Widen(const SrcEditLine* from, const SrcEditLine* to);
  // Every line from the first; true when it changed.
  bool Recompute(const SrcEditLine* first);

  static PVInt32 WidestRow(const SrcEditLine& line);

private:
  PVInt32 extent_ = 0;
};
