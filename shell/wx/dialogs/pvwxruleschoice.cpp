// The windowed rules prompts and the rules-file dialog.
#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"
#include "shell/docroad/pvfilterlist.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/docroad/pvrulesfiledlg.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr PVUInt16 kMsgDocumentLabel = 3084;
constexpr int kFirstValueControl = 408;

// Drops the carriage return of each CR LF pair, so "a\r\nb" becomes "a\nb". The search resumes at
// the erased position, which now holds the line feed; a lone carriage return stays.
wxString displayText(std::u16string text) {
  for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at))
    text.erase(at, 1);
  return pvToWx(text);
}

// The texts of the rules-file dialog's extra controls, read-only.
class RulesFileHook : public wxFileDialogCustomizeHook {
public:
  explicit RulesFileHook(const PVRulesFileDlg& dialog) : dialog_(dialog) {}
  void AddCustomControls(wxFileDialogCustomize& customize) override {
    // Labels are 405 to 407, each before its value; the document name (408) has its own.
    std::u16string label = pvLoadMessage(kMsgDocumentLabel);
    // The order of the fields matters: a number below 408 only sets the label for the value after
    // it. Field 405 followed by 409 gives one text control, labelled with 405's text. A value that
    // comes before any label gets the message loaded above.
    for (const PVRulesFileDlg::TemplateField& field : dialog_.GetTemplateFields()) {
      if (field.control < kFirstValueControl) {
        label = field.text;
        continue;
      }
      wxFileDialogTextCtrl* text = customize.AddTextCtrl(pvToWx(label));
      text->SetValue(pvToWx(field.text));
      text->Disable();
    }
  }

private:
  const PVRulesFileDlg& dialog_;
};

}  // namespace

PVWxRulesPromptDialog::PVWxRulesPromptDialog(wxWindow* parent, PVRulesPromptDlg& prompt)
    : wxDialog(parent, prompt.GetTemplateId(), wxEmptyString), prompt_(prompt) {
  // The prompt is initialised before its caption, header and options are read; only the template
  // id is taken earlier, as the window's id.
  prompt_.OnInitDialog();
  SetTitle(pvToWx(prompt_.GetCaption()));
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* header = new wxStaticText(this, prompt_.GetHeaderControl(), displayText(prompt_.GetHeader()));
  header->Wrap(FromDIP(420));
  column->Add(header, wxSizerFlags().Border(wxALL, FromDIP(12)));
  bool first = true;
  for (const PVRulesPromptDlg::Option& option : prompt_.GetOptions()) {
    // Only the first button opens a group, so the later ones join it and exclude one another.
    auto* radio = new wxRadioButton(this, option.control, pvToWx(option.label), wxDefaultPosition, wxDefaultSize,
                                    first ? wxRB_GROUP : 0);
    first = false;
    radio->Bind(wxEVT_RADIOBUTTON, [this, control = option.control](wxCommandEvent&) {
      prompt_.Select(control);
      Refresh();
    });
    column->Add(radio, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(12)));
    // An option's checkbox is found by number and placed under its button, indented further; an
    // option that matches none gets no checkbox.
    for (const PVRulesPromptDlg::Checkbox& box : prompt_.GetCheckboxes()) {
      if (box.control != option.checkbox) continue;
      auto* check = new wxCheckBox(this, box.control, pvToWx(box.label));
      check->Bind(wxEVT_CHECKBOX, [this, control = box.control](wxCommandEvent& event) {
        prompt_.SetChecked(control, event.IsChecked());
      });
      column->Add(check, wxSizerFlags().Border(wxLEFT, FromDIP(36)));
    }
  }
  column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border(wxALL, FromDIP(12)));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { prompt_.OnHelp(); }, wxID_HELP);
  SetSizerAndFit(column);
  Refresh();
  CentreOnParent();
}

// Copies the prompt's selection and checkbox states into the controls, so the prompt stays the one
// place that decides them. SetValue sends no radio event, so this doesn't call itself again. The
// name hides wxWindow::Refresh: an unqualified call in this class sets states and isn't a repaint
// request.
void PVWxRulesPromptDialog::Refresh() {
  for (const PVRulesPromptDlg::Option& option : prompt_.GetOptions())
    if (auto* radio = dynamic_cast<wxRadioButton*>(FindWindow(option.control)))
      radio->SetValue(option.control == prompt_.GetSelected());
  for (const PVRulesPromptDlg::Checkbox& box : prompt_.GetCheckboxes())
    if (wxWindow* check = FindWindow(box.control)) check->Enable(prompt_.IsCheckboxEnabled(box.control));
}

bool PVWxShellDialogs::RunRulesPrompt(PVRulesPromptDlg& prompt) {
  PVWxRulesPromptDialog dialog(pvDialogOwner(), prompt);
  // Queued on the dialog, the call runs once ShowModal's event loop is going, while the dialog on
  // this stack is still alive.
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  // Any result but OK, the close box included, counts as a cancel, and the prompt hears of exactly
  // one of the two outcomes.
  if (dialog.ShowModal() != wxID_OK) {
    prompt.OnCancel();
    return false;
  }
  prompt.OnOK();
  return true;
}

bool PVWxShellDialogs::RunRulesFile(PVRulesFileDlg& rules) {
  const wxString wildcard = pvToWx(pvFilterWildcard(pvSplitFilterList(rules.GetFilterSet().GetList())));
  std::u16string name = rules.GetInitialFileName();
  // The chooser cannot stay open over a refused name: it opens again on it.
  for (;;) {
    wxFileDialog dialog(pvDialogOwner(), pvToWx(rules.GetTitle()), pvToWx(rules.GetInitialFolder()), pvToWx(name), wildcard,
                        wxFD_OPEN);
    // The dialog keeps a pointer to the hook, so the hook has to live until ShowModal returns.
    RulesFileHook hook(rules);
    if (rules.GetKind() != PVRulesFileDlg::kPlain) dialog.SetCustomizeHook(hook);
    if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
    if (dialog.ShowModal() != wxID_OK) return false;
    // The full path replaces the initial name, so after a refusal the next chooser starts from
    // what was just picked. The loop ends only on a cancel or an accepted name.
    name = pvFromWx(dialog.GetPath());
    if (rules.OnFileNameOK(pvFromWx(dialog.GetFilename()), name)) return true;
  }
}

// Made on the first call and kept until the program ends, so the pointer handed to
// pvSetShellDialogs stays good while the program runs.
PVWxShellDialogs& PVWxShellDialogs::Instance() {
  static PVWxShellDialogs dialogs;
  return dialogs;
}

void pvInstallWxShellDialogs() { pvSetShellDialogs(&PVWxShellDialogs::Instance()); }
