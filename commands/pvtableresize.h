#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

class PVNode;
class PVTableGrid;

// One attribute value an edit gives a table element; no value removes the
// attribute.
struct PVTableAttrChange {
  PVNode* element = nullptr;
  std::u16string name;
  std::optional<std::u16string> value;
};

// A column resize as the border drag asks it: the table part, the table's
// width now, the width 100 percent means, what is taken off absolute cell
// widths (the cell's spacing and insets), the width of every column in
// pixels, the column and its new width.
struct PVColumnResize {
  PVNode* table = nullptr;
  PVInt32 tableWidth = 0;
  PVInt32 referenceWidth = 0;
  PVInt32 correction = 0;
  std::vector<PVInt32> widths;
  PVInt32 column = 0;
  PVInt32 newWidth = 0;
};

// The attribute values that give a column its new width: cell widths and
// the table width of an HTML table, the colspecs' widths of a CALS table
// (whose last column is not resized). False when the widths would total 0
// or less, or the column is not one of the table's.
bool pvResizeColumnChanges(PVTableGrid& grid, const PVColumnResize& request, std::vector<PVTableAttrChange>* out);

// The cell heights that give an HTML table's row a new height (below 1:
// the heights are removed). False for a row the table lacks.
bool pvRowHeightChanges(PVTableGrid& grid, PVInt32 row, PVInt32 pixels, std::vector<PVTableAttrChange>* out);
