/*
 * Answers questions about the table around a node, a position or the selection. Most answers come
 * from walking up the parents and testing each node's table role, while a few look for the
 * document type's own table or caption element instead. The queries about the shape of a selection
 * list the table's cells through a cursor, mark the selected ones and then compare them by row and
 * column. Nothing here changes the document.
 */
#include "engine/tables/pveditortablequeries.h"

#include "base/encoding/pvqname.h"
#include "commands/pvtablegrid.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvstartupsettings.h"
#include "engine/tables/pvtablecursor.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "platform/text/pvcase.h"

#include <set>
#include <vector>

namespace {

// A negative role means the node is no table part; the tests for 0 or more in this file rest on
// that.
PVInt32 RoleOf(const PVDocEditor& editor, const PVNode* node) {
  return pvTableRoleOf(editor.GetDocument(), node);
}

// The nearest table part at or above the node, or null.
PVNode* NearestTablePart(const PVDocEditor& editor, PVNode* node) {
  for (; node; node = node->GetParent()) {
    if (RoleOf(editor, node) >= 0) return node;
  }
  return nullptr;
}

}  // namespace

bool pvIsTableBodyMarker(const PVDocEditor& editor, const PVNode* node) {
  if (!node || !node->IsAttrElement()) return false;
  // Has to start as null: it is what tells a missing attribute apart, and the result is then
  // false.
  const PVWChar* value = nullptr;
  PVDocument* document = editor.GetDocument();
  static_cast<const PVAttrElement*>(node)->GetAttrValueByString(u"PVTABLE", document ? document->GetDocType() : nullptr,
                                                                 &value);
  return value && pvEqualNoCase(value, u"TBLBODY");
}

// Stops at whichever comes first, an ordinary or a nested table, so from inside a nested table the
// outer one is not returned.
PVNode* pvEnclosingTable(const PVDocEditor& editor, PVNode* node) {
  for (; node; node = node->GetParent()) {
    const PVInt32 role = RoleOf(editor, node);
    if (role == kPVRoleTable || role == kPVRoleNestedTable) return node;
  }
  return nullptr;
}

PVNode* pvEnclosingCellElement(const PVDocEditor& editor, PVNode* node) {
  PVNode* part = NearestTablePart(editor, node);
  // A row or section met first gives null, even if that part lies inside a cell further up.
  return part && RoleOf(editor, part) == kPVRoleCell ? part : nullptr;
}

// A nested table does not end this walk; it goes on up to the ordinary table around it.
bool pvIsInTable(const PVDocEditor& editor, const PVSpan& position) {
  for (PVNode* n = position.GetContainer(); n; n = n->GetParent()) {
    if (RoleOf(editor, n) == kPVRoleTable) return true;
  }
  return false;
}

bool pvIsInTableCell(const PVDocEditor& editor, const PVSpan& position) {
  const PVNode* part = NearestTablePart(editor, position.GetContainer());
  return part && RoleOf(editor, part) == kPVRoleCell;
}

bool pvIsTableCell(const PVDocEditor& editor, const PVNode* node) {
  const PVInt32 role = RoleOf(editor, node);
  // A nested table fills a cell's place in the grid of the outer table, so it counts as a cell
  // here, unlike in pvIsInTableCell.
  return role == kPVRoleCell || role == kPVRoleNestedTable;
}

bool pvIsTableLayoutNode(const PVDocEditor& editor, const PVNode* node) { return RoleOf(editor, node) >= 0; }

PVNode* pvFindEnclosingCell(const PVDocEditor& editor, const PVSpan& position) {
  for (PVNode* n = position.GetContainer(); n; n = n->GetParent()) {
    if (pvIsTableCell(editor, n)) return n;
  }
  return nullptr;
}

