#pragma once

#include "panes/html/pvdescriptiondialog.h"

#include <wx/dialog.h>

class wxButton;
class wxTextCtrl;

// The description dialog ("DescDlog"): the long description of an image,
// applet or object and the descriptions page it goes to.
class PVWxDescriptionDialog : public wxDialog {
public:
  PVWxDescriptionDialog(wxWindow* parent, PVDescriptionDialog& model);

private:
  void TakeValues();
  void UpdateButtons();
  void OnCommand(wxCommandEvent& event);

  PVDescriptionDialog& model_;
  wxTextCtrl* description_ = nullptr;
  wxTextCtrl* pagePath_ = nullptr;
  wxButton* ok_ = nullptr;
};
