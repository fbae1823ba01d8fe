#include "sourceview/core/srcedithextent.h"

#include "sourceview/buffer/srceditline.h"

#include <algorithm>

PVInt32 SrcEditHorizontalExtent::WidestRow(const SrcEditLine& line) {
  PVInt32 widest = 0;
  for (PVInt32 row = 0; row < line.rows.Size(); ++row) widest = std::max(widest, line.rows.Width(row));
  return widest;
}

bool SrcEditHorizontalExtent::Widen(const SrcEditLine* from, const SrcEditLine* to) {
  const PVInt32 before = extent_;
  for (const SrcEditLine* line = from; line && line != to; line = line->next)
    extent_ = std::max(extent_, WidestRow(*line));
  return extent_ != before;
}

bool SrcEditHorizontalExtent::Recompute(const SrcEditLine* first) {
  const PVInt32 before = extent_;
  extent_ = 0;
  Widen(first, nullptr);
  return extent_ != before;
}
