/*
 * Keeps a bar window's button list and the command-bar model in step, in both directions. Edits by
 * the author change the list and are reported through the manager when IsReporting allows it;
 * changes of the model replace the whole list through ShowModelControls. The window is registered
 * with the manager from construction to destruction. gInsertReentry keeps the two steps of an
 * insert, creating and placing, from being reported separately.
 */
#include "cmdbars/pvcustomtoolbar.h"

#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvtoolbarmanager.h"

#include <algorithm>

PVCustomToolBar::PVCustomToolBar(PVToolBarManager& manager, int barId, bool isMenuBar)
    : manager_(manager), barId_(barId), isMenuBar_(isMenuBar) {
  manager_.AddBar(this);
  customizeMode_ = manager_.IsCustomizing();
}

PVCustomToolBar::~PVCustomToolBar() { manager_.RemoveBar(this); }

PVCmdBar* PVCustomToolBar::ModelBar() const { return manager_.GetCmdBarMgr().FindBarByWindow(this); }

// A quick drag reports even outside customize mode. Apart from that, while the Menu page edits, a
// bar reports only when the manager holds a customize button.
bool PVCustomToolBar::IsReporting() const {
  if (manager_.IsQuickDrag()) return true;
  return customizeMode_ && (!gMenuPageEditing || manager_.GetCmdBarMgr().GetCustomizeButton());
}

void PVCustomToolBar::AfterReportedChange() {
  if (customizeMode_ && !gMenuPageEditing) pvRefreshMenuPage();
}

PVKitButton PVCustomToolBar::CreateButton(int id) {
  PVKitButton button{id, id == 0, nullptr};
  if (!gCustomizeSuppressModel && !gInsertReentry && IsReporting())
    manager_.GetCmdBarMgr().OnButtonCreated(*this, button);
  AfterReportedChange();
  return button;
}

void PVCustomToolBar::InsertButton(int position, int id, bool separator, bool noUpdate) {
  const int at = std::clamp(position, 0, ButtonCount());
  // A nested insert only places the button and leaves the reporting to the outer one. Positions
  // are clamped first, so 9 on a bar of four buttons appends at 4.
  if (gInsertReentry) {
    buttons_.insert(buttons_.begin() + at, PVKitButton{id, separator, nullptr});
    return;
  }
  // Set before CreateButton, which then skips its created report; OnButtonInserted below tells the
  // model instead.
  gInsertReentry = true;
  PVKitButton button = separator ? PVKitButton{0, true, nullptr} : CreateButton(id);
  buttons_.insert(buttons_.begin() + at, button);
  if (IsReporting()) {
    gButtonInserted = true;
    manager_.GetCmdBarMgr().OnButtonInserted(*this, at, !separator && id != 0, gCustomizeSuppressModel);
  }
  AfterReportedChange();
  gInsertReentry = false;
  if (!noUpdate) {
    RecalculateLayout();
    Repaint();
  }
}

// The index stays put after an erase, because the next button moves into its place. Taking B from
// A | B | C leaves A | | C; the separator at index 2 follows another and goes, leaving A | C.
void PVCustomToolBar::DropStraySeparators() {
  for (int i = 0; i < ButtonCount();) {
    const bool stray = buttons_[static_cast<std::size_t>(i)].separator &&
                       (i == 0 || i == ButtonCount() - 1 || buttons_[static_cast<std::size_t>(i - 1)].separator);
    if (stray) buttons_.erase(buttons_.begin() + i);
    else ++i;
  }
}

bool PVCustomToolBar::RemoveButton(int position, bool noUpdate) {
  PVCmdBar* model = ModelBar();
  if (model && model->IsLocked()) {
    Repaint();
    return false;
  }
  if (position < 0 || position >= ButtonCount()) return false;
  const bool separator = buttons_[static_cast<std::size_t>(position)].separator;
  const bool reporting = IsReporting();
  // The model is told before the erase, while the position still names the button. A separator has
  // no control, so its removal is passed on below by recomputing the group marks.
  if (!separator && reporting) {
    manager_.GetCmdBarMgr().OnButtonRemoved(*this, position);
    if (!gMenuPageEditing) pvRefreshMenuPage();
  }
  buttons_.erase(buttons_.begin() + position);
  DropStraySeparators();
  if (separator && reporting && model) {
    pvSyncGroupsFromButtons(model->Controls(), buttons_);
    if (PVCmdBars* set = model->GetOwner()) set->MarkModified();
    pvRefreshMenuPage();
  }
  if (isMenuBar_ || noUpdate) return !buttons_.empty();
  if (buttons_.empty() && IsUserBarId()) {
    if (model && !model->IsBuiltIn()) {
      // Returns at once, since no member may be used after this call.
      manager_.DestroyUserBar(*this);  // destroys this window
      return false;
    }
    if (!model) return false;
  }
  RecalculateLayout();
  Repaint();
  return !buttons_.empty();
}

bool PVCustomToolBar::MayCustomize() {
  const PVCmdBar* model = ModelBar();
  if (!model || !model->IsLocked()) return true;
  Repaint();
  return false;
}

void PVCustomToolBar::RemoveAllButtons() {
  if (IsReporting()) manager_.GetCmdBarMgr().OnBarButtonsRemoved(*this);
  pvRefreshMenuPage();
  buttons_.clear();
}

void PVCustomToolBar::BindBar(PVCmdBar& bar) {
  bound_ = &bar;
  ShowModelControls();
}

void PVCustomToolBar::OnControlsChanged() { ShowModelControls(); }

void PVCustomToolBar::ShowModelControls() {
  if (!bound_) return;
  buttons_ = pvButtonsOfControls(bound_->Controls());
  OnButtonsShown();
}

std::vector<PVKitButton> pvButtonsOfControls(const PVCBControls& controls) {
  std::vector<PVKitButton> buttons;
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl* control = controls.Item(i);
    if (!control->IsVisible()) continue;
    if (control->GetBeginGroup() && !buttons.empty()) buttons.push_back({0, true, nullptr});
    buttons.push_back({control->GetId(), false, control});
  }
  return buttons;
}

// Only marks that differ are set and flagged as changed. With buttons A | B, B begins a group and
// A does not; a control without a button keeps its mark.
void pvSyncGroupsFromButtons(PVCBControls& controls, const std::vector<PVKitButton>& buttons) {
  bool afterSeparator = false;
  for (const PVKitButton& button : buttons) {
    if (button.separator) {
      afterSeparator = true;
      continue;
    }
    if (button.control && controls.IndexOf(button.control) > 0 && button.control->GetBeginGroup() != afterSeparator) {
      button.control->SetBeginGroup(afterSeparator);
      button.control->GetChanged().beginGroup = true;
    }
    afterSeparator = false;
  }
}

// For buttons A, new, |, B and controls A, B, position 1 skips the separator, which has no
// control, and returns 2, the 1-based place of B.
int pvControlPositionOfButton(const PVCBControls& controls, const std::vector<PVKitButton>& buttons, int position) {
  for (std::size_t i = static_cast<std::size_t>(std::max(position + 1, 0)); i < buttons.size(); ++i)
    if (const int index = buttons[i].control ? controls.IndexOf(buttons[i].control) : 0; index > 0) return index;
  return 0;
}
