/*
 * Mirrors the controls of a command bar in the frame's native menu bar. On a change of controls,
 * WantedMenus pairs each visible control with a kept, hidden or new menu, PlaceMenus puts those
 * into order among the frame's own menus, and the result becomes shown_. Refilling and caption
 * updates follow, both working from shown_. Menus on the native bar belong to it; one taken off is
 * either deleted or owned by hidden_.
 */
#include "shell/wx/bars/pvwxmenubarwindow.h"

#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/wx/accessible/pvatkbars.h"
#include "platform/wx/pvwxtext.h"
#include "shell/wx/frame/pvmainframe.h"

#include <wx/menu.h>

#include <algorithm>

namespace {

// The controls of the bar that show in the native bar, in their order.
std::vector<const PVCBControl*> shownControls(const PVCmdBar& bar) {
  std::vector<const PVCBControl*> controls;
  // Items of the collection count from 1, not 0.
  for (int i = 1; i <= bar.Controls().Count(); ++i)
    if (const PVCBControl* control = bar.Controls().Item(i); control->IsVisible()) controls.push_back(control);
  return controls;
}

bool isButton(const PVCBControl& control) { return control.GetType() != PVCBControl::kPopup; }

int positionOf(const wxMenuBar& menuBar, const wxMenu* menu) {
  for (std::size_t i = 0; i < menuBar.GetMenuCount(); ++i)
    if (menuBar.GetMenu(i) == menu) return static_cast<int>(i);
  return wxNOT_FOUND;
}

}  // namespace

PVWxMenuBarWindow::PVWxMenuBarWindow(PVMainFrame& frame, PVCmdBar& bar, TextOf textOf, MenuFill fill)
    : frame_(frame), bar_(&bar), textOf_(std::move(textOf)), fill_(std::move(fill)) {
  // Pop-ups and native menus are paired by position alone, stepping over the frame's window menu.
  // With native menus A, Window, B and pop-ups 1 and 2, pop-up 1 takes A and pop-up 2 takes B.
  // Pop-ups left over get no entry here; OnControlsChanged makes their menus.
  wxMenuBar* menuBar = frame_.GetMenuBar();
  if (!menuBar) return;
  std::size_t native = 0;
  for (const PVCBControl* control : shownControls(bar)) {
    if (isButton(*control)) continue;
    while (native < menuBar->GetMenuCount() && menuBar->GetMenu(native) == frame_.GetWindowMenu()) ++native;
    if (native == menuBar->GetMenuCount()) break;
    shown_.push_back({control->GetId(), false, menuBar->GetMenu(native++), control});
  }
}

PVWxMenuBarWindow::~PVWxMenuBarWindow() = default;

void PVWxMenuBarWindow::BindBar(PVCmdBar& bar) {
  bar_ = &bar;
  OnControlsChanged();
}

void PVWxMenuBarWindow::OnControlsChanged() {
  wxMenuBar* menuBar = frame_.GetMenuBar();
  if (!menuBar) return;
  pvDescribeAccessibleMenuBar(*menuBar, bar_->GetName());
  std::vector<Menu> made;
  std::vector<Menu> wanted = WantedMenus(*menuBar, made);
  PlaceMenus(*menuBar, wanted);
  // This must come before the next two calls, which walk shown_ and read the control pointers just
  // renewed.
  shown_ = std::move(wanted);
  if (gMenuPageEditing || gMenuPageActive) RefillMenus(made);
  SyncCaptions(*menuBar);
}

// Of the old entries only the id, the button flag and the menu are read, since their control
// pointers may no longer be valid. The menus made from scratch are also listed in made, so that
// RefillMenus can pass over them.
std::vector<PVWxMenuBarWindow::Menu> PVWxMenuBarWindow::WantedMenus(wxMenuBar& menuBar, std::vector<Menu>& made) {
  std::vector<Menu> wanted;
  // A kept menu can be claimed once. If two controls share an id and shown_ has one menu for it,
  // the first control gets that menu and the second gets a hidden or new one.
  std::vector<bool> kept(shown_.size(), false);
  for (const PVCBControl* control : shownControls(*bar_)) {
    const int id = control->GetId();
    const bool button = isButton(*control);
    std::size_t i = 0;
    while (i < shown_.size() && (kept[i] || shown_[i].id != id || shown_[i].button != button)) ++i;
    if (i < shown_.size()) {
      kept[i] = true;
      wanted.push_back(shown_[i]);
      wanted.back().control = control;
      continue;
    }
    const auto hidden = std::find_if(hidden_.begin(), hidden_.end(), [&](const auto& entry) { return entry.first == id; });
    if (!button && hidden != hidden_.end()) {
      // Ownership leaves hidden_ here; the raw pointer is held by the wanted list until PlaceMenus
      // inserts the menu.
      wanted.push_back({id, false, hidden->second.release(), control});
      hidden_.erase(hidden);
      continue;
    }
    wanted.push_back({id, button, MakeMenu(*control), control});
    made.push_back(wanted.back());
  }
  // A pop-up no longer shown keeps its menu and entries for when it is shown again.
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (kept[i]) continue;
    const int position = positionOf(menuBar, shown_[i].menu);
    if (position == wxNOT_FOUND) continue;  // no longer the bar's to keep
    // Remove hands the menu back to the caller. A button's menu holds one command and is cheap to
    // make again, so it is deleted.
    wxMenu* removed = menuBar.Remove(static_cast<std::size_t>(position));
    if (shown_[i].button) delete removed;
    else hidden_.emplace_back(shown_[i].id, removed);
  }
  return wanted;
}

