#include "commands/pvtablegridedits.h"

#include "base/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "model/pvattrelement.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvnodekinds.h"
#include "model/pvtableelement.h"
#include "model/pvtableroles.h"

#include <algorithm>
#include <new>

namespace {

struct Place {
  PVInt32 column, columnSpan, row, rowSpan;
  PVInt32 LastColumn() const { return column + columnSpan - 1; }
  PVInt32 LastRow() const { return row + rowSpan - 1; }
};

Place placeOf(PVTableGrid& grid, const PVNode* cell) {
  return {grid.GetCellColumn(cell), grid.GetCellColSpan(cell), grid.GetCellRow(cell), grid.GetCellRowSpan(cell)};
}

std::vector<PVNode*> cellsOfRow(PVTableGrid& grid, PVNode* row) {
  std::vector<PVNode*> cells;
  for (PVNode* cell = grid.FirstCell(row); cell; cell = grid.NextCell()) cells.push_back(cell);
  return cells;
}

std::vector<PVNode*> allRows(PVTableGrid& grid) {
  std::vector<PVNode*> rows;
  for (PVNode* row = grid.FirstRow(); row; row = grid.NextRow()) rows.push_back(row);
  return rows;
}

// Every cell of the table with its place, row by row.
std::vector<std::pair<PVNode*, Place>> allCells(PVTableGrid& grid) {
  std::vector<std::pair<PVNode*, Place>> cells;
  for (PVNode* row : allRows(grid))
    for (PVNode* cell : cellsOfRow(grid, row)) cells.push_back({cell, placeOf(grid, cell)});
  return cells;
}

PVElement* newPartLike(PVNode* model) {
  PVElement* part = nullptr;
  if (model->GetKind() == kKindTableElement) {
    auto* table = static_cast<PVTableElement*>(model);
    part = new (std::nothrow) PVTableElement(table->GetElementId(), table->GetRole(), table->GetModel());
  } else {
    part = new (std::nothrow) PVAttrElement(model->GetElementId());
  }
  return pvCheckAlloc(part);
}

std::unique_ptr<PVDocument> newScratch(PVTableGrid& grid) {
  PVDocument* document = grid.GetDocument();
  PVDocument* scratch = document && document->GetRules() ? new (std::nothrow) PVDocument(document->GetRules())
                                                         : new (std::nothrow) PVDocument();
  return std::unique_ptr<PVDocument>(pvCheckAlloc(scratch));
}

void appendTo(PVNode* parent, PVNode* child) { parent->InsertChild(child, parent->GetLength()); }

}  // namespace

PVElement* pvNewCellLike(PVTableGrid& grid, PVNode* model, bool attributes) {
  PVElement* cell = newPartLike(model);
  if (attributes && model->IsAttrElement()) {
    PVDocType* doctype = grid.GetDocument() ? grid.GetDocument()->GetDocType() : nullptr;
    static_cast<PVAttrElement*>(cell)->CopyAttrsFrom(static_cast<PVElement*>(model), doctype, doctype);
  }
  return cell;
}

void pvPlaceCellInRow(PVTableGrid& grid, PVNode* cell, PVNode* row, PVInt32 column) {
  PVNode* before = nullptr;
  PVNode* first = nullptr;
  for (PVNode* other : cellsOfRow(grid, row)) {
    if (!first) first = other;
    if (other == cell) continue;
    if (grid.GetCellColumn(other) >= column) break;
    before = other;
  }
  if (before) before->InsertAfter(cell, 0);
  else if (first && first != cell) first->InsertBefore(cell, 0);
  else row->InsertChild(cell, 0);
}

// ---- Splitting off a column ----

void pvSplitOffLastColumn(PVTableGrid& grid, PVNode* cell) {
  grid.RecomputeLayout();
  if (!grid.FindCell(cell)) return;
  const Place place = placeOf(grid, cell);
  if (place.columnSpan < 2) return;
  PVElement* piece = pvNewCellLike(grid, cell, false);
  grid.SetCellColSpan(cell, place.columnSpan - 1);
  cell->InsertAfter(piece, 0);
  grid.SetCellColumn(piece, place.LastColumn());
  grid.SetCellColSpan(piece, 1);
  grid.SetCellRow(piece, place.row);
  grid.SetCellRowSpan(piece, place.rowSpan);
  grid.RecomputeLayout();
}

void pvSplitOffFirstColumn(PVTableGrid& grid, PVNode* cell) {
  grid.RecomputeLayout();
  if (!grid.FindCell(cell)) return;
  const Place place = placeOf(grid, cell);
  if (place.columnSpan < 2) return;
  PVElement* piece = pvNewCellLike(grid, cell, false);
  grid.SetCellColumn(cell, place.column + 1);
  grid.SetCellColSpan(cell, place.columnSpan - 1);
  cell->InsertBefore(piece, 0);
  grid.SetCellColumn(piece, place.column);
  grid.SetCellColSpan(piece, 1);
  grid.SetCellRow(piece, place.row);
  grid.SetCellRowSpan(piece, place.rowSpan);
  grid.RecomputeLayout();
}

