#pragma once

#include <wx/panel.h>

class PVToolbarsPage;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxTextCtrl;

// The window of the Toolbars page: the list of bars with their checks, the
// selected bar's name, New, Reset or Delete, and the display options.
class PVWxToolbarsPanel : public wxPanel {
public:
  PVWxToolbarsPanel(wxWindow* parent, PVToolbarsPage& page);

  // The controls show the page's state anew.
  void ShowState();
  // The edited name goes to the page; false when the page refused it.
  bool CommitName();

private:
  PVToolbarsPage& page_;
  wxCheckListBox* bars_;
  wxTextCtrl* name_;
  wxButton* resetDelete_;
  wxCheckBox* toolTips_;
  wxCheckBox* coolLook_;
};
