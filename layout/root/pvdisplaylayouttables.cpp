// Tables in the display layout: the re-layout of the one cell an edit
// changed, and the lines of cells far from the view let go and laid out
// again.
#include "layout/root/pvdisplaylayout.h"
#include "layout/flow/pvfloatedcontent.h"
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
#include <cassert>
#include <memory>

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
  if (!table || table->IsDetached()) return false;
  if (table->CellsGone()) return RelayoutGoneTable(*table);
  const PVTableCellBlock* cell = table->CellAt(cellRecord->firstRow, cellRecord->firstColumn);
  if (!cell) return false;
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

bool PVDisplayLayout::RelayoutGoneTable(PVTableBlock& table) {
  // The edited cell's content came with the edit: the whole table is laid
  // out again, as the edit made it, in its place.
  PVInt32 x = 0, y = 0;
  table.OffsetInRoot(&x, &y);
  const PVInt32 heightBefore = root_->GetHeight(), tableBefore = table.GetHeight();
  if (!LayOutTableAgain(table, true)) {
    LayoutAll();
    view_.InvalidateDocRect(PVDocRect{0, 0, root_->ViewWidthOfRoot(), std::max(heightBefore, root_->GetHeight())});
    return true;
  }
  const PVInt32 bottom = table.GetHeight() == tableBefore ? y + tableBefore : std::max(heightBefore, root_->GetHeight());
  view_.InvalidateDocRect(PVDocRect{0, y, root_->ViewWidthOfRoot(), bottom - y});
  return true;
}

bool PVDisplayLayout::RelayoutCellRange(const PVLayoutCursor& start, const PVLayoutCursor& end) {
  PVLayoutBox* cell = pvCellOf(start);
  if (!root_ || !cell || pvCellOf(end) != cell) return false;
  PVLayoutCursor inCell;
  inCell.Set(cell, 0);
  return RelayoutEditedCell(inCell);
}

bool PVDisplayLayout::LaysOutAgainInCell(const PVTableCellBlock& cell) {
  if (!cell.laidOut || !cell.record) return false;
  for (const PVLayoutBlock* up = &cell; up; up = up->parent)
    if (up->IsDetached()) return false;
  for (const PVLayoutBlock* child = cell.FirstChild(); child; child = child->next)
    if ((!child->IsLines() && !child->IsSpacer()) || child->HasFloatSets()) return false;
  return true;
}

PVTableCellBlock* PVDisplayLayout::CellLayingOutAgain(const PVLinesBlock& block) {
  auto* cell = dynamic_cast<PVTableCellBlock*>(block.parent);
  return cell && LaysOutAgainInCell(*cell) ? cell : nullptr;
}

bool PVDisplayLayout::RestoreCellLines(PVTableCellBlock& cell) {
  // A stack of its own: a question may come while the layout's stack is in use.
  PVStyleStateStack states(display_);
  PushRootStyle(states);
  PVTableFormatter formatter(display_);
  const std::unique_ptr<PVTableCellBlock> made = formatter.LayOutCellAgain(cell, states);
  if (!made) return false;
  // The cell's blocks come again one for one, where they were: the row
  // heights measured from them stand.
  const auto same = [](const PVLayoutBlock& kept, const PVLayoutBlock& again) {
    if (kept.IsLines() != again.IsLines() || kept.GetHeight() != again.GetHeight()) return false;
    if (!kept.IsLines()) return true;
    const auto& a = static_cast<const PVLinesBlock&>(kept);
    const auto& b = static_cast<const PVLinesBlock&>(again);
    return a.runStart == b.runStart && a.leftMargin == b.leftMargin && a.rightMargin == b.rightMargin &&
           !b.HasFloatSets();
  };
  const PVLayoutBlock *kept = cell.FirstChild(), *again = made->FirstChild();
  for (; kept && again; kept = kept->next, again = again->next)
    if (!same(*kept, *again)) return false;
  if (kept || again) return false;
  for (PVLayoutBlock *to = cell.FirstChild(), *from = made->FirstChild(); to; to = to->next, from = from->next)
    if (to->IsLines() && static_cast<PVLinesBlock*>(to)->LinesDropped())
      static_cast<PVLinesBlock*>(to)->StoredLines() = std::move(static_cast<PVLinesBlock*>(from)->StoredLines());
  PVInt32 x = 0, y = 0;
  pvOffsetInView(cell, *root_, &x, &y);
  TakeUndropped(y, y + cell.GetHeight());
  return true;
}

