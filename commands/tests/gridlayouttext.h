// The places of a table grid's cells as text, for tests to compare.
#pragma once

#include "commands/pvtablegrid.h"

#include <string>

// Each cell's place as "column,row", with "+columns x rows" when it spans;
// rows apart by "|".
inline std::string pvGridLayoutText(PVTableGrid& grid) {
  grid.RecomputeLayout();
  std::string text;
  for (PVNode* row = grid.FirstRow(); row; row = grid.NextRow()) {
    if (!text.empty()) text += " | ";
    std::string cells;
    for (PVNode* cell = grid.FirstCell(); cell; cell = grid.NextCell()) {
      if (!cells.empty()) cells += " ";
      cells += std::to_string(grid.GetCellColumn(cell)) + "," + std::to_string(grid.GetCellRow(cell));
      if (grid.GetCellColSpan(cell) > 1 || grid.GetCellRowSpan(cell) > 1)
        cells += "+" + std::to_string(grid.GetCellColSpan(cell)) + "x" + std::to_string(grid.GetCellRowSpan(cell));
    }
    text += cells;
  }
  return text;
}
