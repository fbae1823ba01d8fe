#pragma once

#include <wx/dialog.h>

#include <string>

class wxSpinCtrl;

// The properties of an embedded object on this system: its type name and
// the scale of its size, 10 to 500 per cent.
class LarkWxOlePropertiesDialog : public wxDialog {
public:
  LarkWxOlePropertiesDialog(wxWindow* parent, const std::string& typeName);
  int GetScale() const;
  void SetScale(int percent);

private:
  wxSpinCtrl* m_pScale;
};

// The property windows of the OLE views open this dialog from an embedded object's row.
void LarkWxInstallOlePropertiesDialog();