bool PVDisplayLayout::CellsMayGo(const PVTableBlock& table) {
  const auto* record = dynamic_cast<const PVTableBox*>(table.record);
  if (!record || record->laidOutBlock != &table || table.CellsGone() || table.IsDetached() || table.HasFloatSets())
    return false;
  // While the layout goes on, the blocks above are not linked yet: only
  // the root's flow offers its tables then.
  for (const PVLayoutBlock* up = table.parent; up; up = up->parent)
    if (up->IsDetached() || dynamic_cast<const PVTableCellBlock*>(up)) return false;
  bool alike = true;
  table.ForEachCellBlock([&](const PVTableCellBlock& cell) { return alike = LaysOutAgainInCell(cell); });
  return alike;
}

void PVDisplayLayout::LetFarTableGo(PVTableBlock& table) {
  if (CellsMayGo(table)) {
    table.LetCellsGo();
    return;
  }
  table.ForEachCellBlock([](PVTableCellBlock& cell) {
    if (LaysOutAgainInCell(cell)) DropCellLines(cell);
    return true;
  });
}

void PVDisplayLayout::RestoreCells(PVTableBlock& table) {
  // A detached table waits for the re-flow that replaces it.
  if (table.IsDetached()) return;
  const bool restored = LayOutTableAgain(table, false);
  assert(restored);
  if (restored) return;
  // The table stays without cells, painting none; only a layout in full is
  // sure to be right, and the next question makes it.
  awaitingReflow_ = true;
  view_.InvalidateDocRect(PVDocRect{0, 0, root_->ViewWidthOfRoot(), root_->GetHeight()});
}

bool PVDisplayLayout::LayOutTableAgain(PVTableBlock& table, bool edited) {
  // A stack of its own: a question may come while the layout's stack is in use.
  PVStyleStateStack states(display_);
  PushRootStyle(states);
  PVTableFormatter formatter(display_);
  // An edited cell measures its content anew, and so does every cell then.
  const std::unique_ptr<PVTableBlock> made = formatter.LayOutTableAgain(table, states, !edited);
  if (!made || (!edited && !table.SameGeometry(*made))) return false;
  const PVInt32 difference = made->GetHeight() - table.GetHeight();
  table.TakeLayoutOf(*made);
  GrowContainers(table, difference);
  PVInt32 x = 0, y = 0;
  pvOffsetInView(table, *root_, &x, &y);
  TakeUndropped(y, y + table.GetHeight());
  return true;
}

PVTableBlock* PVDisplayLayout::GoneTableOf(const PVLayoutCursor& at) {
  PVTableBlock* table = pvTableBlockAround(at.box);
  return table && table->CellsGone() ? table : nullptr;
}

void PVDisplayLayout::DropCellLinesOutside(PVTableBlock& table, PVInt32 y, const std::vector<Band>& within,
                                           const Band& kept) {
  if (table.CellsGone()) return;
  if ((y + table.GetHeight() <= kept.top || y >= kept.bottom) && CellsMayGo(table)) {
    table.LetCellsGo();
    return;
  }
  table.ForEachCellBlock([&](PVTableCellBlock& cell) {
    PVInt32 x = 0, top = 0;
    table.GetChildOffset(&cell, &x, &top);
    top += y;
    // The rows go down the page: no band is met below the last.
    if (top >= within.back().bottom) return false;
    const PVInt32 bottom = top + cell.GetHeight();
    const bool meetsBand = std::any_of(within.begin(), within.end(),
                                       [&](const Band& band) { return top < band.bottom && bottom > band.top; });
    if (!meetsBand) return true;
    if (!LaysOutAgainInCell(cell)) {
      // Tables inside the cell may hold cells that do.
      DropLinesOutside(cell, top, within, kept);
    } else if (bottom <= kept.top || top >= kept.bottom) {
      DropCellLines(cell);
    }
    return true;
  });
}

void PVDisplayLayout::DropCellLines(PVTableCellBlock& cell) {
  for (PVLayoutBlock* child = cell.FirstChild(); child; child = child->next)
    if (child->IsLines()) static_cast<PVLinesBlock*>(child)->DropLines();
}
