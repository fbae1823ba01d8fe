#pragma once

#include "assets/folders/fxfolderdialogs.h"

#include <wx/dialog.h>

class wxCheckListBox;
class wxChoice;
class wxListBox;
class wxTextCtrl;

// New asset folder (28018): the template combo 28221 and the name 28226.
class PVWxNewAssetFolderDlg : public wxDialog {
public:
  PVWxNewAssetFolderDlg(wxWindow* parent, PVNewAssetFolderDlg& model);
  bool TransferDataFromWindow() override;

private:
  PVNewAssetFolderDlg& model_;
  wxChoice* templates_ = nullptr;
  wxTextCtrl* name_ = nullptr;
};

// Favorites folder (28021): name 28226, path 28228 and its browse button 28225.
class PVWxFavoritesFolderDlg : public wxDialog {
public:
  PVWxFavoritesFolderDlg(wxWindow* parent, PVFavoritesFolderDlg& model);
  // OK ends the dialog only when the model agrees (a missing folder is asked about).
  bool Validate() override;
  bool TransferDataFromWindow() override { return true; }

private:
  void Store();

  PVFavoritesFolderDlg& model_;
  wxTextCtrl* name_ = nullptr;
  wxTextCtrl* path_ = nullptr;
};

// Internet folder (28019): name 28226 and URL 28227.
class PVWxInternetFolderDlg : public wxDialog {
public:
  PVWxInternetFolderDlg(wxWindow* parent, PVInternetFolderDlg& model);
  bool TransferDataFromWindow() override;

private:
  PVInternetFolderDlg& model_;
  wxTextCtrl* name_ = nullptr;
  wxTextCtrl* url_ = nullptr;
};

// Apply template (28023): templates 28221, files 28229, Select All 28230, Select None 28231.
class PVWxApplyTemplateDlg : public wxDialog {
public:
  PVWxApplyTemplateDlg(wxWindow* parent, PVApplyTemplateDlg& model);
  bool TransferDataFromWindow() override;
  wxListBox* Templates() const { return templates_; }
  wxCheckListBox* Files() const { return files_; }

private:
  void ShowFiles();
  void ShowOkState();

  PVApplyTemplateDlg& model_;
  wxListBox* templates_ = nullptr;
  wxCheckListBox* files_ = nullptr;
};

// The dialogs shown modally over the program's main window.
class PVWxFolderDialogs : public FXFolderDialogs {
public:
  bool ShowNewFolder(PVNewAssetFolderDlg& dialog) override;
  bool ShowFavorites(PVFavoritesFolderDlg& dialog) override;
  bool ShowInternet(PVInternetFolderDlg& dialog) override;
  bool ShowApplyTemplate(PVApplyTemplateDlg& dialog) override;
};