// ---- Rows ----

PVNode* pvInsertRow(PVTableGrid& grid, PVInt32 r, bool above) {
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  const PVInt32 model = above ? r : r - 1;
  if (model < 0 || std::size_t(model) >= rows.size()) return nullptr;
  const std::vector<std::pair<PVNode*, Place>> cells = allCells(grid);
  PVNode* modelRow = rows[std::size_t(model)];
  PVElement* row = newPartLike(modelRow);
  try {
    if (above) modelRow->InsertBefore(row, 0);
    else modelRow->InsertAfter(row, 0);
    // Cells that start in the model row and end there get a new cell under
    // (over) them; a cell that reaches past the new place is lengthened.
    std::vector<std::pair<PVInt32, PVNode*>> models;
    for (const auto& [cell, place] : cells) {
      const bool startsHere = place.row == model;
      const bool endsHere = place.LastRow() == model;
      if (above ? startsHere : endsHere) models.push_back({place.column, cell});
    }
    std::stable_sort(models.begin(), models.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [column, cell] : models) appendTo(row, pvNewCellLike(grid, cell, true));
    for (const auto& [cell, place] : cells) {
      const bool spansAcross = above ? (place.row < r && place.LastRow() >= r) : (place.row <= model && place.LastRow() > model);
      if (spansAcross) grid.SetCellRowSpan(cell, place.rowSpan + 1);
    }
    // The new cells are one row high.
    for (PVNode* piece = row->GetFirstChild(); piece; piece = piece->GetNext())
      if (piece->IsElement()) grid.SetCellRowSpan(piece, 1);
  } catch (Failure*) {
    row->Unlink();
    row->DeleteSubtree();
    grid.RecomputeLayout();
    throw;
  }
  grid.RecomputeLayout();
  return row;
}

std::unique_ptr<PVDocument> pvDeleteRow(PVTableGrid& grid, PVInt32 r) {
  std::unique_ptr<PVDocument> scratch = newScratch(grid);
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  if (r < 0 || std::size_t(r) >= rows.size()) return scratch;
  for (const auto& [cell, place] : allCells(grid))
    if (place.row < r && place.LastRow() >= r) grid.SetCellRowSpan(cell, place.rowSpan - 1);
  PVNode* row = rows[std::size_t(r)];
  row->Unlink();
  appendTo(scratch->GetRoot(), row);
  grid.RecomputeLayout();
  return scratch;
}

void pvRestoreRow(PVTableGrid& grid, std::unique_ptr<PVDocument> scratch, PVInt32 r) {
  PVNode* row = scratch ? scratch->GetRoot()->GetFirstChild() : nullptr;
  while (row && !row->IsElement()) row = row->GetNext();
  if (!row) return;
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  const std::vector<std::pair<PVNode*, Place>> cells = allCells(grid);
  row->Unlink();
  if (r >= 0 && std::size_t(r) < rows.size()) rows[std::size_t(r)]->InsertBefore(row, 0);
  else if (!rows.empty()) rows.back()->InsertAfter(row, 0);
  else appendTo(grid.GetTable(), row);
  // Cells of earlier rows that reached the row before it went reach it again.
  for (const auto& [cell, place] : cells)
    if (place.row < r && place.LastRow() >= r) grid.SetCellRowSpan(cell, place.rowSpan + 1);
  grid.RecomputeLayout();
}

// ---- Columns ----

std::unique_ptr<PVDocument> pvDeleteColumn(PVTableGrid& grid, PVInt32 c) {
  if (grid.GetModel() != kPVModelHtml) return nullptr;
  std::unique_ptr<PVDocument> scratch = newScratch(grid);
  grid.RecomputeLayout();
  for (const auto& [cell, place] : allCells(grid)) {
    if (place.column > c || place.LastColumn() < c) continue;
    if (place.columnSpan > 1) {
      grid.SetCellColSpan(cell, place.columnSpan - 1);
    } else {
      cell->Unlink();
      appendTo(scratch->GetRoot(), cell);
    }
  }
  grid.RecomputeLayout();
  return scratch;
}

