/*
 * Answers the layout's questions about tables from the markup's grid or, where a table record has
 * no cursor, from its child records and fixed defaults. AttachMarkup decides which by setting the
 * cursor, so it has to run before the other queries; they reach the cursor through MarkupOf, a
 * cell by way of its row. PlaceFromMarkup writes rows, columns and spans into the cell records,
 * and FirstRow and FirstColumn then return those instead of counting. Walking the grid's rows
 * moves a current row kept in the grid itself, so two such walks must not be nested.
 */
#include "layout/tables/pvtablequeries.h"

#include "commands/pvtablegrid.h"
#include "engine/tables/pvtablecursor.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/tables/pvtablecell.h"
#include "layout/flow/pvlayoutqueries.h"
#include "layout/root/pvlayoutroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableinfo.h"
#include "model/nodes/pvtableroles.h"
#include "style/pvcolor.h"
#include "style/pvcolortable.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Width kinds of the table records: pixels, percentage, proportional (n*).
constexpr PVInt32 kGridPixels = 1;
constexpr PVInt32 kGridPercent = 2;
constexpr PVInt32 kGridProportional = 3;

// Positions of the table attribute ids the resize handles ask for.
constexpr int kCellWidthAttr = 1;
constexpr int kCellHeightAttr = 2;
constexpr int kColumnWidthAttr = 32;
constexpr int kRowHeightAttr = 45;
constexpr int kTableWidthAttr = 51;

// The list is a ring closed by its head, which ends the walk, so an empty list counts 0. A
// negative kind counts every child.
PVInt32 countChildren(PVBoxListHead* list, PVInt32 kind) {
  PVInt32 count = 0;
  for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext())
    if (kind < 0 || child->GetKind() == kind) ++count;
  return count;
}

// The table part whose grid a table record shows: the element itself when it
// heads a table, the first tgroup of a CALS outer table; else null.
PVNode* gridNodeOf(PVDocument* document, PVNode* element) {
  const PVInt32 role = pvTableRoleOf(document, element);
  if (role == kPVRoleTable || role == kPVRoleNestedTable) return element;
  // Only role 0 goes on to look at the children, and only at direct ones.
  if (role != 0) return nullptr;
  for (PVNode* child = element->GetFirstChild(); child; child = child->GetNext())
    if (pvTableRoleOf(document, child) == kPVRoleTable) return child;
  return nullptr;
}

const PVTableGridInfo* infoOf(const PVTableBox& table) {
  PVTableCursor* cursor = PVTableQueries::MarkupOf(table);
  return cursor ? cursor->GetTableInfo() : nullptr;
}

// Every grid of a table hangs its cell records on the same plain elements,
// and the last grid laid out holds them (the editor's command states lay out
// one at each change): the cursor lays this grid out again, from the markup
// as it stands, when its records were taken.
const PVTableCellInfo* cellInfoOf(const PVCellBox& cell) {
  PVTableCursor* cursor = PVTableQueries::MarkupOf(cell);
  return cursor ? cursor->GetCellInfo(cell.GetNode()) : nullptr;
}

}  // namespace

PVInt32 pvTablePartRole(const PVNode* node) {
  const PVTableElement* part = pvAsTablePart(node);
  return part ? part->GetRole() : -1;
}

// Each early return leaves the record without a cursor, and the queries then treat it as a table
// of display values.
void PVTableQueries::AttachMarkup(PVTableBox& table, PVLayoutRoot& root) {
  PVDocument* document = root.GetDocument();
  PVNode* element = table.GetNode();
  PVNode* part = element && document ? gridNodeOf(document, element) : nullptr;
  if (!part) return;
  auto cursor = std::make_unique<PVTableCursor>(document, part);
  // A cursor without a grid is not attached; PlaceFromMarkup, IsCalsModel and others use GetGrid()
  // without a test because of this.
  if (!cursor->GetGrid()) return;
  // Has to come before the cursor is moved into the table, which leaves the local pointer empty.
  cursor->GetGrid()->ShareAttributeIds(root.GetTableAttributeIds());
  table.SetTableCursor(std::move(cursor));
}

PVTableCursor* PVTableQueries::MarkupOf(const PVTableBox& table) { return table.GetTableCursor(); }

PVTableCursor* PVTableQueries::MarkupOf(const PVCellBox& cell) {
  PVLayoutBox* row = cell.GetParent();
  PVLayoutBox* table = row ? pvFindTableRecord(row) : nullptr;
  return table && table->GetKind() == kBoxTable ? static_cast<PVTableBox*>(table)->GetTableCursor() : nullptr;
}

bool PVTableQueries::IsTableElement(const PVTableBox& table) { return MarkupOf(table) != nullptr; }

