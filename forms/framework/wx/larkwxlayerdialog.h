#pragma once

#include "forms/framework/layers/larklayerfmtdlg.h"
#include "forms/framework/wx/larkwxlistfmtdialog.h"

#include <wx/bitmap.h>

class CLayerFmt;
class ILarkLayerDesigner;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

// The layer dialog (template 27960) over its logic: the layers with their
// visible and locked marks and blue names, the selected layer's name and
// switches, and the command that selects the layer's objects in the view.
class LarkWxLayerDialog : public LarkWxListFmtDialogOver<CLayerFmtDlg> {
public:
  LarkWxLayerDialog(wxWindow* parent, CLayerFmt& edited, ILarkLayerDesigner& designer);

  // The two marks: 27963 (visible) and 27962 (locked).
  static wxBitmap MarkBitmap(PVUInt32 id);

protected:
  bool RunCommand(int id) override;
  // Layers are not dragged: the first one keeps its place.
  bool MoveEntry(int, int) override { return true; }
  bool IsCommandEnabled(int id) const override;
  void DrawEntry(wxDC& dc, const wxRect& rect, int index) const override;
  void LoadFields() override;
  std::u16string FailureText() const override;

private:
  void OnListDoubleClick(wxMouseEvent& event);
  void OnListChar(wxKeyEvent& event);
  void OnDialogDoubleClick(wxMouseEvent& event);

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
