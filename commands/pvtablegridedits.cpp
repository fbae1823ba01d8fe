/*
 * Inserts, deletes, splits and merges the rows, columns and cells of a table through a
 * PVTableGrid, and takes such edits back. An edit first recomputes the grid layout, then copies
 * rows and cell places into vectors, and works from those old numbers while the tree changes under
 * it. Parts that leave the table move into a PVTableScratch together with their origin, and the
 * restoring functions put them back from there. The scratch also records which cells were narrowed
 * and what their attributes were. Merge checks are separate from the merges: they return a code
 * and the place of the obstacle without changing the table.
 */
#include "commands/pvtablegridedits.h"

#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablescratch.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableroles.h"

#include <algorithm>
#include <new>

namespace {

// The key under which a merge keeps the attributes of the growing cell.
constexpr PVInt32 kCoveringCell = -2;

// The rectangle a cell fills in the grid, counted from 0 with both ends included: column 2 with
// columnSpan 3 ends at LastColumn 4.
struct Place {
  PVInt32 column, columnSpan, row, rowSpan;
  PVInt32 LastColumn() const { return column + columnSpan - 1; }
  PVInt32 LastRow() const { return row + rowSpan - 1; }
};

// The result is a snapshot. Callers take it before they change spans and keep calculating with the
// old values afterwards.
Place placeOf(PVTableGrid& grid, const PVNode* cell) {
  return {grid.GetCellColumn(cell), grid.GetCellColSpan(cell), grid.GetCellRow(cell), grid.GetCellRowSpan(cell)};
}

// NextCell takes no argument, so the grid itself holds the position of the walk. Copying the cells
// out first lets callers move cells or start another walk inside their loop.
std::vector<PVNode*> cellsOfRow(PVTableGrid& grid, PVNode* row) {
  std::vector<PVNode*> cells;
  for (PVNode* cell = grid.FirstCell(row); cell; cell = grid.NextCell()) cells.push_back(cell);
  return cells;
}

// The index in this vector is the row number used throughout, in Place::row as well as in the
// origins of saved parts.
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

// Makes an unattached part of the model's class with the same element id, and for table elements
// the same role and model. Neither content nor attributes are copied here, and the caller has to
// place the part in the tree.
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

// The scratch shares the rules of the table's document when there are any, and is built without
// rules otherwise.
std::unique_ptr<PVTableScratch> newScratch(PVTableGrid& grid) {
  PVDocument* document = grid.GetDocument();
  PVTableScratch* scratch = document && document->GetRules() ? new (std::nothrow) PVTableScratch(document->GetRules())
                                                             : new (std::nothrow) PVTableScratch();
  return std::unique_ptr<PVTableScratch>(pvCheckAlloc(scratch));
}

// A scratch document of a table edit, or the default failure.
PVTableScratch& scratchOf(PVDocument* document) {
  // A dynamic_cast of null gives null, so a missing document fails in the same way as one of
  // another class.
  auto* scratch = dynamic_cast<PVTableScratch*>(document);
  if (!scratch) pvThrowFailure(&gDefaultFailure);
  return *scratch;
}

void appendTo(PVNode* parent, PVNode* child) { parent->InsertChild(child, parent->GetLength()); }

// A row's parent as its index among the table's parts (-1: the table).
PVInt32 sectionIndex(PVTableGrid& grid, const PVNode* parent) {
  // An index still finds the section after the row has left the table, when its parent pointer no
  // longer leads there.
  const std::vector<PVNode*> parts = grid.PartsUnder(grid.GetTable());
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i] == parent) return PVInt32(i);
  return -1;
}

// Counterpart of sectionIndex: -1, or an index past the last part, leads to the table itself.
PVNode* sectionAt(PVTableGrid& grid, PVInt32 index) {
  const std::vector<PVNode*> parts = grid.PartsUnder(grid.GetTable());
  return index >= 0 && std::size_t(index) < parts.size() ? parts[std::size_t(index)] : grid.GetTable();
}

}  // namespace

