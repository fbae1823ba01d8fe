/*
 * Answers questions about one table and edits it through a grid built by Attach, which the
 * constructors call. Position queries go through GetTableInfo or GetCellInfo, which have the
 * layout computed when a record is missing or, for a cell, its column is still -1. The row splits
 * and the upward merge are worked out here from those positions, while the column edits, whole-row
 * edits and other merges are handed to the grid functions. The grid keeps one current row and
 * cell, so RowAt and LastCellOfCurrentRow disturb a walk in progress.
 */
#include "engine/tables/pvtablecursor.h"

#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablegridedits.h"
#include "engine/tables/pvtablefailure.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableinfo.h"

#include <new>

PVTableCursor::PVTableCursor(PVDocEditor& editor, PVNode* node) : PVTableCursor(editor.GetDocument(), node) {}

PVTableCursor::PVTableCursor(PVDocument* document, PVNode* node) : document_(document) { Attach(node); }

PVTableCursor::~PVTableCursor() = default;

void PVTableCursor::Attach(PVNode* node) {
  // The old grid goes first, so a failure while building the new one leaves the cursor with none
  // rather than still on the table it had before.
  grid_.reset();
  std::unique_ptr<PVTableGrid> grid;
  try {
    grid = pvMakeTableGrid(document_, node);
  } catch (const std::bad_alloc&) {
    pvThrowOutOfMemory();
  }
  // A grid that is not valid is dropped here, so the rest of the class tests grid_ for null and
  // does not ask IsValid again.
  if (grid && grid->IsValid()) grid_ = std::move(grid);
}

bool PVTableCursor::TryAttach(PVNode* node) {
  try {
    Attach(node);
  } catch (Failure* failure) {
    // Only a thrown Failure pointer becomes false; an exception of another type still reaches the
    // caller.
    pvSetFailure(failure);
    return false;
  }
  return true;
}

// ---- Iteration ----

PVNode* PVTableCursor::FirstRow() { return grid_ ? grid_->FirstRow() : nullptr; }
PVNode* PVTableCursor::NextRow() { return grid_ ? grid_->NextRow() : nullptr; }
PVNode* PVTableCursor::CurrentRow() const { return grid_ ? grid_->CurrentRow() : nullptr; }
PVInt32 PVTableCursor::CurrentRowIndex() const { return grid_ ? grid_->CurrentRowIndex() : 0; }
PVNode* PVTableCursor::FirstCell(PVNode* row) { return grid_ ? grid_->FirstCell(row) : nullptr; }
PVNode* PVTableCursor::NextCell() { return grid_ ? grid_->NextCell() : nullptr; }
PVNode* PVTableCursor::CurrentCell() const { return grid_ ? grid_->CurrentCell() : nullptr; }
bool PVTableCursor::GoToRow(PVInt32 n) { return grid_ && grid_->GoToRow(n); }
bool PVTableCursor::IsRowOfTable(PVNode* row) { return grid_ && grid_->HasRow(row); }
bool PVTableCursor::IsCellOfTable(PVNode* cell) { return grid_ && grid_->FindCell(cell); }

void PVTableCursor::RecomputeLayout() {
  if (grid_) grid_->RecomputeLayout();
}

void PVTableCursor::LetCellRecordsGo() {
  if (grid_) grid_->LetCellRecordsGo();
}

// Without a grid the output is left untouched, so the caller must have set it to something
// sensible beforehand.
void PVTableCursor::GetTableElementIds(PVTableElementIds& out) const {
  if (grid_) grid_->GetTableElementIds(out);
}

void PVTableCursor::GetTableAttributeIds(PVTableAttrIds& out) const {
  if (grid_) grid_->GetTableAttrIds(out);
}

PVNode* PVTableCursor::GetTableElement() const { return grid_ ? grid_->GetTable() : nullptr; }

// Looks at direct children only; a part nested deeper in the table is not found.
PVNode* PVTableCursor::FindTablePart(PVInt32 role) const {
  PVNode* table = GetTableElement();
  for (PVNode* child = table ? table->GetFirstChild() : nullptr; child; child = child->GetNext()) {
    if (pvTableRoleOf(document_, child) == role) return child;
  }
  return nullptr;
}