bool pvInsertColumn(PVTableGrid& grid, PVInt32 c, bool takeRight) {
  if (grid.GetModel() != kPVModelHtml) return false;
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  std::vector<bool> passed(rows.size(), false);  // rows a spanning cell or a new one covers
  std::vector<std::pair<PVNode*, PVInt32>> widened;
  std::vector<PVNode*> added;
  auto undo = [&] {
    for (PVNode* cell : added) {
      cell->Unlink();
      cell->DeleteSubtree();
    }
    for (const auto& [cell, span] : widened) grid.SetCellColSpan(cell, span);
    grid.RecomputeLayout();
  };
  try {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (passed[r]) continue;
      const std::vector<PVNode*> cells = cellsOfRow(grid, rows[r]);
      if (cells.empty()) pvThrowFailure(&gDefaultFailure);
      PVNode* left = nullptr;
      PVNode* found = nullptr;
      for (PVNode* cell : cells) {
        const Place place = placeOf(grid, cell);
        if (place.column >= c || place.LastColumn() >= c) {
          found = cell;
          break;
        }
        left = cell;
      }
      PVInt32 covers = 1;
      if (found && placeOf(grid, found).column < c) {
        const Place place = placeOf(grid, found);
        widened.push_back({found, place.columnSpan});
        grid.SetCellColSpan(found, place.columnSpan + 1);
        covers = place.rowSpan;
      } else {
        PVNode* neighbour = takeRight ? (found ? found : left) : (left ? left : found);
        PVElement* piece = pvNewCellLike(grid, neighbour, false);
        if (neighbour == left) left->InsertAfter(piece, 0);
        else found->InsertBefore(piece, 0);
        added.push_back(piece);
        covers = grid.GetCellRowSpan(neighbour);
        grid.SetCellRowSpan(piece, covers);
      }
      for (std::size_t below = r + 1; below < rows.size() && below < r + std::size_t(covers); ++below) passed[below] = true;
    }
  } catch (Failure*) {
    undo();
    throw;
  }
  grid.RecomputeLayout();
  return true;
}

// ---- Merge checks ----

PVMergeCheck pvCheckMergeRegion(PVTableGrid& grid, const PVTableRegion& region, bool requireEmpty) {
  PVMergeCheck check;
  check.region = region;
  auto fail = [&](PVInt32 code, PVInt32 row, PVInt32 column) {
    check.code = code;
    check.row = row;
    check.column = column;
    check.cells.clear();
    return check;
  };
  if (region.firstColumn < 0) return fail(1, -1, -1);
  if (region.firstRow < 0) return fail(3, -1, -1);
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  if (std::size_t(region.firstRow) >= rows.size()) return fail(4, region.firstRow, -1);
  std::vector<bool> covered(std::size_t(region.lastColumn - region.firstColumn + 1), false);
  for (PVInt32 r = region.firstRow; r <= region.lastRow && std::size_t(r) < rows.size(); ++r) {
    for (PVNode* cell : cellsOfRow(grid, rows[std::size_t(r)])) {
      const Place place = placeOf(grid, cell);
      if (place.LastColumn() < region.firstColumn || place.column > region.lastColumn) continue;
      if (place.column < region.firstColumn) return fail(5, place.row, place.column);
      if (place.LastColumn() > region.lastColumn) return fail(6, place.row, place.column);
      if (place.LastRow() > region.lastRow) return fail(8, place.row, place.column);
      if (requireEmpty && cell->GetLength() > 0) return fail(9, place.row, place.column);
      check.cells.push_back(cell);
      if (r == region.firstRow)
        for (PVInt32 c = place.column; c <= place.LastColumn(); ++c) covered[std::size_t(c - region.firstColumn)] = true;
    }
  }
  for (std::size_t k = 0; k < covered.size(); ++k)
    if (!covered[k]) return fail(7, region.firstRow, region.firstColumn + PVInt32(k));
  return check;
}

PVUInt16 pvMergeMessage(PVMergeDirection direction) {
  switch (direction) {
    case PVMergeDirection::kRight: return 3620;
    case PVMergeDirection::kLeft: return 3621;
    case PVMergeDirection::kUp: return 3622;
    case PVMergeDirection::kDown: return 3623;
  }
  return 3620;
}

PVMergeCheck pvCheckMerge(PVTableGrid& grid, PVNode* cell, PVMergeDirection direction, bool requireEmpty) {
  grid.RecomputeLayout();
  if (!grid.FindCell(cell)) {
    PVMergeCheck none;
    none.code = -1;
    return none;
  }
  const Place p = placeOf(grid, cell);
  PVTableRegion region{p.column, p.LastColumn(), p.row, p.LastRow()};
  PVInt32 neighbourRow = -1;
  switch (direction) {
    case PVMergeDirection::kRight: region.firstColumn = region.lastColumn = p.LastColumn() + 1; break;
    case PVMergeDirection::kLeft: region.firstColumn = region.lastColumn = p.column - 1; break;
    case PVMergeDirection::kUp:
      region.firstRow = region.lastRow = neighbourRow = p.row - 1;
      break;
    case PVMergeDirection::kDown:
      region.firstRow = region.lastRow = neighbourRow = p.LastRow() + 1;
      break;
  }
  if (neighbourRow >= 0) {
    // Rows merge only inside one section (head, body or foot).
    const std::vector<PVNode*> rows = allRows(grid);
    const PVNode* own = rows[std::size_t(direction == PVMergeDirection::kUp ? p.row : p.LastRow())];
    if (std::size_t(neighbourRow) < rows.size() && rows[std::size_t(neighbourRow)]->GetParent() != own->GetParent()) {
      PVMergeCheck apart;
      apart.code = 10;
      apart.row = direction == PVMergeDirection::kUp ? neighbourRow : p.row;
      apart.region = region;
      return apart;
    }
  }
  return pvCheckMergeRegion(grid, region, requireEmpty);
}
