#pragma once

#include "engine/tables/pvtableproperties.h"

#include <string>
#include <utility>
#include <vector>

class PVDocEditor;

// The table properties record of the table at the caret, as the Edit Table
// panes show it: the table's values, and those of the column, row and cell
// of the caret (over a multi-cell selection a value stays only where every
// selected cell has it, ignoring case). The flags say which pages to show
// and which sections the row may move to. An editor that cannot edit
// structure, the plain-text view or no table of the model: an empty record.
PVTableProperties pvBuildCalsTableProps(PVDocEditor* editor);
PVTableProperties pvBuildHtmlTableProps(PVDocEditor* editor);

// A WIDTH or HEIGHT as the record keeps it: the integer part of the
// length, and "%" when it is a percentage (empty texts when it is none).
std::pair<std::u16string, std::u16string> pvSplitTableLength(const std::u16string& text);
// A CALS colwidth as number and unit: the leading run of digits, blanks,
// signs and points, then the rest ("2.5*" gives "2.5" and "*").
std::pair<std::u16string, std::u16string> pvSplitColumnWidth(const std::u16string& text);

// The number of pages the record's flags give the property sheet.
int pvTablePropsPageCount(const PVTableProperties& record);

// The colname of every colspec of the CALS table at the caret, in column
// order (empty for a colspec without one), and the index of the caret's
// column (-1 without a cell).
std::vector<std::u16string> pvCalsColumnNames(PVDocEditor* editor, int* own);

// Whether the table dialogs and panes of the CALS model serve the editor:
// the model of the table at the selection, else CALS when the document
// type has a tgroup.
bool pvUsesCalsTableModel(PVDocEditor* editor);
