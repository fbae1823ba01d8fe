/*
 * Turns the table at the caret into a record of attribute texts and page flags, with one builder
 * for CALS tables and one for HTML tables. Both begin with findTable, and when it refuses they
 * return the record untouched, so a caller sees no table flag. After that they read the table's
 * own attributes, then merge those of the selected cells so that a field survives only where the
 * cells agree. The section flags and the page flags come last. An empty text stands both for a
 * missing attribute and for a disagreement.
 */
#include "engine/tables/pvtablepropsreaders.h"

#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablepropsoperation.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvtableroles.h"
#include "style/pvstylevalue.h"
#include "style/pvunits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Props = PVTableProperties;

// Folds only A to Z; letters outside ASCII must match exactly. Texts of different length never
// match, so an empty value differs from a present one.
bool sameIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The values of some fields over the selected cells: the first cell's,
// each dropped where a later cell disagrees.
class MergedFields {
public:
  // count_ is the number of cells finished, so while it is 0 each value is stored as it comes. A
  // cleared field can't come back: after "left" and "right" it is empty, and a third "left"
  // differs from empty and clears it again. With "Left" and "left" the first spelling is kept.
  void Add(Props::Field field, const std::u16string& value) {
    if (count_ == 0) values_[field] = value;
    else if (!sameIgnoringCase(values_[field], value)) values_[field].clear();
  }
  // Call this once after the last Add of a cell. Without it the count stays 0 and each later cell
  // would overwrite the one before instead of being compared with it.
  void Next() { ++count_; }
  // Copies just the listed fields, so values the record already holds in other fields are not
  // wiped by the empty slots here.
  void Into(Props& record, std::initializer_list<Props::Field> fields) const {
    for (Props::Field f : fields) record[f] = values_[f];
  }

private:
  std::array<std::u16string, Props::kFieldCount> values_;
  int count_ = 0;
};

// What both readers need of the editor and the table at the caret.
struct TableAtCaret {
  // The grid below is obtained from this cursor, so the two are kept together for as long as the
  // table is read.
  std::unique_ptr<PVTableCursor> cursor;
  PVTableGrid* grid = nullptr;
  // Null when the caret is in the table but not in one of its cells; the cell fields then stay
  // empty.
  PVNode* cell = nullptr;
  PVDocType* docType = nullptr;

  // A null part is allowed and reads as empty, which lets callers pass an absent colspec, caption
  // or section without checking first.
  std::u16string Attr(const PVNode* part, const PVWChar* name) const {
    const PVWChar* value = part ? grid->GetSpecifiedAttr(part, name) : nullptr;
    return value ? std::u16string(value) : std::u16string();
  }
  // The cell's own value, else its row's.
  std::u16string CellOrRowAttr(const PVNode* cell, const PVWChar* name) const {
    // The cell itself must not be null, as its parent is read. An attribute that is present but
    // empty on the cell also falls through to the row.
    std::u16string value = Attr(cell, name);
    return value.empty() ? Attr(cell->GetParent(), name) : value;
  }
  std::u16string NameOf(const PVNode* node) const {
    const PVWChar* name = node && docType ? docType->ElementName(node->GetElementId()) : nullptr;
    return name ? std::u16string(name) : std::u16string();
  }
  // The selected cells, or the cell at the caret.
  std::vector<PVNode*> Cells(PVDocEditor& editor) const {
    // Collected in the cursor's row and cell order, which makes front() the first selected cell in
    // the table. The builders rely on that for the row, section and column they describe. The
    // result is empty only when nothing is selected and there is no caret cell.
    std::vector<PVNode*> cells;
    if (pvHasMultiCellSelection(editor))
      for (PVNode* row = cursor->FirstRow(); row; row = cursor->NextRow())
        for (PVNode* c = cursor->FirstCell(row); c; c = cursor->NextCell())
          if (pvIsCellSelected(editor, c)) cells.push_back(c);
    if (cells.empty() && cell) cells.push_back(cell);
    return cells;
  }
};