// The new cell gets none of the model's content. With attributes set it also takes over the
// model's attributes, spans included, so a caller that wants other spans must set them afterwards.
PVElement* pvNewCellLike(PVTableGrid& grid, PVNode* model, bool attributes) {
  PVElement* cell = newPartLike(model);
  if (attributes && model->IsAttrElement()) {
    PVDocType* doctype = grid.GetDocument() ? grid.GetDocument()->GetDocType() : nullptr;
    static_cast<PVAttrElement*>(cell)->CopyAttrsFrom(static_cast<PVElement*>(model), doctype, doctype);
  }
  return cell;
}

// Finds the last cell that starts left of the column and inserts behind it. With cells at columns
// 0, 1 and 3 and column 2 wanted, the cell goes after the one at 1. The cell itself is skipped, as
// it may already stand in the row.
void pvPlaceCellInRow(PVTableGrid& grid, PVNode* cell, PVNode* row, PVInt32 column) {
  PVNode* before = nullptr;
  PVNode* first = nullptr;
  for (PVNode* other : cellsOfRow(grid, row)) {
    if (!first) first = other;
    if (other == cell) continue;
    if (grid.GetCellColumn(other) >= column) break;
    before = other;
  }
  // With nothing to the left the cell goes before the row's first cell; a row without other cells
  // takes it as its first child.
  if (before) before->InsertAfter(cell, 0);
  else if (first && first != cell) first->InsertBefore(cell, 0);
  else row->InsertChild(cell, 0);
}

// ---- Splitting off a column ----

void pvSplitOffLastColumn(PVTableGrid& grid, PVNode* cell) {
  grid.RecomputeLayout();
  if (!grid.FindCell(cell)) return;
  const Place place = placeOf(grid, cell);
  // A cell one column wide has nothing to split off and stays as it is.
  if (place.columnSpan < 2) return;
  PVElement* piece = pvNewCellLike(grid, cell, false);
  grid.SetCellColSpan(cell, place.columnSpan - 1);
  cell->InsertAfter(piece, 0);
  // The snapshot still holds the old width: a cell at column 2 with span 3 keeps columns 2 and 3,
  // and the piece gets column 4.
  grid.SetCellColumn(piece, place.LastColumn());
  grid.SetCellColSpan(piece, 1);
  grid.SetCellRow(piece, place.row);
  grid.SetCellRowSpan(piece, place.rowSpan);
  grid.RecomputeLayout();
}

// Mirror of pvSplitOffLastColumn: the old cell keeps its content but moves one column right. From
// column 2 with span 3 it goes to columns 3 and 4, and the empty piece takes column 2.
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
  // The new row gets number r either way. For r = 2 it goes before row 2 or after row 1, and as a
  // sibling of that model row it lands in the model's section, which matters where a section ends
  // between the two.
  const PVInt32 model = above ? r : r - 1;
  if (model < 0 || std::size_t(model) >= rows.size()) return nullptr;
  // Taken before the new row enters the tree, so all comparisons below use the old row numbers.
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
    // Cells that end in the model row may start in earlier rows, so they are found out of column
    // order: a cell at column 1 from row 0 comes before the one at column 0 of row 1.
    std::stable_sort(models.begin(), models.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [column, cell] : models) appendTo(row, pvNewCellLike(grid, cell, true));
    for (const auto& [cell, place] : cells) {
      // Both tests pick the same cells, since model is r - 1 in the second. With r = 2 a cell over
      // rows 1 and 2 gets span 3 and so runs through the new row.
      const bool spansAcross = above ? (place.row < r && place.LastRow() >= r) : (place.row <= model && place.LastRow() > model);
      if (spansAcross) grid.SetCellRowSpan(cell, place.rowSpan + 1);
    }
    // The new cells are one row high.
    for (PVNode* piece = row->GetFirstChild(); piece; piece = piece->GetNext())
      if (piece->IsElement()) grid.SetCellRowSpan(piece, 1);
  } catch (Failure*) {
    // The new row is detached before it is deleted with the cells it has so far, and the failure
    // goes on to the caller.
    row->Unlink();
    row->DeleteSubtree();
    grid.RecomputeLayout();
    throw;
  }
  grid.RecomputeLayout();
  return row;
}

