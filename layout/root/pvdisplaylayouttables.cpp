// Tables in the display layout: the re-layout of the one cell an edit
// changed.
#include "layout/root/pvdisplaylayout.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/flow/pvlayoutqueries.h"
#include "layout/flow/pvpositions.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tables/pvtableformatter.h"
#include "layout/tables/pvtablesnapshot.h"
#include "style/pvstyle.h"

#include <algorithm>

namespace {

PVDocRect unite(const PVDocRect& a, const PVDocRect& b) {
  const PVInt32 left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  return PVDocRect{left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

}  // namespace

bool PVDisplayLayout::RelayoutEditedCell(const PVLayoutCursor& at) {
  if (!root_ || !at.box || !pvIsInsideCell(at.box)) return false;
  PVLayoutBox* up = at.box;
  while (up && up->GetKind() != kBoxTableCell) up = up->GetParent();
  auto* cellRecord = dynamic_cast<PVCellBox*>(up);
  auto* tableRecord = cellRecord ? dynamic_cast<PVTableBox*>(pvFindTableRecord(cellRecord->GetParent())) : nullptr;
  auto* table = tableRecord ? static_cast<PVTableBlock*>(tableRecord->laidOutBlock) : nullptr;
  const PVTableCellBlock* cell = table ? table->CellAt(cellRecord->firstRow, cellRecord->firstColumn) : nullptr;
  if (!cell || table->IsDetached()) return false;
  const PVTableSnapshot snapshot(*table, *cell);
  PVInt32 tableX = 0, tableY = 0;
  table->OffsetInRoot(&tableX, &tableY);
  const PVInt32 heightBefore = root_->GetHeight();

  PushRootStyle();
  root_->layoutInProgress = true;
  PVTableFormatter formatter(display_);
  const bool updated = formatter.RelayoutCell(at.box, states_);
  root_->layoutInProgress = false;
  if (!updated) {
    // The cell may be gone already: only a full layout is sure to be right.
    LayoutAll();
    view_.InvalidateDocRect(PVDocRect{0, 0, root_->ViewWidthOfRoot(), std::max(heightBefore, root_->GetHeight())});
    return true;
  }
  // A change of the cell's extents re-made the enclosing table's cell that
  // holds this table: everything from the table down is drawn again.
  if (tableRecord->laidOutBlock != table) {
    view_.InvalidateDocRect(PVDocRect{0, tableY, root_->ViewWidthOfRoot(), std::max(heightBefore, root_->GetHeight()) - tableY});
    return true;
  }
  cell = table->CellAt(cellRecord->firstRow, cellRecord->firstColumn);
  PVDocRect changed;
  if (!snapshot.CompareSnapshot(*table, cell, &changed)) return true;
  PVDocRect before, now;
  if (cell && snapshot.CompareCellExtents(*table, *cell, &before, &now)) changed = unite(changed, unite(before, now));
  view_.InvalidateDocRect(PVDocRect{tableX + changed.left, tableY + changed.top, changed.width + 1, changed.height});
  return true;
}

bool PVDisplayLayout::RelayoutCellRange(const PVLayoutCursor& start, const PVLayoutCursor& end) {
  PVLayoutBox* cell = pvCellOf(start);
  if (!root_ || !cell || pvCellOf(end) != cell) return false;
  PVLayoutCursor inCell;
  inCell.Set(cell, 0);
  return RelayoutEditedCell(inCell);
}
