#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvlayoutblock.h"

#include <memory>
#include <vector>

class PVDisplay;
class PVLayoutBox;
class PVTableCellBlock;
struct PVLayoutCursor;
struct PVLine;

// Specification types of columns and cells.
constexpr PVInt32 kWidthAutomatic = 0;
constexpr PVInt32 kWidthFixed = 1;
constexpr PVInt32 kWidthPercent = 2;

// A column's ranges, which exclude the cell extra and the spacing, and its
// specification: what the widths are computed from.
struct PVTableColumn {
  PVInt32 minimum = 0, maximum = 0, singleMinimum = 0, specValue = 0, specType = kWidthAutomatic;
};

// A grid place: the cell that starts there (its block may be null while it
// is measured) or, with first column -1, a place a spanning cell covers.
struct PVTableSlot {
  PVTableCellBlock* cell = nullptr;
  PVInt32 minimum = 0, maximum = 0, specValue = 0, firstColumn = -1, lastColumn = -1, specType = kWidthAutomatic;
  bool IsCell() const { return firstColumn >= 0; }
  bool Spans() const { return lastColumn > firstColumn; }
};

// What the table-editing commands read of a table's columns.
struct PVTableGeometry {
  PVInt32 tableWidth = 0, betweenOffsets = 0, cellSpacing = 0, cellExtra = 0;
  std::vector<PVInt32> columnWidths;  // each less the cell spacing
  PVInt32 gridTop = 0, gridHeight = 0;
  PVInt32 columnRight = 0;  // the asked column's x plus the right outer spacing
};

// What they read of a row: the table's edges, the grid's top, the row's top
// and the top of the row after the next one (-1 for the last row).
struct PVRowGeometry {
  PVInt32 left = 0, right = 0, gridTop = 0, rowTop = 0, followingTop = -1;
  PVInt32 handleWidth = 4;
};

// The attributes a table block takes from its table record.
struct PVTableRecordModel {
  bool isTableElement = false;  // the record's node is a table element
  bool isCals = false;          // of the CALS model
  bool hasRowHeightAttribute = false, hasColumnWidthAttribute = false, hasTableWidthAttribute = false;
};

// A point in a table block's own coordinates with the caret height there.
struct PVTablePoint {
  PVInt32 x = 0, y = 0, height = 0;
};

// One table of the layout: columns, rows and a grid of cell blocks, an
// optional caption and, in the tags-on view, the lines of the table's start
// and end tags. It computes its column widths from the cells' ranges.
class PVTableBlock : public PVLayoutBlock {
public:
  PVTableBlock(PVInt32 availableWidth, PVInt32 leftOffset, PVInt32 rightOffset, PVLayoutBox* record,
               PVDisplay& display);
  ~PVTableBlock() override;

  bool IsTable() const override { return true; }
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override;
  PVInt32 GetWidth() const override { return tableWidth; }
  void Paginate(PVPageWalk& walk) override;
  void GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const override;

  // Sizes the grid; every place empty, every range 0.
  void AllocateGrid(PVInt32 columns, PVInt32 rows);
  // The outer border sides of a frame value with a (scaled) border width.
  void SetFrame(PVInt32 borderWidth, PVInt32 frame = 10);
  // The halves of a cell spacing around the grid and the cell extras.
  void SetSpacing(PVInt32 spacing, PVInt32 cellExtra);
  // Automatic layout, or the proportional widths of a CALS table unless
  // the display lets CALS tables take the automatic layout.
  void ComputeWidths();
  void ComputeColumnWidths();
  // False when the table is not a CALS table element.
  bool ComputeCalsColumnWidths();
  // True when the columns depend on the content of the cells.
  bool ColumnsDependOnContent() const;

  void SetCaption(PVLayoutBlock* caption, PVInt32 side);
  PVLayoutBlock* Caption() const { return caption_; }
  PVInt32 CaptionSide() const { return captionSide_; }
  void SetTagLines(std::unique_ptr<PVLine> start, std::unique_ptr<PVLine> end);
  PVInt32 StartLineHeight() const;
  PVInt32 EndLineHeight() const;

