#pragma once

#include <wx/dialog.h>

class PVSaveEncodingDlg;

// The encoding question of a save (dialog 111): a radio button per
// encoding with the logic's control ids, the ones not offered disabled; OK
// hands the checked button to the logic, the close box and Cancel end it
// as cancelled.
class PVWxSaveEncodingDialog : public wxDialog {
public:
  static constexpr int kDialogId = 111;

  PVWxSaveEncodingDialog(wxWindow* parent, PVSaveEncodingDlg& logic);

private:
  PVSaveEncodingDlg& logic_;
};