std::unique_ptr<PVDocument> pvDeleteRow(PVTableGrid& grid, PVInt32 r) {
  std::unique_ptr<PVTableScratch> scratch = newScratch(grid);
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  // A row number outside the table gives an empty scratch, not null, and changes nothing.
  if (r < 0 || std::size_t(r) >= rows.size()) return scratch;
  for (const auto& [cell, place] : allCells(grid)) {
    // Only cells that start above row r and reach into it are shortened: with r = 2, one over rows
    // 1 to 3 goes from span 3 to 2. Cells that start in row r leave with the row.
    if (place.row >= r || place.LastRow() < r) continue;
    scratch->narrowed.push_back({place.row, place.column});
    grid.SetCellRowSpan(cell, place.rowSpan - 1);
  }
  PVNode* row = rows[std::size_t(r)];
  PVTableScratch::Origin origin;
  origin.row = r;
  // The section has to be read before Take, while the row still hangs in the table.
  origin.section = sectionIndex(grid, row->GetParent());
  scratch->Take(row, origin);
  grid.RecomputeLayout();
  return scratch;
}

// Takes over the document and brings back the first element under its root as row r. A section
// given by the caller decides where the row goes, ahead of the section recorded in a scratch.
void pvRestoreRow(PVTableGrid& grid, std::unique_ptr<PVDocument> document, PVInt32 r, PVNode* section) {
  PVNode* row = nullptr;
  for (PVNode* n = document ? document->GetRoot()->GetFirstChild() : nullptr; n && !row; n = n->GetNext())
    if (n->IsElement()) row = n;
  if (!row) return;
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  const std::vector<std::pair<PVNode*, Place>> cells = allCells(grid);
  // The row now numbered r will follow the restored one, and the row before it is the fallback
  // when r is past the end.
  PVNode* at = r >= 0 && std::size_t(r) < rows.size() ? rows[std::size_t(r)] : nullptr;
  PVNode* previous = r > 0 && std::size_t(r - 1) < rows.size() ? rows[std::size_t(r - 1)] : nullptr;
  auto place = [&](PVNode* part) {
    if (!section) {
      if (at) at->InsertBefore(part, 0);
      else if (previous) previous->InsertAfter(part, 0);
      else appendTo(grid.GetTable(), part);
    } else if (at) {
      // If the row now at r belongs to another section, the restored row was the last of its own,
      // so it is appended there.
      if (at->GetParent() == section) at->InsertBefore(part, 0);
      else appendTo(section, part);
    } else if (previous && previous->GetParent() == section) {
      previous->InsertAfter(part, 0);
    } else {
      // Neither neighbour lies in the section, so the row becomes its first child.
      section->InsertChild(part, 0);
    }
  };
  auto* saved = dynamic_cast<PVTableScratch*>(document.get());
  // The scratch's record is used only if it holds exactly this one row. Any other document still
  // works, but then the cells to lengthen are worked out from their places.
  const bool known = saved && saved->Count() == 1 && saved->Part(0) == row;
  if (known) {
    PVNode* parent = section ? section : sectionAt(grid, saved->OriginOf(0).section);
    saved->PutBack(0, parent, place);
  } else {
    row->Unlink();
    place(row);
  }
  // The cells the delete shortened reach over the row again. Without that
  // record: cells of earlier rows that reach the row's place, and cells
  // ending just above a row that comes back empty.
  const bool empty = !row->GetFirstChild();
  // Shortened cells start above row r, so their row and column are the same before and after the
  // delete and can serve as the key.
  for (const auto& [cell, p] : cells) {
    const bool shortened =
        known ? std::find(saved->narrowed.begin(), saved->narrowed.end(), std::make_pair(p.row, p.column)) !=
                    saved->narrowed.end()
              : p.row < r && (p.LastRow() >= r || (empty && p.LastRow() == r - 1));
    if (shortened) grid.SetCellRowSpan(cell, p.rowSpan + 1);
  }
  grid.RecomputeLayout();
}

