#pragma once

#include <wx/aui/framemanager.h>
#include <wx/aui/floatpane.h>
#include <wx/aui/tabmdi.h>

class PVWxDockingView;

// The dock manager of the main frame: its floating panes live in
// PVMiniDockFrameWnd frames.
class PVDockManager : public wxAuiManager {
public:
  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
};

// A floating docking pane's frame: activating it puts the focus into the pane.
class PVMiniDockFrameWnd : public wxAuiFloatingFrame {
public:
  PVMiniDockFrameWnd(wxWindow* parent, wxAuiManager* manager, const wxAuiPaneInfo& pane);

private:
  void OnActivate(wxActivateEvent& event);
};

// A docking pane shown as a document window, a tab of the workbook.
// Closing it hides the pane, which comes back here when shown again.
class PVControlBarWorksheet : public wxAuiMDIChildFrame {
public:
  PVControlBarWorksheet(wxAuiMDIParentFrame* parent, PVWxDockingView& view, const wxString& title);

  // Set while the main frame closes: the worksheets then close for good.
  static bool& MainFrameClosing();

private:
  void OnClose(wxCloseEvent& event);

  PVWxDockingView& view_;
};
