/*
 * Answers row, column and background questions by walking child lists, which are circular: a walk
 * ends on meeting the list head again. Cell positions are kept in the cell's own fields, where a
 * negative value means not yet known.
 */
#include "layout/pvtablequeries.h"

#include "layout/pvlayoutboxes.h"
#include "layout/pvlayoutqueries.h"
#include "style/pvstyle.h"

namespace {

// A negative kind counts every child.
PVInt32 countChildren(PVBoxListHead* list, PVInt32 kind) {
  PVInt32 count = 0;
  for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext())
    if (kind < 0 || child->GetKind() == kind) ++count;
  return count;
}

}  // namespace

PVInt32 PVTableQueries::ColumnCount(PVTableBox& table) {
  PVInt32 columns = 0;
  PVBoxListHead* rows = table.GetChildList();
  // Rows may differ in length: rows of 2, 4 and 3 children give 4 columns. Spans are not
  // considered.
  for (PVLayoutBox* row = rows->First(); row != rows; row = row->GetNext())
    if (row->GetKind() == kBoxTableRow) columns = std::max(columns, countChildren(row->GetChildList(), -1));
  return columns;
}

PVInt32 PVTableQueries::RowCount(PVTableBox& table) { return countChildren(table.GetChildList(), kBoxTableRow); }

PVUInt16 PVTableQueries::Background(const PVLayoutBox& record) {
  const auto* color = dynamic_cast<const PVStyleColorValue*>(record.GetStyle().GetBackgroundColor());
  // The cast also yields null when the value is of another type, which then counts as no color.
  return color ? color->GetColorIndex() : 0xFFFF;
}

PVInt32 PVTableQueries::FirstRow(PVCellBox& cell) {
  if (cell.firstRow >= 0) return cell.firstRow;
  PVLayoutBox* row = cell.GetParent();
  PVLayoutBox* table = row ? pvFindTableRecord(row) : nullptr;
  if (!table) return -1;
  PVInt32 before = 0;
  PVBoxListHead* rows = table->GetChildList();
  for (PVLayoutBox* r = rows->First(); r != rows; r = r->GetNext()) {
    // Tested before counting, so a row never counts itself: for row, other box, row, the last one
    // gets 1. A failed search is not stored and runs again next time.
    if (r == row) return cell.firstRow = cell.lastRow = before;
    if (r->GetKind() == kBoxTableRow) ++before;
  }
  return -1;
}

PVInt32 PVTableQueries::FirstColumn(PVCellBox& cell) {
  if (cell.firstColumn >= 0) return cell.firstColumn;
  PVInt32 index = 0;
  PVBoxListHead* list = cell.GetOwnerList();
  // A cell in no list answers 0, not -1, and nothing is stored.
  if (!list) return 0;
  for (PVLayoutBox* c = list->First(); c != list && c != &cell; c = c->GetNext()) ++index;
  cell.firstColumn = cell.lastColumn = index;
  return index;
}