PVNode* PVTableCursor::LastCellOfCurrentRow() {
  if (!grid_ || !grid_->CurrentRow()) return nullptr;
  // The first walk runs past the end, so a second one stops count - 1 steps after the first cell:
  // with 3 cells that is two NextCell calls. An empty row gives null.
  int count = 0;
  for (PVNode* cell = grid_->FirstCell(); cell; cell = grid_->NextCell()) ++count;
  PVNode* last = grid_->FirstCell();
  for (int i = 1; i < count; ++i) last = grid_->NextCell();
  return last;
}

// ---- Records ----

PVTableGridInfo* PVTableCursor::GetTableInfo() {
  if (!grid_) return nullptr;
  if (!grid_->TableInfo()) grid_->RecomputeLayout();
  return grid_->TableInfo();
}

PVTableCellInfo* PVTableCursor::GetCellInfo(PVNode* cell) {
  if (!grid_) return nullptr;
  const PVInt32 role = pvTableRoleOf(document_, cell);
  // Rows, sections and other parts have no cell position, so they answer null before the grid is
  // asked for a record.
  if (role != kPVRoleCell && role != kPVRoleNestedTable) return nullptr;
  const PVTableCellInfo* info = grid_->CellInfo(cell);
  if (!info || info->first[0] == -1) grid_->RecomputeLayout();
  // The record is asked for again because the recomputation may have created or replaced it; the
  // earlier pointer must not be returned.
  return grid_->CellInfo(cell);
}

PVInt32 PVTableCursor::GetColumnCount() {
  const PVTableGridInfo* info = GetTableInfo();
  if (!info) return 0;
  // A record can exist with its counts still unknown, marked by -1; head[0] holds the columns and
  // head[1] the rows.
  if (info->head[0] == -1) grid_->RecomputeLayout();
  return grid_->TableInfo()->head[0];
}

PVInt32 PVTableCursor::GetRowCount() {
  const PVTableGridInfo* info = GetTableInfo();
  if (!info) return 0;
  if (info->head[1] == -1) grid_->RecomputeLayout();
  return grid_->TableInfo()->head[1];
}

namespace {

// A presentation value of the table record: 0 without a grid; the fallback
// when the record is missing or (when unsetToo) the value is -1.
template <class Cursor>
PVInt32 TableValue(Cursor& cursor, std::size_t slot, PVInt32 fallback, bool unsetToo) {
  if (!cursor.GetGrid()) return 0;
  const PVTableGridInfo* info = cursor.GetTableInfo();
  if (!info) return fallback;
  const PVInt32 value = info->tail[slot];
  return unsetToo && value == -1 ? fallback : value;
}

}  // namespace

// The first two values hand back a stored -1 as it is; the other three replace it with their
// fallback. TableValue4, for example, gives 0 without a grid, but 2 when the record is missing or
// holds -1.
PVInt32 PVTableCursor::TableValue1() { return TableValue(*this, 0, -1, false); }
PVInt32 PVTableCursor::TableValue2() { return TableValue(*this, 1, 0, false); }
PVInt32 PVTableCursor::TableValue3() { return TableValue(*this, 2, 0, true); }
PVInt32 PVTableCursor::TableValue4() { return TableValue(*this, 5, 2, true); }
PVInt32 PVTableCursor::TableValue5() { return TableValue(*this, 6, 1, true); }

// A result of 0 means either the first column or no record; where the difference matters,
// CellColumnOr lets the caller choose the answer for a missing record.
PVInt32 PVTableCursor::CellColumn(PVNode* cell) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  return info ? info->first[0] : 0;
}

PVInt32 PVTableCursor::CellRow(PVNode* cell) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  return info ? info->first[2] : 0;
}

// The last column is inclusive: a cell starting at column 2 and spanning 3 ends at 2 + 3 - 1 = 4.
PVInt32 PVTableCursor::CellLastColumn(PVNode* cell) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  return info ? info->first[0] + info->first[1] - 1 : 0;
}

PVInt32 PVTableCursor::CellLastRow(PVNode* cell) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  return info ? info->first[2] + info->first[3] - 1 : 0;
}

// The side is used unchecked as an index into the record, so callers pass only 0 to 3; a cell
// without a record gives -1.
void PVTableCursor::CellRule(PVInt32* out, PVNode* cell, int side) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  *out = info ? info->middle[std::size_t(side)] : -1;
}

