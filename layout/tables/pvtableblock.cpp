/*
 * Holds a laid-out table as a grid of slots beside one array of column widths and row tops, and
 * answers positions, heights and page breaks from them. AllocateGrid sets the sizes before the
 * setters can fill columns, rows and slots. The cells can be let go while the array stays, so
 * heights and widths still answer; asking for a slot, column or row record then brings the cells
 * back through the root's restorer. TakeLayoutOf replaces the whole layout with that of another
 * block.
 */
#include "layout/tables/pvtableblock.h"

#include "layout/boxes/pvlayoutboxes.h"
#include "style/pvstyle.h"
#include "layout/lines/pvline.h"
#include "layout/display/pvpagelist.h"
#include "layout/tables/pvtablecell.h"

#include <algorithm>

PVTableBlock::PVTableBlock(PVInt32 width, PVInt32 leftOffset, PVInt32 rightOffset, PVLayoutBox* record,
                           PVDisplay& display)
    : display(display), record(record), leftOffset(leftOffset), rightOffset(rightOffset) {
  availableWidth = width;
}

PVTableBlock::~PVTableBlock() {
  // The record is cleared only if it still points here, since another block may have taken its
  // place.
  if (auto* table = dynamic_cast<PVTableBox*>(record); table && table->laidOutBlock == this)
    table->laidOutBlock = nullptr;
  // The grid owns its cells, so a cell may stand in one slot alone or it would be deleted twice.
  for (PVTableSlot& slot : grid_) delete slot.cell;
  delete caption_;
}

// Cuts the links to the box records but keeps the geometry. With the record null, the destructor
// no longer touches it.
void PVTableBlock::DetachBody() {
  if (auto* table = dynamic_cast<PVTableBox*>(record); table && table->laidOutBlock == this)
    table->laidOutBlock = nullptr;
  // The record may be deleted before the block: the block forgets it now.
  record = nullptr;
  if (caption_) caption_->Detach();
  for (PVTableSlot& slot : grid_)
    if (slot.cell) slot.cell->Detach();
}

// ---- grid

void PVTableBlock::AllocateGrid(PVInt32 columns, PVInt32 rows) {
  // The old cells must go before the grid is assigned anew, which would lose their pointers.
  for (PVTableSlot& slot : grid_) delete slot.cell;
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  columns_.assign(std::size_t(columns), PVTableColumn{});
  columnCount_ = columns;
  // The column widths come first, then one top more than there are rows: 3 columns and 2 rows take
  // 3 + 3 entries. The first top stays 0 and the last is the height of all rows; without rows
  // there are no tops.
  extents_.assign(std::size_t(columns) + (rows > 0 ? std::size_t(rows) + 1 : 0), 0);
  rowRecords_.assign(std::size_t(rows), nullptr);
  grid_.assign(std::size_t(columns) * std::size_t(rows), PVTableSlot{});
}

PVTableColumn* PVTableBlock::Column(PVInt32 c) {
  BringCellsBack();
  return c >= 0 && std::size_t(c) < columns_.size() ? &columns_[std::size_t(c)] : nullptr;
}

const PVTableColumn* PVTableBlock::Column(PVInt32 c) const { return const_cast<PVTableBlock*>(this)->Column(c); }

// A height is the distance between two neighbouring tops; a row out of range has 0.
PVInt32 PVTableBlock::RowHeight(PVInt32 r) const {
  return r >= 0 && r < RowCount() ? RowTops()[r + 1] - RowTops()[r] : 0;
}

// With tops 0, 20, 50, setting row 0 to 25 gives 0, 25, 55, so row 1 keeps its height of 30.
void PVTableBlock::SetRowHeight(PVInt32 r, PVInt32 height) {
  const PVInt32 change = height - RowHeight(r);
  if (r < 0 || r >= RowCount() || change == 0) return;
  // The tops of the rows below move with it.
  for (std::size_t top = std::size_t(columnCount_) + std::size_t(r) + 1; top < extents_.size(); ++top)
    extents_[top] += change;
}

// Builds the tops as running sums from the top down: heights 20 and 30 give 0, 20, 50. Heights
// beyond the last row are ignored.
void PVTableBlock::SetRowHeights(const std::vector<PVInt32>& heights) {
  PVInt32* tops = extents_.data() + columnCount_;
  for (std::size_t r = 0; r < std::min(heights.size(), std::size_t(RowCount())); ++r)
    tops[r + 1] = tops[r] + heights[r];
}

void PVTableBlock::SetRowRecord(PVInt32 r, PVLayoutBox* row) {
  if (r >= 0 && std::size_t(r) < rowRecords_.size()) rowRecords_[std::size_t(r)] = row;
}

