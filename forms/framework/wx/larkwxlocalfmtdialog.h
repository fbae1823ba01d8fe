#pragma once

#include "forms/framework/lists/larklocalfmtdlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

// The local variable dialog (template 27917) over a property item's list.
class LarkWxLocalFmtDialog : public LarkWxListFmtDialogOver<CLocalFmtDlg> {
public:
  LarkWxLocalFmtDialog(wxWindow* parent, CLocalFmt& edited);

protected:
  bool RunCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  void DrawEntry(wxDC& dc, const wxRect& rect, int index) const override;
  void LoadFields() override;
  std::u16string FailureText() const override;

private:
  wxTextCtrl* m_pName;
  wxTextCtrl* m_pValue;
  wxCheckBox* m_pKeep;
  wxChoice* m_pType;
  PVUInt32 m_nValueFormat = 0;  // what the value edit takes (larkeditformat.h)
};
