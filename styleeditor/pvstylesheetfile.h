#pragma once

#include "style/pvsheetruleoperations.h"

#include <string>
#include <string_view>

class PVDocEditor;

// Where an edit of the sheet file goes: a sheet in the program's data
// folder, under a system folder, or one the user cannot write is written
// as the user's copy, which the document type's look-up prefers; any other
// sheet in place.
std::u16string pvStyleSheetWritePath(std::u16string_view sheetPath);
// The style sheet the editor's main display draws the document with; empty
// without one.
std::u16string pvEditorStyleSheet(PVDocEditor& editor);
// The displays of the editor switched from one sheet file to another (when
// they differ), and the document reformatted.
void pvRedrawWithStyleSheet(PVDocEditor& editor, const std::u16string& drawn, const std::u16string& replacement);
// The editor's sheet for the rule operations: read where the display reads
// it, written as above, and the displays switched to the file written
// before the document is reformatted.
PVStyleSheetFile pvEditorStyleSheetFile(PVDocEditor& editor);
