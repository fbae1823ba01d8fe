#include "panes/wx/pvwximagemaplinkdialog.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using L = PVImageMapLink;

wxString text(PVUInt16 message) { return pvToWx(pvLoadMessage(message)); }

}  // namespace

PVWxImageMapLinkDialog::PVWxImageMapLinkDialog(wxWindow* parent, PVImageMapLink& model, PVDocEditor* editor)
    : wxDialog(parent, wxID_ANY, text(L::kTitle)), model_(model), editor_(editor) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, L::kNote, text(L::kNoteText)), 0, wxALL, 10);
  server_ = new wxRadioButton(this, L::kServerSide, text(L::kServerSideText), wxDefaultPosition, wxDefaultSize,
                              wxRB_GROUP);
  client_ = new wxRadioButton(this, L::kClientSide, text(L::kClientSideText));
  auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
  fileRow->Add(new wxStaticText(this, L::kServerNote, text(L::kServerNoteText)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  file_ = new wxTextCtrl(this, L::kServerFile, pvToWx(model.mapFile), wxDefaultPosition, wxSize(240, -1));
  fileRow->Add(file_, 1, wxEXPAND);
  auto* browse = new wxButton(this, L::kBrowse, text(L::kBrowseText));
  fileRow->Add(browse, 0, wxLEFT, 6);
  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  nameRow->Add(new wxStaticText(this, wxID_ANY, text(L::kClientNameText)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  name_ = new wxTextCtrl(this, L::kClientName, pvToWx(model.mapName), wxDefaultPosition, wxSize(240, -1));
  nameRow->Add(name_, 1, wxEXPAND);
  top->Add(server_, 0, wxLEFT | wxRIGHT, 10);
  top->Add(fileRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(client_, 0, wxLEFT | wxRIGHT, 10);
  top->Add(nameRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  (model.serverSide ? server_ : client_)->SetValue(true);
  for (wxRadioButton* radio : {server_, client_})
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
  browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    wxFileDialog chooser(this, text(L::kTitle), wxEmptyString, wxEmptyString, "*.map", wxFD_OPEN);
    if (chooser.ShowModal() == wxID_OK) file_->ChangeValue(chooser.GetPath());
  });
  Bind(wxEVT_BUTTON, &PVWxImageMapLinkDialog::OnOk, this, wxID_OK);
  const bool enabled = model.IsEnabled();
  for (wxWindow* control : std::initializer_list<wxWindow*>{server_, client_, file_, name_, browse}) control->Enable(enabled);
  if (enabled) UpdateEnabling();
}

void PVWxImageMapLinkDialog::TakeValues() {
  model_.serverSide = server_->GetValue();
  model_.clientSide = client_->GetValue();
  model_.mapFile = pvFromWx(file_->GetValue());
  model_.mapName = pvFromWx(name_->GetValue());
}

void PVWxImageMapLinkDialog::UpdateEnabling() {
  const bool server = server_->GetValue();
  file_->Enable(server);
  FindWindow(L::kBrowse)->Enable(server);
  name_->Enable(!server);
}

void PVWxImageMapLinkDialog::OnOk(wxCommandEvent&) {
  TakeValues();
  const PVImageMapLink::Verdict verdict = model_.CheckOk(editor_);
  switch (verdict.check) {
    case PVImageMapLink::Check::kAccept: EndModal(wxID_OK); return;
    case PVImageMapLink::Check::kError:
      wxMessageBox(text(verdict.message), text(L::kTitle), wxOK | wxICON_WARNING, this);
      return;
    case PVImageMapLink::Check::kAskNameTaken: {
      std::u16string question;
      pvFormatMessageString(question, verdict.message, model_.mapName.c_str());
      wxMessageDialog ask(this, pvToWx(question), text(L::kTitle), wxYES_NO | wxICON_QUESTION);
      ask.SetYesNoLabels(wxID_OK, text(L::kUseOtherName));
      if (ask.ShowModal() == wxID_YES) EndModal(wxID_OK);
      return;
    }
  }
}

bool pvWxAskImageMapLink(wxWindow* parent, PVDocEditor* editor, const PVNode* image, PVImageMapRecord& record) {
  PVImageMapLink model;
  model.Fill(editor, image);
  PVWxImageMapLinkDialog dialog(parent, model, editor);
  if (dialog.ShowModal() != wxID_OK) return false;
  record.name.reset();
  record.file.reset();
  if (model.clientSide) record.name = model.mapName;
  if (model.serverSide) record.file = model.mapFile;
  return true;
}