PVLayoutBox* PVTableBlock::RowRecord(PVInt32 r) const {
  BringCellsBack();
  return r >= 0 && std::size_t(r) < rowRecords_.size() ? rowRecords_[std::size_t(r)] : nullptr;
}

PVTableSlot* PVTableBlock::Slot(PVInt32 r, PVInt32 c) {
  BringCellsBack();
  // The place is computed before the range test but used only after it; the arithmetic is
  // unsigned, so a negative row or column merely wraps.
  const std::size_t place = std::size_t(r) * std::size_t(columnCount_) + std::size_t(c);
  // No slots: the restorer could not lay the cells out again.
  if (r < 0 || r >= RowCount() || c < 0 || c >= ColumnCount() || place >= grid_.size()) return nullptr;
  return &grid_[place];
}

const PVTableSlot* PVTableBlock::Slot(PVInt32 r, PVInt32 c) const {
  return const_cast<PVTableBlock*>(this)->Slot(r, c);
}

bool PVTableBlock::StartsAt(const PVTableCellBlock& cell, PVInt32 r, PVInt32 c) {
  return cell.FirstRow() == r && cell.FirstColumn() == c;
}

PVTableCellBlock* PVTableBlock::CellAt(PVInt32 r, PVInt32 c) const {
  const PVTableSlot* slot = Slot(r, c);
  return slot ? slot->cell : nullptr;
}

// The last column is held inside the grid: in 4 columns, a range from 2 to 9 ends at 3.
void PVTableBlock::SetCellRange(PVInt32 r, PVInt32 firstColumn, PVInt32 lastColumn) {
  PVTableSlot* slot = Slot(r, firstColumn);
  if (!slot) return;
  slot->firstColumn = firstColumn;
  slot->lastColumn = std::clamp(lastColumn, firstColumn, ColumnCount() - 1);
}

void PVTableBlock::SetCellExtents(PVInt32 r, PVInt32 c, PVInt32 minimum, PVInt32 maximum) {
  if (PVTableSlot* slot = Slot(r, c)) {
    slot->minimum = minimum;
    slot->maximum = maximum;
  }
}

void PVTableBlock::SetCellSpec(PVInt32 r, PVInt32 c, PVInt32 value, PVInt32 type) {
  if (PVTableSlot* slot = Slot(r, c)) {
    slot->specValue = value;
    slot->specType = type;
  }
}

// Takes ownership of the cell in every case: without a slot for it, the cell is deleted at once.
// Setting the cell already there keeps it.
void PVTableBlock::SetCellBlock(PVInt32 r, PVInt32 c, PVTableCellBlock* cell) {
  PVTableSlot* slot = Slot(r, c);
  if (!slot) {
    delete cell;
    return;
  }
  if (slot->cell != cell) delete slot->cell;
  slot->cell = cell;
  if (cell) cell->parent = this;
}

// ---- cells let go and laid out again

void PVTableBlock::LetCellsGo() {
  // The ranges and spans of the places and columns come again with the
  // cells.
  for (PVTableSlot& slot : grid_) delete slot.cell;
  // Swapping with an empty vector gives the memory back, which clear would not. The widths, tops
  // and row records stay.
  std::vector<PVTableSlot>().swap(grid_);
  std::vector<PVTableColumn>().swap(columns_);
  cellsGone_ = true;
}

void PVTableBlock::BringCellsBack() const {
  if (!cellsGone_) return;
  // Once: a restorer that cannot lay the cells out alike leaves the table
  // without them until the layout is made again.
  const_cast<PVTableBlock*>(this)->cellsGone_ = false;
  if (PVLinesRestorer* restorer = RootRestorer()) restorer->RestoreCells(const_cast<PVTableBlock&>(*this));
}

// The owned parts are swapped, so the old cells, caption and tag lines pass to the other block and
// are deleted with it. The cells and caption taken over must have their parent set to this block.
// The record, the offsets and the available width stay as they were.
void PVTableBlock::TakeLayoutOf(PVTableBlock& made) {
  cellsGone_ = false;
  columns_.swap(made.columns_);
  extents_.swap(made.extents_);
  std::swap(columnCount_, made.columnCount_);
  rowRecords_.swap(made.rowRecords_);
  grid_.swap(made.grid_);
  for (PVTableSlot& slot : grid_)
    if (slot.cell) slot.cell->parent = this;
  std::swap(caption_, made.caption_);
  if (caption_) caption_->parent = this;
  captionSide_ = made.captionSide_;
  startLine_.swap(made.startLine_);
  endLine_.swap(made.endLine_);
  model = made.model;
  tableX = made.tableX;
  tableWidth = made.tableWidth;
  borderLeft = made.borderLeft, borderTop = made.borderTop, borderRight = made.borderRight;
  borderBottom = made.borderBottom;
  spacingLeft = made.spacingLeft, spacingTop = made.spacingTop, spacingRight = made.spacingRight;
  spacingBottom = made.spacingBottom;
  minimumWidth = made.minimumWidth, maximumWidth = made.maximumWidth;
  specifiedWidth = made.specifiedWidth;
  background = made.background;
  minimumCellWidth = made.minimumCellWidth;
  cellSpacing = made.cellSpacing, cellExtra = made.cellExtra, cellPadding = made.cellPadding;
  percentSum = made.percentSum;
  distributionPasses = made.distributionPasses;
}

