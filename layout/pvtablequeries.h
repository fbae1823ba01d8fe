#pragma once

#include "base/pvtypes.h"

class PVLayoutBox;
class PVTableBox;
class PVCellBox;

// Table attributes read by the table layout, with their defaults for tables
// that come from display values (a table element's own attributes are read
// through its table information, which these records do not carry).
struct PVTableQueries {
  static PVInt32 ColumnCount(PVTableBox& table);
  static PVInt32 RowCount(PVTableBox& table);
  static PVInt32 BorderWidth(const PVTableBox&) { return 1; }
  static PVInt32 WidthValue(const PVTableBox&) { return -1; }
  static PVInt32 WidthUnit(const PVTableBox&) { return 4; }
  static PVInt32 CellSpacing(const PVTableBox&) { return 2; }
  static PVInt32 CellPadding(const PVTableBox&) { return 1; }
  static PVInt32 Frame(const PVTableBox&) { return 10; }
  static bool IsCalsModel(const PVTableBox&) { return false; }
  static bool UsesAutomaticLayout(const PVTableBox&) { return true; }
  // The style's background-color (0xFFFF none) of a table, row or cell.
  static PVUInt16 Background(const PVLayoutBox& record);
  static PVInt32 CellHeight(const PVCellBox&) { return -1; }
  static void CellWidth(const PVCellBox&, PVInt32* value, PVInt32* unit) {
    *value = -1;
    *unit = 0;
  }
  static PVInt32 CellVerticalAlignment(const PVCellBox&) { return 1; }
  // Left, right, top, bottom.
  static PVInt32 CellBorderWidth(const PVCellBox&, int /*side*/) { return 1; }
  // The cell's first row (rows before its row in the table's main list, -1
  // when not found) and first column (its index in its row); cached.
  static PVInt32 FirstRow(PVCellBox& cell);
  static PVInt32 FirstColumn(PVCellBox& cell);
  static PVInt32 LastRow(PVCellBox& cell) { return FirstRow(cell); }
  static PVInt32 LastColumn(PVCellBox& cell) { return FirstColumn(cell); }
};
