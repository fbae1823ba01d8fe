// The windowed open and save dialogs of the document manager.
#include "platform/wx/pvwxtext.h"
#include "shell/docroad/pvfiledialogs.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/app.h>
#include <vector>

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>

namespace {

// The "open in" selector of the extended open dialog.
class OpenInHook : public wxFileDialogCustomizeHook {
public:
  explicit OpenInHook(PVFileDialog& dialog) : dialog_(dialog) {}
  void AddCustomControls(wxFileDialogCustomize& customize) override {
    customize.AddStaticText(pvToWx(dialog_.GetViewLabel()));
    std::vector<wxString> entries;
    for (const std::u16string& entry : dialog_.GetViewChoices()) entries.push_back(pvToWx(entry));
    choice_ = customize.AddChoice(entries.size(), entries.data());
    choice_->SetSelection(dialog_.GetInitialViewChoice());
  }
  void TransferDataFromCustomControls() override {
    if (choice_) dialog_.SetViewChoice(choice_->GetSelection());
  }

private:
  PVFileDialog& dialog_;
  wxFileDialogChoice* choice_ = nullptr;
};

}  // namespace

bool PVWxShellDialogs::RunFileDialog(PVFileDialog& model) {
  const wxString wildcard = pvToWx(pvFilterWildcard(model.GetFilters()));
  wxString folder = pvToWx(model.GetInitialFolder());
  wxString name = pvToWx(model.GetInitialName());
  int filter = model.GetFilterIndex();
  // The chooser cannot stay open over a refused name: it opens again on it.
  for (;;) {
    long style = model.IsOpen() ? wxFD_OPEN : wxFD_SAVE;
    if (model.AllowsMultipleSelection()) style |= wxFD_MULTIPLE;
    wxFileDialog dialog(pvDialogOwner(), pvToWx(model.GetTitle()), folder, name, wildcard, style);
    dialog.SetFilterIndex(filter);
    OpenInHook hook(model);
    if (model.IsExtended()) dialog.SetCustomizeHook(hook);
    if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
    if (dialog.ShowModal() != wxID_OK) return false;
    std::vector<std::u16string> names;
    if (model.IsOpen()) {
      wxArrayString paths;
      dialog.GetPaths(paths);
      for (const wxString& path : paths) names.push_back(pvFromWx(path));
    } else {
      names.push_back(pvFromWx(dialog.GetPath()));
    }
    if (dialog.GetFilterIndex() != model.GetFilterIndex() && !names.empty())
      model.OnTypeChange(dialog.GetFilterIndex(), names.front());
    if (model.OnFileNameOK(names)) return true;
    filter = dialog.GetFilterIndex();
    folder = dialog.GetDirectory();
    name = names.empty() ? wxString() : pvToWx(names.front());
  }
}
