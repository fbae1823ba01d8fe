#include "engine/tables/pvtablecelloperations.h"

#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvscriptcall.h"
#include "commands/pvtablegridedits.h"
#include "engine/tables/pvtablecursor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

using Failure_ = PVTableCommandFailure;

namespace {

// The automation's contract directions.
struct Direction {
  PVInt32 commandId;
  const PVWChar* number;
  const PVWChar* name;
};
constexpr Direction kDirections[] = {
    {PVContractCellOperation::kFromBottom, u"3", u"pvContractFromBottom"},
    {PVContractCellOperation::kFromLeft, u"0", u"pvContractFromLeft"},
    {PVContractCellOperation::kFromRight, u"2", u"pvContractFromRight"},
    {PVContractCellOperation::kFromTop, u"1", u"pvContractFromTop"},
};

bool byRow(PVInt32 commandId) {
  return commandId == PVContractCellOperation::kFromBottom || commandId == PVContractCellOperation::kFromTop;
}

}  // namespace

PVContractCellOperation::PVContractCellOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVContractCellOperation::~PVContractCellOperation() = default;

void PVContractCellOperation::ExecuteCommand(PVCommand&) {
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kContract, Failure_::kNoCell);
  const bool spans = byRow(GetCommandId()) ? Cursor().IsMultiRow(cell, false) : Cursor().IsMultiColumn(cell, false);
  if (!spans) pvThrowFailure(&gDefaultFailure);
}

PVWChar* PVContractCellOperation::GetScriptText() {
  for (const Direction& d : kDirections)
    if (d.commandId == GetCommandId())
      return pvScriptCallStatement(PVCommandNameTable::GetName(GetCommandId()), d.number, false, d.name);
  return nullptr;
}

void PVContractCellOperation::Contract() {
  ChangeTable([this] {
    switch (GetCommandId()) {
      case kFromBottom: Cursor().SplitOffLastRow(Cell()); break;
      case kFromLeft: Cursor().SplitOffFirstColumn(Cell()); break;
      case kFromRight: Cursor().SplitOffLastColumn(Cell()); break;
      default: Cursor().SplitOffFirstRow(Cell()); break;
    }
  });
  RestoreSelection();
}

void PVContractCellOperation::Do() {
  Contract();
  PVOperation::Do();
}

// The cell takes its freed place back. The upward merge hands back the
// cell it covers again, which leaves the table; redo then splits anew.
void PVContractCellOperation::Undo() {
  ChangeTable([this] {
    switch (GetCommandId()) {
      case kFromBottom: merged_ = Cursor().MergeWithRowBelow(Cell()); break;
      case kFromLeft: merged_ = Cursor().MergeWithColumnLeft(Cell()); break;
      case kFromRight: merged_ = Cursor().MergeWithColumnRight(Cell()); break;
      default:
        for (PVNode* covered : Cursor().MergeWithRowAbove(Cell())) covered->DeleteSubtree();
        break;
    }
  });
  RestoreSelection();
  PVOperation::Undo();
}

void PVContractCellOperation::Redo() {
  if (!merged_) {
    Contract();
  } else {
    ChangeTable([this] { Cursor().RestoreMerge(*merged_); });
    merged_.reset();
    RestoreSelection();
  }
  PVOperation::Redo();
}

PVSplitCellOperation::PVSplitCellOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor), byColumn_(commandId == kByColumn) {}

PVSplitCellOperation::~PVSplitCellOperation() = default;

void PVSplitCellOperation::ExecuteCommand(PVCommand&) {
  PVNode* cell = LocateCell();
  if (!cell) pvThrowFailure(&gDefaultFailure);
  PVTableCursor& cursor = Cursor();
  spans_ = byColumn_ ? cursor.IsMultiColumn(cell, false) : cursor.IsMultiRow(cell, false);
  if (spans_) return;
  if (!byColumn_) cursor.CheckRowEditable(cell, true);
  const PVInt32 last = byColumn_ ? cursor.CellLastColumn(cell) : cursor.CellLastRow(cell);
  index_ = last + 1;
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) {
    std::vector<PVNode*> cells;
    for (PVNode* other = cursor.FirstCell(row); other; other = cursor.NextCell()) cells.push_back(other);
    for (PVNode* other : cells) {
      const PVInt32 end = byColumn_ ? cursor.CellLastColumn(other) : cursor.CellLastRow(other);
      if (other != cell && end == last) noted_.push_back(other);
    }
  }
}

void PVSplitCellOperation::GrowNotedCells() {
  for (PVNode* other : noted_) {
    std::unique_ptr<PVMergedRegion> merged =
        byColumn_ ? Cursor().MergeWithColumnRight(other) : Cursor().MergeWithRowBelow(other);
    if (merged) merged_.push_back(std::move(merged));
  }
}

void PVSplitCellOperation::Split() {
  ChangeTable([this] {
    if (spans_) {
      if (byColumn_) Cursor().SplitOffLastColumn(Cell());
      else Cursor().SplitOffLastRow(Cell());
      return;
    }
    if (byColumn_) {
      column_ = Cursor().InsertColumn(index_, false);
      if (!column_) pvThrowFailure(&gDefaultFailure);
    } else if (row_) {
      Cursor().RestoreRow(std::move(row_), index_);
    } else if (!Cursor().InsertRow(index_, false)) {
      pvThrowFailure(&gDefaultFailure);
    }
    GrowNotedCells();
  });
  RestoreSelection();
}

void PVSplitCellOperation::Do() {
  Split();
  PVOperation::Do();
}

void PVSplitCellOperation::Undo() {
  ChangeTable([this] {
    if (spans_) {
      mergedBack_ = byColumn_ ? Cursor().MergeWithColumnRight(Cell()) : Cursor().MergeWithRowBelow(Cell());
      return;
    }
    for (auto it = merged_.rbegin(); it != merged_.rend(); ++it) Cursor().RestoreMerge(**it);
    merged_.clear();
    if (byColumn_) Cursor().TakeBackColumn(*column_);
    else row_ = Cursor().RemoveRow(index_);
  });
  RestoreSelection();
  PVOperation::Undo();
}

void PVSplitCellOperation::Redo() {
  if (spans_ && mergedBack_) {
    ChangeTable([this] { Cursor().RestoreMerge(*mergedBack_); });
    mergedBack_.reset();
    RestoreSelection();
  } else {
    Split();
  }
  PVOperation::Redo();
}
