/*
 * Keeps a table's column widths, row heights and size and one cell's place as numbers, and later
 * compares them with the block as it then stands to find the rectangle that differs. The block and
 * the cell are handed in again for each comparison. CompareCellExtents looks at one cell's left
 * and right edges, CompareSnapshot at the table as a whole.
 */
#include "layout/tables/pvtablesnapshot.h"

#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"

#include <algorithm>

PVTableSnapshot::PVTableSnapshot(const PVTableBlock& table, const PVTableCellBlock& cell)
    : columns_(table.ColumnCount()),
      rows_(table.RowCount()),
      cellRow_(cell.FirstRow()),
      cellColumn_(cell.FirstColumn()),
      cellLastColumn_(cell.LastColumn()),
      cellTop_(table.RowY(cell.FirstRow()) + cell.contentOffset),
      cellHeight_(cell.GetHeight()),
      tableWidth_(table.tableWidth),
      tableHeight_(table.GetHeight()) {
  for (PVInt32 c = 0; c < columns_; ++c) columnWidths_.push_back(table.ColumnWidth(c));
  for (PVInt32 r = 0; r < rows_; ++r) rowHeights_.push_back(table.RowHeight(r));
}

// Adds the old widths to the table's present offsets. One past the last column gives the right
// edge: widths 50 and 60 make 110 for column 2, plus the offsets.
PVInt32 PVTableSnapshot::ColumnLeft(const PVTableBlock& table, PVInt32 column) const {
  PVInt32 sum = 0;
  for (PVInt32 c = 0; c < column && c < PVInt32(columnWidths_.size()); ++c) sum += columnWidths_[std::size_t(c)];
  return sum + table.spacingLeft + table.borderLeft + table.TableLeft();
}

bool PVTableSnapshot::CompareCellExtents(const PVTableBlock& table, const PVTableCellBlock& cell, PVDocRect* before,
                                         PVDocRect* now) const {
  const PVInt32 extra = table.cellExtra;
  const PVInt32 oldLeft = ColumnLeft(table, cellColumn_) + extra;
  const PVInt32 oldRight = ColumnLeft(table, cellLastColumn_ + 1) - extra;
  const PVInt32 newLeft = table.ColumnX(cell.FirstColumn()) + extra;
  const PVInt32 newRight = table.ColumnX(cell.LastColumn() + 1) - extra;
  // Both rectangles take their top and height from the present rows, so only a horizontal change
  // is reported.
  const PVInt32 top = table.RowY(cell.FirstRow());
  const PVInt32 height = table.RowY(cell.LastRow() + 1) - top;
  *before = PVDocRect{oldLeft, top, oldRight - oldLeft, height};
  *now = PVDocRect{newLeft, top, newRight - newLeft, height};
  return oldLeft != newLeft || oldRight != newRight;
}

bool PVTableSnapshot::CompareSnapshot(const PVTableBlock& table, const PVTableCellBlock* cell,
                                      PVDocRect* changed) const {
  // The larger height also covers the strip a shrinking table gives up.
  const PVInt32 height = std::max(tableHeight_, table.GetHeight());
  bool widthsChanged = columns_ != table.ColumnCount() || rows_ != table.RowCount();
  // Widths are compared only while the counts agree, so c fits both.
  for (PVInt32 c = 0; !widthsChanged && c < columns_; ++c)
    widthsChanged = columnWidths_[std::size_t(c)] != table.ColumnWidth(c);
  if (widthsChanged) {
    const PVInt32 width = std::max({tableWidth_, table.tableWidth, table.BetweenOffsets()});
    *changed = PVDocRect{table.leftOffset, 0, width, height};
    return true;
  }
  for (PVInt32 r = 0; r < rows_; ++r) {
    if (rowHeights_[std::size_t(r)] == table.RowHeight(r)) continue;
    // A changed row moves those below it, so the area runs down to the bottom.
    const PVInt32 top = table.RowY(r);
    *changed = PVDocRect{table.TableLeft(), top, table.tableWidth, height - top};
    return true;
  }
  // With all sizes equal, a given cell is still reported as changed, over its whole span; without
  // one, changed is left unset.
  if (!cell) return false;
  const PVInt32 left = table.ColumnX(cell->FirstColumn()), top = table.RowY(cell->FirstRow());
  *changed = PVDocRect{left, top, table.ColumnX(cell->LastColumn() + 1) - left, table.RowY(cell->LastRow() + 1) - top};
  return true;
}
