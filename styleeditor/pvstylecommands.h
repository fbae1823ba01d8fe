#pragma once

#include <functional>

class PVStylePropSheet;

// Runs the "Style" property sheet modally over a parent window (null: the
// application's main window); true when the author chose OK.
using PVStylePropSheetWindow = std::function<bool(PVStylePropSheet& sheet, void* parentWindow)>;
// Installs the window layer's sheet; without one every sheet is cancelled.
void pvSetStylePropSheetWindow(PVStylePropSheetWindow window);

// Lends the document editor the operations of its style commands: 20838
// to 20840 edit a rule through the property sheet, 467 deletes the rule of
// the command's selector.
void pvInstallStyleCommands();
