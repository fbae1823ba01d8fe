#pragma once

#include "forms/designer/properties/larkgriddlg.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

// The grid and margin settings dialog (template 27907) over its exchange:
// three grid options, the two spacings and the four margins; OK writes the
// caller's values only when every field is taken.
class CLarkWxGridDialog : public wxDialog {
public:
  // margins: none disables the margin boxes and leaves the margins alone.
  CLarkWxGridDialog(wxWindow* parent, PVUInt32& options, PVUInt32& size, LarkRect* margins);

  wxCheckBox& Option(int id) const;
  wxTextCtrl& Field(int id) const;

private:
  LarkGridFields ReadFields() const;
  void Load(const LarkGridFields& fields);
  void OnOK();
  void OnSnapClicked();
  void FocusFailed();

  CLarkGridDlg m_logic;
};
