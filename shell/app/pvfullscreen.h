#pragma once

#include "shell/workspace/pvworkspace.h"

#include <string>
#include <string_view>
#include <vector>

class PVCmdBars;

// What full-screen mode asks of the main frame.
class PVFullScreenFrame {
public:
  static constexpr std::u16string_view kStatusBarName = u"Status Bar";

  virtual ~PVFullScreenFrame() = default;
  // The command bars; null when there are none yet.
  virtual PVCmdBars* GetCommandBars() = 0;
  // The bars in the frame's order.
  virtual std::vector<std::u16string> BarNames() const = 0;
  // The docking views and the status bar ("Status Bar") in the frame's order.
  virtual std::vector<std::u16string> PaneNames() const = 0;
  virtual bool IsPaneVisible(std::u16string_view name) const = 0;
  virtual void ShowPane(std::u16string_view name, bool show) = 0;
  virtual bool IsWorkbookMode() const = 0;
  virtual void SetWorkbookMode(bool on) = 0;
  virtual PVWindowPlacement GetPlacement() const = 0;
  // Restores a maximized window to its normal size.
  virtual void RestoreWindow() = 0;
  // Sets the placement with window updates locked; `fullScreen` places the
  // window over the whole screen without frame and caption.
  virtual void SetPlacement(const PVWindowPlacement& placement, bool fullScreen) = 0;
};

// Full-screen mode: each mode keeps its own visible bars, panes and
// workbook mode; the first switch hides every bar but the menu bar and every pane.
class PVFullScreenMode {
public:
  explicit PVFullScreenMode(PVFullScreenFrame& frame) : frame_(frame) {}

  bool IsFullScreen() const { return fullScreen_; }
  void Toggle();
  // Leaves full-screen mode; nothing when it is not on.
  void Leave() {
    if (fullScreen_) Toggle();
  }

  bool GetNormalWorkbook() const { return normalWorkbook_; }
  bool GetFullScreenWorkbook() const { return fullScreenWorkbook_; }
  // The flags read when the frame is created.
  void SetWorkbookFlags(bool normal, bool fullScreen) {
    normalWorkbook_ = normal;
    fullScreenWorkbook_ = fullScreen;
  }

  const std::vector<std::u16string>& NormalBars() const { return normalBars_; }
  const std::vector<std::u16string>& NormalPanes() const { return normalPanes_; }
  const std::vector<std::u16string>& FullScreenBars() const { return fullBars_; }
  const std::vector<std::u16string>& FullScreenPanes() const { return fullPanes_; }

private:
  void Enter(PVCmdBars& bars);
  void Exit(PVCmdBars& bars);
  std::vector<std::u16string> VisibleBars(const PVCmdBars& bars) const;
  std::vector<std::u16string> VisiblePanes() const;
  // Shows the bars other than the menu bar that are named in `shown`, hides the others.
  void ApplyBars(PVCmdBars& bars, const std::vector<std::u16string>& shown);
  void ApplyPanes(const std::vector<std::u16string>& shown);

  PVFullScreenFrame& frame_;
  bool fullScreen_ = false;
  bool menuBarHadButton_ = false;
  bool normalWorkbook_ = true;
  bool fullScreenWorkbook_ = false;
  PVWindowPlacement saved_;
  std::vector<std::u16string> normalBars_;
  std::vector<std::u16string> normalPanes_;
  std::vector<std::u16string> fullBars_;
  std::vector<std::u16string> fullPanes_;
};
