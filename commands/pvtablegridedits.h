#pragma once

#include "base/core/pvtypes.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablescratch.h"

#include <memory>
#include <vector>

class PVDocument;
class PVElement;
class PVNode;
class PVTableGrid;

// The edits that change a table's structure through its grid: cells split
// off a spanning cell, rows inserted, rows taken out into a scratch document
// (a document with the grid document's rules, which the caller owns) and put
// back from it, and the checks before cells are merged. Spans and positions
// are written back through the grid's setters, so the table's markup
// follows; every edit ends with the grid laid out again.

// A new cell like the model: its type, table role and model, its specified
// attributes when asked, no content.
PVElement* pvNewCellLike(PVTableGrid& grid, PVNode* model, bool attributes);
// Puts the cell into the row where a cell starting at the column belongs:
// after the row's cells that start before that column.
void pvPlaceCellInRow(PVTableGrid& grid, PVNode* cell, PVNode* row, PVInt32 column);

// The cell gives up its last (first) column to a new empty cell like it;
// nothing for a cell one column wide or not in the table.
void pvSplitOffLastColumn(PVTableGrid& grid, PVNode* cell);
void pvSplitOffFirstColumn(PVTableGrid& grid, PVNode* cell);

// A new empty row like row `row` above it, or like row `row` - 1 below that
// one; cells that span into the new place are lengthened instead of getting
// a cell under them. The new row, or null when there is no such row.
PVNode* pvInsertRow(PVTableGrid& grid, PVInt32 row, bool above);
// Row `row` leaves the table into a scratch document (empty when there is no
// such row); cells of earlier rows that reach it lose one row of span.
std::unique_ptr<PVDocument> pvDeleteRow(PVTableGrid& grid, PVInt32 row);
// The row comes back from the scratch document at index `row`: where it
// stood when the scratch document came from pvDeleteRow, else before row
// `row` (after row `row` - 1 when there is none). With a section given the
// row goes into that section: before row `row` when it stands there, else
// at the section's end, or after row `row` - 1 when that one stands there,
// else at the section's start.
void pvRestoreRow(PVTableGrid& grid, std::unique_ptr<PVDocument> scratch, PVInt32 row, PVNode* section = nullptr);

// Column `column` leaves the table: its one-column cells (and a CALS
// table's colspec) go into a scratch document, cells that span it lose one
// column; only the rows before `stopRow` when it is not negative.
std::unique_ptr<PVDocument> pvDeleteColumn(PVTableGrid& grid, PVInt32 column, PVInt32 stopRow = -1);
// The column comes back from pvDeleteColumn's scratch document; another
// document, or one whose rows the table no longer has, is refused (the
// default failure) before anything changes.
void pvRestoreColumn(PVTableGrid& grid, std::unique_ptr<PVDocument> scratch, PVInt32 column);
// What a column insertion did, for taking it back: the new column's index,
// the colspecs and spanspecs there were before it (a CALS table may get
// colspecs for the columns before the new one), and the attributes it
// rewrote as they were.
struct PVInsertedColumn {
  PVInsertedColumn();
  ~PVInsertedColumn();
  PVInsertedColumn(const PVInsertedColumn&) = delete;
  PVInsertedColumn& operator=(const PVInsertedColumn&) = delete;

  PVInt32 column = 0;
  std::vector<PVNode*> columnSpecs;
  PVKeptAttributes attributes;
  // While the column is taken back: its cells and the colspecs and
  // spanspecs the insertion made, for putting the same parts back.
  std::unique_ptr<PVDocument> removed;
  std::vector<PVTableGrid::HeldPart> heldSpecs;
};

// A new column at `column`: each row gets a new empty cell like its
// neighbour (the left one, or the right one when asked or when there is no
// left one), a cell that spans across the column grows instead, and the
// rows below a spanning new cell get none; a CALS table gets a colspec
// first. Null for a row without cells (then nothing is left changed); a
// failure on the way takes back what was done before it passes on.
std::unique_ptr<PVInsertedColumn> pvInsertColumn(PVTableGrid& grid, PVInt32 column, bool takeRight);
// The inserted column leaves the table again with the colspecs the
// insertion made: the markup is as it was before. The parts are kept in
// the record, and pvPutBackColumn brings the same parts back.
void pvTakeBackColumn(PVTableGrid& grid, PVInsertedColumn& inserted);
void pvPutBackColumn(PVTableGrid& grid, PVInsertedColumn& inserted);

// The rectangle of a merge, columns and rows counted from 0, inclusive.
struct PVTableRegion {
  PVInt32 firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
};

// The cells a merge took out of a region, newest last, in a scratch
// document that keeps where each stood.
struct PVMergedRegion {
  PVTableRegion region;
  std::unique_ptr<PVDocument> scratch;
};

// The cells lying wholly inside the region leave their rows into a scratch
// document; null when the region's first row does not exist.
std::unique_ptr<PVMergedRegion> pvCollectRegion(PVTableGrid& grid, const PVTableRegion& region);
// The cell takes in the column right (left) of it over its rows, or the row
// below it over its columns, and grows over it; null for a cell not in the
// table or without such a neighbour. Check first (pvCheckMerge).
std::unique_ptr<PVMergedRegion> pvMergeRight(PVTableGrid& grid, PVNode* cell);
std::unique_ptr<PVMergedRegion> pvMergeLeft(PVTableGrid& grid, PVNode* cell);
std::unique_ptr<PVMergedRegion> pvMergeDown(PVTableGrid& grid, PVNode* cell);
// The cell covering the region gives it up again and the saved cells go
// back where they stood.
void pvRestoreMerge(PVTableGrid& grid, PVMergedRegion& merged);

// The answer of a merge check: code 0 when the region is exactly covered
// (the cells then listed row by row, left to right), else the code of the
// first fault (1 region left of the table, 3 above it, 4 no first row, 5 a
// cell starts left of the region, 6 runs past its right edge, 7 a column of
// the first row is not covered, 8 a cell runs below the region, 9 a cell is
// not empty, 10 the row to merge with is in another section) with the row
// and column of the offending cell (-1 when none).
struct PVMergeCheck {
  PVInt32 code = 0;
  PVInt32 row = -1, column = -1;
  PVTableRegion region;
  std::vector<PVNode*> cells;
  explicit operator bool() const { return code == 0; }
};

PVMergeCheck pvCheckMergeRegion(PVTableGrid& grid, const PVTableRegion& region, bool requireEmpty);

enum class PVMergeDirection { kRight, kLeft, kUp, kDown };
// The check of merging the cell with its neighbours in the direction: the
// message of each direction is 3620, 3621, 3622, 3623. A cell not in the
// table answers code -1.
PVMergeCheck pvCheckMerge(PVTableGrid& grid, PVNode* cell, PVMergeDirection direction, bool requireEmpty);
PVUInt16 pvMergeMessage(PVMergeDirection direction);