PVNode* pvFindCellTable(const PVDocEditor& editor, const PVSpan& position) {
  PVNode* cell = pvFindEnclosingCell(editor, position);
  if (!cell) return nullptr;
  PVNode* table = nullptr;
  // The walk starts above the cell and remembers the last part passed. For row, section and table
  // it returns the table. Since a nested table counts as a cell, the walk ends just below it and
  // does not run on into the outer table. A cell whose parent is no table part gives null.
  for (PVNode* n = cell->GetParent(); n && pvIsTableLayoutNode(editor, n) && !pvIsTableCell(editor, n);
       n = n->GetParent()) {
    table = n;
  }
  return table;
}

// Goes by the element type and not by the role, so the result is an element of the type's table
// kind. A type without one gives null, as does having neither a position nor a selection.
PVNode* pvFindTableOfSelection(const PVDocEditor& editor, const PVSpan* position) {
  if (!position) position = editor.GetSelection();
  if (!position) return nullptr;
  PVTableElementIds ids;
  PVTableCursor cursor(editor.GetDocument(), position->GetContainer());
  cursor.GetTableElementIds(ids);
  const PVInt16 table = ids[PVTableElementIds::kTable];
  if (table < 0) return nullptr;
  for (PVNode* n = position->GetContainer(); n; n = n->GetParent()) {
    if (n->IsElement() && n->GetElementId() == table) return n;
  }
  return nullptr;
}

bool pvWantsNbspInNewCells(const PVDocEditor& editor) {
  return editor.GetEditorKind() == 2 && pvSettings().insert_NBSP_into_new_table_cell_if_empty;
}

bool pvHasMultiCellSelection(const PVDocEditor& editor) { return !editor.GetMultiCellRanges().empty(); }

bool pvIsCellSelected(const PVDocEditor& editor, const PVNode* cell) {
  for (const auto& range : editor.GetMultiCellRanges()) {
    // The range must sit directly in the cell; one in a paragraph inside the cell does not mark it
    // as selected.
    if (range && range->GetContainer() == cell) return true;
  }
  return false;
}

PVInt32 pvMultiCellCount(const PVDocEditor& editor) { return PVInt32(editor.GetMultiCellRanges().size()); }

bool pvHasTableElements(const PVDocEditor& editor, bool* cals) {
  PVDocument* document = editor.GetDocument();
  PVDocType* docType = document ? document->GetDocType() : nullptr;
  // Set first, so the caller reads a defined value even when there is no document type to ask.
  if (cals) *cals = false;
  return docType && pvHasTableElements(*docType, cals);
}

bool pvRangeHasAncestor(const PVDocEditor& editor, const PVWChar* qualifiedName, const PVSpan* range) {
  if (!range) return pvSelectionHasAncestor(editor, qualifiedName);
  PVDocument* document = editor.GetDocument();
  PVDocType* docType = document ? document->GetDocType() : nullptr;
  PVNode* node = range->GetContainer();
  if (!docType || !node || !qualifiedName) return false;
  const PVInt16 id = docType->ElementIdByQNameAt(node, PVQName::FromQualified(qualifiedName));
  if (id < 0) return false;
  // One character that stands for a child: the child itself counts.
  if (range->GetEnd() == range->GetStart() + 1) {
    // For a range from 3 to 4, a child anchored at 3 becomes the start of the walk. If the next
    // child is anchored further on, the range covers a plain character and the walk starts at the
    // container.
    if (PVNode* child = node->FirstChildAtOrAfter(range->GetStart());
        child && child->GetAnchor() == range->GetStart()) {
      node = child;
    }
  }
  for (; node; node = node->GetParent()) {
    if (node->IsElement() && node->GetElementId() == id) return true;
  }
  return false;
}

// With several cells selected, a single range outside such an element makes the answer false.
bool pvSelectionHasAncestor(const PVDocEditor& editor, const PVWChar* qualifiedName) {
  if (pvHasMultiCellSelection(editor)) {
    for (const auto& range : editor.GetMultiCellRanges()) {
      if (!pvRangeHasAncestor(editor, qualifiedName, range.get())) return false;
    }
    return true;
  }
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection) return false;
  // Passing the copy's address means the range is not null, so the call does not come back to this
  // function.
  const PVSpan copy(*selection);
  return pvRangeHasAncestor(editor, qualifiedName, &copy);
}