// ---- Columns ----

std::unique_ptr<PVDocument> pvDeleteColumn(PVTableGrid& grid, PVInt32 c, PVInt32 stopRow) {
  std::unique_ptr<PVTableScratch> scratch = newScratch(grid);
  grid.RecomputeLayout();
  // The places are read while the column's colspec still exists, and describe the table with
  // column c in it.
  const std::vector<std::pair<PVNode*, Place>> cells = allCells(grid);
  grid.RemoveColumnSpec(c, *scratch);
  // Cells right of the column keep their markup: HTML places them by their
  // order, CALS by the names of colspecs, which follow the colspec gone.
  for (const auto& [cell, place] : cells) {
    // A negative stopRow means no limit. Leaving the loop is enough because the cells come in row
    // order.
    if (stopRow >= 0 && place.row >= stopRow) break;
    if (place.column > c || place.LastColumn() < c) continue;
    if (place.columnSpan > 1) {
      // The copy must be made before the span changes, so that pvRestoreColumn can bring back the
      // attributes as they were.
      scratch->KeepAttributes(place.row, place.column, pvNewCellLike(grid, cell, true));
      grid.SetCellColSpan(cell, place.columnSpan - 1);
      scratch->narrowed.push_back({place.row, place.column});
    } else {
      // A cell that fills only this column goes to the scratch whole, with its row and column for
      // the way back.
      PVTableScratch::Origin origin;
      origin.row = place.row;
      origin.column = place.column;
      scratch->Take(cell, origin);
    }
  }
  grid.RecomputeLayout();
  return scratch;
}

void pvRestoreColumn(PVTableGrid& grid, std::unique_ptr<PVDocument> document, PVInt32 c) {
  PVTableScratch& scratch = scratchOf(document.get());
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  // Every saved cell must have its row before anything changes.
  for (std::size_t i = 0; i < scratch.Count(); ++i)
    if (scratch.OriginOf(i).row >= 0 && std::size_t(scratch.OriginOf(i).row) >= rows.size())
      pvThrowFailure(&gDefaultFailure);
  // Row and column of a narrowed cell match the record made by the delete: the cell starts at or
  // left of column c, so losing the column did not move its start.
  const std::vector<std::pair<PVNode*, Place>> cells = allCells(grid);
  grid.RestoreColumnSpec(scratch, c);
  for (const auto& [cell, place] : cells) {
    const std::pair<PVInt32, PVInt32> at{place.row, place.column};
    if (std::find(scratch.narrowed.begin(), scratch.narrowed.end(), at) == scratch.narrowed.end()) continue;
    grid.SetCellColSpan(cell, place.columnSpan + 1);
    scratch.RestoreAttributes(place.row, place.column, cell);
  }
  // Newest first: cells taken from one row come back in their order.
  for (std::size_t i = scratch.Count(); i-- > 0;) {
    const PVTableScratch::Origin& origin = scratch.OriginOf(i);
    // Parts without a row, and parts no longer directly under the scratch root, are left alone.
    if (origin.row < 0 || scratch.Part(i)->GetParent() != scratch.GetRoot()) continue;
    PVNode* row = rows[std::size_t(origin.row)];
    scratch.PutBack(i, row, [&](PVNode* cell) { pvPlaceCellInRow(grid, cell, row, c); });
  }
  grid.RecomputeLayout();
}

