/*
 * Builds command-bar controls from a context menu and reads them back, so that changes made to the
 * controls reach the menu. On the way out an item becomes a command or popup entry, and a group
 * start becomes a separator entry of its own. On the way back only visible controls count, and the
 * original menu supplies macros by command id, since the entries built here are given none.
 */
#include "cmdbars/pvcontextmenumodel.h"

#include "cmdbars/pvcbpopup.h"
#include "resources/pvmenuresource.h"

namespace {

std::vector<PVMenuItem> menuItemsOf(const std::vector<PVContextMenuItem>& items) {
  std::vector<PVMenuItem> entries;
  for (const PVContextMenuItem& item : items) {
    if (item.startsGroup) entries.push_back({PVMenuItem::kSeparator, 0, {}, {}, {}});
    PVMenuItem entry;
    entry.kind = item.submenu.empty() ? PVMenuItem::kCommand : PVMenuItem::kPopup;
    entry.command = item.command;
    entry.text = item.caption;
    entry.children = menuItemsOf(item.submenu);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<PVContextMenuItem> itemsOf(const PVCBControls& controls, const PVContextMenu& original) {
  std::vector<PVContextMenuItem> items;
  for (int i = 1; i <= controls.Count(); ++i) {
    const PVCBControl& control = *controls.Item(i);
    if (!control.IsVisible()) continue;
    PVContextMenuItem item;
    item.caption = control.GetCaption().Text();
    item.command = control.GetId();
    item.startsGroup = control.GetBeginGroup();
    // A popup with children takes its submenu and no macro. Otherwise the original item's macro
    // wins over the control's own action, which counts for commands the original lacks.
    if (control.GetPopupKind() == PVCBControl::kSubMenu && control.FindChildren())
      item.submenu = itemsOf(*control.FindChildren(), original);
    else if (const PVContextMenuItem* known = original.Find(item.command))
      item.macro = known->macro;
    else if (!control.GetOnAction().IsUnset())
      item.macro = control.GetOnAction().Text();
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

void pvContextMenuToControls(const PVContextMenu& menu, PVCBPopupContextMenu& controls, const PVMenuBuildRules& rules) {
  pvBuildControlsFromMenu(controls, menuItemsOf(menu.items), rules);
}

PVContextMenu pvContextMenuFromControls(const PVCBPopupContextMenu& controls, const PVContextMenu& original) {
  PVContextMenu menu;
  if (const PVCBControls* children = controls.FindChildren()) menu.items = itemsOf(*children, original);
  return menu;
}
