#include "resources/wx/pvwxmenuitems.h"

#include "platform/wx/pvwxtext.h"

#include <wx/menu.h>

void pvAppendMenuItems(wxMenu& menu, const std::vector<PVMenuItem>& items, const PVWxMenuCommandAppender& append) {
  for (const PVMenuItem& item : items) {
    switch (item.kind) {
      case PVMenuItem::kSeparator: menu.AppendSeparator(); break;
      case PVMenuItem::kCommand: append(menu, item); break;
      case PVMenuItem::kPopup: {
        auto* sub = new wxMenu;
        pvAppendMenuItems(*sub, item.children, append);
        menu.AppendSubMenu(sub, pvToWx(item.text));
        break;
      }
    }
  }
}

wxMenuBar* pvMakeResourceMenuBar(const std::vector<PVMenuItem>& popups, const PVWxMenuCommandAppender& append) {
  auto* bar = new wxMenuBar;
  for (const PVMenuItem& popup : popups) {
    auto* menu = new wxMenu;
    pvAppendMenuItems(*menu, popup.children, append);
    bar->Append(menu, pvToWx(popup.text));
  }
  return bar;
}
