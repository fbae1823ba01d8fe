#pragma once

#include "forms/framework/layers/larklayerfmtdlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

#include <wx/bitmap.h>

class ILarkLayerDesigner;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

// The layer dialog (template 27960) over its logic: the layers with their
// visible and locked marks and blue names, the selected layer's name and
// switches, and the command that selects the layer's objects in the view.
class LarkWxLayerDialog : public LarkWxListFmtDialog {
public:
  LarkWxLayerDialog(wxWindow* parent, CLayerFmtDlg& logic);

  const CLayerFmtDlg& Logic() const { return m_logic; }
  // The two marks: 27963 (visible) and 27962 (locked).
  static wxBitmap MarkBitmap(PVUInt32 id);

protected:
  int EntryCount() const override { return int(m_logic.GetEntries().size()); }
  int Selection() const override { return m_logic.GetSelection(); }
  bool RunCommand(int id) override;
  bool SelectEntry(int index) override { return m_logic.OnSelect(index); }
  bool MoveEntry(int, int) override { return true; }
  bool IsCommandEnabled(int id) const override;
  void DrawEntry(wxDC& dc, const wxRect& rect, int index) const override;
  void LoadFields() override;
  bool AcceptOK() override { return m_logic.OnOK(); }
  void CancelEdits() override { m_logic.OnCancel(); }
  std::u16string FailureText() const override;

private:
  void OnListDoubleClick(wxMouseEvent& event);
  void OnListChar(wxKeyEvent& event);
  void OnDialogDoubleClick(wxMouseEvent& event);

  CLayerFmtDlg& m_logic;
  wxBitmap m_visibleMark;
  wxBitmap m_lockedMark;
  wxStaticText* m_pTitle;
  wxTextCtrl* m_pName;
  wxCheckBox* m_pVisible;
  wxCheckBox* m_pLocked;
  wxWindow* m_pVisibleColumn;
  wxWindow* m_pLockedColumn;
};

// Makes the layer list's EditLayers open this dialog, over the active window.
void LarkWxInstallLayerDialog();
