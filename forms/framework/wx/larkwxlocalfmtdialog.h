#pragma once

#include "forms/framework/lists/larklocalfmtdlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

// The local variable dialog (template 27917) over a property item's list.
class LarkWxLocalFmtDialog : public LarkWxListFmtDialog {
public:
  LarkWxLocalFmtDialog(wxWindow* parent, CLocalFmt& edited);

  const CLocalFmtDlg& Logic() const { return m_logic; }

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
  CLocalFmtDlg m_logic;
  wxTextCtrl* m_pName;
  wxTextCtrl* m_pValue;
  wxCheckBox* m_pKeep;
  wxChoice* m_pType;
  PVUInt32 m_nValueFormat = 0;  // what the value edit takes (larkeditformat.h)
};
