/*
 * Contracts, splits and merges table cells as undoable operations on a shared table cursor.
 * ExecuteCommand finds the cell and refuses what cannot be done before the table changes; Do, Undo
 * and Redo then edit inside ChangeTable, set the selection and call the base class. Where a step
 * is reversed by a merge, or is one itself, the record of that merge is kept and later given to
 * RestoreMerge. These records and the raw node pointers fit only the table state they were taken
 * in, so the steps must run in strict undo and redo order.
 */
#include "engine/tables/pvtablecelloperations.h"

#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvscriptcall.h"
#include "commands/pvtablegridedits.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pvtablecursor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"

#include <new>

using Failure_ = PVTableCommandFailure;

namespace {

// The automation's contract directions.
struct Direction {
  PVInt32 commandId;
  const PVWChar* number;
  const PVWChar* name;
};
// The numbers do not follow the order of the command ids: 20725 gives 3, while 20728 gives 1.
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
  // The span must lie in the direction of the command. A cell one row high and three columns wide
  // can be contracted from the left or right, but not from the top or bottom.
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
    // The record is used up once the merge is taken back; the next Undo merges again and makes a
    // new one.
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
  // The choice is made once and kept, because the split changes the cell's span: asking again in
  // Undo or Redo could lead down the other path.
  spans_ = byColumn_ ? cursor.IsMultiColumn(cell, false) : cursor.IsMultiRow(cell, false);
  if (spans_) return;
  if (!byColumn_) cursor.CheckRowEditable(cell, true);
  const PVInt32 last = byColumn_ ? cursor.CellLastColumn(cell) : cursor.CellLastRow(cell);
  // A cell ending in column 2 gets the new column at index 3. Other cells that end in column 2 are
  // noted to grow over it; cells that end earlier or reach further are not.
  index_ = last + 1;
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) {
    // NextCell takes no argument and goes on from the cursor's own position, so the row is
    // collected first and the cells are measured after that walk has ended.
    std::vector<PVNode*> cells;
    for (PVNode* other = cursor.FirstCell(row); other; other = cursor.NextCell()) cells.push_back(other);
    for (PVNode* other : cells) {
      const PVInt32 end = byColumn_ ? cursor.CellLastColumn(other) : cursor.CellLastRow(other);
      if (other != cell && end == last) noted_.push_back(other);
    }
  }
}

// Must run after the new column or row is in, since each noted cell merges with the place that
// this opened beside it. The records are stored in merge order, which Undo relies on.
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
      // Redo inserts a new column as well and replaces the record, so that TakeBackColumn in Undo
      // gets the one for the latest insertion.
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
    // The merges come off from last to first, and before the column or row is removed, because the
    // noted cells still reach over it until then.
    for (auto it = merged_.rbegin(); it != merged_.rend(); ++it) Cursor().RestoreMerge(**it);
    merged_.clear();
    if (byColumn_) Cursor().TakeBackColumn(*column_);
    else row_ = Cursor().RemoveRow(index_);
  });
  RestoreSelection();
  PVOperation::Undo();
}

void PVSplitCellOperation::Redo() {
  // Without a record of the merge back, or when a column or row was added, the whole split runs
  // again.
  if (spans_ && mergedBack_) {
    ChangeTable([this] { Cursor().RestoreMerge(*mergedBack_); });
    mergedBack_.reset();
    RestoreSelection();
  } else {
    Split();
  }
  PVOperation::Redo();
}

