#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class PVLayoutBox;
class PVLayoutRoot;
class PVTableBox;
class PVTableCursor;
class PVCellBox;
class PVNode;
struct PVCellSides;

// The table role of a table part the document's builder made (kind 14),
// -1 for any other node; told by its kind, which the builders ask for
// every element they lay out.
PVInt32 pvTablePartRole(const PVNode* node);

// Table attributes read by the table layout. A table record whose element
// plays a table role in its document type (an HTML table, a CALS tgroup or
// its outer table, an entry table) reads them from the markup through its
// table cursor; a table made of display values gets the defaults.
struct PVTableQueries {
  // Gives a table record the cursor of its markup table when its element
  // (or, for a CALS outer table, its first tgroup) heads one; the grids of
  // one layout share the attribute ids they keep.
  static void AttachMarkup(PVTableBox& table, PVLayoutRoot& root);
  // The cursor of the table record (of a cell's table for a cell), or null.
  static PVTableCursor* MarkupOf(const PVTableBox& table);
  static PVTableCursor* MarkupOf(const PVCellBox& cell);
  static bool IsTableElement(const PVTableBox& table);
  // Places the cells of the row records (in the order given) where the
  // markup's grid puts them: spans from the table attributes, rows in
  // section order; recompute reads the grid anew, else the row indexes
  // found before are kept. The grid row index of each row and the column
  // count come back; false (nothing placed) when the table has no markup
  // or a row or cell is not one of the grid's.
  static bool PlaceFromMarkup(PVTableBox& table, const std::vector<PVLayoutBox*>& rows, bool recompute,
                              std::vector<PVInt32>* rowIndexes, PVInt32* columns);
  // Whether the document type has the attributes that the resize handles
  // change: a row height, a column width, a table width.
  // The index among the markup's rows of the laid-out row `row` of the
  // table, whose record is `rowRecord` (rows whose display is none are not
  // laid out); `row` itself without markup.
  static PVInt32 MarkupRowIndex(const PVLayoutBox* table, const PVLayoutBox* rowRecord, PVInt32 row);
  static void HandleAttributes(const PVTableBox& table, bool* rowHeight, bool* columnWidth, bool* tableWidth);

  static PVInt32 ColumnCount(PVTableBox& table);
  static PVInt32 RowCount(PVTableBox& table);
  static PVInt32 BorderWidth(const PVTableBox& table);
  static PVInt32 WidthValue(const PVTableBox& table);
  // 1 pixels, 2 and 3 percentage, 0 and 4 automatic.
  static PVInt32 WidthUnit(const PVTableBox& table);
  static PVInt32 CellSpacing(const PVTableBox& table);
  static PVInt32 CellPadding(const PVTableBox& table);
  static PVInt32 Frame(const PVTableBox& table);
  static bool IsCalsModel(const PVTableBox& table);
  // A CALS column's specification from its colspec: type 0 automatic,
  // 1 fixed (pixels), 2 proportional; false past the colspecs.
  static bool ColumnSpec(const PVTableBox& table, PVInt32 column, PVInt32* value, PVInt32* type);
  // The style's background-color (0xFFFF none) of a table, row or cell.
  static PVUInt16 Background(const PVLayoutBox& record);
  // A positive whole "height" of the cell, else -1.
  static PVInt32 CellHeight(const PVCellBox& cell);
  static void CellWidth(const PVCellBox& cell, PVInt32* value, PVInt32* unit);
  static PVInt32 CellVerticalAlignment(const PVCellBox& cell);
  // The widths of the cell's four borders; -1 for no border.
  static PVCellSides CellBorders(const PVCellBox& cell);
  // The cell's first row (rows before its row in the table's main list, -1
  // when not found) and first column (its index in its row); cached.
  static PVInt32 FirstRow(PVCellBox& cell);
  static PVInt32 FirstColumn(PVCellBox& cell);
  static PVInt32 LastRow(PVCellBox& cell) { return FirstRow(cell); }
  static PVInt32 LastColumn(PVCellBox& cell) { return FirstColumn(cell); }
};
