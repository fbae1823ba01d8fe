#pragma once

#include "shell/pvworkspacemgr.h"

class PVMainFrame;

// The main frame's side of the workspace: the docking layout of the dock
// manager, the panes' containers and the main window's placement.
class PVWxWorkspaceWindows : public PVWorkspaceWindows {
public:
  explicit PVWxWorkspaceWindows(PVMainFrame& frame) : frame_(frame) {}

  PVWorkspaceRecord CaptureLayout() override;
  void ApplyLayout(const PVWorkspaceRecord& record, bool startup) override;
  void ShowPlaced(const PVWindowPlacement& placement) override;

private:
  void Place(const PVWindowPlacement& placement);

  PVMainFrame& frame_;
};