// On false the output may be partly filled, so callers must not use it. On true the cursor and
// grid are set and the grid is of the requested model, which is what allows the CALS callers to
// downcast it.
bool findTable(PVDocEditor* editor, PVInt32 model, TableAtCaret& out) {
  if (!editor || !editor->GetDocument() || !editor->GetSelection() || editor->IsSourceMode() ||
      !editor->IsStructureEditable())
    return false;
  PVNode* at = editor->GetSelection()->GetContainerNode();
  if (!pvEnclosingTable(*editor, at)) return false;
  out.cell = pvEnclosingCellElement(*editor, at);
  // Starting from the cell when there is one, else from the caret's container, lets the cursor
  // find the table even when the caret stands outside the cells.
  out.cursor = std::make_unique<PVTableCursor>(*editor, out.cell ? out.cell : at);
  out.grid = out.cursor->GetGrid();
  if (!out.grid || out.grid->GetModel() != model) return false;
  // The layout is brought up to date before the cursor is asked about cells, here and in the later
  // row and column lookups.
  out.cursor->RecomputeLayout();
  if (out.cell && !out.cursor->IsCellOfTable(out.cell)) out.cell = nullptr;
  out.docType = editor->GetDocument()->GetDocType();
  return true;
}

// Builds a temporary operation merely to ask its question, so the flags follow the same test that
// the real move uses. The operation is never executed and ends with this function.
void setSectionFlags(PVDocEditor& editor, const TableAtCaret& table, PVNode* cell, Props& record) {
  if (!cell) return;
  PVTablePropsOperation test(&editor);
  const PVInt32 row = table.cursor->CellRow(cell);
  record.flags[Props::kMayBecomeHeadRow] = test.CanMoveRowToSection(row, PVTablePropsOperation::kHead);
  record.flags[Props::kMayBecomeBodyRow] = test.CanMoveRowToSection(row, PVTablePropsOperation::kBody);
  record.flags[Props::kMayBecomeFootRow] = test.CanMoveRowToSection(row, PVTablePropsOperation::kFoot);
}

// The page flags follow the shape of the table selection.
void applySelectionKind(PVInt32 kind, Props& record) {
  auto& f = record.flags;
  // Cleared first, so the cases below need only switch on what they show. A kind without a case
  // leaves the table page alone.
  f[Props::kShowColumnPage] = f[Props::kShowRowPage] = f[Props::kShowCellPage] = f[Props::kShowSecondCellPage] = false;
  f[Props::kTableFound] = true;
  switch (kind) {
    case kTableSelectionAllCells: f[Props::kShowColumnPage] = f[Props::kShowRowPage] = true; break;
    case kTableSelectionWholeRows: f[Props::kShowRowPage] = true; break;
    case kTableSelectionWholeColumns: f[Props::kShowColumnPage] = true; break;
    case kTableSelectionCells: f[Props::kShowSecondCellPage] = true; break;
    case kTableSelectionOneCell:
    case kTableSelectionCaretInCell:
      f[Props::kShowColumnPage] = f[Props::kShowRowPage] = f[Props::kShowCellPage] = true;
      break;
    default: break;
  }
}

// Fills the choices for the frame attribute from the document type. With no owner, no such
// attribute on the element, or another attribute type, the record's list is left as it was.
void setFrameValues(const TableAtCaret& table, PVNode* frameOwner, Props& record) {
  if (!frameOwner || !table.docType) return;
  const PVInt16 attr = table.docType->AttributeIdByName(u"frame", frameOwner->GetElementId(), false);
  if (attr < 0) return;
  const PVUInt8 type = table.docType->GetAttributeType(attr);
  if (type != 10 && type != 15) return;
  std::vector<std::u16string> values;
  for (PVInt32 n = 0; n < table.docType->GetValueCount(attr); ++n)
    if (const PVWChar* value = table.docType->GetValue(attr, n)) values.emplace_back(value);
  // Assigned as a whole, so the list replaces whatever the record held rather than adding to it.
  record.frameValues = std::move(values);
}

void splitInto(Props& record, Props::Field number, Props::Field unit, const std::u16string& text) {
  auto [n, u] = pvSplitTableLength(text);
  record[number] = n;
  record[unit] = u;
}

}  // namespace

