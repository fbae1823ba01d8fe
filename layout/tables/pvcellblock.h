#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <vector>

// A table cell's place: its first row and first column.
struct PVCellPlace {
  PVInt32 row = 0, column = 0;
};

// The rectangular block of cells between two cells of one table: every cell
// whose first row and first column lie between theirs. Empty when the two
// are the same cell. A cell spanning columns is taken by its first column.
std::vector<std::size_t> pvCellBlock(const std::vector<PVCellPlace>& cells, std::size_t anchor, std::size_t current);
