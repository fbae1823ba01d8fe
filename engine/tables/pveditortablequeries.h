#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVNode;
class PVSpan;

// What the table commands, the multi-cell selection and the table menu
// items ask about the table around a position of a document editor.

// An element whose "PVTABLE" attribute is "TBLBODY" (without case).
bool pvIsTableBodyMarker(const PVDocEditor& editor, const PVNode* node);
// The nearest node at or above the node that heads a table (role 1 or 9).
PVNode* pvEnclosingTable(const PVDocEditor& editor, PVNode* node);
// Walking up, the first table part when it is a cell; else null.
PVNode* pvEnclosingCellElement(const PVDocEditor& editor, PVNode* node);

bool pvIsInTable(const PVDocEditor& editor, const PVSpan& position);
bool pvIsInTableCell(const PVDocEditor& editor, const PVSpan& position);
// Whether the display lays the node out as a cell / as any table part.
bool pvIsTableCell(const PVDocEditor& editor, const PVNode* node);
bool pvIsTableLayoutNode(const PVDocEditor& editor, const PVNode* node);
PVNode* pvFindEnclosingCell(const PVDocEditor& editor, const PVSpan& position);
// The outermost of the consecutive table-part ancestors above the cell.
PVNode* pvFindCellTable(const PVDocEditor& editor, const PVSpan& position);
// The nearest ancestor of the table element's type (null position: the selection).
PVNode* pvFindTableOfSelection(const PVDocEditor& editor, const PVSpan* position = nullptr);
bool pvWantsNbspInNewCells(const PVDocEditor& editor);

bool pvHasMultiCellSelection(const PVDocEditor& editor);
bool pvIsCellSelected(const PVDocEditor& editor, const PVNode* cell);
PVInt32 pvMultiCellCount(const PVDocEditor& editor);
// Whether the document type has table elements; cals tells their model.
bool pvHasTableElements(const PVDocEditor& editor, bool* cals);
// Every range of the multi-cell selection (else the selection) lies in an
// element of the name.
bool pvSelectionHasAncestor(const PVDocEditor& editor, const PVWChar* qualifiedName);
bool pvRangeHasAncestor(const PVDocEditor& editor, const PVWChar* qualifiedName, const PVSpan* range);
// Two selected cells start in different columns.
bool pvSelectionSpansColumns(const PVDocEditor& editor);

// The shape of the table selection.
enum PVTableSelectionKind : PVInt32 {
  kTableSelectionAllCells = 0,
  kTableSelectionWholeRows = 1,
  kTableSelectionWholeColumns = 2,
  kTableSelectionCells = 3,
  kTableSelectionOneCell = 4,
  kTableSelectionCaretInCell = 5,
  kTableSelectionCaretInTable = 6,
  kTableSelectionNoTable = 7,
};
PVInt32 pvTableSelectionKind(const PVDocEditor& editor);