bool PVTableQueries::PlaceFromMarkup(PVTableBox& table, const std::vector<PVLayoutBox*>& rows, bool recompute,
                                     std::vector<PVInt32>* rowIndexes, PVInt32* columns) {
  PVTableCursor* cursor = MarkupOf(table);
  if (!cursor) return false;
  // Only the number of rows is compared and the cells are left as they are, so a caller whose rows
  // or spans changed in another way must pass recompute.
  if (!recompute && rowIndexes->size() == rows.size()) {
    *columns = ColumnCount(table);
    return true;
  }
  // Emptied before anything can fail, so after a false return a later call with rows does not take
  // the shortcut above.
  rowIndexes->clear();
  PVTableGrid& grid = *cursor->GetGrid();
  grid.RecomputeLayout();
  std::unordered_map<const PVNode*, PVInt32> indexOf;
  indexOf.reserve(rows.size());
  for (PVNode* row = grid.FirstRow(); row; row = grid.NextRow()) indexOf[row] = grid.CurrentRowIndex();
  // With fewer grid rows than records, at least one record could not be matched.
  if (indexOf.size() < rows.size()) return false;
  // Rows whose display is none have no record: the rows laid out take the
  // places of the grid rows they are, counted without the hidden ones, and
  // a span ends at the last shown row it reaches.
  std::vector<PVInt32> shown;
  shown.reserve(rows.size());
  for (PVLayoutBox* row : rows) {
    const auto found = indexOf.find(row->GetNode());
    if (found == indexOf.end()) return false;
    shown.push_back(found->second);
  }
  std::vector<PVInt32> order = shown;
  std::sort(order.begin(), order.end());
  // Two records for the same grid row would get the same place, so the markup's placing is given
  // up.
  if (std::adjacent_find(order.begin(), order.end()) != order.end()) return false;
  // Counts the shown rows before a grid row: with grid rows 0, 2 and 3 shown, grid row 2 gets
  // place 1.
  auto placeOf = [&](PVInt32 gridRow) { return PVInt32(std::lower_bound(order.begin(), order.end(), gridRow) - order.begin()); };
  PVInt32 count = ColumnCount(table);
  std::vector<PVInt32> indexes;
  indexes.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PVInt32 r = placeOf(shown[i]);
    indexes.push_back(r);
    PVBoxListHead* cells = rows[i]->GetChildList();
    for (PVLayoutBox* c = cells->First(); c != cells; c = c->GetNext()) {
      auto* cell = dynamic_cast<PVCellBox*>(c);
      if (!cell) continue;
      const PVTableCellInfo* info = grid.CellInfo(cell->GetNode());
      if (!info || info->first[0] < 0) return false;
      cell->firstColumn = info->first[0];
      // A span below 1 counts as 1; first column 2 with span 3 ends at column 4.
      cell->lastColumn = info->first[0] + std::max(info->first[1], 1) - 1;
      cell->firstRow = r;
      // Takes the place of the first grid row past the span, less one. With rows 0, 2 and 3 shown,
      // a cell in row 0 spanning 3 ends before grid row 3, whose place is 2, so its last row is 1;
      // spanning 2, it ends at row 0. The max keeps the last row from falling before the first.
      cell->lastRow = std::max(r, placeOf(shown[i] + std::max(info->first[3], 1)) - 1);
      count = std::max(count, cell->lastColumn + 1);
    }
  }
  *rowIndexes = std::move(indexes);
  *columns = count;
  return true;
}

// Needed wherever a laid-out index goes back to the grid: with grid row 1 hidden, laid-out row 1
// is grid row 2. A record the grid does not know keeps the index given.
PVInt32 PVTableQueries::MarkupRowIndex(const PVLayoutBox* table, const PVLayoutBox* record, PVInt32 row) {
  const auto* box = dynamic_cast<const PVTableBox*>(table);
  PVTableCursor* cursor = box ? MarkupOf(*box) : nullptr;
  if (!cursor || !record) return row;
  PVTableGrid& grid = *cursor->GetGrid();
  for (PVNode* node = grid.FirstRow(); node; node = grid.NextRow())
    if (node == record->GetNode()) return grid.CurrentRowIndex();
  return row;
}

void PVTableQueries::HandleAttributes(const PVTableBox& table, bool* rowHeight, bool* columnWidth,
                                      bool* tableWidth) {
  *rowHeight = *columnWidth = *tableWidth = false;
  PVTableCursor* cursor = MarkupOf(table);
  if (!cursor) return;
  PVTableAttrIds ids;
  cursor->GetTableAttributeIds(ids);
  // A negative entry means the attribute is lacking. Height and width each have two positions, for
  // the cell and for the row or column, and either is enough.
  const auto has = [&](int position) { return ids[position] >= 0; };
  *rowHeight = has(kCellHeightAttr) || has(kRowHeightAttr);
  *columnWidth = has(kCellWidthAttr) || has(kColumnWidthAttr);
  *tableWidth = has(kTableWidthAttr);
}