// Both texts are empty when the input is empty, doesn't parse, or has a kind beyond the percentage
// in the unit order.
std::pair<std::u16string, std::u16string> pvSplitTableLength(const std::u16string& text) {
  PVStyleValue value;
  if (text.empty() || value.ParseText(text, PVStyleValue::kAllowPercent) != PVStyleValue::kParsed ||
      value.GetKind() > kUnitPercent)
    return {};
  // Cuts toward zero instead of rounding: a value of 62.9 becomes "62".
  const long whole = static_cast<long>(std::trunc(value.GetValue()));
  std::u16string number;
  // std::to_string yields only ASCII digits and perhaps a minus sign, so widening one char at a
  // time is enough.
  for (char c : std::to_string(whole)) number += char16_t(c);
  return {number, value.GetKind() == kUnitPercent ? u"%" : u""};
}

// Nothing is checked for being a valid number. "2.5 *" scans four characters, loses the trailing
// blank and gives "2.5" and "*"; a lone "*" gives an empty number and "*". Leading blanks stay in
// the number.
std::pair<std::u16string, std::u16string> pvSplitColumnWidth(const std::u16string& text) {
  std::size_t end = 0;
  while (end < text.size() &&
         ((text[end] >= u'0' && text[end] <= u'9') || text[end] == u' ' || text[end] == u'+' || text[end] == u'-' ||
          text[end] == u'.'))
    ++end;
  std::u16string number = text.substr(0, end);
  while (!number.empty() && number.back() == u' ') number.pop_back();
  return {number, text.substr(end)};
}

// The subtraction and the constant 1 together count the cell page as one when shown and zero when
// not. A caret in a cell gives 1 + 1 + 1 - 0 + 1 + 0 = 4 pages, a block of cells 0 + 1 + 0 - 1 + 1
// + 1 = 2, and an empty record 0.
int pvTablePropsPageCount(const Props& record) {
  const auto& f = record.flags;
  return int(f[Props::kShowRowPage]) + int(f[Props::kTableFound]) + int(f[Props::kShowColumnPage]) -
         (f[Props::kShowCellPage] ? 0 : 1) + 1 + int(f[Props::kShowSecondCellPage]);
}

PVTableProperties pvBuildCalsTableProps(PVDocEditor* editor) {
  Props record;
  TableAtCaret table;
  if (!findTable(editor, kPVModelCals, table)) return record;
  PVNode* outer = pvFindTableOfSelection(*editor);
  // The frame is read from the outer table element, whereas the separators and alignment below
  // come from the group. The grid's own element stands in when no outer one is found.
  record[Props::kTableFrame] = table.Attr(outer ? outer : table.grid->GetTable(), u"frame");
  PVNode* group = table.grid->GetTable();  // the tgroup, or the entrytbl
  record[Props::kTableColSep] = table.Attr(group, u"colsep");
  record[Props::kTableRowSep] = table.Attr(group, u"rowsep");
  record[Props::kTableAlign] = table.Attr(group, u"align");

  // The downcast holds because findTable accepted only a grid whose model is CALS.
  auto& grid = static_cast<PVCalsTableGrid&>(*table.grid);
  MergedFields merged;
  const std::vector<PVNode*> cells = table.Cells(*editor);
  for (PVNode* cell : cells) {
    // A column without a colspec contributes empty texts, so selecting it together with a column
    // that has values blanks those fields.
    PVNode* colspec = grid.ColumnSpecAt(table.cursor->CellColumn(cell), false);
    // Split before merging, so number and unit are compared separately: columns of "2*" and "3*"
    // lose the number but keep the unit "*".
    const auto [width, unit] = pvSplitColumnWidth(table.Attr(colspec, u"colwidth"));
    merged.Add(Props::kColumnName, table.Attr(colspec, u"colname"));
    merged.Add(Props::kColumnColSep, table.Attr(colspec, u"colsep"));
    merged.Add(Props::kColumnRowSep, table.Attr(colspec, u"rowsep"));
    merged.Add(Props::kColumnAlign, table.Attr(colspec, u"align"));
    merged.Add(Props::kColumnWidth, width);
    merged.Add(Props::kColumnWidthUnit, unit);
    PVNode* row = cell->GetParent();
    merged.Add(Props::kRowRowSep, table.Attr(row, u"rowsep"));
    merged.Add(Props::kRowVAlign, table.Attr(row, u"valign"));
    merged.Add(Props::kCellColSep, table.Attr(cell, u"colsep"));
    merged.Add(Props::kCellRowSep, table.Attr(cell, u"rowsep"));
    merged.Add(Props::kCellAlign, table.Attr(cell, u"align"));
    merged.Add(Props::kCellVAlign, table.Attr(cell, u"valign"));
    merged.Next();
  }
  merged.Into(record, {Props::kColumnName, Props::kColumnColSep, Props::kColumnRowSep, Props::kColumnAlign,
                       Props::kColumnWidth, Props::kColumnWidthUnit, Props::kRowRowSep, Props::kRowVAlign,
                       Props::kCellColSep, Props::kCellRowSep, Props::kCellAlign, Props::kCellVAlign});
  // Section and move flags describe the row of the first selected cell only; they are not merged
  // over the selection.
  if (!cells.empty()) {
    PVNode* row = cells.front()->GetParent();
    record[Props::kRowSection] = table.NameOf(row ? row->GetParent() : nullptr);
    setSectionFlags(*editor, table, cells.front(), record);
  }
  setFrameValues(table, outer, record);
  applySelectionKind(pvTableSelectionKind(*editor), record);
  return record;
}

