#pragma once

#include "platform/text/pvwchar.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The outside programs the HTML tools remember: the web browsers for
// previews and the image viewers. A list is one ";"-separated text of program
// paths, no two alike when case is ignored; the first browser is the one
// previews use. The changed flag tells shutdown to write the list back.
struct PVProgramList {
  std::u16string items;
  bool changed = false;
};

PVProgramList& pvBrowserList();
PVProgramList& pvImageViewerList();

// The configuration holds a list under its name (itself a ";"-list) and the
// ten names with one digit appended. Reading joins all eleven (the list is
// not marked changed); writing empties the base name, puts items 0 to 8 into
// the digit names 0 to 8 and every item from the tenth on, joined, into 9.
void pvReadProgramList(std::u16string_view name, PVProgramList& list);
void pvWriteProgramList(const PVProgramList& list, std::u16string_view name);

// Appends the path unless it is empty or already listed (case ignored);
// markChanged marks the list changed. The browser buttons are refreshed.
void pvAddProgramToList(PVProgramList& list, std::u16string_view path, bool markChanged);
// Keeps the items that differ from the path exactly (case counts).
void pvRemoveProgramFromList(PVProgramList& list, std::u16string_view path);

// The non-empty items, blanks around them trimmed.
std::vector<std::u16string> pvListItems(std::u16string_view list);
bool pvListContains(std::u16string_view list, std::u16string_view name);  // case ignored
int pvListCount(std::u16string_view list);
// Whether the extension (a leading "." skipped) is an item, case ignored.
bool pvMatchExtension(std::u16string_view list, std::u16string_view extension);

// The association variables of a file type, "viewer_%s" and "editor_%s"
// of the extension without its dot, ASCII letters lower-cased.
std::u16string MakeViewerVarName(std::u16string_view extension);
std::u16string MakeEditorVarName(std::u16string_view extension);
// Stores the program under the variable and adds the variable's extension
// (what follows its last "_") to the "extensions" list.
void pvStoreAssociation(std::u16string_view variable, std::u16string_view program);

// The command bars redraw the four browser buttons through this after every
// change of the browser list; none installed: nothing is redrawn.
void pvSetBrowserButtonsRefresher(std::function<void()> refresh);
