#include "styleeditor/wx/pvwxcsseditor.h"

#include "base/urls/pvpath.h"
#include "base/streams/pvreplacingfile.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <fstream>
#include <sstream>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

wxDialog* gRunning = nullptr;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool writeWhole(const std::string& path, const std::string& bytes) {
  PVReplacingFile file(path);
  return file.IsOpen() && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

class CssEditorDialog : public wxDialog {
public:
  CssEditorDialog(wxWindow* parent, const std::u16string& path)
      : wxDialog(parent, wxID_ANY, "Cascading Style Sheet Editor - " + pvToWx(path), wxDefaultPosition,
                 wxSize(640, 480), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
        path_(pvNativePath(path)) {
    text_ = new wxTextCtrl(this, PVWxCssEditor::kTextId, wxString::FromUTF8(readAll(path_)), wxDefaultPosition,
                           wxDefaultSize, wxTE_MULTILINE | wxTE_DONTWRAP | wxTE_RICH2);
    text_->SetFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text_, 1, wxEXPAND | wxALL, 6);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &CssEditorDialog::OnOk, this, wxID_OK);
  }

  wxString GetText() const { return text_->GetValue(); }

private:
  void OnOk(wxCommandEvent&) {
    // The buffer refers to the string it came from: keep that alive.
    const wxString value = text_->GetValue();
    const wxScopedCharBuffer bytes = value.utf8_str();
    if (!writeWhole(path_, std::string(bytes.data(), bytes.length()))) {
      wxMessageBox("The style sheet could not be written:\n" + wxString::FromUTF8(path_), "Style Sheet",
                   wxOK | wxICON_ERROR, this);
      return;
    }
    EndModal(wxID_OK);
  }

  std::string path_;
  wxTextCtrl* text_;
};

}  // namespace

PVCssEditOutcome PVWxCssEditor::Edit(const PVCssEditRequest& request) {
  PVCssEditOutcome outcome;
  outcome.sheetName = request.sheetPath;
  if (request.askSelector || request.sheetPath.empty()) return outcome;
  CssEditorDialog dialog(parent_, request.sheetPath);
  gRunning = &dialog;
  outcome.cancelled = dialog.ShowModal() != wxID_OK;
  gRunning = nullptr;
  if (!outcome.cancelled) outcome.text = pvFromWx(dialog.GetText());
  return outcome;
}

wxDialog* PVWxCssEditor::GetRunning() { return gRunning; }

void pvInstallWxCssEditor(wxWindow* parent) {
  pvSetCssEditorWindowFactory([parent](void* given) {
    return std::make_unique<PVWxCssEditor>(given ? static_cast<wxWindow*>(given) : parent);
  });
}