  PVInt32 ColumnCount() const { return columnCount_; }
  PVInt32 RowCount() const {
    return extents_.size() > std::size_t(columnCount_) ? PVInt32(extents_.size()) - columnCount_ - 1 : 0;
  }
  // A column's ranges come back with the cells.
  PVTableColumn* Column(PVInt32 c);
  const PVTableColumn* Column(PVInt32 c) const;
  // The final width, with the cell extra and the spacing: the distance to
  // the next column's start.
  PVInt32 ColumnWidth(PVInt32 c) const { return c >= 0 && c < ColumnCount() ? extents_[std::size_t(c)] : 0; }
  PVInt32 RowHeight(PVInt32 r) const;
  void SetRowHeight(PVInt32 r, PVInt32 height);
  // The heights of all rows, one for each.
  void SetRowHeights(const std::vector<PVInt32>& heights);
  void SetRowRecord(PVInt32 r, PVLayoutBox* record);
  // Brings the cells back first: a table whose record let its content go
  // knows its rows' records again only then.
  PVLayoutBox* RowRecord(PVInt32 r) const;
  PVTableSlot* Slot(PVInt32 r, PVInt32 c);
  const PVTableSlot* Slot(PVInt32 r, PVInt32 c) const;
  PVTableCellBlock* CellAt(PVInt32 r, PVInt32 c) const;
  // Far from the view the table may let go of its cell blocks (and the
  // blocks inside them) and of its grid, keeping its row heights, column
  // widths and height, where a restorer of the root can lay them out
  // again: asking for a cell or a slot, painting or a hit brings them back
  // first (a table the restorer cannot lay out again has no slots then).
  void LetCellsGo();
  bool CellsGone() const { return cellsGone_; }
  void BringCellsBack() const;
  // The rows, columns, grid, caption, tag lines and widths of a block laid
  // out for the same record take the place of this block's own.
  void TakeLayoutOf(PVTableBlock& made);
  // The same counts, column widths, row heights and records (those the
  // block forgot match any), place and height as another block's.
  bool SameGeometry(const PVTableBlock& other) const;
  // The table's record let go of its rows (the cells went before): the
  // block no longer names them, nor keeps room for them.
  void ForgetRowRecords();
  // Visits each cell block once, at its first row and column, row by row;
  // a visit that answers false ends the walk.
  template <class Visit>
  void ForEachCellBlock(Visit visit) const {
    for (PVInt32 r = 0; r < RowCount(); ++r)
      for (PVInt32 c = 0; c < ColumnCount(); ++c)
        if (PVTableCellBlock* cell = CellAt(r, c); cell && StartsAt(*cell, r, c) && !visit(*cell)) return;
  }
  // Makes a place a cell's start with its column range (and marks the
  // places its span covers); the old block there is deleted when replaced.
  void SetCellRange(PVInt32 r, PVInt32 firstColumn, PVInt32 lastColumn);
  void SetCellExtents(PVInt32 r, PVInt32 c, PVInt32 minimum, PVInt32 maximum);
  void SetCellSpec(PVInt32 r, PVInt32 c, PVInt32 value, PVInt32 type);
  // Takes a cell block for a place, deleting the one it had.
  void SetCellBlock(PVInt32 r, PVInt32 c, PVTableCellBlock* cell);
  void DeleteCellBlock(PVInt32 r, PVInt32 c) { SetCellBlock(r, c, nullptr); }

  // Sums of the first n columns' final widths and rows' heights.
  PVInt32 SumColumnWidths(PVInt32 n) const;
  PVInt32 SumRowHeights(PVInt32 n) const;
  // The column whose running width sum reaches x (the last when none, then
  // beyond set); the row likewise.
  PVInt32 ColumnAt(PVInt32 x, bool* beyond = nullptr) const;
  PVInt32 RowAt(PVInt32 y) const;
  PVInt32 ColumnX(PVInt32 n) const;
  PVInt32 RowY(PVInt32 n) const;
  PVInt32 GridHeight() const;
  // The y where the grid starts: the start-tag line and a caption above.
  PVInt32 GridTop() const;
  // False for a column or row outside the grid.
  bool GetTableGeometry(PVInt32 column, PVTableGeometry* out) const;
  bool GetRowGeometry(PVInt32 row, PVRowGeometry* out) const;
  // A position between rows (at a row record, or at the end of a list of
  // rows) as a point: before the row at the table's left edge, with `after`
  // at the right edge of the row before; the tag lines answer before the
  // first row and after the last. False for a table without rows.
  bool RowPositionPoint(const PVLayoutCursor& at, bool after, PVTablePoint* out) const;
  // The grid row a position between rows stands before (the row count
  // after the last).
  PVInt32 RowIndexOfPosition(const PVLayoutCursor& at) const;
  PVInt32 BetweenOffsets() const { return availableWidth - leftOffset - rightOffset; }
  PVInt32 TableLeft() const { return leftOffset + tableX; }
  PVInt32 FrameExtent() const { return spacingLeft + spacingRight + borderLeft + borderRight; }