wxMenu* PVWxMenuBarWindow::MakeMenu(const PVCBControl& control) const {
  auto* menu = new wxMenu;
  if (isButton(control)) menu->AppendCheckItem(frame_.ToWindowId(control.GetId()), TitleOf(control));
  else fill_(*menu, control.FindChildren());
  return menu;
}

// A pop-up's own caption wins when it is set; buttons, and pop-ups without a caption, take the
// text found by command id.
wxString PVWxMenuBarWindow::TitleOf(const PVCBControl& control) const {
  const PVCBText& caption = control.GetCaption();
  if (!isButton(control) && !caption.IsUnset() && !caption.IsNull()) return pvToWx(caption.Text());
  return pvToWx(textOf_(control.GetId()));
}

// For example, with A, W, B on the native bar, W the frame's own and B, C, A wanted, W is noted as
// standing before B. The order becomes W, B, C, A: W and B are moved forward, C is inserted as
// new, and A is then in place.
void PVWxMenuBarWindow::PlaceMenus(wxMenuBar& menuBar, const std::vector<Menu>& wanted) const {
  const auto isWanted = [&wanted](const wxMenu* menu) {
    return std::any_of(wanted.begin(), wanted.end(), [menu](const Menu& entry) { return entry.menu == menu; });
  };
  // The frame's own menus, each with the wanted menu it stands before (null: at the end).
  std::vector<std::pair<wxMenu*, const wxMenu*>> frameMenus;
  // WantedMenus has already taken off the menus that no control asks for, so whatever is left and
  // not wanted counts as the frame's.
  for (std::size_t i = 0; i < menuBar.GetMenuCount(); ++i) {
    wxMenu* menu = menuBar.GetMenu(i);
    if (isWanted(menu)) continue;
    const wxMenu* before = nullptr;
    for (std::size_t j = i + 1; j < menuBar.GetMenuCount() && !before; ++j)
      if (isWanted(menuBar.GetMenu(j))) before = menuBar.GetMenu(j);
    frameMenus.emplace_back(menu, before);
  }
  std::vector<wxMenu*> order;
  const auto addFrameMenus = [&](const wxMenu* before) {
    for (const auto& [menu, next] : frameMenus)
      if (next == before) order.push_back(menu);
  };
  for (const Menu& entry : wanted) {
    addFrameMenus(entry.menu);
    order.push_back(entry.menu);
  }
  addFrameMenus(nullptr);

  // Positions below i are already right, so a menu found elsewhere stands after i and removing it
  // does not disturb them.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i < menuBar.GetMenuCount() && menuBar.GetMenu(i) == order[i]) continue;
    const int position = positionOf(menuBar, order[i]);
    if (position != wxNOT_FOUND) {
      // The label is read first because it is looked up by position, which no longer names this
      // menu once it is removed.
      const wxString title = menuBar.GetMenuLabel(static_cast<std::size_t>(position));
      menuBar.Insert(i, menuBar.Remove(static_cast<std::size_t>(position)), title);
      continue;
    }
    // A menu not yet on the native bar can only come from wanted, since the frame's menus were
    // collected from the bar itself; the search therefore finds an entry.
    const auto made = std::find_if(wanted.begin(), wanted.end(), [&](const Menu& entry) { return entry.menu == order[i]; });
    menuBar.Insert(i, order[i], TitleOf(*made->control));
  }
}

void PVWxMenuBarWindow::RefillMenus(const std::vector<Menu>& made) {
  for (const Menu& entry : shown_) {
    const bool fresh = std::any_of(made.begin(), made.end(), [&](const Menu& m) { return m.menu == entry.menu; });
    // New menus were filled by MakeMenu a moment ago. Menus brought back from hidden_ are not in
    // made, so their old entries are replaced.
    if (entry.button || fresh) continue;
    while (entry.menu->GetMenuItemCount() > 0) entry.menu->Destroy(entry.menu->FindItemByPosition(0));
    fill_(*entry.menu, entry.control->FindChildren());
  }
}

void PVWxMenuBarWindow::SyncCaptions(wxMenuBar& menuBar) {
  for (const Menu& entry : shown_) {
    const PVCBControl& control = *entry.control;
    if (entry.button) continue;
    const int position = positionOf(menuBar, entry.menu);
    // An unset or null caption leaves the native title alone, and an equal one is not set again.
    const PVCBText& caption = control.GetCaption();
    if (position != wxNOT_FOUND && !caption.IsUnset() && !caption.IsNull() &&
        menuBar.GetMenuLabel(static_cast<std::size_t>(position)) != pvToWx(caption.Text()))
      menuBar.SetMenuLabel(static_cast<std::size_t>(position), pvToWx(caption.Text()));
    if (control.FindChildren()) SyncItemCaptions(menuBar, *control.FindChildren());
  }
}

void PVWxMenuBarWindow::SyncItemCaptions(wxMenuBar& menuBar, const PVCBControls& entries) {
  for (int i = 1; i <= entries.Count(); ++i) {
    const PVCBControl& entry = *entries.Item(i);
    if (entry.FindChildren()) SyncItemCaptions(menuBar, *entry.FindChildren());
    // Nested entries are handled above even when their parent is passed over here; only menu items
    // whose caption is marked as changed get a new label.
    if (entry.GetPopupKind() != PVCBControl::kMenuItem || !entry.GetChanged().caption) continue;
    if (wxMenuItem* native = menuBar.FindItem(frame_.ToWindowId(entry.GetId())))
      native->SetItemLabel(pvToWx(entry.GetCaption().Text()));
  }
}
