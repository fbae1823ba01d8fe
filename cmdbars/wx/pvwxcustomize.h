#pragma once

#include <vector>

#include <wx/dialog.h>

class PVCmdBar;
class wxCheckListBox;

// The Customize sheet: the toolbars page shows and hides the bars; the
// commands page lists the default toolbars' reset contents.
class PVWxCustomizeSheet : public wxDialog {
public:
  PVWxCustomizeSheet(wxWindow* parent, std::vector<PVCmdBar*> bars);

private:
  void OnBarChecked(wxCommandEvent& event);

  std::vector<PVCmdBar*> bars_;
  wxCheckListBox* barList_;
};
