#include "shell/wx/frame/pvwxworkspace.h"

#include "shell/wx/bars/pvwxtoolbars.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/frame/pvwxplacement.h"
#include "shell/wx/frame/pvwxworkspacelist.h"
#include "cmdbars/pvbarsetnames.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/menu.h>

PVWorkspaceRecord PVWxWorkspaceWindows::CaptureLayout() {
  PVWorkspaceRecord record;
  record.mainPlacement = pvWindowPlacementOf(frame_);
  record.title = pvFromWx(frame_.GetTitle());
  for (const auto& view : frame_.GetDockingViews()) record.panes.push_back(view->GetState());
  FillWaitingBars();
  record.dockState = pvFromWx(frame_.GetDockManager().SavePerspective());
  return record;
}

void PVWxWorkspaceWindows::ApplyLayout(const PVWorkspaceRecord& record, bool startup) {
  wxAuiManager& dock = frame_.GetDockManager();
  // The document-window panes come back to the dock manager first, so that
  // the layout covers every pane.
  for (const auto& view : frame_.GetDockingViews())
    if (view->GetContainer() == PVDockingViewBase::Container::kWorksheet)
      view->ApplyState({view->GetName(), PVPaneState::kDocked, view->IsVisible(), view->CanDock()});
  FillWaitingBars();
  if (!record.dockState.empty()) dock.LoadPerspective(pvToWx(record.dockState), false);
  for (const auto& view : frame_.GetDockingViews()) {
    const auto saved = std::find_if(record.panes.begin(), record.panes.end(),
                                    [&](const PVPaneState& pane) { return pane.name == view->GetName(); });
    if (saved != record.panes.end()) view->ApplyState(*saved);
  }
  dock.Update();
  if (!record.title.empty()) frame_.SetTitle(pvToWx(record.title));
  if (!record.mainPlacement) return;
  if (startup) {
    // Placed now, shown once by ShowPlaced.
    PVWindowPlacement hidden = *record.mainPlacement;
    hidden.show = PVWindowPlacement::kHidden;
    Place(hidden);
  } else {
    Place(*record.mainPlacement);
  }
}

namespace {

// The panes of a saved docking layout, each "name=...;..." text; a
// backslash keeps the next character within its pane.
std::vector<wxString> perspectivePanes(const wxString& perspective) {
  std::vector<wxString> panes;
  wxString pane;
  for (auto c = perspective.begin(); c != perspective.end(); ++c) {
    if (*c == '\\' && c + 1 != perspective.end()) {
      pane += *c;
      pane += *++c;
    } else if (*c == '|') {
      panes.push_back(pane);
      pane.clear();
    } else {
      pane += *c;
    }
  }
  if (!pane.empty()) panes.push_back(pane);
  return panes;
}

}  // namespace

void PVWxWorkspaceWindows::ApplyBarLayout(const PVWorkspaceRecord& record) {
  wxAuiManager& dock = frame_.GetDockManager();
  FillWaitingBars();
  bool placed = false;
  for (const wxString& saved : perspectivePanes(pvToWx(record.dockState))) {
    if (!saved.StartsWith("name=")) continue;
    wxAuiPaneInfo read;
    dock.LoadPaneInfo(saved, read);
    if (!pvIsQualifiedBarTitle(pvFromWx(read.name))) continue;
    wxAuiPaneInfo& pane = dock.GetPane(read.name);
    if (!pane.IsOk()) continue;
    pane.SafeSet(read);
    placed = true;
  }
  if (placed) dock.Update();
}

void PVWxWorkspaceWindows::FillWaitingBars() {
  if (PVWxToolbars* toolbars = frame_.GetToolbars()) toolbars->FillWaitingBars();
}

void PVWxWorkspaceWindows::ShowPlaced(const PVWindowPlacement& placement) {
  Place(placement);
  frame_.Show(true);
  if (placement.show == PVWindowPlacement::kMaximized) frame_.Maximize(true);
  frame_.Update();
}

void PVWxWorkspaceWindows::Place(const PVWindowPlacement& placement) { pvPlaceWindow(frame_, placement); }

bool PVWxWorkspaceWindows::ShowWorkspaceList(PVWorkspaceList& list) {
  PVWxWorkspaceListDialog dialog(&frame_, list);
  return dialog.ShowModal() == wxID_OK;
}

void pvFillRecentWorkspaces(wxMenuBar& bar, const std::vector<std::u16string>& names,
                            const std::function<int(int)>& windowIdOf) {
  wxMenu* menu = nullptr;
  const int firstId = windowIdOf(PVWorkSpaceMgr::kFirstRecentCommand);
  wxMenuItem* const first = bar.FindItem(firstId, &menu);
  if (!first || !menu) return;
  for (int command = PVWorkSpaceMgr::kFirstRecentCommand + 1; command <= PVWorkSpaceMgr::kLastRecentCommand; ++command)
    if (menu->FindChildItem(windowIdOf(command))) menu->Destroy(windowIdOf(command));
  if (names.empty()) {
    first->SetItemLabel("Recent Workspace");
    return;
  }
  size_t position = 0;
  menu->FindChildItem(firstId, &position);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const wxString label = wxString::Format("&%zu %s", i + 1, pvToWx(names[i]));
    if (i == 0) first->SetItemLabel(label);
    else menu->Insert(position + i, windowIdOf(PVWorkSpaceMgr::kFirstRecentCommand + int(i)), label);
  }
}
