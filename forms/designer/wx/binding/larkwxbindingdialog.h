#pragma once

#include "forms/designer/binding/larkbindingdlg.h"
#include "forms/designer/binding/larkbindingscripts.h"
#include "forms/designer/wx/properties/larkwxcomboadapter.h"

#include <wx/dialog.h>

#include <map>

class CLarkScriptEdit;
class CSRScriptEditWnd;
class wxChoice;
class wxComboBox;
class wxTextCtrl;

// The binding edit dialog on the toolkit: the kind list, the variable or
// entry list, the constant's edit and the script control with its
// read-only header and footer, over the dialog's logic.
class CLarkWxBindingDialog : public wxDialog, private ILarkBindingControls {
public:
  // With script the dialog shows the script control (template 27921), without it not (27936).
  CLarkWxBindingDialog(wxWindow* parent, CLarkBinding& binding, PVUInt32 filter, PVInt32 type, PVUInt32 memberId,
                       CLarkBaseOb* owner, bool scriptAllowed);
  ~CLarkWxBindingDialog() override;

  CLarkBindingDlg& Logic() { return m_logic; }
  // Null without script.
  CSRScriptEditWnd* ScriptWindow() { return m_pScript; }
  // The script control's logic; only with script.
  CLarkScriptEdit& ScriptEdit();
  // Fills the controls; call before ShowModal.
  void Open();

private:
  // ILarkBindingControls
  ILarkComboBox& KindCombo() override { return m_kindAdapter; }
  ILarkComboBox& ValueCombo() override { return m_valueAdapter; }
  void EnableKindCombo(bool enabled) override;
  void ShowConstant(bool shown) override;
  void ShowValueCombo(bool shown) override;
  void ShowScript(bool shown) override;
  std::string GetConstantText() const override;
  void SetConstantText(const std::string& text) override;
  std::string GetScriptText() const override;
  void SetScriptText(const std::string& text, std::size_t headerLength, std::size_t footerLength) override;
  std::vector<LarkBindingItem> GetLineMarks() const override { return m_marks; }
  void SetLineMarks(const std::vector<LarkBindingItem>& marks) override { m_marks = marks; }
  void ClearMarks(PVInt32 kind) override;
  void EnableMarkFeature(int feature, bool enabled) override { m_features[feature] = enabled; }
  bool IsMarkFeatureEnabled(int feature) const override;
  void GoToLine(int line, bool selectWholeLine) override;
  void FocusConstant() override;
  void FocusValueCombo() override;
  void ShowScriptReport(const std::string& report) override;
  void ShowTooLong(std::size_t maximum) override;

  void OnOK(wxCommandEvent& event);

  CLarkBindingViewScripts m_scripts;
  CLarkBindingDlg m_logic;
  wxChoice* m_pKinds;
  wxComboBox* m_pValues;
  wxTextCtrl* m_pConstant;
  CSRScriptEditWnd* m_pScript = nullptr;
  LarkWxComboAdapter m_kindAdapter;
  LarkWxComboAdapter m_valueAdapter;
  // The script control keeps no marks: the dialog holds them for the binding.
  std::vector<LarkBindingItem> m_marks;
  std::map<int, bool> m_features;
};
