/*
 * Moves the selection from the cell around it to the next or previous cell, and finds the cells at
 * the ends of a row or column. Both searches first find the enclosing table and cell, then step a
 * cursor through the grid until it stands on that cell. When no neighbour exists the command fails
 * and the selection is left alone.
 */
#include "engine/tables/pvgotocelloperation.h"

#include "base/commands/pvcommandnametable.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvscriptcall.h"
#include "commands/pvtablegrid.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/tables/pvtablecursor.h"
#include "model/nodes/pvnode.h"

#include <vector>

namespace {

// The table itself ends the walk, so a cell of an outer table that holds this one is not returned.
PVNode* enclosingCell(PVDocument* document, PVNode* node, const PVNode* table) {
  for (PVNode* n = node; n && n != table; n = n->GetParent())
    if (pvTableRoleOf(document, n) == kPVRoleCell) return n;
  return nullptr;
}

// The first cell inside a nested table, in document order.
PVNode* firstCellInside(PVDocument* document, PVNode* nested) {
  for (PVNode* n = nested->GetFirstChild(); n; n = n->NextInSubtree(nested))
    if (pvTableRoleOf(document, n) == kPVRoleCell) return n;
  return nullptr;
}

// Leaves the cursor's iteration on the cell; false when the grid has no such cell.
bool placeOn(PVTableCursor& cursor, const PVNode* cell) {
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow())
    for (PVNode* c = cursor.FirstCell(row); c; c = cursor.NextCell())
      if (c == cell) return true;
  return false;
}

// The cursor is only stepped forward here, so the grid is walked again from its first row while
// the cell before is remembered. With rows A B and C D, C gives B, B gives A, and A gives null.
PVNode* previousCell(PVTableCursor& cursor, const PVNode* cell) {
  PVNode* before = nullptr;
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) {
    PVNode* last = nullptr;
    for (PVNode* c = cursor.FirstCell(row); c; c = cursor.NextCell()) {
      if (c == cell) return last ? last : before;
      last = c;
    }
    // Only the row just above counts for the first cell of a row.
    before = last;
  }
  return nullptr;
}

}  // namespace

PVGoToCellOperation::PVGoToCellOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {}

PVNode* PVGoToCellOperation::FindNeighbourCell(PVDocEditor& editor, PVNode* node, bool forward) {
  PVDocument* document = editor.GetDocument();
  PVNode* table = pvFindEnclosingTable(document, node);
  PVNode* cell = table ? enclosingCell(document, node, table) : nullptr;
  if (!cell) return nullptr;
  PVTableCursor cursor(document, cell);
  // The cursor must be working on the same table that was found from the node; otherwise its rows
  // would belong to another grid.
  if (cursor.GetTableElement() != table || !placeOn(cursor, cell)) return nullptr;
  PVNode* found = nullptr;
  if (forward) {
    found = cursor.NextCell();
    // At the end of a row the search goes on with the first cell of the next one. After the last
    // row found stays null.
    if (!found && cursor.NextRow()) found = cursor.FirstCell();
  } else {
    found = previousCell(cursor, cell);
  }
  // A nested table is entered at its first cell in both directions, so moving backward does not
  // land on its last one.
  if (found && pvTableRoleOf(document, found) == kPVRoleNestedTable) found = firstCellInside(document, found);
  return found;
}

PVNode* PVGoToCellOperation::FindLineEndCell(PVDocEditor& editor, PVNode* node, bool column, bool last) {
  PVDocument* document = editor.GetDocument();
  PVNode* table = pvFindEnclosingTable(document, node);
  PVNode* cell = table ? enclosingCell(document, node, table) : nullptr;
  if (!cell) return nullptr;
  PVTableCursor cursor(document, cell);
  if (cursor.GetTableElement() != table || !placeOn(cursor, cell)) return nullptr;
  if (!column) return last ? cursor.LastCellOfCurrentRow() : cursor.FirstCell(cursor.CurrentRow());
  // Cells are matched by the column CellColumn gives for them. A row with no cell at that column
  // is passed over, so the result may come from a row further in.
  const PVInt32 wanted = cursor.CellColumn(cell);
  PVNode* first = nullptr;
  PVNode* found = nullptr;
  std::vector<PVNode*> rows;
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) rows.push_back(row);
  for (PVNode* row : rows) {
    std::vector<PVNode*> cells;
    for (PVNode* c = cursor.FirstCell(row); c; c = cursor.NextCell()) cells.push_back(c);
    for (PVNode* c : cells) {
      if (cursor.CellColumn(c) != wanted) continue;
      if (!first) first = c;
      found = c;
    }
  }
  return last ? found : first;
}

PVWChar* PVGoToCellOperation::GetScriptText() {
  return pvScriptCallStatement(PVCommandNameTable::GetName(GetCommandId()), u"1", false, u"pvTableCell");
}

void PVGoToCellOperation::Do() {
  PVCaretPos* selection = editor_->GetSelection();
  // Any command id other than kNextCell searches backward.
  PVNode* cell = selection ? FindNeighbourCell(*editor_, selection->GetContainer(), GetCommandId() == kNextCell)
                           : nullptr;
  if (!cell) pvThrowFailure(&gDefaultFailure);
  editor_->BeginViewUpdate();
  // Selects the cell's whole content, from 0 to its length, and not just a caret position at its
  // start.
  editor_->SetSelection(PVCaretPos(PVSpan(cell, 0, cell->GetLength()), editor_, true));
  editor_->EndViewUpdate(false);
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
  PVOperation::Do();
}
