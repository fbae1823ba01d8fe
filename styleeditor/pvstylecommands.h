#pragma once

#include <functional>

class PVDocEditor;
class PVStylePropSheet;

// Runs the "Style" property sheet modally over a parent window (null: the
// application's main window); true when the author chose OK.
using PVStylePropSheetWindow = std::function<bool(PVStylePropSheet& sheet, void* parentWindow)>;
// Installs the window layer's sheet; without one every sheet is cancelled.
void pvSetStylePropSheetWindow(PVStylePropSheetWindow window);

// Runs the Styles dialog modally over the document's style sheet (its
// parent the application's main window).
using PVStyleListWindow = std::function<void(PVDocEditor& target)>;
// Installs the window layer's dialog; without one 20841 does nothing.
void pvSetStyleListWindow(PVStyleListWindow window);

// Lends the document editor the operations of its style commands: 20838
// to 20840 edit a rule through the property sheet, 467 deletes the rule of
// the command's selector, 20841 runs the Styles dialog, 20823, 20842 and
// 20422 the style sheet editor and 20829 the quick styles.
void pvInstallStyleCommands();
