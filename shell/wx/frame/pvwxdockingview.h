#pragma once

#include "shell/workspace/pvdockingviewbase.h"
#include "shell/workspace/pvworkspace.h"

#include <wx/aui/framemanager.h>
#include <wx/string.h>

#include <functional>

class PVControlBarWorksheet;
class wxAuiMDIParentFrame;
class wxPanel;
class wxWindow;

// A docking view of the main frame: a panel in a pane of the dock manager
// that holds the view's inner window 2 pixels inside the highlight frame.
// It docks, floats (the manager's floating frames) or becomes a document
// window (a PVControlBarWorksheet tab), and comes back.
class PVWxDockingView : public PVDockingViewBase {
public:
  PVWxDockingView(wxAuiMDIParentFrame& frame, wxAuiManager& dock, const PVDockingHost::ViewOptions& options,
                  bool hookChildren);

  void ShowView(bool show) override;
  bool IsVisible() const override;
  std::u16string GetShownName() const override;
  void Focus() override;
  // The element list's mode and refresh go to the contents that hold it.
  void SelectMode(int mode) override {
    if (selectMode) selectMode(mode);
  }
  void RefreshList() override {
    if (refreshList) refreshList();
  }
  std::function<void(int)> selectMode;
  std::function<void()> refreshList;
  // The asset chooser's state kept at close, and its start at the first idle.
  void SaveState() override {
    if (saveState) saveState();
  }
  void Initialise(bool lowResources) override {
    if (initialise) initialise(lowResources);
  }
  std::function<void()> saveState;
  std::function<void(bool)> initialise;
  // The text of the view and of the frame around it.
  void SetTitle(const wxString& title);
  const wxString& GetTitle() const { return title_; }

  wxPanel* GetWindow() const { return panel_; }
  wxWindow* GetInnerWindow() const { return inner_; }
  PVControlBarWorksheet* GetWorksheet() const { return worksheet_; }
  wxString GetPaneName() const;

  // The container the user left the pane in by dragging it is taken over.
  void SyncContainer();
  PVPaneState GetState();
  // Puts the pane into the saved container (after the docking layout was
  // loaded) and shows or hides it.
  void ApplyState(const PVPaneState& state);

  void ShowContextMenu(const wxPoint& at, bool fullScreen);
  // The worksheet closed for good (the main frame closes): the pane stays with the frame.
  void OnWorksheetGone();
  void PaintHighlight();

protected:
  std::vector<PVHWnd> ChildrenOf(PVHWnd window) const override;
  bool Contains(PVHWnd window) const override;
  void InvalidateHighlight() override;
  bool MoveTo(Container container) override;

private:
  void OpenWorksheet();
  void CloseWorksheet();
  void ReturnFromWorksheet();

  wxAuiMDIParentFrame& frame_;
  wxAuiManager& dock_;
  wxPanel* panel_;                          // owned by the frame, or by the worksheet showing it
  wxWindow* inner_ = nullptr;
  PVControlBarWorksheet* worksheet_ = nullptr;
  wxAuiPaneInfo dockedInfo_;                // the pane as it was before it became a document window
  wxString title_;
};
