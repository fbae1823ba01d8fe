#pragma once

#include <wx/dialog.h>

class PVTipsFile;
class wxCheckBox;
class wxTextCtrl;

// The tips dialog: a heading, one tip, "Next Tip" and the choice to show
// tips at start-up, kept by OK.
class PVWxTipsDialog : public wxDialog {
public:
  static constexpr int kDialogId = 5139;
  static constexpr int kHeadingId = 1062;
  static constexpr int kShowAtStartupId = 1063;
  static constexpr int kNextId = 1064;
  static constexpr int kTipId = 1065;

  PVWxTipsDialog(wxWindow* owner, PVTipsFile& tips);

private:
  wxWindow* MakeHeading();
  void OnNext(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);

  PVTipsFile& tips_;
  wxTextCtrl* tip_ = nullptr;
  wxCheckBox* showAtStartup_ = nullptr;
};
