/*
 * Builds a wxWidgets menu bar from a tree of menu items, going down into nested popups by
 * recursion.
 */
#include "remote/wx/pvwxresourcemenu.h"

#include "platform/wx/pvwxtext.h"

#include <wx/menu.h>

#include <algorithm>

namespace {

// Items whose command names a view or a state that is on or off are check items.
void appendItems(wxMenu& menu, const std::vector<PVMenuItem>& items, const std::function<int(int)>& windowId,
                 const std::vector<int>& checkCommands) {
  for (const PVMenuItem& item : items) {
    switch (item.kind) {
      case PVMenuItem::kSeparator: menu.AppendSeparator(); break;
      case PVMenuItem::kPopup: {
        // AppendSubMenu hands the filled popup to its parent menu, which then deletes it.
        auto* popup = new wxMenu;
        appendItems(*popup, item.children, windowId, checkCommands);
        menu.AppendSubMenu(popup, pvToWx(item.text));
        break;
      }
      case PVMenuItem::kCommand: {
        // The lookup uses the item's own command number, not the window id made from it, so
        // checkCommands must hold unmapped commands.
        const bool check = std::find(checkCommands.begin(), checkCommands.end(), item.command) != checkCommands.end();
        menu.Append(windowId(item.command), pvToWx(item.text), pvToWx(item.help), check ? wxITEM_CHECK : wxITEM_NORMAL);
        break;
      }
    }
  }
}

}  // namespace

wxMenuBar* pvMakeResourceMenuBar(const std::vector<PVMenuItem>& popups, const std::function<int(int)>& windowId,
                                 const std::vector<int>& checkCommands) {
  // The bar owns the menus appended to it; the caller owns the bar until a frame takes it.
  auto* bar = new wxMenuBar;
  for (const PVMenuItem& popup : popups) {
    auto* menu = new wxMenu;
    appendItems(*menu, popup.children, windowId, checkCommands);
    bar->Append(menu, pvToWx(popup.text));
  }
  return bar;
}
