#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>
#include <vector>

class PVCmdTarget;
class PVDocEditor;

// The context menu of the editing view as a model: buttons with a caption
// and a command id (or a macro to run), groups, and submenus. The window
// layer shows it and sends the choice back.
struct PVContextMenuItem {
  std::u16string caption;
  PVInt32 command = 0;
  bool startsGroup = false;
  std::u16string macro;  // run through Application.Run when set
  std::vector<PVContextMenuItem> submenu;
};

struct PVContextMenu {
  std::vector<PVContextMenuItem> items;
  const PVContextMenuItem* Find(PVInt32 command) const;
};

// A static item list: {message number, command id}, ended by a zero message;
// message -1 marks a group separator.
struct PVMenuEntry {
  PVInt32 message;
  PVInt32 command;
};

// The first list, the edit items, the second list, the attribute items.
std::unique_ptr<PVContextMenu> pvBuildEditContextMenu(const PVMenuEntry* first, const PVMenuEntry* second);

// The views whose own items the menu gets.
enum PVContextViewType : PVInt32 { kContextViewNormal = 0, kContextViewBrowse = 2, kContextViewStructure = 6 };

// The menu for the editor's selection in a view of the type; null once
// document context menus are disabled.
std::unique_ptr<PVContextMenu> pvBuildContextMenu(PVDocEditor& editor, PVInt32 viewType);
// Disables document context menus for the rest of the process.
void pvDisableDocumentContextMenus();
bool pvDocumentContextMenusDisabled();

// Runs the chosen item through the target (the program's global one).
void pvOnContextMenuCommand(PVCmdTarget& target, const PVContextMenu& menu, PVInt32 command);
