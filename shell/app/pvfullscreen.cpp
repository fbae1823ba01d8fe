/*
 * Switches the main frame between normal and full-screen mode. Each mode has its own lists of
 * shown bars and panes: a switch first stores what is visible in the lists of the mode being left,
 * then applies those of the other mode. The workbook flag is swapped the same way, while the
 * window placement is saved on entry only and put back on exit.
 */
#include "shell/app/pvfullscreen.h"

#include "shell/pvcmdbarmodel.h"
#include "shell/pvtoolbars.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::u16string>& names, std::u16string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void PVFullScreenMode::Toggle() {
  PVCmdBars* bars = frame_.GetCommandBars();
  // Without command bars no switch happens, and IsFullScreen() keeps its answer.
  if (!bars) return;
  if (fullScreen_) Exit(*bars);
  else Enter(*bars);
}

std::vector<std::u16string> PVFullScreenMode::VisibleBars(const PVCmdBars& bars) const {
  std::vector<std::u16string> visible;
  for (const std::u16string& name : frame_.BarNames())
    if (const PVCmdBar* bar = bars.FindBar(name); bar && bar->IsVisible()) visible.push_back(name);
  return visible;
}

std::vector<std::u16string> PVFullScreenMode::VisiblePanes() const {
  std::vector<std::u16string> visible;
  for (const std::u16string& name : frame_.PaneNames())
    if (frame_.IsPaneVisible(name)) visible.push_back(name);
  return visible;
}

void PVFullScreenMode::ApplyBars(PVCmdBars& bars, const std::vector<std::u16string>& shown) {
  for (const std::u16string& name : frame_.BarNames()) {
    PVCmdBar* bar = bars.FindBar(name);
    // The menu bar is skipped, so a list that does not name it cannot hide it.
    if (!bar || bar->IsMenuBar()) continue;
    const bool show = contains(shown, name);
    if (bar->IsVisible() != show) bar->SetVisible(show);
  }
}

void PVFullScreenMode::ApplyPanes(const std::vector<std::u16string>& shown) {
  for (const std::u16string& name : frame_.PaneNames()) {
    const bool show = contains(shown, name);
    if (frame_.IsPaneVisible(name) != show) frame_.ShowPane(name, show);
  }
}

void PVFullScreenMode::Enter(PVCmdBars& bars) {
  normalBars_ = VisibleBars(bars);
  ApplyBars(bars, fullBars_);
  if (PVCmdBar* menuBar = bars.FindBar(PVCmdBar::kMenuBarName)) {
    // Remembers whether the button was there already, so that Exit removes only one that was added
    // here.
    menuBarHadButton_ = menuBar->Controls().FindById(pvtoolbars::kFullScreenCommand) != nullptr;
    if (!menuBarHadButton_) menuBar->AddControl(PVCBControl::kButton, pvtoolbars::kFullScreenCommand);
  }
  normalPanes_ = VisiblePanes();
  ApplyPanes(fullPanes_);

  normalWorkbook_ = frame_.IsWorkbookMode();
  // Taken before RestoreWindow: a maximized window keeps kMaximized in saved_, and Exit can bring
  // it back that way.
  saved_ = frame_.GetPlacement();
  if (saved_.show == PVWindowPlacement::kMaximized) frame_.RestoreWindow();
  PVWindowPlacement target = saved_;
  target.show = PVWindowPlacement::kMaximized;
  // Set before SetPlacement, so code that runs during that call and asks IsFullScreen() already
  // gets the new mode.
  fullScreen_ = true;
  frame_.SetPlacement(target, true);
  frame_.SetWorkbookMode(fullScreenWorkbook_);
}

void PVFullScreenMode::Exit(PVCmdBars& bars) {
  fullScreenWorkbook_ = frame_.IsWorkbookMode();
  fullScreen_ = false;
  frame_.SetPlacement(saved_, false);

  // Has to come before ApplyBars, which changes the very visibility recorded here; the panes below
  // follow the same order.
  fullBars_ = VisibleBars(bars);
  ApplyBars(bars, normalBars_);
  if (PVCmdBar* menuBar = bars.FindBar(PVCmdBar::kMenuBarName); menuBar && !menuBarHadButton_)
    menuBar->DeleteControl(menuBar->Controls().FindById(pvtoolbars::kFullScreenCommand));
  fullPanes_ = VisiblePanes();
  ApplyPanes(normalPanes_);
  frame_.SetWorkbookMode(normalWorkbook_);
}
