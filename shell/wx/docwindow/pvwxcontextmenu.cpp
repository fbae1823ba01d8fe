/*
 * Builds the context menu from the editor's model, lets the event macro change it through command
 * bar controls, then shows the result as a toolkit pop-up and runs the chosen entry. Ids are
 * positions in a flat command list that is filled while the menu is built, so menu and list must
 * come from the same build. The choice is therefore looked up in the rebuilt popup, not in the
 * first model.
 */
#include "shell/wx/docwindow/pvwxcontextmenu.h"

#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcontextmenumodel.h"
#include "engine/editor/pvdoceditor.h"
#include "platform/wx/pvwxtext.h"
#include "shell/app/pvapp.h"

#include <wx/menu.h>
#include <wx/window.h>

namespace {

void appendItems(wxMenu& menu, const std::vector<PVContextMenuItem>& items, std::vector<PVInt32>& commands) {
  for (const PVContextMenuItem& item : items) {
    // A group that opens its menu or submenu gets no separator, as nothing stands above it.
    if (item.startsGroup && menu.GetMenuItemCount() > 0) menu.AppendSeparator();
    if (item.submenu.empty()) {
      commands.push_back(item.command);
      menu.Append(int(commands.size()), pvToWx(item.caption));
      continue;
    }
    auto* submenu = new wxMenu;
    // The list is shared through the recursion, so ids stay unique: A, a submenu of B and C, then
    // D get 1, 2, 3 and 4.
    appendItems(*submenu, item.submenu, commands);
    menu.AppendSubMenu(submenu, pvToWx(item.caption));
  }
}

}  // namespace

int PVContextPopup::IdOf(PVInt32 command) const {
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (commands[i] == command) return int(i + 1);
  return 0;
}

PVContextPopup pvMakeContextPopup(const PVContextMenu& menu) {
  PVContextPopup popup{std::make_unique<wxMenu>(), {}};
  appendItems(*popup.menu, menu.items, popup.commands);
  return popup;
}

void pvShowContextMenu(wxWindow& window, PVDocEditor& editor, PVInt32 viewType, const wxPoint& at) {
  const std::unique_ptr<PVContextMenu> menu = pvBuildContextMenu(editor, viewType);
  if (!menu || menu->items.empty()) return;
  // The event macro On_Context_Menu sees the menu as controls and may change
  // it before it shows.
  PVCmdBarMgr* bars = gApp ? &gApp->GetCommandBars() : nullptr;
  PVCBPopupContextMenu controls(nullptr, bars);
  pvContextMenuToControls(*menu, controls, bars ? bars->GetMenuRules() : PVMenuBuildRules());
  PVContextMenu shown;
  int chosen = 0;
  PVContextPopup popup;
  controls.Show(
      true, [] { AppRunNamedMacro(u"On_Context_Menu"); },
      [&] {
        shown = pvContextMenuFromControls(controls, *menu);
        popup = pvMakeContextPopup(shown);
        chosen = window.GetPopupMenuSelectionFromUser(*popup.menu, at);
      });
  if (chosen < 1 || std::size_t(chosen) > popup.commands.size()) return;
  pvOnContextMenuCommand(editor, shown, popup.commands[std::size_t(chosen - 1)]);
}