namespace {

// The CheckMerge direction of each merge command (0 right, 1 left, 2 up, 3 down).
int mergeDirection(PVInt32 commandId) {
  switch (commandId) {
    case PVMergeCellOperation::kRight: return 0;
    case PVMergeCellOperation::kLeft: return 1;
    case PVMergeCellOperation::kUp: return 2;
    default: return 3;
  }
}

bool isSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Whether an element stands at the offset: text next to it never runs
// together with the other cell's.
bool childAt(const PVNode* node, PVUInt32 offset) {
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (child->GetAnchor() == offset) return true;
  return false;
}

// Whether a blank must go between content ending the root and content
// starting the other root: both are text there, and neither is white space.
bool needsBlank(const PVNode* root, const PVNode* other) {
  // "one" and "two" get a blank and become "one two"; "one " and "two" are joined as they are. The
  // length tests come first because text[end - 1] and next[0] need a character on each side.
  const PVUInt32 end = root->GetLength();
  if (end == 0 || other->GetLength() == 0 || childAt(root, end) || childAt(other, 0)) return false;
  const PVWChar* text = static_cast<const PVContentNode*>(root)->GetText();
  const PVWChar* next = static_cast<const PVContentNode*>(other)->GetText();
  return text && next && !isSpace(text[end - 1]) && !isSpace(next[0]);
}

std::unique_ptr<PVDocument> newContentDocument(PVDocument& document) {
  PVDocument* scratch = document.GetRules() ? new (std::nothrow) PVDocument(document.GetRules())
                                            : new (std::nothrow) PVDocument();
  return std::unique_ptr<PVDocument>(pvCheckAlloc(scratch));
}

}  // namespace

PVMergeCellOperation::PVMergeCellOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVTableStructureOperation(commandId, editor) {}

PVMergeCellOperation::~PVMergeCellOperation() = default;

void PVMergeCellOperation::ExecuteCommand(PVCommand&) {
  PVNode* cell = LocateCell();
  if (!cell) pvThrowTableCommandFailure(Failure_::kMerge, Failure_::kNoCell);
  const std::vector<PVNode*> absorbed = Cursor().CheckMerge(cell, mergeDirection(GetCommandId()), false, true);
  if (absorbed.empty()) pvThrowFailure(&gDefaultFailure);
  PVDocument& document = *Editor().GetDocument();
  content_ = newContentDocument(document);
  PVNode* root = content_->GetRoot();
  if (cell->GetLength()) root->CopyRangeFrom(cell, 0, cell->GetLength());
  // Contents are joined in the order in which CheckMerge returned the cells. Each is copied into a
  // document of its own first, so the cells in the table stay untouched while the command can
  // still fail.
  for (PVNode* other : absorbed) {
    if (!other->GetLength()) continue;
    std::unique_ptr<PVDocument> piece = newContentDocument(document);
    piece->GetRoot()->CopyRangeFrom(other, 0, other->GetLength());
    if (needsBlank(root, piece->GetRoot())) static_cast<PVContentNode*>(root)->InsertText(root->GetLength(), u" ", 1);
    root->AbsorbContent(piece->GetRoot(), root->GetLength());
  }
  // The joined content must be allowed in the cell as it stands.
  if (Editor().MayPasteNode(PVSpan(cell, 0, cell->GetLength()), root, false) != PVDocTarget::kAllowed)
    pvThrowFailure(&gDefaultFailure);
}

void PVMergeCellOperation::SelectContent() { PlaceCaretAt(PVSpan(Cell(), 0, Cell()->GetLength())); }

void PVMergeCellOperation::Merge() {
  ChangeTable([this] {
    // The two contents trade places, so the same call in Undo brings the cell's own content back
    // and leaves the joined one ready for Redo.
    Editor().ExchangeNodeContent(Cell(), *content_);
    switch (GetCommandId()) {
      case kRight: merged_ = Cursor().MergeWithColumnRight(Cell()); break;
      case kLeft: merged_ = Cursor().MergeWithColumnLeft(Cell()); break;
      case kDown: merged_ = Cursor().MergeWithRowBelow(Cell()); break;
      default: MergeUp(); break;
    }
    // An upward merge fills mergedUp_ and leaves merged_ null, the others do the reverse. Only
    // when both are null was nothing merged.
    if (!merged_ && !mergedUp_) pvThrowFailure(&gDefaultFailure);
    // The row numbers asked for below depend on the cell's new span.
    Cursor().RecomputeLayout();
    // The row the merge took cells from may be left without any.
    const bool vertical = GetCommandId() == kDown || GetCommandId() == kUp;
    // After a vertical merge the last row the cell covers is tested: a cell of row 2 merged upward
    // starts in row 1, and row 2 may now be empty. After a sideways merge it is the cell's own
    // row.
    const PVInt32 row = vertical ? Cursor().CellLastRow(Cell()) : Cursor().CellRow(Cell());
    if (!FirstCellOfRow(row)) {
      // Index and section are noted while the row still stands; Undo needs both to put it back.
      emptyRowIndex_ = row;
      emptyRowSection_ = SectionOfRow(row);
      emptyRow_ = Cursor().RemoveRow(row);
    }
  });
  SelectContent();
}

