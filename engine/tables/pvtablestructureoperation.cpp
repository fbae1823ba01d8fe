/*
 * Supplies the steps shared by commands that change a table's rows and columns. A derived command
 * calls LocateCell first: it sets saved_, cell_ and cursor_, and the checks, row lookups and
 * change bracket use cursor_ without testing it. The lookups move that one cursor, so its current
 * row does not survive a call to them. ChangeTable pairs OpenChange with CloseChange, also when
 * the change throws.
 */
#include "engine/tables/pvtablestructureoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvscriptcall.h"
#include "base/core/pvformat.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablegridedits.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/tables/pvtablechangescope.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/tables/pveditortablequeries.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"

#include <new>
#include <string>

PVTableStructureOperation::PVTableStructureOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {
  changesDocument = true;
  keptInHistory = true;
}

PVTableStructureOperation::~PVTableStructureOperation() = default;

PVNode* PVTableStructureOperation::LocateCell() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !editor_->GetDocument()) return nullptr;
  // Kept before the search for a cell, so the selection is known even when no cell is found.
  saved_.emplace(selection->GetContainerNode(), selection->GetStart(), selection->GetEnd());
  cell_ = pvEnclosingCellElement(*editor_, selection->GetContainerNode());
  if (!cell_) return nullptr;
  cursor_ = std::make_unique<PVTableCursor>(*editor_, cell_);
  // A cell that the grid does not hold counts as no cell. The cursor stays set in that case, so
  // callers must test the returned cell, not the cursor.
  if (!cursor_->GetGrid() || !cursor_->IsCellOfTable(cell_)) cell_ = nullptr;
  else cursor_->RecomputeLayout();
  return cell_;
}

PVWChar* PVTableStructureOperation::CountedScriptText(PVInt32 count) {
  if (count <= 1) return PVOperation::GetScriptText();
  const std::u16string text = pvFromUtf8(std::to_string(count));
  return pvScriptCallStatement(PVCommandNameTable::GetName(GetCommandId()), text.c_str(), false, nullptr);
}

// An integer value wins over the arguments, which are read from the start. A count of 3 stays 3;
// 0, -2 or a first argument that is no integer gives 1.
PVInt32 PVTableStructureOperation::CountOf(PVCommand& command) {
  PVInt32 count = 1;
  if (command.GetValueKind() == PVCommand::kInt) {
    count = command.GetInt();
  } else if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    if (args->IsNextInt()) count = args->NextInt();
  }
  return count > 0 ? count : 1;
}

void PVTableStructureOperation::OpenChange() {
  // The table is remembered so that CloseChange ends the bracket for the same node, whatever the
  // change did to the rows.
  changing_ = cursor_->GetGrid()->GetTable();
  editor_->BeginNodeChange(PVTableChangeScope::OutermostPart(editor_->GetDocument(), changing_));
}

void PVTableStructureOperation::CloseChange() {
  // The grid must be read anew before the bracket ends, so that work set off by its end does not
  // meet old cell places.
  cursor_->RecomputeLayout();
  editor_->EndNodeChange(PVTableChangeScope::OutermostPart(editor_->GetDocument(), changing_));
}

void PVTableStructureOperation::CheckRegion(const PVTableRegion& region, PVUInt16 message, PVInt32 number) {
  std::u16string text;
  // Zero stands for "no number", so a message cannot show the number 0 this way.
  if (number) pvFormatMessageString(text, message, int(number));
  else pvFormatMessageString(text, message);
  cursor_->CheckRegion(region, text);
}

bool PVTableStructureOperation::EveryRowHasCells() {
  for (PVInt32 r = 0, rows = cursor_->GetRowCount(); r < rows; ++r)
    if (!FirstCellOfRow(r)) return false;
  return true;
}

PVNode* PVTableStructureOperation::CellAt(PVInt32 row, PVInt32 column) {
  if (!cursor_->GoToRow(row)) return nullptr;
  for (PVNode* cell = cursor_->FirstCell(cursor_->CurrentRow()); cell; cell = cursor_->NextCell())
    if (cursor_->CellColumn(cell) <= column && column <= cursor_->CellLastColumn(cell)) return cell;
  return nullptr;
}

PVNode* PVTableStructureOperation::FirstCellOfRow(PVInt32 row) {
  return cursor_->GoToRow(row) ? cursor_->FirstCell(cursor_->CurrentRow()) : nullptr;
}

PVNode* PVTableStructureOperation::SectionOfRow(PVInt32 row) {
  return cursor_->GoToRow(row) ? cursor_->CurrentRow()->GetParent() : nullptr;
}

void PVTableStructureOperation::PlaceCaretIn(PVNode* cell) {
  if (cell) PlaceCaretAt(PVSpan(cell, 0, 0));
}

void PVTableStructureOperation::PlaceCaretAt(const PVSpan& span) {
  editor_->SelectSpan(span);
  // An editor without a main display still gets the selection; just the scrolling is left out.
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}

void PVTableStructureOperation::RestoreSelection() {
  if (saved_) PlaceCaretAt(*saved_);
}
