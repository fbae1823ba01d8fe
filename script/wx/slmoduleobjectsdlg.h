#pragma once

#include "script/module/slmoduleobjectlist.h"

#include <wx/dialog.h>

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

// The module objects dialog: the name and ProgID fields, the list of the
// module's created objects and the Add, Replace and Delete buttons over a
// working copy; OK makes the module create the listed objects anew.
class CSLModuleObjectsDlg : public wxDialog {
public:
  static constexpr int kNameEdit = 28282;
  static constexpr int kProgIdEdit = 28283;
  static constexpr int kBrowseButton = 28284;
  static constexpr int kList = 28285;
  static constexpr int kAddButton = 28286;
  static constexpr int kReplaceButton = 28287;
  static constexpr int kDeleteButton = 28288;

  CSLModuleObjectsDlg(wxWindow* parent, CSLModule& module,
                      CSLModuleObjectList::Checker checker = {});

  CSLModuleObjectList& Objects() { return m_objects; }
  bool TransferDataFromWindow() override;

private:
  void CreateControls();
  void FillList();
  void UpdateButtons();
  // Shows the refusal, if any, with an error icon.
  void Report(int message);
  void OnItemSelected(wxListEvent& event);
  void OnAdd();
  void OnReplace();
  void OnDelete();
  void SelectRow(int index);

  CSLModuleObjectList m_objects;
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_progId = nullptr;
  wxListCtrl* m_list = nullptr;
  wxButton* m_add = nullptr;
  wxButton* m_replace = nullptr;
  wxButton* m_delete = nullptr;
  bool m_bFilling = false;
};
