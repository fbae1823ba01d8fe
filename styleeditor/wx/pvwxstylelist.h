#pragma once

#include "styleeditor/stylelist/pvstylelistmodel.h"

#include <memory>

#include <wx/dialog.h>

class PVStylePreviewWindow;
class wxButton;
class wxChoice;
class wxListBox;

// The "Styles" dialog: the selectors of the document's style sheet with a
// preview of the selected rule; New, Edit and Delete are commands of the
// document, Undo and Redo take back and repeat them, Cancel takes back
// everything done here.
class PVWxStyleListDlg : public wxDialog {
public:
  enum Id : int {
    kNew = 1039, kEdit = 1040, kDelete = 1041, kList = 1042, kScope = 1043, kPreview = 1046, kHelp = 1047,
    kUndo = 1048, kRedo = 1049
  };

  PVWxStyleListDlg(wxWindow* parent, PVDocEditor& target);
  ~PVWxStyleListDlg() override;
  void Run();

  PVStyleListModel& GetModel() { return model_; }
  wxListBox* GetList() const { return list_; }
  // Tests drive the dialog while it runs; null outside Run.
  static PVWxStyleListDlg* GetRunning();

private:
  void FillList(int select);
  void ShowPreview();
  void UpdateUndoButtons();
  std::u16string SelectedText() const;
  void OnNew();
  void OnEdit();

  PVDocEditor& target_;
  PVStyleListModel model_;
  wxListBox* list_;
  wxButton* undo_;
  wxButton* redo_;
  std::unique_ptr<PVStylePreviewWindow> preview_;
};

// Installs the dialog for command 20841 over the given window.
void pvInstallWxStyleList(wxWindow* parent);
