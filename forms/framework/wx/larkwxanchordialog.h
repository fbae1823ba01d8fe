#pragma once

#include "forms/framework/larkanchordlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

#include <map>
#include <optional>

class CLarkColorCombo;
class wxCheckBox;
class wxChoice;
class wxControl;
class wxTextCtrl;

// The anchor dialog (template 27961) over an object's anchor list: the
// anchors by id and position, the fields of the selected one below.
class LarkWxAnchorDialog : public LarkWxListFmtDialog {
public:
  LarkWxAnchorDialog(wxWindow* parent, CAnchorFmt& edited);
  const CLarkAnchorDlg& Logic() const { return m_logic; }

protected:
  int EntryCount() const override { return int(m_logic.GetWorking().m_entries.size()); }
  int Selection() const override { return m_logic.GetSelection(); }
  bool RunCommand(int id) override;
  bool SelectEntry(int index) override;
  bool MoveEntry(int from, int to) override;
  bool IsCommandEnabled(int id) const override;
  void DrawEntry(wxDC& dc, const wxRect& rect, int index) const override;
  void LoadFields() override;
  bool AcceptOK() override;
  void CancelEdits() override {}
  std::u16string FailureText() const override;

private:
  using Field = CLarkAnchorDlg::Field;
  void AddNumberField(wxSizer& grid, Field field, PVUInt16 label, int labelId);
  // The number fields' texts go into the selected anchor; false at the first that fails.
  bool StoreNumbers();

  CLarkAnchorDlg m_logic;
  wxChoice* m_pPosition;
  wxCheckBox* m_pAbsolute;
  wxCheckBox* m_pHasColour;
  CLarkColorCombo* m_pColour;
  wxTextCtrl* m_pName;
  std::map<Field, wxTextCtrl*> m_numbers;
  std::optional<CLarkAnchorDlg::Failure> m_failure;
};
