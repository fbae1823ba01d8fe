#pragma once

#include <wx/dialog.h>

class PVWorkspaceList;
class wxListEvent;
class wxListView;

// The workspace list dialog: the saved workspaces in a list whose names are
// edited in place, with New and Delete, and Open, Save, OK, Cancel and Help.
class PVWxWorkspaceListDialog : public wxDialog {
public:
  // The toolkit's window ids stay below 32767.
  static constexpr int kSaveId = 4300;
  static constexpr int kOpenId = 4301;
  static constexpr int kListId = 4302;
  static constexpr int kNewId = 4303;
  static constexpr int kDeleteId = 4304;
  static constexpr int kHelpId = 9;

  PVWxWorkspaceListDialog(wxWindow* owner, PVWorkspaceList& list);

  wxListView* GetList() const { return names_; }

private:
  void Fill();
  void Refuse(int message);
  void OnChoose(wxCommandEvent& event);
  void OnNew(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnEditEnd(wxListEvent& event);

  PVWorkspaceList& list_;
  wxListView* names_ = nullptr;
};