// In the CALS model the column entries count as well: 3 grid columns with 5 entries give 5.
// Without markup the row record with the most children decides, and spans are not counted.
PVInt32 PVTableQueries::ColumnCount(PVTableBox& table) {
  if (const PVTableGridInfo* info = infoOf(table))
    return std::max(MarkupOf(table)->GetColumnCount(), IsCalsModel(table) ? PVInt32(info->EntryCount()) : 0);
  PVInt32 columns = 0;
  PVBoxListHead* rows = table.GetChildList();
  for (PVLayoutBox* row = rows->First(); row != rows; row = row->GetNext())
    if (row->GetKind() == kBoxTableRow) columns = std::max(columns, countChildren(row->GetChildList(), -1));
  return columns;
}

PVInt32 PVTableQueries::RowCount(PVTableBox& table) {
  if (PVTableCursor* cursor = MarkupOf(table)) return cursor->GetRowCount();
  return countChildren(table.GetChildList(), kBoxTableRow);
}

PVInt32 PVTableQueries::BorderWidth(const PVTableBox& table) {
  PVTableCursor* cursor = MarkupOf(table);
  return cursor ? cursor->TableValue3() : 1;
}

PVInt32 PVTableQueries::WidthValue(const PVTableBox& table) {
  PVTableCursor* cursor = MarkupOf(table);
  return cursor ? cursor->TableValue1() : -1;
}

PVInt32 PVTableQueries::WidthUnit(const PVTableBox& table) {
  PVTableCursor* cursor = MarkupOf(table);
  if (!cursor) return 4;
  switch (cursor->TableValue2()) {
    case kGridPixels: return 1;
    case kGridPercent: return 2;
    default: return 0;  // proportional widths are for columns only
  }
}

// A negative value from the markup is raised to 0; the 2 is for tables without markup only.
PVInt32 PVTableQueries::CellSpacing(const PVTableBox& table) {
  PVTableCursor* cursor = MarkupOf(table);
  return cursor ? std::max(cursor->TableValue4(), 0) : 2;
}

PVInt32 PVTableQueries::CellPadding(const PVTableBox& table) {
  PVTableCursor* cursor = MarkupOf(table);
  return cursor ? std::max(cursor->TableValue5(), 0) : 1;
}

// 10 stands both for a table without markup and for a stored value that is not positive.
PVInt32 PVTableQueries::Frame(const PVTableBox& table) {
  const PVTableGridInfo* info = infoOf(table);
  return info && info->tail[3] > 0 ? info->tail[3] : 10;
}

bool PVTableQueries::IsCalsModel(const PVTableBox& table) {
  PVTableCursor* cursor = MarkupOf(table);
  return cursor && cursor->GetGrid()->GetModel() == kPVModelCals;
}

bool PVTableQueries::ColumnSpec(const PVTableBox& table, PVInt32 column, PVInt32* value, PVInt32* type) {
  *value = -1;
  *type = 0;
  auto* info = const_cast<PVTableGridInfo*>(infoOf(table));
  if (!info || !IsCalsModel(table) || column < 0 || std::size_t(column) >= info->EntryCount()) return false;
  const PVTableGridEntry& entry = info->EntryAt(std::size_t(column));
  if (entry.words[1] == kGridPixels) *type = 1;
  // Percentages are reported as proportional too. Any other kind leaves type 0 and value -1, yet
  // still returns true because the column has an entry.
  if (entry.words[1] == kGridProportional || entry.words[1] == kGridPercent) *type = 2;
  if (*type != 0) *value = entry.words[0];
  return true;
}

namespace {

// The bgcolor the markup gives a table, row or cell, as a colour-table entry.
PVUInt16 markupBackground(const PVLayoutBox& record) {
  PVLayoutBox* table = const_cast<PVLayoutBox*>(&record);
  // A cell starts the search from its parent row, other records from themselves.
  if (table->GetKind() != kBoxTable) table = pvFindTableRecord(table->GetKind() == kBoxTableCell ? table->GetParent() : table);
  PVTableCursor* cursor = table && table->GetKind() == kBoxTable ? static_cast<PVTableBox*>(table)->GetTableCursor() : nullptr;
  const PVWChar* text = cursor && cursor->GetGrid() && record.GetNode()
                            ? cursor->GetGrid()->GetSpecifiedAttr(record.GetNode(), u"bgcolor")
                            : nullptr;
  PVRgb rgb;
  // A missing or unreadable colour gives 0xFFFF, which sends Background on to the style. The
  // parsed value serves only as this test; DefinePair reads the text again.
  if (!text || !pvParseColor(text, &rgb)) return 0xFFFF;
  PVUInt16 foreground = 0xFFFF, background = 0xFFFF;
  bool foregroundGiven = false, backgroundGiven = false;
  pvColorTable().DefinePair(u"", text, &foreground, &background, &foregroundGiven, &backgroundGiven);
  return backgroundGiven ? background : 0xFFFF;
}

}  // namespace