namespace {

// Only the first copy of a part's attributes is kept, so a later call cannot replace the original
// state with one already changed.
void keepAttributes(PVTableGrid& grid, PVKeptAttributes& kept, PVNode* part) {
  if (part && part->IsAttrElement() && !kept.Holds(part)) kept.Keep(part, pvNewCellLike(grid, part, true));
}

}  // namespace

// Goes down the rows and either widens the cell that runs across column c or adds an empty cell
// there. The result holds what pvTakeBackColumn needs; null means that some row has no cell to
// work from, and that is found before anything changes.
std::unique_ptr<PVInsertedColumn> pvInsertColumn(PVTableGrid& grid, PVInt32 c, bool takeRight) {
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  for (PVNode* row : rows)
    if (!grid.FirstCell(row)) return nullptr;
  auto inserted = std::make_unique<PVInsertedColumn>();
  // The recorded column is limited to the table's width: asking for column 9 in a table of 4
  // columns records 4.
  inserted->column = std::clamp<PVInt32>(c, 0, grid.GetColumnCount());
  inserted->columnSpecs = grid.ColumnSpecParts();
  // The table's and colspecs' attributes are kept before InsertColumnSpec, as the failure path
  // below restores them.
  keepAttributes(grid, inserted->attributes, grid.GetTable());
  for (PVNode* spec : inserted->columnSpecs) keepAttributes(grid, inserted->attributes, spec);
  std::vector<bool> passed(rows.size(), false);  // rows a spanning cell or a new one covers
  std::vector<PVNode*> added;
  try {
    grid.InsertColumnSpec(c);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (passed[r]) continue;
      const std::vector<PVNode*> cells = cellsOfRow(grid, rows[r]);
      if (cells.empty()) pvThrowFailure(&gDefaultFailure);
      PVNode* left = nullptr;
      PVNode* found = nullptr;
      // Stops at the first cell that reaches or lies beyond column c; left is then the last cell
      // that ends before it.
      for (PVNode* cell : cells) {
        const Place place = placeOf(grid, cell);
        if (place.column >= c || place.LastColumn() >= c) {
          found = cell;
          break;
        }
        left = cell;
      }
      PVInt32 covers = 1;
      // The cell starts before c and reaches it, so it grows instead of being cut: with c = 2, a
      // cell over columns 1 and 2 becomes 1 to 3.
      if (found && placeOf(grid, found).column < c) {
        const Place place = placeOf(grid, found);
        keepAttributes(grid, inserted->attributes, found);
        grid.SetCellColSpan(found, place.columnSpan + 1);
        covers = place.rowSpan;
      } else {
        // takeRight chooses which neighbour serves as the model, and the other one steps in at the
        // table's edge. One of them exists, because the row has cells.
        PVNode* neighbour = takeRight ? (found ? found : left) : (left ? left : found);
        PVElement* piece = pvNewCellLike(grid, neighbour, false);
        if (neighbour == left) left->InsertAfter(piece, 0);
        else found->InsertBefore(piece, 0);
        added.push_back(piece);
        // The new cell is as high as its neighbour. With a row span of 3 in row 1, rows 2 and 3
        // are marked as passed and get no cell of their own.
        covers = grid.GetCellRowSpan(neighbour);
        grid.SetCellRowSpan(piece, covers);
      }
      for (std::size_t below = r + 1; below < rows.size() && below < r + std::size_t(covers); ++below) passed[below] = true;
    }
  } catch (Failure*) {
    // Cells and colspecs added so far are removed before the kept attributes return.
    for (PVNode* cell : added) {
      cell->Unlink();
      cell->DeleteSubtree();
    }
    grid.DiscardColumnSpecsBut(inserted->columnSpecs);
    inserted->attributes.Restore();
    grid.RecomputeLayout();
    throw;
  }
  grid.RecomputeLayout();
  return inserted;
}

PVInsertedColumn::PVInsertedColumn() = default;