void PVTableCursor::CellValue1(PVInt32* out, PVNode* cell) { CellRule(out, cell, 0); }
void PVTableCursor::CellValue2(PVInt32* out, PVNode* cell) { CellRule(out, cell, 1); }
void PVTableCursor::CellValue3(PVInt32* out, PVNode* cell) { CellRule(out, cell, 2); }
void PVTableCursor::CellValue4(PVInt32* out, PVNode* cell) { CellRule(out, cell, 3); }

PVInt32 PVTableCursor::CellValue5(PVNode* cell) {
  if (!grid_) return 0;
  const PVTableCellInfo* info = GetCellInfo(cell);
  return info ? info->last[1] : 2;
}

bool PVTableCursor::IsMultiColumn(PVNode* cell, bool fail) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  if (!info && fail) pvThrowFailure(&gDefaultFailure);
  return info && info->first[1] > 1;
}

bool PVTableCursor::IsMultiRow(PVNode* cell, bool fail) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  if (!info && fail) pvThrowFailure(&gDefaultFailure);
  return info && info->first[3] > 1;
}

PVInt32 PVTableCursor::CurrentCellColumn() { return CellColumn(CurrentCell()); }
PVInt32 PVTableCursor::CurrentCellLastRow() { return CellLastRow(CurrentCell()); }
PVInt32 PVTableCursor::CurrentCellLastColumn() { return CellLastColumn(CurrentCell()); }

// A missing record counts as a span of 1, while a missing grid gives 0, so 0 must not be used as a
// real span.
PVInt32 PVTableCursor::CurrentCellRowSpan() {
  if (!grid_) return 0;
  const PVTableCellInfo* info = GetCellInfo(CurrentCell());
  return info ? info->first[3] : 1;
}

PVInt32 PVTableCursor::CurrentCellColSpan() {
  if (!grid_) return 0;
  const PVTableCellInfo* info = GetCellInfo(CurrentCell());
  return info ? info->first[1] : 1;
}

PVInt32 PVTableCursor::CellColumnOr(PVInt32 fallback, PVNode* cell) {
  const PVTableCellInfo* info = GetCellInfo(cell);
  return info ? info->first[0] : fallback;
}

// ---- Edits ----

PVElement* PVTableCursor::CloneTablePart(PVNode* element, PVInt16 type) {
  if (!element || !element->IsElement()) return nullptr;
  if (type == -1) type = element->GetElementId();
  PVDocType* docType = document_ ? document_->GetDocType() : nullptr;
  PVAttrElement* copy = nullptr;
  if (element->GetKind() == kKindTableElement) {
    auto* part = static_cast<PVTableElement*>(element);
    auto* table = new (std::nothrow) PVTableElement(type, part->GetRole(), part->GetModel());
    // The table record is cloned, not shared, so the copy can change its positions and spans
    // without altering those of the source element.
    if (table && part->GetTableInfo(11)) table->SetTableInfo(part->GetTableInfo(11)->Clone());
    copy = table;
  } else {
    copy = new (std::nothrow) PVAttrElement(type);
  }
  if (!copy) pvThrowOutOfMemory();
  if (element->IsAttrElement()) copy->CopyAttrsFrom(static_cast<PVElement*>(element), docType, docType);
  return copy;
}

// Uses the grid unchecked, as PlaceInRow does, so the caller must have tested grid_ first.
PVElement* PVTableCursor::NewEmptyCellLike(PVNode* cell) { return pvNewCellLike(*grid_, cell, false); }

// Leaves the grid's current row on the requested one when it is found, so a caller in the middle
// of a row walk loses its place.
PVNode* PVTableCursor::RowAt(PVInt32 index) { return grid_ && grid_->GoToRow(index) ? grid_->CurrentRow() : nullptr; }

void PVTableCursor::PlaceInRow(PVNode* cell, PVNode* row, PVInt32 column) {
  pvPlaceCellInRow(*grid_, cell, row, column);
}

// Works on the last row the cell covers: a cell in row 2 spanning 3 keeps rows 2 and 3, and the
// new piece stands in row 2 + 3 - 1 = 4 at the same column. A cell spanning one row is left alone.
void PVTableCursor::SplitOffLastRow(PVNode* cell) {
  if (!grid_ || !grid_->FindCell(cell)) return;
  const PVInt32 column = CellColumn(cell);
  const PVInt32 first = CellRow(cell);
  const PVInt32 span = grid_->GetCellRowSpan(cell);
  if (span < 2) return;
  PVNode* row = RowAt(first + span - 1);
  if (!row) return;
  // The piece is made only after its row has been found, so the early returns leave no unattached
  // cell behind.
  PVElement* piece = NewEmptyCellLike(cell);
  PVTableGrid& grid = *grid_;
  grid.SetCellRowSpan(cell, span - 1);
  PlaceInRow(piece, row, column);
  grid.SetCellColumn(piece, column);
  grid.SetCellRow(piece, first + span - 1);
  grid.SetCellRowSpan(piece, 1);
}