void PVMergeCellOperation::Do() {
  Merge();
  PVOperation::Do();
}

void PVMergeCellOperation::Undo() {
  ChangeTable([this] {
    Editor().ExchangeNodeContent(Cell(), *content_);
    // The removed row returns before the merge is taken back, the reverse of the order in Merge,
    // so that the cells find their row again.
    if (emptyRow_) Cursor().RestoreRow(std::move(emptyRow_), emptyRowIndex_, emptyRowSection_);
    emptyRowIndex_ = -1;
    if (merged_) Cursor().RestoreMerge(*merged_);
    merged_.reset();
    if (mergedUp_) TakeBackUpwardMerge();
  });
  SelectContent();
  PVOperation::Undo();
}

void PVMergeCellOperation::Redo() {
  Merge();
  PVOperation::Redo();
}

void PVMergeCellOperation::MergeUp() {
  PVNode* cell = Cell();
  auto up = std::make_unique<UpwardMerge>();
  // Row, follower, anchor and attributes have to be noted before MergeWithRowAbove, which moves
  // the cell into another row. The follower is null for the last cell of a row.
  up->row = cell->GetParent();
  up->next = cell->GetNext();
  up->anchor = cell->GetAnchor();
  up->attributes.Keep(cell, pvNewCellLike(*Cursor().GetGrid(), cell, true));
  const std::vector<PVNode*> covered = Cursor().MergeWithRowAbove(cell);
  // Covering no cells is not a failure in itself, as the cell may still have moved up. Only if its
  // parent is unchanged too does mergedUp_ stay null, and Merge then fails.
  if (covered.empty() && cell->GetParent() == up->row) return;
  up->above = cell->GetParent();
  PVDocument* document = Editor().GetDocument();
  up->covered.reset(pvCheckAlloc(document->GetRules() ? new (std::nothrow) PVTableScratch(document->GetRules())
                                                      : new (std::nothrow) PVTableScratch()));
  // The scratch holds the covered cells after they have left the table, so that Undo can put the
  // same nodes back.
  for (PVNode* other : covered) up->covered->Take(other, {});
  mergedUp_ = std::move(up);
}

// The covered cells go back into the row above, the cell back before the
// node that followed it, with its attributes as they were.
void PVMergeCellOperation::TakeBackUpwardMerge() {
  UpwardMerge& up = *mergedUp_;
  // Cells return in the reverse of the order they were taken. The test comes before the decrement,
  // so three cells give 2, 1, 0, and a count of 0 gives no pass in spite of the unsigned index.
  for (std::size_t i = up.covered->Count(); i-- > 0;)
    up.covered->PutBack(i, up.above, [&](PVNode* other) { up.above->InsertChild(other, up.above->GetLength()); });
  PVNode* cell = Cell();
  cell->Unlink();
  // The second argument is the distance from the cell's old anchor to the follower's present one:
  // 4 and 6 give 2. If the follower is gone from the row, the old anchor is used, limited to the
  // row's length: anchor 6 in a row of length 4 becomes 4.
  if (up.next && up.next->GetParent() == up.row) up.next->InsertBefore(cell, up.next->GetAnchor() - up.anchor);
  else up.row->InsertChild(cell, std::min(up.anchor, up.row->GetLength()));
  up.attributes.Restore();
  mergedUp_.reset();
}
