#pragma once

#include "shell/workspace/pvworkspacemgr.h"

#include <functional>

class PVMainFrame;
class wxMenuBar;

// The main frame's side of the workspace: the docking layout of the dock
// manager, the panes' containers and the main window's placement.
class PVWxWorkspaceWindows : public PVWorkspaceWindows {
public:
  explicit PVWxWorkspaceWindows(PVMainFrame& frame) : frame_(frame) {}

  PVWorkspaceRecord CaptureLayout() override;
  void ApplyLayout(const PVWorkspaceRecord& record, bool startup) override;
  void ShowPlaced(const PVWindowPlacement& placement) override;
  void ApplyBarLayout(const PVWorkspaceRecord& record) override;
  bool ShowWorkspaceList(PVWorkspaceList& list) override;

private:
  void Place(const PVWindowPlacement& placement);
  // The bars still waiting for their first show take their tools, so that
  // a docking layout saves and loads every bar's size as it stands.
  void FillWaitingBars();

  PVMainFrame& frame_;
};

// The recent-workspace entries of the menu bar, from the first one on:
// "&1 name" and so on, or the one disabled placeholder when there is none.
// `windowIdOf` gives the menu id of a command.
void pvFillRecentWorkspaces(wxMenuBar& bar, const std::vector<std::u16string>& names,
                            const std::function<int(int)>& windowIdOf);
