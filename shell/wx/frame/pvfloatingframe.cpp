/*
 * Houses docking panes outside the dock: in floating frames that hand the focus to their pane, or
 * as workbook tabs. A tab's OnClose reads the shared MainFrameClosing flag, which the main frame
 * sets around its own closing, to choose between hiding the pane and really closing.
 */
#include "shell/wx/frame/pvfloatingframe.h"

#include "shell/wx/frame/pvwxdockingview.h"

#include <wx/sizer.h>

wxAuiFloatingFrame* PVDockManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
  return new PVMiniDockFrameWnd(parent, this, pane);
}

PVMiniDockFrameWnd::PVMiniDockFrameWnd(wxWindow* parent, wxAuiManager* manager, const wxAuiPaneInfo& pane)
    : wxAuiFloatingFrame(parent, manager, pane) {
  Bind(wxEVT_ACTIVATE, &PVMiniDockFrameWnd::OnActivate, this);
}

void PVMiniDockFrameWnd::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive()) return;
  // The pane is the frame's first child; the focus goes to it, not to the frame.
  for (wxWindow* child : GetChildren()) {
    if (child->IsShown()) {
      child->SetFocus();
      return;
    }
  }
}

PVControlBarWorksheet::PVControlBarWorksheet(wxAuiMDIParentFrame* parent, PVWxDockingView& view,
                                             const wxString& title)
    : wxAuiMDIChildFrame(parent, wxID_ANY, title), view_(view) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_CLOSE_WINDOW, &PVControlBarWorksheet::OnClose, this);
}

bool& PVControlBarWorksheet::MainFrameClosing() {
  static bool closing = false;
  return closing;
}

void PVControlBarWorksheet::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed is treated like shutdown. The view hears of it while the
  // worksheet still exists, and Skip lets the default handling destroy it.
  if (MainFrameClosing() || !event.CanVeto()) {
    view_.OnWorksheetGone();
    event.Skip();
    return;
  }
  event.Veto();
  view_.ShowView(false);
}
