#include "engine/tables/pvtablerowoperations.h"

#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvscriptcall.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablegridedits.h"
#include "engine/tables/pvtablecursor.h"
#include "model/document/pvdocument.h"
#include "platform/text/pvutf.h"

#include <string>

using Failure_ = PVTableCommandFailure;

PVDeleteRowOperation::PVDeleteRowOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVDeleteRowOperation::~PVDeleteRowOperation() = default;

void PVDeleteRowOperation::ExecuteCommand(PVCommand&) {
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kRow, Failure_::kDeleteRowNoCell);
  if (Cursor().GetRowCount() <= 1) pvThrowTableCommandFailure(Failure_::kRow, Failure_::kDeleteRowOnlyOne);
  if (!EveryRowHasCells()) pvThrowTableCommandFailure(Failure_::kRow, Failure_::kDeleteRowEmptyRow);
  row_ = Cursor().CellRow(cell);
  CheckRegion({0, Cursor().GetColumnCount() - 1, row_, row_}, 5008);
}

// The caret goes to the first cell of the row now at the index, else of
// the rows after it, else of the rows before; else to the table's start.
void PVDeleteRowOperation::Delete() {
  section_ = SectionOfRow(row_);
  ChangeTable([this] { removed_ = Cursor().RemoveRow(row_); });
  PVNode* cell = nullptr;
  for (PVInt32 r = row_, rows = Cursor().GetRowCount(); r < rows && !cell; ++r) cell = FirstCellOfRow(r);
  for (PVInt32 r = row_ - 1; r >= 0 && !cell; --r) cell = FirstCellOfRow(r);
  if (cell) PlaceCaretIn(cell);
  else PlaceCaretAt(PVSpan(Cursor().GetGrid()->GetTable(), 0, 0));
}

void PVDeleteRowOperation::Do() {
  Delete();
  PVOperation::Do();
}

void PVDeleteRowOperation::Undo() {
  ChangeTable([this] { Cursor().RestoreRow(std::move(removed_), row_, section_); });
  RestoreSelection();
  PVOperation::Undo();
}

void PVDeleteRowOperation::Redo() {
  Delete();
  PVOperation::Redo();
}

PVInsertRowsOperation::PVInsertRowsOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor), above_(commandId == kAbove) {}

PVInsertRowsOperation::~PVInsertRowsOperation() = default;

void PVInsertRowsOperation::ExecuteCommand(PVCommand& command) {
  count_ = CountOf(command);
  PVNode* cell = LocateCell();
  if (!cell || Cursor().GetRowCount() <= 0) pvThrowTableCommandFailure(Failure_::kInsertRows, Failure_::kNoCell);
  row_ = above_ ? Cursor().CellRow(cell) : Cursor().CellLastRow(cell) + 1;
}

PVWChar* PVInsertRowsOperation::GetScriptText() {
  if (count_ <= 1) return PVOperation::GetScriptText();
  const std::u16string count = pvFromUtf8(std::to_string(count_));
  return pvScriptCallStatement(PVCommandNameTable::GetName(GetCommandId()), count.c_str(), false, nullptr);
}

void PVInsertRowsOperation::RemoveInserted(PVInt32 count) {
  for (PVInt32 i = 0; i < count; ++i) removed_.push_back(Cursor().RemoveRow(row_));
}

// The first cell of the insertion row, else of the nearest row above it.
void PVInsertRowsOperation::PlaceCaret() {
  PVNode* cell = nullptr;
  for (PVInt32 r = row_; r >= 0 && !cell; --r) cell = FirstCellOfRow(r);
  PlaceCaretIn(cell);
}

void PVInsertRowsOperation::Do() {
  ChangeTable([this] {
    PVInt32 made = 0;
    for (; made < count_; ++made) {
      if (Cursor().InsertRow(row_, above_)) continue;
      // The table took fewer rows than asked: the ones made leave again.
      RemoveInserted(made);
      removed_.clear();
      pvThrowFailure(&gDefaultFailure);
    }
  });
  PlaceCaret();
  PVOperation::Do();
}

void PVInsertRowsOperation::Undo() {
  ChangeTable([this] { RemoveInserted(count_); });
  RestoreSelection();
  PVOperation::Undo();
}

// The rows taken out come back last first: the first one removed stood
// above the others.
void PVInsertRowsOperation::Redo() {
  ChangeTable([this] {
    while (!removed_.empty()) {
      Cursor().RestoreRow(std::move(removed_.back()), row_);
      removed_.pop_back();
    }
  });
  PlaceCaret();
  PVOperation::Redo();
}
