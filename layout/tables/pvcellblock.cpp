/*
 * Picks the cells whose place falls in the rectangle spanned by two given cells, and returns their
 * indexes in list order. Either cell may be the upper or left one, and an index out of range gives
 * an empty block.
 */
#include "layout/tables/pvcellblock.h"

#include <algorithm>

std::vector<size_t> pvCellBlock(const std::vector<PVCellPlace>& cells, size_t anchor, size_t current) {
  std::vector<size_t> block;
  if (anchor == current || anchor >= cells.size() || current >= cells.size()) return block;
  const auto [rowA, colA] = cells[anchor];
  const auto [rowB, colB] = cells[current];
  const PVInt32 top = std::min(rowA, rowB), bottom = std::max(rowA, rowB);
  const PVInt32 left = std::min(colA, colB), right = std::max(colA, colB);
  for (size_t i = 0; i < cells.size(); ++i) {
    const PVCellPlace& c = cells[i];
    if (c.row >= top && c.row <= bottom && c.column >= left && c.column <= right) block.push_back(i);
  }
  return block;
}