// The original node moves and the copy stays, so pointers to the cell follow its content down. A
// cell in row 2 spanning 3 leaves a one-row copy in row 2 and itself starts in row 3 with span 2.
void PVTableCursor::SplitOffFirstRow(PVNode* cell) {
  if (!grid_) return;
  grid_->RecomputeLayout();
  if (!grid_->FindCell(cell)) return;
  PVTableGrid& grid = *grid_;
  // Position and spans are read before the tree changes, since the steps below overwrite the
  // cell's own records.
  const PVInt32 column = CellColumn(cell);
  const PVInt32 first = CellRow(cell);
  const PVInt32 span = grid.GetCellRowSpan(cell);
  const PVInt32 width = grid.GetCellColSpan(cell);
  if (span < 2) return;
  PVNode* below = RowAt(first + 1);
  if (!below) return;
  PVElement* copy = pvNewCellLike(grid, cell, true);
  // The copy goes in while the cell is still linked, because the cell marks the place for it; only
  // then can the cell be unlinked and moved.
  cell->InsertBefore(copy, 0);
  grid.SetCellColumn(copy, column);
  grid.SetCellColSpan(copy, width);
  grid.SetCellRow(copy, first);
  grid.SetCellRowSpan(copy, 1);
  cell->Unlink();
  PlaceInRow(cell, below, column);
  grid.SetCellRow(cell, first + 1);
  grid.SetCellRowSpan(cell, span - 1);
  grid.SetCellColumn(cell, column);
  grid.RecomputeLayout();
}

std::vector<PVNode*> PVTableCursor::MergeWithRowAbove(PVNode* cell) {
  std::vector<PVNode*> covered;
  if (!grid_) return covered;
  grid_->RecomputeLayout();
  if (!grid_->FindCell(cell)) return covered;
  PVTableGrid& grid = *grid_;
  const PVInt32 column = CellColumn(cell);
  const PVInt32 first = CellRow(cell);
  const PVInt32 span = grid.GetCellRowSpan(cell);
  const PVInt32 width = grid.GetCellColSpan(cell);
  // A cell in row 0 has no row above, so the answer is empty and nothing moves. An empty answer
  // can also follow a completed move that covered no cells.
  PVNode* above = first > 0 ? RowAt(first - 1) : nullptr;
  if (!above) return covered;
  for (PVNode* other = grid.FirstCell(above); other; other = grid.NextCell()) {
    const PVInt32 c = grid.GetCellColumn(other);
    // Only cells lying wholly within the cell's columns count. For column 2 and width 2 the limit
    // is 4: a one-column cell at 3 is taken, but one at 3 spanning 2 ends at 5 and is not.
    if (c >= column && c + grid.GetCellColSpan(other) <= column + width) covered.push_back(other);
  }
  // The move must come after the collecting loop; placed in the row above any earlier, the cell
  // would fit its own range and be listed as covered.
  cell->Unlink();
  PlaceInRow(cell, above, column);
  grid.SetCellRow(cell, first - 1);
  grid.SetCellRowSpan(cell, span + 1);
  grid.SetCellColumn(cell, column);
  // The layout is not recomputed here: the listed cells still stand where the grown cell now
  // reaches, so the caller has to remove them before fresh positions are wanted.
  return covered;
}

void PVTableCursor::SplitOffLastColumn(PVNode* cell) {
  if (grid_) pvSplitOffLastColumn(*grid_, cell);
}

void PVTableCursor::SplitOffFirstColumn(PVNode* cell) {
  if (grid_) pvSplitOffFirstColumn(*grid_, cell);
}

std::unique_ptr<PVInsertedColumn> PVTableCursor::InsertColumn(PVInt32 column, bool takeRight) {
  return grid_ ? pvInsertColumn(*grid_, column, takeRight) : nullptr;
}

void PVTableCursor::TakeBackColumn(PVInsertedColumn& inserted) {
  if (grid_) pvTakeBackColumn(*grid_, inserted);
}