bool PVTableBlock::SameGeometry(const PVTableBlock& other) const {
  if (RowCount() != other.RowCount() || ColumnCount() != other.ColumnCount() || tableX != other.tableX ||
      tableWidth != other.tableWidth || GetHeight() != other.GetHeight() || GridTop() != other.GridTop())
    return false;
  // The column widths and row heights.
  if (extents_ != other.extents_) return false;
  // Only rows with a record here are compared, so after ForgetRowRecords the geometry alone
  // decides. Asking the other block for a record may bring its cells back.
  for (std::size_t r = 0; r < rowRecords_.size(); ++r)
    if (rowRecords_[r] && rowRecords_[r] != other.RowRecord(PVInt32(r))) return false;
  return true;
}

// RowRecord answers null for each row from here on, while the tops still give the heights.
void PVTableBlock::ForgetRowRecords() { std::vector<PVLayoutBox*>().swap(rowRecords_); }

// ---- frame, caption and tag lines

void PVTableBlock::SetFrame(PVInt32 w, PVInt32 frame) {
  // Which sides (left, top, right, bottom) of frames 1 to 9 get the width.
  static constexpr bool kSides[9][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 0},
                                        {1, 0, 0, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}, {1, 0, 1, 1}};
  static constexpr bool kAll[4] = {1, 1, 1, 1};
  // Frame 4, for example, puts the width on top and bottom; a value outside 1 to 9 puts it on all
  // four sides.
  const bool* sides = frame >= 1 && frame <= 9 ? kSides[frame - 1] : kAll;
  borderLeft = sides[0] ? w : 0;
  borderTop = sides[1] ? w : 0;
  borderRight = sides[2] ? w : 0;
  borderBottom = sides[3] ? w : 0;
}

void PVTableBlock::SetSpacing(PVInt32 spacing, PVInt32 extra) {
  // An odd spacing gives its extra unit to the left and top: 5 becomes 3 and 2, and the two sides
  // still add up to 5.
  spacingLeft = spacingTop = spacing - spacing / 2;
  spacingRight = spacingBottom = spacing / 2;
  cellSpacing = spacing;
  cellExtra = extra;
}

// Takes ownership and deletes the former caption unless it is the same one. Side 0 stands above
// the grid, any other value below it.
void PVTableBlock::SetCaption(PVLayoutBlock* caption, PVInt32 side) {
  if (caption_ != caption) delete caption_;
  caption_ = caption;
  captionSide_ = PVInt16(side);
  if (caption_) caption_->parent = this;
}

void PVTableBlock::SetTagLines(std::unique_ptr<PVLine> start, std::unique_ptr<PVLine> end) {
  startLine_ = std::move(start);
  endLine_ = std::move(end);
}

PVInt32 PVTableBlock::StartLineHeight() const { return startLine_ ? startLine_->height : 0; }
PVInt32 PVTableBlock::EndLineHeight() const { return endLine_ ? endLine_->height : 0; }

// ---- geometry

PVInt32 PVTableBlock::SumColumnWidths(PVInt32 n) const {
  PVInt32 sum = 0;
  for (PVInt32 c = 0; c < std::min(n, ColumnCount()); ++c) sum += extents_[std::size_t(c)];
  return sum;
}

PVInt32 PVTableBlock::SumRowHeights(PVInt32 n) const {
  return RowCount() == 0 ? 0 : RowTops()[std::clamp(n, 0, RowCount())];
}

// Here x counts from the left of the first column, and a right edge belongs to the column it ends:
// with widths 50 and 50, x 50 gives column 0, 51 gives 1, and 101 gives 1 with beyond set.
PVInt32 PVTableBlock::ColumnAt(PVInt32 x, bool* beyond) const {
  if (beyond) *beyond = false;
  PVInt32 sum = 0;
  for (PVInt32 c = 0; c < ColumnCount(); ++c) {
    sum += extents_[std::size_t(c)];
    if (sum >= x) return c;
  }
  if (beyond) *beyond = true;
  return std::max(ColumnCount() - 1, 0);
}

