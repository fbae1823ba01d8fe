#pragma once

#include <functional>
#include <string>
#include <string_view>

class PVCustomProperties;
class PVDocEditor;

// Runs a macro by name; true when one of that name ran.
using PVMacroRun = std::function<bool(std::u16string_view name)>;

// Asks the document's macros before its view changes: the property
// "PVViewChangeIsOK" is set to "true", "On_Before_View_Change" runs, and a
// value of "no" or "false" (in any letter case) left behind refuses the
// change. The property is removed afterwards whatever it holds. A document
// without properties allows every change.
bool pvViewChangeAllowed(PVCustomProperties* properties, const PVMacroRun& runMacro);

// The address the browse view opens for a preview written at `written`:
// macros see it as the editor's preview address (the second preview value
// cleared) and "On_Before_Document_Preview" may change it. An empty address
// stays empty and runs nothing.
std::u16string pvPreviewAddress(PVDocEditor& editor, std::u16string written, const PVMacroRun& runMacro);