namespace {

// One cell's attributes as the HTML pages show them, a row's where the
// cell has none.
struct CellAttrSet {
  std::u16string name, bgColor, width, height, align, vAlign;
};

// The values follow the declaration order of CellAttrSet. Since the members share one type, a
// swapped pair would still compile and show the wrong attribute.
CellAttrSet cellAttrSet(const TableAtCaret& table, const PVNode* cell) {
  return {table.NameOf(cell),
          table.CellOrRowAttr(cell, u"bgcolor"),
          table.CellOrRowAttr(cell, u"width"),
          table.CellOrRowAttr(cell, u"height"),
          table.CellOrRowAttr(cell, u"align"),
          table.CellOrRowAttr(cell, u"valign")};
}

// The sets of the cells, merged as the selection merges fields.
class MergedCellSets {
public:
  // Works like MergedFields but on whole sets, so one call per cell does it and no separate step
  // is needed to mark the cell as finished.
  void Add(const CellAttrSet& set) {
    if (!any_) merged_ = set;
    else {
      keep(merged_.name, set.name);
      keep(merged_.bgColor, set.bgColor);
      keep(merged_.width, set.width);
      keep(merged_.height, set.height);
      keep(merged_.align, set.align);
      keep(merged_.vAlign, set.vAlign);
    }
    any_ = true;
  }
  const CellAttrSet& Get() const { return merged_; }

private:
  static void keep(std::u16string& value, const std::u16string& other) {
    if (!sameIgnoringCase(value, other)) value.clear();
  }
  CellAttrSet merged_;
  bool any_ = false;
};

// Looks at direct children of the table element only; null when there is no caption, which then
// reads as an empty alignment.
PVNode* firstCaption(const TableAtCaret& table, PVDocument* document) {
  for (PVNode* child = table.grid->GetTable()->GetFirstChild(); child; child = child->GetNext())
    if (child->IsElement() && pvTableRoleOf(document, child) == kPVRoleCaption) return child;
  return nullptr;
}

}  // namespace

