#pragma once

#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/properties/larkpropwindowcontrols.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/wx/properties/larkwxcolorpopup.h"
#include "forms/designer/wx/properties/larkwxcomboadapter.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

class CLarkColorCombo;
class CLarkPropList;
class CLarkToggleButton;
class CLarkTextStatic;
class ILarkPropertyOwner;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxContextMenuEvent;
class wxTextCtrl;

// The property window's face on the toolkit: the selector, the multi
// check, the menu button, the page strip, the rows and the four shared
// in-place editors, over the window's logic. Docked it sits in the
// designer's pane; modal its parent is the dialog it ends.
class CLarkWxPropertyPanel : public wxPanel, private ILarkPropWindowControls, private ILarkPropEditors {
public:
  // maker: the window's logic; none: the plain property window.
  CLarkWxPropertyPanel(wxWindow* parent, ILarkPropertyOwner* owner, const LarkPropertyDlgMaker& maker = nullptr);
  ~CLarkWxPropertyPanel() override;
  CLarkPropertyDlg& Dialog() { return *m_pDialog; }
  CLarkPropList& List() { return *m_pList; }
  wxTextCtrl& EditBox() { return *m_pEdit; }
  wxComboBox& DropList() { return *m_pDropList; }
  CLarkToggleButton& PinButton() { return *m_pPin; }
  bool IsColorPopupOpen() const { return m_colorPopup.IsOpen(); }
  // The window's controls as its logic reaches them.
  ILarkPropWindowControls& Controls() { return *this; }
  // Runs the window's opening.
  void Open();

private:
  // ILarkPropControls
  int GetSelectedRow() const override;
  void SelectRow(int row) override;
  std::string GetEditorText(PVUInt32 editorId) const override;
  void SetEditorText(PVUInt32 editorId, const std::string& text) override;
  void SetTextLimit(std::size_t limit) override;
  ILarkComboBox* GetCombo(PVUInt32 editorId) override;
  void FocusEditor(PVUInt32 editorId) override;
  // ILarkPropWindowControls
  ILarkComboBox& Selector() override { return m_selector; }
  void EnableSelector(bool enabled) override;
  void SetMultiCheck(bool checked, bool enabled) override;
  void SetRows(const std::vector<int>& rowData) override;
  void RepaintValueCell(int row) override;
  void RepaintPageStrip() override;
  void ShowEditor(PVUInt32 editorId, const LarkRect& cell, bool dropDown) override;
  void HideEditor(PVUInt32 editorId) override;
  void FocusList() override;
  LarkRect GetListRect() const override;
  int GetTopRow() const override;
  PVInt32 GetRowHeight() const override;
  PVInt32 GetListClientWidth() const override;
  void EndDialog(int code) override;
  // ILarkPropEditors
  bool EditFont(CLarkFont& font) override;
  LarkPropFileChoice ChooseFile(const std::string& initial, const std::string& filter) override;
  void OpenColorPopup(LarkPoint screenAt, PVInt32 current, LarkCustomColors* custom) override;
  bool EditInDialog(CPropOb& item) override;
  bool EditBinding(CPropOb& item) override;

  std::unique_ptr<CLarkPropertyDlg> MakeDialog(const LarkPropertyDlgMaker& maker, ILarkPropertyOwner* owner);
  wxWindow* EditorWindow(PVUInt32 editorId) const;
  std::vector<wxWindow*> EditorWindowsList() const;
  void OnEditorKey(wxKeyEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnMenuButton();
  // A right click in the window or its rows; the focus goes to the rows first.
  void OnContextMenu(wxContextMenuEvent& event);
  void OnFontApply(wxCommandEvent& event);
  void ShowContextMenu(const wxPoint& at);

  ILarkPropertyOwner* m_pOwner;
  std::unique_ptr<CLarkPropertyDlg> m_pDialog;
  wxChoice* m_pSelectorChoice;
  LarkWxComboAdapter m_selector;
  wxCheckBox* m_pMulti;
  wxButton* m_pMenuButton;
  CLarkToggleButton* m_pPin;
  CLarkTextStatic* m_pPageStrip;
  CLarkPropList* m_pList;
  wxTextCtrl* m_pEdit;
  wxComboBox* m_pDropList;  // read-only: a drop-down list that the window can drop down
  wxComboBox* m_pEditCombo;
  CLarkColorCombo* m_pColorCombo;
  LarkWxComboAdapter m_dropListAdapter;
  LarkWxComboAdapter m_editComboAdapter;
  std::unique_ptr<ILarkComboBox> m_pColorAdapter;
  LarkWxPropColorPopup m_colorPopup;
};