// Specs still held here are outside the table and belong to this object. pvPutBackColumn empties
// the list once they are back in the tree, so they are not deleted then.
PVInsertedColumn::~PVInsertedColumn() {
  for (const PVTableGrid::HeldPart& held : heldSpecs) held.part->DeleteSubtree();
}

void pvTakeBackColumn(PVTableGrid& grid, PVInsertedColumn& inserted) {
  inserted.removed = pvDeleteColumn(grid, inserted.column);
  inserted.heldSpecs = grid.HoldColumnSpecsBut(inserted.columnSpecs);
  // Comes after the delete, which itself changes spans, so that the kept values have the last
  // word.
  inserted.attributes.Restore();
  grid.RecomputeLayout();
}

// The steps of pvTakeBackColumn undone in reverse order.
void pvPutBackColumn(PVTableGrid& grid, PVInsertedColumn& inserted) {
  // Nothing was taken back, or it has already been put back: the move below leaves removed null,
  // so a second call does nothing.
  if (!inserted.removed) return;
  inserted.attributes.Restore();
  for (auto it = inserted.heldSpecs.rbegin(); it != inserted.heldSpecs.rend(); ++it)
    it->parent->InsertChild(it->part, it->anchor);
  inserted.heldSpecs.clear();
  // pvRestoreColumn reads the cells' places, so the layout must first take in the returned
  // colspecs.
  grid.RecomputeLayout();
  pvRestoreColumn(grid, std::move(inserted.removed), inserted.column);
}

// ---- Merging ----

std::unique_ptr<PVMergedRegion> pvCollectRegion(PVTableGrid& grid, const PVTableRegion& region) {
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  // A first row outside the table gives null with nothing moved, whereas a last row past the end
  // is simply cut off by the loop.
  if (region.firstRow < 0 || std::size_t(region.firstRow) >= rows.size()) return nullptr;
  auto merged = std::make_unique<PVMergedRegion>();
  merged->region = region;
  std::unique_ptr<PVTableScratch> scratch = newScratch(grid);
  for (PVInt32 r = region.firstRow; r <= region.lastRow && std::size_t(r) < rows.size(); ++r) {
    for (PVNode* cell : cellsOfRow(grid, rows[std::size_t(r)])) {
      const Place place = placeOf(grid, cell);
      // Only cells wholly within the region's columns are taken: for columns 2 to 3, a cell over 1
      // and 2 stays.
      if (place.column < region.firstColumn || place.LastColumn() > region.lastColumn) continue;
      PVTableScratch::Origin origin;
      origin.row = r;
      origin.column = place.column;
      scratch->Take(cell, origin);
    }
  }
  merged->scratch = std::move(scratch);
  return merged;
}

namespace {

// Collects the region beside the cell and lets the grow step widen or
// lengthen the cell over it; cells after the region keep their columns.
template <class Grow>
std::unique_ptr<PVMergedRegion> mergeInto(PVTableGrid& grid, PVNode* cell, const PVTableRegion& region, Grow grow) {
  // Remembers where the cells stood, since the layout may shift them once the region is empty.
  const std::vector<std::pair<PVNode*, Place>> before = allCells(grid);
  std::unique_ptr<PVMergedRegion> merged = pvCollectRegion(grid, region);
  if (!merged) return nullptr;
  // Kept before grow changes the cell. The negative key cannot clash with a real row and column,
  // which start at 0.
  static_cast<PVTableScratch&>(*merged->scratch).KeepAttributes(kCoveringCell, kCoveringCell, pvNewCellLike(grid, cell, true));
  grow();
  grid.RecomputeLayout();
  for (const auto& [other, place] : before) {
    // The grown cell has its new place already, and the collected cells now lie under the scratch
    // root; the others go back to their old column if they shifted.
    if (other == cell || !other->GetParent() || other->GetParent() == merged->scratch->GetRoot()) continue;
    if (grid.GetCellColumn(other) != place.column) grid.SetCellColumn(other, place.column);
  }
  grid.RecomputeLayout();
  return merged;
}

}  // namespace

