// Where a position between the rows of a table is drawn: before a row the
// caret stands at the table's left edge over the row's height; after a
// row (the bias toward the position before) at the right edge of the row
// before. In the tags-on view the first row's near side and the rows' end
// lie on the start-tag and end-tag lines.
#include "layout/boxes/pvlayoutboxes.h"
#include "style/pvstyle.h"
#include "layout/lines/pvline.h"
#include "layout/tables/pvtableblock.h"

#include <algorithm>

namespace {

PVTableBox* tableOwning(PVLayoutBox* record) {
  return record && record->GetKind() == kBoxTable ? static_cast<PVTableBox*>(record) : nullptr;
}

}  // namespace

PVTableBlock* pvTableOfRowPosition(const PVLayoutCursor& at) {
  if (!at.box) return nullptr;
  PVTableBox* table = nullptr;
  if (at.box->GetKind() == kBoxTableRow) table = tableOwning(at.box->GetParent());
  else if (at.box->GetKind() == kBoxListHead) table = tableOwning(static_cast<PVBoxListHead*>(at.box)->GetOwner());
  if (!table || !table->laidOutBlock) return nullptr;
  auto* block = static_cast<PVTableBlock*>(table->laidOutBlock);
  return block->IsDetached() ? nullptr : block;
}

PVInt32 PVTableBlock::RowIndexOfPosition(const PVLayoutCursor& at) const {
  if (at.box->GetKind() == kBoxTableRow) {
    for (PVInt32 r = 0; r < RowCount(); ++r)
      if (RowRecord(r) == at.box) return r;
    return RowCount();
  }
  // The end of a list of rows: after the list's last row.
  auto* list = static_cast<PVBoxListHead*>(at.box);
  if (list->IsEmpty()) return list == record->GetChildList() ? RowCount() : 0;
  for (PVInt32 r = 0; r < RowCount(); ++r)
    if (RowRecord(r) == list->Last()) return r + 1;
  return RowCount();
}

bool PVTableBlock::RowPositionPoint(const PVLayoutCursor& at, bool after, PVTablePoint* out) const {
  const PVInt32 rows = RowCount();
  const PVInt32 left = TableLeft();
  const PVInt32 row = RowIndexOfPosition(at);
  if (row == 0 && after && startLine_) {
    *out = {left + startLine_->width, 0, startLine_->height};
    return true;
  }
  if (row >= rows && !endLine_) after = true;
  if (row == 0) after = false;
  if (row >= rows && !after && endLine_) {
    *out = {left, GetHeight() - endLine_->height, endLine_->height};
    return true;
  }
  if (rows == 0) return false;
  if (after) {
    const PVInt32 r = std::min(row, rows) - 1;
    *out = {left + tableWidth, RowY(r), RowHeight(r)};
  } else {
    const PVInt32 r = std::min(row, rows - 1);
    *out = {left, RowY(r), RowHeight(r)};
  }
  return true;
}