  PVDisplay& display;
  PVLayoutBox* record;
  PVTableRecordModel model;
  PVInt32 leftOffset, rightOffset;
  PVInt32 tableX = 0, tableWidth = 0;
  PVInt32 borderLeft = 1, borderTop = 1, borderRight = 1, borderBottom = 1;
  PVInt32 spacingLeft = 1, spacingTop = 1, spacingRight = 1, spacingBottom = 1;
  PVInt32 minimumWidth = 0, maximumWidth = 0;
  PVInt32 specifiedWidth = 0;
  PVUInt16 background = 0xFFFF;
  PVInt32 minimumCellWidth = 4;
  PVInt32 cellSpacing = 0, cellExtra = 0;
  // The padding inside every cell's border.
  PVInt32 cellPadding = 0;
  PVInt32 percentSum = 0;
  // Passes of the last width distribution (bounded: see the .cpp).
  PVInt32 distributionPasses = 0;

protected:
  void DetachBody() override;

private:
  // A cell block begins at a row and column (its span covers the places after).
  static bool StartsAt(const PVTableCellBlock& cell, PVInt32 r, PVInt32 c);
  // The automatic layout's steps.
  void ResetRanges();
  void ApplyCellSpecs();
  void SpreadSpanningPercentages();
  void CapPercentages();
  void ComputeTableWidth();
  void WidenForSpanningCells();
  void ComputeTableExtents();
  PVInt32 Distribute();
  bool UndoSpanContributions();
  void DistributeBetweenRanges(PVInt32 room, PVInt32 minSum, PVInt32 maxSum);
  void DistributeExtraRoom(PVInt32 room, PVInt32 maxSum);
  bool GrowForSpanningCells();
  PVInt32 ColumnRoom() const;
  void FoldBack(PVInt32 column);

  void PaintGrid(PVInt32 x, PVInt32 y, const PVClipRect& clip);
  void PaintOuterBorders(PVInt32 x0, PVInt32 y0, const PVClipRect& clip, int pass);
  bool HitGrid(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display);
  PVTableCellBlock* CellCovering(PVInt32 row, PVInt32 column) const;

  // The row tops: the rows' heights as running sums, the first 0.
  const PVInt32* RowTops() const { return extents_.data() + columnCount_; }

  // Empty while the cells are gone.
  std::vector<PVTableColumn> columns_;
  // What a table far from the view keeps of its grid, in one array: the
  // columns' final widths, then the row tops (one more than the rows, none
  // without rows), which the rows' extents are asked from all the time.
  std::vector<PVInt32> extents_;
  // Empty once the rows' records went.
  std::vector<PVLayoutBox*> rowRecords_;
  // Rows times columns places; empty while the cells are gone.
  std::vector<PVTableSlot> grid_;
  PVLayoutBlock* caption_ = nullptr;
  // The narrow fields together: no padding between.
  PVInt16 captionSide_ = 0;  // 0 above the grid
  bool cellsGone_ = false;
  PVInt32 columnCount_ = 0;
  std::unique_ptr<PVLine> startLine_, endLine_;
};

// A book holds tables by the thousand, and the box memory sizes go 8 bytes
// apart.
static_assert(sizeof(PVTableBlock) <= 280, "a table block stays in its size class");

// The laid-out table block of a position between its rows, or null.
PVTableBlock* pvTableOfRowPosition(const PVLayoutCursor& at);