std::unique_ptr<PVMergedRegion> pvMergeRight(PVTableGrid& grid, PVNode* cell) {
  grid.RecomputeLayout();
  if (!grid.FindCell(cell)) return nullptr;
  const Place p = placeOf(grid, cell);
  // The region is one column wide and as high as the cell: for columns 1 to 2 and rows 3 to 4 it
  // is column 3, rows 3 to 4. Whether the cells there fit is for pvCheckMerge to tell beforehand.
  return mergeInto(grid, cell, {p.LastColumn() + 1, p.LastColumn() + 1, p.row, p.LastRow()},
                   [&] { grid.SetCellColSpan(cell, p.columnSpan + 1); });
}

std::unique_ptr<PVMergedRegion> pvMergeLeft(PVTableGrid& grid, PVNode* cell) {
  grid.RecomputeLayout();
  // At column 0 there is nothing on the left to merge with.
  if (!grid.FindCell(cell) || placeOf(grid, cell).column == 0) return nullptr;
  const Place p = placeOf(grid, cell);
  return mergeInto(grid, cell, {p.column - 1, p.column - 1, p.row, p.LastRow()}, [&] {
    grid.SetCellColumn(cell, p.column - 1);
    grid.SetCellColSpan(cell, p.columnSpan + 1);
  });
}

std::unique_ptr<PVMergedRegion> pvMergeDown(PVTableGrid& grid, PVNode* cell) {
  grid.RecomputeLayout();
  if (!grid.FindCell(cell)) return nullptr;
  const Place p = placeOf(grid, cell);
  // Below the last row pvCollectRegion gives null, so the cell does not grow.
  return mergeInto(grid, cell, {p.column, p.LastColumn(), p.LastRow() + 1, p.LastRow() + 1},
                   [&] { grid.SetCellRowSpan(cell, p.rowSpan + 1); });
}

void pvRestoreMerge(PVTableGrid& grid, PVMergedRegion& merged) {
  const PVTableRegion& g = merged.region;
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  for (const auto& [cell, p] : allCells(grid)) {
    // Looks for the one cell that covers the whole region, which is the merged cell; the loop ends
    // after it.
    if (p.column > g.firstColumn || p.LastColumn() < g.lastColumn || p.row > g.firstRow || p.LastRow() < g.lastRow)
      continue;
    // Equal columns mean the merge went up or down, otherwise it went sideways.
    if (p.column == g.firstColumn && p.LastColumn() == g.lastColumn) {
      if (p.LastRow() == g.lastRow) {
        // The region is the cell's lower end: over rows 1 to 3 with region row 3, the span goes
        // back to 3 - 1 = 2.
        grid.SetCellRowSpan(cell, g.firstRow - p.row);
      } else {
        // The cell moved up over the region: it starts below it again.
        const PVInt32 below = g.lastRow + 1;
        cell->Unlink();
        pvPlaceCellInRow(grid, cell, rows[std::size_t(below)], p.column);
        grid.SetCellRow(cell, below);
        // With the cell over rows 2 to 4 and region row 2, it starts in row 3 again with span 4 -
        // 2 = 2.
        grid.SetCellRowSpan(cell, p.LastRow() - g.lastRow);
        grid.SetCellColumn(cell, p.column);
      }
    } else if (p.column == g.firstColumn) {
      // The span first, so the names written on the way stay in the table.
      grid.SetCellColSpan(cell, p.LastColumn() - g.lastColumn);
      // Undoes a merge to the left: columns 1 to 3 with region column 1 become span 2 from column
      // 2.
      grid.SetCellColumn(cell, g.lastColumn + 1);
    } else {
      // Undoes a merge to the right: columns 1 to 3 with region column 3 shrink to span 3 - 1 = 2.
      grid.SetCellColSpan(cell, g.firstColumn - p.column);
    }
    // The attributes as they were before the merge, where a merge kept them.
    if (auto* scratch = dynamic_cast<PVTableScratch*>(merged.scratch.get()))
      scratch->RestoreAttributes(kCoveringCell, kCoveringCell, cell);
    break;
  }
  if (auto* scratch = dynamic_cast<PVTableScratch*>(merged.scratch.get())) {
    // The collected cells return only after the merged cell has given up their place, the last
    // taken first.
    for (std::size_t i = scratch->Count(); i-- > 0;) {
      const PVInt32 r = scratch->OriginOf(i).row;
      if (r < 0 || std::size_t(r) >= rows.size() || scratch->Part(i)->GetParent() != scratch->GetRoot()) continue;
      PVNode* row = rows[std::size_t(r)];
      const PVInt32 column = scratch->OriginOf(i).column;
      scratch->PutBack(i, row, [&](PVNode* cell) { pvPlaceCellInRow(grid, cell, row, column); });
    }
  }
  grid.RecomputeLayout();
}

