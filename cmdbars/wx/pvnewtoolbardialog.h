#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

// Names a new toolbar: OK only for a name no bar has yet, at most 128
// characters long.
class PVNewToolbarDialog : public wxDialog {
public:
  using NameTaken = std::function<bool(const std::u16string&)>;
  PVNewToolbarDialog(wxWindow* parent, NameTaken taken);

  std::u16string GetToolbarName() const;

private:
  void OnTextChanged();

  NameTaken taken_;
  wxTextCtrl* name_;
};
