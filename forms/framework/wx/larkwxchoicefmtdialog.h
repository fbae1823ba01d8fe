/*
 * Binds the shared list dialog to CChoiceFmtDlg and adds a text field and a value field for the
 * chosen entry.
 */
#pragma once

#include "forms/framework/lists/larkchoicefmtdlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

class wxTextCtrl;

// The choice dialog (template 27919) over a property item's list.
class LarkWxChoiceFmtDialog : public LarkWxListFmtDialogOver<CChoiceFmtDlg> {
public:
  LarkWxChoiceFmtDialog(wxWindow* parent, CChoiceFmt& edited);

protected:
  bool RunCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  void DrawEntry(wxDC& dc, const wxRect& rect, int index) const override;
  void LoadFields() override;
  std::u16string FailureText() const override;

private:
  // Both fields are children of the dialog, which destroys them; never delete them here.
  wxTextCtrl* m_pText;
  wxTextCtrl* m_pValue;
};
