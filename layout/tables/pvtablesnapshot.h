#pragma once

#include "base/core/pvtypes.h"
#include "layout/root/pvlinetable.h"

#include <vector>

class PVTableBlock;
class PVTableCellBlock;

// A table block's geometry before one of its cells is laid out again: the
// counts, the final column widths, the row heights and records, and the
// edited cell's place, offset and height. Compared with the block after
// the re-layout it tells which part of the table has to be drawn again.
// Rectangles are relative to the table block's top-left corner.
class PVTableSnapshot {
public:
  PVTableSnapshot(const PVTableBlock& table, const PVTableCellBlock& cell);

  // The edited cell's horizontal extent before and now (the cell extra
  // inside both edges) over the rows the cell spans now; true when the
  // extent changed.
  bool CompareCellExtents(const PVTableBlock& table, const PVTableCellBlock& cell, PVDocRect* before,
                          PVDocRect* now) const;
  // The part of the table that changed: the whole table when the counts
  // or a column width changed; from the first row whose height changed
  // downwards when only heights changed; else the cell's rectangle, or
  // nothing (false) without a cell.
  bool CompareSnapshot(const PVTableBlock& table, const PVTableCellBlock* cell, PVDocRect* changed) const;

  PVInt32 CellTop() const { return cellTop_; }
  PVInt32 CellHeight() const { return cellHeight_; }

private:
  PVInt32 ColumnLeft(const PVTableBlock& table, PVInt32 column) const;

  PVInt32 columns_, rows_;
  std::vector<PVInt32> columnWidths_;
  std::vector<PVInt32> rowHeights_;
  PVInt32 cellRow_, cellColumn_, cellLastColumn_;
  PVInt32 cellTop_, cellHeight_;
  PVInt32 tableWidth_, tableHeight_;
};
