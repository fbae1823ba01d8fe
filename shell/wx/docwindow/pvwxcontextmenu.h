#pragma once

#include "engine/editor/pvcontextmenu.h"

#include <memory>
#include <vector>

class PVDocEditor;
class wxMenu;
class wxPoint;
class wxWindow;

// The editing view's context menu as a pop-up menu of the toolkit: the
// model's buttons, separators before groups and submenus as submenus. The
// toolkit's menus take only small ids: entry n (from 1) runs commands[n - 1].
struct PVContextPopup {
  std::unique_ptr<wxMenu> menu;
  std::vector<PVInt32> commands;
  // The entry of a command; 0 when the menu has none.
  int IdOf(PVInt32 command) const;
};
PVContextPopup pvMakeContextPopup(const PVContextMenu& menu);

// Shows the context menu for the editor's selection in a view of the type at
// a client point of the window and runs the chosen item on the editor;
// nothing once document context menus are disabled.
void pvShowContextMenu(wxWindow& window, PVDocEditor& editor, PVInt32 viewType, const wxPoint& at);
