#pragma once

#include "shell/app/pvshelldialogs.h"

#include <functional>

#include <wx/dialog.h>

class PVNewDocChooserDlg;
class PVRulesPromptDlg;
class wxListCtrl;
class wxNotebook;

// The windowed faces of the shell's dialogs. Each dialog window is made
// from its logic object and hands the author's actions back to it.
// `onShown` (for tests) is called with each dialog window once it is up.
class PVWxShellDialogs : public PVShellDialogs {
public:
  std::function<void(wxWindow&)> onShown;

  bool RunRulesPrompt(PVRulesPromptDlg& prompt) override;
  bool RunRulesFile(PVRulesFileDlg& dialog) override;
  bool RunFileDialog(PVFileDialog& dialog) override;
  bool RunTemplateChooser(PVNewDocChooserDlg& chooser) override;
  bool RunPreferences(PVOptionRegistry& options, bool quentaMode, bool plainTextAllowed) override;
  bool RunTrackChangesOptions(PVAppProfile* profile) override;
  bool RunTrackReview(PVDocEditor& editor) override;
  bool RunImageFileDialog(PVImageFileRequest& request) override;
  int AskHtmlProblem(std::u16string_view faulty, std::u16string_view corrected) override;
  bool RunSaveEncoding(PVSaveEncodingDlg& dialog) override;
  bool RunSiteManager(bool singleSite) override;

  // The program's faces, installed at start-up.
  static PVWxShellDialogs& Instance();
};

// Installs the program's faces.
void pvInstallWxShellDialogs();

// A rules prompt: the header, a radio button per option with its checkbox
// below it, and OK, Cancel. Control ids are the option and checkbox numbers.
class PVWxRulesPromptDialog : public wxDialog {
public:
  PVWxRulesPromptDialog(wxWindow* parent, PVRulesPromptDlg& prompt);

private:
  void Refresh();

  PVRulesPromptDlg& prompt_;
};

// The template chooser: a notebook page with an icon list per tab.
class PVWxTemplateChooserDialog : public wxDialog {
public:
  PVWxTemplateChooserDialog(wxWindow* parent, PVNewDocChooserDlg& chooser);

  wxNotebook* GetNotebook() const { return notebook_; }
  wxListCtrl* GetList(int tab) const;

private:
  void FillPage();
  void OnCharHook(wxKeyEvent& event);

  PVNewDocChooserDlg& chooser_;
  wxNotebook* notebook_ = nullptr;
  bool filling_ = false;
};
