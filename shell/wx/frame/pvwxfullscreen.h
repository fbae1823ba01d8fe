#pragma once

#include "shell/app/pvfullscreen.h"

class PVMainFrame;
class PVWxToolbars;

// The main frame as full-screen mode sees it: the toolbars, the docking
// views by title and the status bar, the workbook's tabs and the window's
// placement.
class PVWxFullScreenFrame : public PVFullScreenFrame {
public:
  PVWxFullScreenFrame(PVMainFrame& frame, PVWxToolbars& toolbars) : frame_(frame), toolbars_(toolbars) {}

  PVCmdBars* GetCommandBars() override;
  std::vector<std::u16string> BarNames() const override;
  std::vector<std::u16string> PaneNames() const override;
  bool IsPaneVisible(std::u16string_view name) const override;
  void ShowPane(std::u16string_view name, bool show) override;
  // Workbook mode off hides the workbook's tabs.
  bool IsWorkbookMode() const override { return workbook_; }
  void SetWorkbookMode(bool on) override;
  PVWindowPlacement GetPlacement() const override;
  void RestoreWindow() override;
  void SetPlacement(const PVWindowPlacement& placement, bool fullScreen) override;

private:
  PVMainFrame& frame_;
  PVWxToolbars& toolbars_;
  bool workbook_ = true;
};
