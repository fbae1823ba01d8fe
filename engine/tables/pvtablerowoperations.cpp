/*
 * Deletes, inserts and moves table rows as undoable operations. ExecuteCommand finds the caret's
 * cell, refuses what can't be done and fixes the row indexes; Do, Undo and Redo then rely on those
 * indexes. Table edits run through ChangeTable. Rows taken out are held by the operation until the
 * opposite step puts them back, so the steps must alternate.
 */
#include "engine/tables/pvtablerowoperations.h"

#include "commands/pvtablegrid.h"
#include "commands/pvtablegridedits.h"
#include "engine/tables/pvtablecursor.h"
#include "model/document/pvdocument.h"

using Failure_ = PVTableCommandFailure;

PVDeleteRowOperation::PVDeleteRowOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVDeleteRowOperation::~PVDeleteRowOperation() = default;

void PVDeleteRowOperation::ExecuteCommand(PVCommand&) {
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kRow, Failure_::kDeleteRowNoCell);
  // A table keeps at least one row; the deletion is refused before anything changes.
  if (Cursor().GetRowCount() <= 1) pvThrowTableCommandFailure(Failure_::kRow, Failure_::kDeleteRowOnlyOne);
  if (!EveryRowHasCells()) pvThrowTableCommandFailure(Failure_::kRow, Failure_::kDeleteRowEmptyRow);
  row_ = Cursor().CellRow(cell);
  CheckRegion({0, Cursor().GetColumnCount() - 1, row_, row_}, 5008);
}

// The caret goes to the first cell of the row now at the index, else of
// the rows after it, else of the rows before; else to the table's start.
void PVDeleteRowOperation::Delete() {
  // Must be read before the removal, since afterwards the index names another row or none. Undo
  // hands it back so the row returns to its section.
  section_ = SectionOfRow(row_);
  ChangeTable([this] { removed_ = Cursor().RemoveRow(row_); });
  PVNode* cell = nullptr;
  // After deleting row 4 of 0 to 4, four rows remain, so this loop doesn't run and the next one
  // starts at row 3.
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
  // Moves the held row back into the table, leaving removed_ spent until Delete fills it again on
  // Redo.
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
  // For a cell spanning rows 2 and 3, inserting above uses index 2 and inserting below uses 4, so
  // new rows don't land inside the span.
  row_ = above_ ? Cursor().CellRow(cell) : Cursor().CellLastRow(cell) + 1;
}

PVWChar* PVInsertRowsOperation::GetScriptText() { return CountedScriptText(count_); }

void PVInsertRowsOperation::RemoveInserted(PVInt32 count) {
  // The index stays the same because the following row moves up into it after each removal.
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
      // These rows never became part of a completed step, so they must not be left for a Redo to
      // restore.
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
  // Rows A, B, C removed from index 3 are held in that order. C goes back to 3, then B to 3 above
  // it, then A, which restores the order.
  ChangeTable([this] {
    while (!removed_.empty()) {
      Cursor().RestoreRow(std::move(removed_.back()), row_);
      removed_.pop_back();
    }
  });
  PlaceCaret();
  PVOperation::Redo();
}

PVMoveRowOperation::PVMoveRowOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVMoveRowOperation::~PVMoveRowOperation() = default;

void PVMoveRowOperation::ExecuteCommand(PVCommand&) {
  const bool up = GetCommandId() == kUp;
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kRow, up ? Failure_::kMoveUpNoCell : Failure_::kMoveDownNoCell);
  const PVInt32 rows = Cursor().GetRowCount();
  if (rows <= 1) pvThrowTableCommandFailure(Failure_::kRow, up ? Failure_::kMoveUpOnlyOne : Failure_::kMoveDownOnlyOne);
  source_ = Cursor().CellRow(cell);
  target_ = up ? source_ - 1 : source_ + 1;
  // Moving up from row 0 gives -1 and moving down from the last row gives the row count; both are
  // refused.
  if (target_ < 0 || target_ >= rows)
    pvThrowTableCommandFailure(Failure_::kRow, up ? Failure_::kMoveUpAtEdge : Failure_::kMoveDownAtEdge);
  const PVInt32 lastColumn = Cursor().GetColumnCount() - 1;
  CheckRegion({0, lastColumn, source_, source_}, 5009);
  CheckRegion({0, lastColumn, target_, target_}, 5010, target_ + 1);
}

PVMoveRowOperation::Step PVMoveRowOperation::MoveRow(PVInt32 from, PVInt32 to, PVNode* section) {
  std::unique_ptr<PVDocument> removed = Cursor().RemoveRow(from);
  // The reference cast throws std::bad_cast if the removed row isn't held in a PVTableScratch.
  auto& scratch = dynamic_cast<PVTableScratch&>(*removed);
  // The origins are copied before ForgetAnchors, because Undo needs them to put the row back where
  // it stood.
  Step step{from, to, scratch.Origins()};
  scratch.ForgetAnchors();
  Cursor().RestoreRow(std::move(removed), to, section);
  return step;
}

void PVMoveRowOperation::Move() {
  ChangeTable([this] {
    // Both sections are looked up before the first move, while the indexes still name the original
    // rows.
    PVNode* sourceSection = SectionOfRow(source_);
    PVNode* targetSection = SectionOfRow(target_);
    steps_.clear();
    // The target index counts after removal: moving row 2 down removes it, old row 3 becomes 2,
    // and the row goes in at 3.
    steps_.push_back(MoveRow(source_, target_, targetSection));
    // The displaced row, now at the source index, takes the moved row's section.
    if (sourceSection != targetSection) steps_.push_back(MoveRow(source_, source_, sourceSection));
  });
  RestoreSelection();
}

void PVMoveRowOperation::Do() {
  Move();
  PVOperation::Do();
}

void PVMoveRowOperation::Undo() {
  ChangeTable([this] {
    // Undone last step first, as a step's indexes hold only for the table as that step left it.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
      std::unique_ptr<PVDocument> removed = Cursor().RemoveRow(step->to);
      dynamic_cast<PVTableScratch&>(*removed).SetOrigins(step->origins);
      Cursor().RestoreRow(std::move(removed), step->from);
    }
    steps_.clear();
  });
  RestoreSelection();
  PVOperation::Undo();
}

void PVMoveRowOperation::Redo() {
  Move();
  PVOperation::Redo();
}