// ---- Merge checks ----

PVMergeCheck pvCheckMergeRegion(PVTableGrid& grid, const PVTableRegion& region, bool requireEmpty) {
  PVMergeCheck check;
  check.region = region;
  // Failing clears the cells gathered so far, so a caller gets a cell list only from a check that
  // passed.
  auto fail = [&](PVInt32 code, PVInt32 row, PVInt32 column) {
    check.code = code;
    check.row = row;
    check.column = column;
    check.cells.clear();
    return check;
  };
  // A merge to the left from column 0 ends here, and one upwards from row 0 in the next test.
  if (region.firstColumn < 0) return fail(1, -1, -1);
  if (region.firstRow < 0) return fail(3, -1, -1);
  grid.RecomputeLayout();
  const std::vector<PVNode*> rows = allRows(grid);
  if (std::size_t(region.firstRow) >= rows.size()) return fail(4, region.firstRow, -1);
  // One flag for each column of the region: columns 2 to 4 give three flags, with column 3 at
  // index 1.
  std::vector<bool> covered(std::size_t(region.lastColumn - region.firstColumn + 1), false);
  for (PVInt32 r = region.firstRow; r <= region.lastRow && std::size_t(r) < rows.size(); ++r) {
    for (PVNode* cell : cellsOfRow(grid, rows[std::size_t(r)])) {
      const Place place = placeOf(grid, cell);
      // Cells beside the region do not matter. One that sticks out on the left, on the right or
      // below stops the merge with a code of its own and its place.
      if (place.LastColumn() < region.firstColumn || place.column > region.lastColumn) continue;
      if (place.column < region.firstColumn) return fail(5, place.row, place.column);
      if (place.LastColumn() > region.lastColumn) return fail(6, place.row, place.column);
      if (place.LastRow() > region.lastRow) return fail(8, place.row, place.column);
      if (requireEmpty && cell->GetLength() > 0) return fail(9, place.row, place.column);
      check.cells.push_back(cell);
      // Only cells that start in the first row count as cover. A gap, a cell reaching in from
      // above or the table's right edge leaves a flag unset and gives code 7 with the first such
      // column.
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
  // Starts as the cell's own rectangle; the switch then replaces either the columns or the rows
  // with the one line next to it.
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
  // The value is still -1 for sideways merges, and also for one upwards from row 0, which
  // pvCheckMergeRegion then reports.
  if (neighbourRow >= 0) {
    // Rows merge only inside one section (head, body or foot).
    const std::vector<PVNode*> rows = allRows(grid);
    // A tall cell is compared by the row that touches the neighbour: its first row going up, its
    // last going down.
    const PVNode* own = rows[std::size_t(direction == PVMergeDirection::kUp ? p.row : p.LastRow())];
    // A neighbour past the last row has no section to compare and falls through to the region
    // check, which gives code 4.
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