// A y below the last row gives the last row, and a table without rows gives 0, so the result alone
// does not prove that a row is there.
PVInt32 PVTableBlock::RowAt(PVInt32 y) const {
  // The first row whose bottom reaches y.
  for (PVInt32 r = 0; r < RowCount(); ++r)
    if (RowTops()[r + 1] >= y) return r;
  return std::max(RowCount() - 1, 0);
}

// The column count as n gives the right edge of the last column.
PVInt32 PVTableBlock::ColumnX(PVInt32 n) const {
  return SumColumnWidths(n) + spacingLeft + borderLeft + tableX + leftOffset;
}

PVInt32 PVTableBlock::GridTop() const {
  return StartLineHeight() + (caption_ && captionSide_ == 0 ? caption_->GetHeight() : 0);
}

PVInt32 PVTableBlock::RowY(PVInt32 n) const { return SumRowHeights(n) + spacingTop + borderTop + GridTop(); }

PVInt32 PVTableBlock::GridHeight() const {
  return SumRowHeights(RowCount()) + spacingTop + spacingBottom + borderTop + borderBottom;
}

PVInt32 PVTableBlock::GetHeight() const {
  return StartLineHeight() + EndLineHeight() + (caption_ ? caption_->GetHeight() : 0) + GridHeight();
}

// Adds to x and y instead of setting them, so offsets can be summed up through nested blocks. A
// child that is neither the caption nor a cell of this table adds nothing.
void PVTableBlock::GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const {
  if (child == caption_) {
    *x += TableLeft();
    *y += StartLineHeight() + (captionSide_ == 0 ? 0 : GridHeight());
    return;
  }
  if (const auto* cell = dynamic_cast<const PVTableCellBlock*>(child); cell && cell->parent == this) {
    *x += ColumnX(cell->FirstColumn());
    *y += RowY(cell->FirstRow());
  }
}

bool PVTableBlock::GetTableGeometry(PVInt32 column, PVTableGeometry* out) const {
  if (column < 0 || column >= ColumnCount()) return false;
  out->tableWidth = tableWidth;
  out->betweenOffsets = BetweenOffsets();
  out->cellSpacing = cellSpacing;
  out->cellExtra = cellExtra;
  out->columnWidths.clear();
  for (PVInt32 c = 0; c < ColumnCount(); ++c) out->columnWidths.push_back(ColumnWidth(c) - cellSpacing);
  out->gridTop = GridTop();
  out->gridHeight = GridHeight();
  out->columnRight = ColumnX(column) + spacingRight;
  return true;
}

bool PVTableBlock::GetRowGeometry(PVInt32 row, PVRowGeometry* out) const {
  if (row < 0 || row >= RowCount()) return false;
  out->left = TableLeft();
  out->right = out->left + tableWidth;
  out->gridTop = GridTop();
  out->rowTop = out->gridTop + SumRowHeights(row);
  // Of 4 rows, row 0 gets the top of row 2, row 1 that of row 3, row 2 the bottom of the grid and
  // row 3 gets -1.
  out->followingTop = row == RowCount() - 1 ? -1 : row + 2 < RowCount() ? RowY(row + 2) : out->gridTop + GridHeight();
  return true;
}

// ---- pagination

void PVTableBlock::Paginate(PVPageWalk& walk) {
  const PVInt32 height = GetHeight();
  // The whole table as one unit when it fits (a page it fills exactly ends).
  if (height <= walk.room) {
    walk.Advance(height);
    return;
  }
  // The parts placed from here on add up to GetHeight, so a change to one sum must be made in the
  // other too. Empty parts are skipped.
  const auto part = [&](PVInt32 h) {
    if (h > 0) walk.PlaceUnsplittable(h);
  };
  part(StartLineHeight());
  // The caption alone may be split, and only when it is taller than the room left; rows and tag
  // lines are placed whole.
  const auto captionPart = [&] {
    if (!caption_) return;
    if (caption_->GetHeight() <= walk.room)
      part(caption_->GetHeight());
    else
      caption_->Paginate(walk);
  };
  if (captionSide_ == 0) captionPart();
  part(borderTop + spacingTop);
  for (PVInt32 r = 0; r < RowCount(); ++r)
    part(RowHeight(r) + (r == RowCount() - 1 ? spacingBottom + borderBottom : 0));
  // Without rows no last row carries the bottom spacing and border, so they are placed on their
  // own.
  if (RowCount() == 0) part(spacingBottom + borderBottom);
  if (captionSide_ != 0) captionPart();
  part(EndLineHeight());
}