namespace {

struct CellMark {
  PVInt32 row;
  PVInt32 column;
  bool selected;
};

// Every cell of the selection's table with its row, first column and
// whether it is selected; false when the selection is in no table.
bool MarkCells(const PVDocEditor& editor, std::vector<CellMark>& cells) {
  PVNode* table = pvFindTableOfSelection(editor);
  if (!table) return false;
  PVTableCursor cursor(editor.GetDocument(), table);
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) {
    const PVInt32 r = cursor.CurrentRowIndex();
    for (PVNode* cell = cursor.FirstCell(); cell; cell = cursor.NextCell()) {
      cells.push_back({r, cursor.CellColumn(cell), pvIsCellSelected(editor, cell)});
    }
  }
  return true;
}

// Whether, grouped by the key, every group is all selected or all not.
template <class Key>
bool GroupsUniform(const std::vector<CellMark>& cells, Key key) {
  std::set<PVInt32> selected;
  std::set<PVInt32> unselected;
  // A group that lands in both sets is mixed. With all of row 0 selected and none of row 1, the
  // sets are {0} and {1} and the result is true; one selected cell in row 1 puts 1 in both and
  // makes it false.
  for (const CellMark& cell : cells) (cell.selected ? selected : unselected).insert(key(cell));
  for (PVInt32 group : selected) {
    if (unselected.count(group)) return false;
  }
  return true;
}

}  // namespace

bool pvSelectionSpansColumns(const PVDocEditor& editor) {
  std::vector<CellMark> cells;
  // The result can be ignored: outside a table the list stays empty, no column is collected and
  // the answer is false.
  MarkCells(editor, cells);
  std::set<PVInt32> columns;
  for (const CellMark& cell : cells) {
    if (cell.selected) columns.insert(cell.column);
  }
  return columns.size() > 1;
}

// The order of the tests matters, because the shapes overlap. A single selected cell is reported
// as such even if it is the table's only one, and a fully selected table would also pass the row
// test. In a 2 by 2 table, both cells of row 0 give whole rows, both of column 0 give whole
// columns, and a diagonal pair gives plain cells.
PVInt32 pvTableSelectionKind(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection || !pvIsInTable(editor, *selection)) return kTableSelectionNoTable;
  if (!pvHasMultiCellSelection(editor)) {
    return pvIsInTableCell(editor, *selection) ? kTableSelectionCaretInCell : kTableSelectionCaretInTable;
  }
  if (pvMultiCellCount(editor) == 1) return kTableSelectionOneCell;
  std::vector<CellMark> cells;
  if (!MarkCells(editor, cells)) return kTableSelectionNoTable;
  bool all = true;
  for (const CellMark& cell : cells) all = all && cell.selected;
  if (all) return kTableSelectionAllCells;
  if (GroupsUniform(cells, [](const CellMark& c) { return c.row; })) return kTableSelectionWholeRows;
  if (GroupsUniform(cells, [](const CellMark& c) { return c.column; })) return kTableSelectionWholeColumns;
  return kTableSelectionCells;
}

PVNode* PVDocEditor::GetTableCaption(const PVNode* node) const {
  PVDocType* docType = GetDocType();
  if (!docType) return nullptr;
  const PVTableElementIds& ids = docType->GetTableElementIds();
  const PVInt16 table = ids[PVTableElementIds::kTable];
  const PVInt16 caption = ids[PVTableElementIds::kCaption];
  if (!docType->IsValidElementId(table) || !docType->IsValidElementId(caption)) return nullptr;
  for (const PVNode* n = node; n; n = n->GetParent()) {
    if (n->GetElementId() != table || !n->IsElement()) continue;
    for (PVNode* child = n->GetFirstChild(); child; child = child->GetNext())
      if (child->IsElement() && child->GetElementId() == caption) return child;
    // The nearest table settles it: without a caption among its direct children the answer is
    // null, and an outer table's caption is not used.
    return nullptr;
  }
  return nullptr;
}