// A bgcolor in the markup wins over the style's colour.
PVUInt16 PVTableQueries::Background(const PVLayoutBox& record) {
  if (const PVUInt16 own = markupBackground(record); own != 0xFFFF) return own;
  const auto* color = pvStyleValueAs<PVStyleColorValue>(record.GetStyle().GetBackgroundColor());
  return color ? color->GetColorIndex() : 0xFFFF;
}

// Accepts digits only: "120" gives 120, while "50%", "0" and an empty text give -1.
PVInt32 PVTableQueries::CellHeight(const PVCellBox& cell) {
  PVTableCursor* cursor = MarkupOf(cell);
  const PVWChar* text = cursor ? cursor->GetGrid()->GetAttrOrDefault(cell.GetNode(), u"height") : nullptr;
  if (!text) return -1;
  PVInt64 n = 0;
  // The bound stops the loop once n has reached 1000000, so n cannot overflow; a digit still
  // unread then makes the result -1.
  for (; *text >= u'0' && *text <= u'9' && n < 1000000; ++text) n = n * 10 + (*text - u'0');
  return n > 0 && *text == 0 ? PVInt32(n) : -1;
}

void PVTableQueries::CellWidth(const PVCellBox& cell, PVInt32* value, PVInt32* unit) {
  *value = -1;
  *unit = 0;
  PVTableCursor* cursor = MarkupOf(cell);
  PVInt32 width = -1, kind = 4;
  if (!cursor || !cursor->GetGrid()->GetWidth(cell.GetNode(), &width, &kind)) return;
  // Other kinds, such as proportional, leave the -1 and 0 set above.
  if (kind != kGridPixels && kind != kGridPercent) return;
  *value = width;
  *unit = kind;
}

// Two defaults: 1 without markup, 2 when the markup gives the cell no positive value.
PVInt32 PVTableQueries::CellVerticalAlignment(const PVCellBox& cell) {
  if (!MarkupOf(cell)) return 1;
  const PVTableCellInfo* info = cellInfoOf(cell);
  return info && info->last[1] > 0 ? info->last[1] : 2;
}

// A table without markup has borders of 1 on all sides; a cell missing from its markup's grid has
// none.
PVCellSides PVTableQueries::CellBorders(const PVCellBox& cell) {
  if (!MarkupOf(cell)) return {1, 1, 1, 1};
  const PVTableCellInfo* info = cellInfoOf(cell);
  if (!info) return {-1, -1, -1, -1};
  // The grid keeps them left, right, top, bottom.
  return {info->middle[0], info->middle[2], info->middle[1], info->middle[3]};
}

// A negative firstRow means not yet known. A row outside the table's main list gives -1 and stores
// nothing, so the next call searches again.
PVInt32 PVTableQueries::FirstRow(PVCellBox& cell) {
  if (cell.firstRow >= 0) return cell.firstRow;
  PVLayoutBox* row = cell.GetParent();
  PVLayoutBox* table = row ? pvFindTableRecord(row) : nullptr;
  if (!table) return -1;
  PVInt32 before = 0;
  PVBoxListHead* rows = table->GetChildList();
  for (PVLayoutBox* r = rows->First(); r != rows; r = r->GetNext()) {
    if (r == row) {
      // Must run before firstRow is overwritten: with first -1, last 0 and 3 rows before, last
      // becomes 4 and first 3.
      cell.lastRow += before - cell.firstRow;  // its span kept
      return cell.firstRow = before;
    }
    if (r->GetKind() == kBoxTableRow) ++before;
  }
  return -1;
}

PVInt32 PVTableQueries::FirstColumn(PVCellBox& cell) {
  if (cell.firstColumn >= 0) return cell.firstColumn;
  PVInt32 index = 0;
  PVBoxListHead* list = cell.GetOwnerList();
  // A cell in no list answers 0 without storing it.
  if (!list) return 0;
  // Counts records, not columns: a wide cell to the left adds 1 whatever its span.
  for (PVLayoutBox* c = list->First(); c != list && c != &cell; c = c->GetNext()) ++index;
  cell.lastColumn += index - cell.firstColumn;  // its span kept
  cell.firstColumn = index;
  return index;
}
