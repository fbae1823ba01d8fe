#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <vector>

class PVCellBox;
class PVDisplay;
class PVLayoutBox;
class PVStyleStateStack;
class PVTableBlock;
class PVTableBox;
class PVTableCellBlock;

// The content offset of a cell by its vertical alignment (3 bottom; 1 and
// 4 top; 0 and 2 middle) and the free height of its rows.
PVInt32 pvCellContentOffset(PVInt32 alignment, PVInt32 free);
// Spreads a row-spanning cell's need over the heights of its rows: each
// row gets an equal part of the shortfall, the first rows one more.
void pvSpreadRowSpan(PVInt32 needed, PVInt32* heights, PVInt32 count);

// Lays a table record out into a table block: places the cells in the grid,
// measures them, lets the block compute the column widths, lays the cells
// out at their final widths, computes the row heights, places the cells'
// content vertically, aligns the table and formats its caption and tag
// lines. It also re-lays out the one cell an edit changed. One formatter
// serves one call.
class PVTableFormatter {
public:
  explicit PVTableFormatter(PVDisplay& display) : display_(display) {}

  // Lays out (or with measureOnly only measures) a table; keepCellExtents
  // reuses the extents the cells measured before.
  void Format(PVTableBlock* table, PVTableBox* record, PVStyleStateStack& states, bool keepCellExtents = false,
              bool measureOnly = false);
  // Re-lays out the cell that holds an edited record and carries the height
  // change out through the enclosing tables; false when the table cannot be
  // updated in place (the caller lays out with the flow formatter).
  bool RelayoutCell(PVLayoutBox* edited, PVStyleStateStack& states);
  // Lays a laid-out cell's content out again at its width, as the table's
  // layout laid it, into a cell block the table does not hold: the lines a
  // cell let go of come from it. The stack holds the root's state.
  std::unique_ptr<PVTableCellBlock> LayOutCellAgain(const PVTableCellBlock& cell, PVStyleStateStack& states);
  // Lays a laid-out table's record out again, in the block's width and
  // offsets (with keepCellExtents, with the extents its cells measured),
  // into a table block of its own: the cells a table let go of come from
  // it. The stack holds the root's state.
  std::unique_ptr<PVTableBlock> LayOutTableAgain(const PVTableBlock& table, PVStyleStateStack& states,
                                                 bool keepCellExtents);

  PVInt32 MinimumWidth() const { return minimumWidth_; }
  PVInt32 MaximumWidth() const { return maximumWidth_; }
  // Cells measured and laid out anew by this formatter.
  PVInt32 CellsMeasured() const { return cellsMeasured_; }
  PVInt32 CellsLaidOut() const { return cellsLaidOut_; }

private:
  struct RowEntry {
    PVLayoutBox* record;
    PVInt32 index;
  };

  // recompute: read the markup's grid anew (a full layout) rather than
  // keep the places found before (a one-cell re-layout).
  void Begin(PVTableBlock* table, PVTableBox* record, bool recompute);
  void CollectRows();
  // oneSpan: every cell takes one row and one column, whatever its record says.
  void PlaceCells(bool oneSpan);
  bool PlaceCellsFromMarkup(bool recompute);
  void ReadAttributeIds();
  void ReadWidth();
  void ReadFrame();
  void ReadColumnSpecs();
  void MeasureCells(PVStyleStateStack& states, bool keep);
  void LayoutCells(PVStyleStateStack& states);
  void ComputeRowHeights();
  void PlaceContent();
  void Align(PVStyleStateStack& states);
  void FormatCaption(PVStyleStateStack& states);
  void BuildTagLines(PVStyleStateStack& states);
  void FinishLayout(PVStyleStateStack& states);
  PVTableCellBlock* MakeCell(PVCellBox& cell, PVInt32 width);
  PVInt32 CellWidth(const PVCellBox& cell) const;
  PVInt32 ColumnsWidth(const PVCellBox& cell) const;
  // The narrowest and widest a cell's content lays out.
  struct Extents {
    PVInt32 minimum, maximum;
  };
  // Formats a cell's content into its block, inside the cell's state.
  Extents FormatContent(PVCellBox& cell, PVTableCellBlock* block, PVStyleStateStack& states, bool keep,
                        bool measureOnly);
  template <class Visit>
  void ForEachCell(const RowEntry& row, Visit visit) const;

  PVDisplay& display_;
  PVTableBlock* table_ = nullptr;
  PVTableBox* record_ = nullptr;
  std::vector<RowEntry> rows_;
  PVInt32 columns_ = 0;
  bool hasBorder_ = false;
  PVInt32 spacingBefore_ = 0, spacingAfter_ = 0, padding_ = 0, border_ = 0;
  PVInt32 minimumWidth_ = 0, maximumWidth_ = 0;
  PVInt32 cellsMeasured_ = 0, cellsLaidOut_ = 0;
};
