#include "shell/wx/dialogs/pvwxmacrodialogs.h"

#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "platform/wx/pvwxtext.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// The sets a macro can be run from or saved to: the active document's, then the application's.
std::vector<PVMacroSet*> macroSets() {
  std::vector<PVMacroSet*> sets;
  if (PVEngineMacros* macros = pvEngineMacros()) {
    if (PVMacroSet* document = macros->GetDocMacroSet(nullptr)) sets.push_back(document);
    if (PVMacroSet* application = macros->GetAppMacroSet()) sets.push_back(application);
  }
  return sets;
}

class SaveRecordedMacroDialog : public wxDialog {
public:
  explicit SaveRecordedMacroDialog(const std::vector<PVMacroFile*>& files)
      : wxDialog(wxTheApp->GetTopWindow(), wxID_ANY, "Save Recorded Macro") {
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    name_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1));
    key_ = new wxTextCtrl(this, wxID_ANY);
    file_ = new wxChoice(this, wxID_ANY);
    for (const PVMacroFile* file : files) file_->Append(pvToWx(file->GetName() + u" (" + file->GetPath() + u")"));
    file_->SetSelection(0);
    for (auto [label, control] : {std::pair<const char*, wxWindow*>{"&Name:", name_}, {"&Key:", key_}, {"&File:", file_}}) {
      grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
      grid->Add(control, 1, wxEXPAND);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND | wxALL, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(sizer);
    name_->SetFocus();
  }

  std::u16string GetMacroName() const { return pvFromWx(name_->GetValue()); }
  std::u16string GetMacroKey() const { return pvFromWx(key_->GetValue()); }
  int GetFileIndex() const { return file_->GetSelection(); }

private:
  wxTextCtrl* name_;
  wxTextCtrl* key_;
  wxChoice* file_;
};

}  // namespace

std::optional<std::u16string> PVWxMacroDialogs::ChooseMacro() {
  wxArrayString names;
  for (const PVMacroSet* set : macroSets())
    for (const PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro))
      names.Add(pvToWx(macro->GetName()));
  wxSingleChoiceDialog dialog(wxTheApp->GetTopWindow(), "Macro to run:", "Macros", names);
  if (names.empty() || dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetStringSelection());
}

void PVWxMacroDialogs::SaveRecordedMacro(std::u16string_view text) {
  std::vector<PVMacroFile*> files;
  for (const PVMacroSet* set : macroSets())
    for (PVMacroFile* file = set->NextVisibleFile(nullptr); file; file = set->NextVisibleFile(file))
      if (file->HasTree()) files.push_back(file);
  if (files.empty()) return;
  SaveRecordedMacroDialog dialog(files);
  if (dialog.ShowModal() != wxID_OK || dialog.GetMacroName().empty() || dialog.GetFileIndex() < 0) return;
  files[static_cast<std::size_t>(dialog.GetFileIndex())]->AddMacro(dialog.GetMacroName(), dialog.GetMacroKey(), text, u"");
}

void pvInstallWxMacroDialogs() {
  static PVWxMacroDialogs dialogs;
  pvSetMacroDialogs(&dialogs);
}
