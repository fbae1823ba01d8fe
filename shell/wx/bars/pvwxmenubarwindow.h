#pragma once

#include "cmdbars/pvcmdbarmodel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PVMainFrame;
class wxMenu;
class wxMenuBar;

// The native menu bar as the window of the "Menu bar" bar: always shown.
// Each visible pop-up of the bar has a native menu of its own, found by the
// pop-up's command id, so that menus the author adds, moves or removes keep
// their entries apart from the frame's own menus (the window list). Buttons
// added to the bar beyond its pop-ups become menus of their own, each
// holding its one command.
class PVWxMenuBarWindow : public PVCmdBarWindow {
public:
  using MenuFill = std::function<void(wxMenu&, const PVCBControls*)>;
  using TextOf = std::function<std::u16string(int)>;
  // Takes over the frame's menus as the bar's pop-ups, in their order.
  PVWxMenuBarWindow(PVMainFrame& frame, PVCmdBar& bar, TextOf textOf, MenuFill fill);
  ~PVWxMenuBarWindow() override;

  void ShowBar(bool) override {}
  bool IsBarShown() const override { return true; }
  void BindBar(PVCmdBar& bar) override;
  void OnControlsChanged() override;

private:
  // A native menu the bar owns: a pop-up's or a button's.
  struct Menu {
    int id = 0;
    bool button = false;
    wxMenu* menu = nullptr;
    const PVCBControl* control = nullptr;  // until the bar's controls next change
  };
  // The menus the bar's controls ask for, in their order: kept ones found
  // by id, the rest made; menus no control asks for leave the native bar.
  std::vector<Menu> WantedMenus(wxMenuBar& menuBar, std::vector<Menu>& made);
  wxMenu* MakeMenu(const PVCBControl& control) const;
  wxString TitleOf(const PVCBControl& control) const;
  // Puts the wanted menus into the native bar in order; each of the frame's
  // own menus stays before the menu it came before.
  void PlaceMenus(wxMenuBar& menuBar, const std::vector<Menu>& wanted) const;
  // The entries of every kept pop-up made anew from the model, while the
  // Menu page edits them.
  void RefillMenus(const std::vector<Menu>& made);
  // The captions the model changed show in the native menus.
  void SyncCaptions(wxMenuBar& menuBar);
  void SyncItemCaptions(wxMenuBar& menuBar, const PVCBControls& entries);

  PVMainFrame& frame_;
  PVCmdBar* bar_;
  TextOf textOf_;
  MenuFill fill_;
  std::vector<Menu> shown_;  // on the native bar, in the bar's order
  // The menus of pop-ups hidden for now, kept with their entries until shown again.
  std::vector<std::pair<int, std::unique_ptr<wxMenu>>> hidden_;
};
