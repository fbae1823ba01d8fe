#include "engine/tables/pvtablecolumnoperations.h"

#include "commands/pvtablegridedits.h"
#include "engine/tables/pvtablecursor.h"
#include "model/document/pvdocument.h"

#include <algorithm>

using Failure_ = PVTableCommandFailure;

PVDeleteColumnOperation::PVDeleteColumnOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVDeleteColumnOperation::~PVDeleteColumnOperation() = default;

void PVDeleteColumnOperation::ExecuteCommand(PVCommand&) {
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kColumn, Failure_::kDeleteColumnNoCell);
  if (Cursor().GetColumnCount() <= 1) pvThrowTableCommandFailure(Failure_::kColumn, Failure_::kDeleteColumnOnlyOne);
  column_ = Cursor().CellColumn(cell);
  row_ = Cursor().CellRow(cell);
  CheckRegion({column_, column_, 0, Cursor().GetRowCount() - 1}, 4997);
}

// The caret goes to the cell now at the same place (the column before when
// the last one went), searching the rows above when that row has none
// there, else to the first cell of the table.
void PVDeleteColumnOperation::Delete() {
  ChangeTable([this] { removed_ = Cursor().RemoveColumn(column_); });
  const PVInt32 column = std::min(column_, Cursor().GetColumnCount() - 1);
  PVNode* cell = nullptr;
  for (PVInt32 r = row_; r >= 0 && !cell; --r) cell = CellAt(r, column);
  PlaceCaretIn(cell ? cell : FirstCellOfRow(0));
}

void PVDeleteColumnOperation::Do() {
  Delete();
  PVOperation::Do();
}

void PVDeleteColumnOperation::Undo() {
  ChangeTable([this] { Cursor().RestoreColumn(std::move(removed_), column_); });
  RestoreSelection();
  PVOperation::Undo();
}

void PVDeleteColumnOperation::Redo() {
  Delete();
  PVOperation::Redo();
}

PVInsertColumnsOperation::PVInsertColumnsOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor), before_(commandId == kLeft) {}

PVInsertColumnsOperation::~PVInsertColumnsOperation() = default;

void PVInsertColumnsOperation::ExecuteCommand(PVCommand& command) {
  count_ = CountOf(command);
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kInsertColumns, Failure_::kNoCell);
  if (!EveryRowHasCells()) pvThrowTableCommandFailure(Failure_::kInsertColumns, Failure_::kEmptyRow);
  column_ = before_ ? Cursor().CellColumn(cell) : Cursor().CellLastColumn(cell) + 1;
  row_ = Cursor().CellRow(cell);
}

PVWChar* PVInsertColumnsOperation::GetScriptText() { return CountedScriptText(count_); }

// Each new column goes to the same index; the left insertion takes the
// cells right of it as models. When the table cannot take one, the ones
// made before it leave again.
void PVInsertColumnsOperation::Insert() {
  ChangeTable([this] {
    try {
      for (PVInt32 i = 0; i < count_; ++i) {
        std::unique_ptr<PVInsertedColumn> column = Cursor().InsertColumn(column_, before_);
        if (!column) pvThrowFailure(&gDefaultFailure);
        inserted_.push_back(std::move(column));
      }
    } catch (...) {
      TakeBack();
      throw;
    }
  });
  PlaceCaretIn(CellAt(row_, column_));
}

void PVInsertColumnsOperation::TakeBack() {
  for (auto it = inserted_.rbegin(); it != inserted_.rend(); ++it) Cursor().TakeBackColumn(**it);
  inserted_.clear();
}

void PVInsertColumnsOperation::Do() {
  Insert();
  PVOperation::Do();
}

// The columns leave last first; their parts stay with them for redo.
void PVInsertColumnsOperation::Undo() {
  ChangeTable([this] {
    for (auto it = inserted_.rbegin(); it != inserted_.rend(); ++it) Cursor().TakeBackColumn(**it);
  });
  RestoreSelection();
  PVOperation::Undo();
}

// The same cells and colspecs come back, in the order they first went in.
void PVInsertColumnsOperation::Redo() {
  ChangeTable([this] {
    for (const auto& column : inserted_) Cursor().PutBackColumn(*column);
  });
  PlaceCaretIn(CellAt(row_, column_));
  PVOperation::Redo();
}

PVMoveColumnOperation::PVMoveColumnOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVMoveColumnOperation::~PVMoveColumnOperation() = default;

void PVMoveColumnOperation::ExecuteCommand(PVCommand&) {
  const bool left = GetCommandId() == kLeft;
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kColumn, left ? Failure_::kMoveLeftNoCell : Failure_::kMoveRightNoCell);
  const PVInt32 columns = Cursor().GetColumnCount();
  if (columns <= 1)
    pvThrowTableCommandFailure(Failure_::kColumn, left ? Failure_::kMoveLeftOnlyOne : Failure_::kMoveRightOnlyOne);
  source_ = Cursor().CellColumn(cell);
  target_ = left ? source_ - 1 : source_ + 1;
  if (target_ < 0 || target_ >= columns)
    pvThrowTableCommandFailure(Failure_::kColumn, left ? Failure_::kMoveLeftAtEdge : Failure_::kMoveRightAtEdge);
  const PVInt32 lastRow = Cursor().GetRowCount() - 1;
  CheckRegion({source_, source_, 0, lastRow}, 4998);
  CheckRegion({target_, target_, 0, lastRow}, 4999, target_ + 1);
}

// The column's parts go to the neighbour's place by the grid's rule; the
// places they left are kept for undo.
void PVMoveColumnOperation::Move() {
  ChangeTable([this] {
    std::unique_ptr<PVDocument> removed = Cursor().RemoveColumn(source_);
    auto& scratch = dynamic_cast<PVTableScratch&>(*removed);
    origins_ = scratch.Origins();
    scratch.ForgetAnchors();
    Cursor().RestoreColumn(std::move(removed), target_);
  });
  RestoreSelection();
}

void PVMoveColumnOperation::Do() {
  Move();
  PVOperation::Do();
}

void PVMoveColumnOperation::Undo() {
  ChangeTable([this] {
    std::unique_ptr<PVDocument> removed = Cursor().RemoveColumn(target_);
    dynamic_cast<PVTableScratch&>(*removed).SetOrigins(origins_);
    Cursor().RestoreColumn(std::move(removed), source_);
  });
  RestoreSelection();
  PVOperation::Undo();
}

void PVMoveColumnOperation::Redo() {
  Move();
  PVOperation::Redo();
}
