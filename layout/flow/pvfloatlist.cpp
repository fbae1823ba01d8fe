/*
 * Keeps one side's placed floats and measures their reach, asking objects for sizes each time.
 */
#include "layout/flow/pvfloatlist.h"

#include <algorithm>

void PVFloatList::Add(PVInt32 x, PVInt32 y, std::unique_ptr<PVFloatObject> object) {
  entries_.push_back(Entry{x, y, std::move(object)});
}

PVInt32 PVFloatList::WidthAt(PVInt32 y) const {
  PVInt32 widest = 0;
  // The span is half-open: y 10 with height 20 covers 10 to 29.
  for (const Entry& e : entries_)
    if (y >= e.y && y < e.y + e.Height()) widest = std::max(widest, e.x + e.Width());
  return widest;
}

PVInt32 PVFloatList::Bottom() const {
  PVInt32 bottom = 0;
  for (const Entry& e : entries_) bottom = std::max(bottom, e.y + e.Height());
  return bottom;
}
