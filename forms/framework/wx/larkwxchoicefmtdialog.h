#pragma once

#include "forms/framework/lists/larkchoicefmtdlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

class wxTextCtrl;

// The choice dialog (template 27919) over a property item's list.
class LarkWxChoiceFmtDialog : public LarkWxListFmtDialog {
public:
  LarkWxChoiceFmtDialog(wxWindow* parent, CChoiceFmt& edited);

  const CChoiceFmtDlg& Logic() const { return m_logic; }

protected:
  int EntryCount() const override { return int(m_logic.GetEntries().size()); }
  int Selection() const override { return m_logic.GetSelection(); }
  bool RunCommand(int id) override;
  bool SelectEntry(int index) override { return m_logic.OnSelect(index); }
  bool MoveEntry(int from, int to) override { return m_logic.OnMoveTo(from, to); }
  bool IsCommandEnabled(int id) const override;
  void DrawEntry(wxDC& dc, const wxRect& rect, int index) const override;
  void LoadFields() override;
  bool AcceptOK() override { return m_logic.OnOK(); }
  void CancelEdits() override { m_logic.OnCancel(); }
  std::u16string FailureText() const override;

private:
  CChoiceFmtDlg m_logic;
  wxTextCtrl* m_pText;
  wxTextCtrl* m_pValue;
};