PVTableProperties pvBuildHtmlTableProps(PVDocEditor* editor) {
  Props record;
  TableAtCaret table;
  if (!findTable(editor, kPVModelHtml, table)) return record;
  PVNode* element = table.grid->GetTable();
  record[Props::kTableBgColor] = table.Attr(element, u"bgcolor");
  record[Props::kTableBorder] = table.Attr(element, u"border");
  record[Props::kCellPadding] = table.Attr(element, u"cellpadding");
  record[Props::kCellSpacing] = table.Attr(element, u"cellspacing");
  splitInto(record, Props::kTableWidth, Props::kTableWidthUnit, table.Attr(element, u"width"));
  record[Props::kCaptionVAlign] = table.Attr(firstCaption(table, editor->GetDocument()), u"valign");

  const std::vector<PVNode*> cells = table.Cells(*editor);
  if (!cells.empty()) {
    MergedCellSets cellSet;
    for (PVNode* cell : cells) cellSet.Add(cellAttrSet(table, cell));
    const CellAttrSet& c = cellSet.Get();
    record[Props::kCellBgColor] = c.bgColor;
    record[Props::kCellAlign] = c.align;
    record[Props::kCellType] = c.name;
    record[Props::kCellVAlign] = c.vAlign;
    // Merged as whole text and split afterwards, unlike the CALS column width: cells of "50" and
    // "50%" disagree, so number and unit both end up empty.
    splitInto(record, Props::kCellWidth, Props::kCellWidthUnit, c.width);
    record[Props::kCellHeight] = pvSplitTableLength(c.height).first;

    PVNode* first = cells.front();
    // These sets ignore the selection: one pass over the table gathers the full row and the full
    // column of the first selected cell, so the row and column pages show a value only where that
    // entire row or column agrees.
    MergedCellSets rowSet, columnSet;
    const PVInt32 column = table.cursor->CellColumn(first);
    for (PVNode* row = table.cursor->FirstRow(); row; row = table.cursor->NextRow())
      for (PVNode* cell = table.cursor->FirstCell(row); cell; cell = table.cursor->NextCell()) {
        if (row == first->GetParent()) rowSet.Add(cellAttrSet(table, cell));
        if (table.cursor->CellColumn(cell) == column) columnSet.Add(cellAttrSet(table, cell));
      }
    const CellAttrSet& r = rowSet.Get();
    record[Props::kRowBgColor] = r.bgColor;
    record[Props::kRowAlign] = r.align;
    record[Props::kRowVAlign] = r.vAlign;
    record[Props::kRowCellType] = r.name;
    record[Props::kRowHeight] = pvSplitTableLength(r.height).first;
    record[Props::kRowSection] = table.NameOf(first->GetParent() ? first->GetParent()->GetParent() : nullptr);
    setSectionFlags(*editor, table, first, record);
    const CellAttrSet& k = columnSet.Get();
    record[Props::kColumnBgColor] = k.bgColor;
    record[Props::kColumnAlign] = k.align;
    record[Props::kColumnVAlign] = k.vAlign;
    record[Props::kColumnCellType] = k.name;
    splitInto(record, Props::kColumnWidth, Props::kColumnWidthUnit, k.width);
  }
  applySelectionKind(pvTableSelectionKind(*editor), record);
  return record;
}

std::vector<std::u16string> pvCalsColumnNames(PVDocEditor* editor, int* own) {
  // Set before the early return, so the caller gets a defined index even when there is no CALS
  // table.
  if (own) *own = -1;
  std::vector<std::u16string> names;
  TableAtCaret table;
  if (!findTable(editor, kPVModelCals, table)) return names;
  auto& grid = static_cast<PVCalsTableGrid&>(*table.grid);
  // Empty and repeated names are kept, so positions in this list match positions in the colspec
  // list and the index returned below fits both.
  for (PVNode* colspec : grid.ColumnSpecs()) names.push_back(table.Attr(colspec, u"colname"));
  if (own && table.cell) {
    PVNode* colspec = grid.ColumnSpecAt(table.cursor->CellColumn(table.cell), false);
    const std::vector<PVNode*> specs = grid.ColumnSpecs();
    const auto at = std::find(specs.begin(), specs.end(), colspec);
    // This is the position among the colspecs, counted from 0: with three colspecs and the caret
    // in the column of the second, it is 1. It stays -1 if the column has no colspec.
    if (colspec && at != specs.end()) *own = int(at - specs.begin());
  }
  return names;
}

// Doesn't ask for editable structure as findTable does, so it also answers for an editor whose
// table can't be changed.
bool pvUsesCalsTableModel(PVDocEditor* editor) {
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  if (!selection || !editor->GetDocument()) return false;
  PVNode* at = selection->GetContainerNode();
  PVNode* cell = pvEnclosingCellElement(*editor, at);
  if (pvEnclosingTable(*editor, at)) {
    PVTableCursor cursor(*editor, cell ? cell : at);
    if (cursor.GetGrid()) return cursor.GetGrid()->GetModel() == kPVModelCals;
  }
  bool cals = false;
  // The call fills the flag before the right side of && reads it, so the order of the two operands
  // matters.
  return pvHasTableElements(*editor, &cals) && cals;
}
