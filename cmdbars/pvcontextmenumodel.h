#pragma once

#include "engine/editor/pvcontextmenu.h"

class PVCBPopupContextMenu;
struct PVMenuBuildRules;

// The views' context menus and the command-bar model of them, which the
// event macro On_Context_Menu sees and changes before the menu shows.

// The menu's items as the context menu's controls.
void pvContextMenuToControls(const PVContextMenu& menu, PVCBPopupContextMenu& controls, const PVMenuBuildRules& rules);
// The shown controls as a menu again; an item keeps the macro of the
// original item of its command.
PVContextMenu pvContextMenuFromControls(const PVCBPopupContextMenu& controls, const PVContextMenu& original);