void PVTableCursor::PutBackColumn(PVInsertedColumn& inserted) {
  if (grid_) pvPutBackColumn(*grid_, inserted);
}

// The returned document owns the removed cells. Handing it to RestoreColumn with the same index
// undoes the removal; PVMoveColumnOperation hands it over with the neighbour's index to move the
// column.
std::unique_ptr<PVDocument> PVTableCursor::RemoveColumn(PVInt32 column, PVInt32 lastRow) {
  return grid_ ? pvDeleteColumn(*grid_, column, lastRow) : nullptr;
}

// Takes ownership of the document: without a grid it is destroyed on return, together with the
// parts it still holds. RestoreRow does the same.
void PVTableCursor::RestoreColumn(std::unique_ptr<PVDocument> document, PVInt32 column) {
  if (grid_) pvRestoreColumn(*grid_, std::move(document), column);
}

PVNode* PVTableCursor::InsertRow(PVInt32 index, bool above) { return grid_ ? pvInsertRow(*grid_, index, above) : nullptr; }

std::unique_ptr<PVDocument> PVTableCursor::RemoveRow(PVInt32 index) {
  return grid_ ? pvDeleteRow(*grid_, index) : nullptr;
}

void PVTableCursor::RestoreRow(std::unique_ptr<PVDocument> document, PVInt32 index, PVNode* section) {
  if (grid_) pvRestoreRow(*grid_, std::move(document), index, section);
}

std::unique_ptr<PVMergedRegion> PVTableCursor::MergeWithColumnRight(PVNode* cell) {
  return grid_ ? pvMergeRight(*grid_, cell) : nullptr;
}

std::unique_ptr<PVMergedRegion> PVTableCursor::MergeWithColumnLeft(PVNode* cell) {
  return grid_ ? pvMergeLeft(*grid_, cell) : nullptr;
}

std::unique_ptr<PVMergedRegion> PVTableCursor::MergeWithRowBelow(PVNode* cell) {
  return grid_ ? pvMergeDown(*grid_, cell) : nullptr;
}

void PVTableCursor::RestoreMerge(PVMergedRegion& merged) {
  if (grid_) pvRestoreMerge(*grid_, merged);
}

// Without a grid nothing forbids the edit, so the answer is true even with report set.
bool PVTableCursor::CheckRowEditable(PVNode* cell, bool report) { return !grid_ || grid_->CheckRowEditable(cell, report); }

namespace {

// Throws a Failure pointer after recording it, the form that TryAttach catches.
[[noreturn]] void throwCheckFailure(const PVMergeCheck& check, const std::u16string& text) {
  const PVTableRegion& r = check.region;
  Failure* failure = pvCheckAlloc(new (std::nothrow) PVTableFailure(
      check.code, text, {check.row, check.column, r.firstColumn, r.lastColumn, r.firstRow, r.lastRow}));
  pvSetFailure(failure);
  throw failure;
}

}  // namespace

std::vector<PVNode*> PVTableCursor::CheckMerge(PVNode* cell, int direction, bool requireEmpty, bool report) {
  // The range test must stay ahead of the cast below, which takes the number directly as a
  // PVMergeDirection.
  if (!grid_ || direction < 0 || direction > 3) {
    if (report) pvThrowFailure(&gDefaultFailure);
    return {};
  }
  const auto way = static_cast<PVMergeDirection>(direction);
  PVMergeCheck check = pvCheckMerge(*grid_, cell, way, requireEmpty);
  // The cells are moved out of the local check result; they are still in the table, and the vector
  // only points to them.
  if (check) return std::move(check.cells);
  if (!report) return {};
  // A negative code gets the default failure; other codes get the direction's message together
  // with the row, column and region. Neither call returns, so the function needs no value after
  // them.
  if (check.code < 0) pvThrowFailure(&gDefaultFailure);
  throwCheckFailure(check, pvLoadMessage(pvMergeMessage(way)));
}

// Returns silently when the region can be edited. Unlike CheckRowEditable, it treats a missing
// grid as a failure, so a command cannot go on without a table.
void PVTableCursor::CheckRegion(const PVTableRegion& region, const std::u16string& text) {
  if (!grid_) pvThrowFailure(&gDefaultFailure);
  const PVMergeCheck check = pvCheckMergeRegion(*grid_, region, false);
  if (!check) throwCheckFailure(check, text);
}
