#pragma once

#include "cmdbars/pvcmdbarmodel.h"

#include <vector>

class PVToolBarManager;

// A button of a bar window as the bar lays it out: a command, or a
// separator between groups.
struct PVKitButton {
  int id = 0;
  bool separator = false;
  PVCBControl* control = nullptr;  // the model control it shows; not owned
};

// A toolbar window or the menu-bar window as the toolbar manager keeps it:
// its buttons in order, its customize-mode flag and its control id, and the
// reports of each button the author adds, moves or removes to the
// command-bar model. A locked bar refuses to change.
class PVCustomToolBar : public PVCmdBarWindow {
public:
  static constexpr int kFirstUserBarId = 59424;
  static constexpr int kMenuBarId = 59647;

  PVCustomToolBar(PVToolBarManager& manager, int barId, bool isMenuBar = false);
  ~PVCustomToolBar() override;
  PVCustomToolBar(const PVCustomToolBar&) = delete;
  PVCustomToolBar& operator=(const PVCustomToolBar&) = delete;

  int GetBarId() const { return barId_; }
  bool IsMenuBarWindow() const { return isMenuBar_; }
  // A bar the author made: ids from 59424 on, the menu bar's aside.
  bool IsUserBarId() const { return barId_ >= kFirstUserBarId && barId_ != kMenuBarId; }
  PVToolBarManager& GetManager() const { return manager_; }
  const std::vector<PVKitButton>& Buttons() const { return buttons_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  PVKitButton& ButtonAt(int position) { return buttons_.at(static_cast<std::size_t>(position)); }
  bool IsCustomizeMode() const { return customizeMode_; }
  // A category bar of the Customize sheet offers its buttons: a drag from
  // it leaves a copy where it is let go and the bar as it was.
  virtual bool KeepsDraggedButtons() const { return false; }
  void SetCustomizeMode(bool on) { customizeMode_ = on; }

  // The model bar of this window in the active set; null when it has none
  // there (a category bar of the Customize sheet, say).
  PVCmdBar* ModelBar() const;
  // The bar last bound to this window, of whichever set.
  PVCmdBar* BoundBar() const { return bound_; }

  // The bar's own operations over the kit's; positions are 0-based.
  // A button object for the command, reported to the model unless an
  // insert is under way.
  PVKitButton CreateButton(int id);
  void InsertButton(int position, int id, bool separator, bool noUpdate = false);
  // False when nothing was removed (a locked bar) or no button remains; an
  // emptied bar of the author's is destroyed.
  bool RemoveButton(int position, bool noUpdate = false);
  bool MayCustomize();
  void RemoveAllButtons();

  // Whether the bar reports its changes to the model now.
  bool IsReporting() const;

  void BindBar(PVCmdBar& bar) override;
  void OnControlsChanged() override;

protected:
  // The window shows its buttons anew.
  virtual void Repaint() {}
  // The frame lays its bars out after the bar changed its size.
  virtual void RecalculateLayout() {}
  // The buttons changed from the model: the window shows the new ones.
  virtual void OnButtonsShown() {}

private:
  void ShowModelControls();
  // Separators left doubled or at an end go with the button between them.
  void DropStraySeparators();
  void AfterReportedChange();

  PVToolBarManager& manager_;
  int barId_;
  bool isMenuBar_;
  bool customizeMode_ = false;
  std::vector<PVKitButton> buttons_;
  PVCmdBar* bound_ = nullptr;  // not owned
};

// The buttons a bar's visible controls make: a separator before each that
// begins a group, except at the start.
std::vector<PVKitButton> pvButtonsOfControls(const PVCBControls& controls);
// The controls' group marks from the buttons: a control begins a group when
// a separator precedes its button.
void pvSyncGroupsFromButtons(PVCBControls& controls, const std::vector<PVKitButton>& buttons);
// Where in the controls a button inserted at the position goes: before the
// control of the next button after it; 0 (the end) when none follows.
int pvControlPositionOfButton(const PVCBControls& controls, const std::vector<PVKitButton>& buttons, int position);
