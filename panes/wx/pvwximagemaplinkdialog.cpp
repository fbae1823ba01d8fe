/*
 * Asks whether an image uses a server-side map, a client-side map or both, and which file or name
 * belongs to each. pvWxAskImageMapLink fills a PVImageMapLink model from the image, the dialog
 * edits that model, and the caller's record is written only after ConfirmOk has passed. TakeValues
 * moves the controls into the model; the check boxes control which inputs are live.
 */
#include "panes/wx/pvwximagemaplinkdialog.h"

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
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
  server_ = new wxCheckBox(this, L::kServerSide, text(L::kServerSideText));
  client_ = new wxCheckBox(this, L::kClientSide, text(L::kClientSideText));
  auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
  fileRow->Add(new wxStaticText(this, L::kServerNote, text(L::kServerNoteText)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  file_ = new wxTextCtrl(this, L::kServerFile, pvToWx(model.mapFile), wxDefaultPosition, wxSize(240, -1));
  fileRow->Add(file_, 1, wxEXPAND);
  browse_ = new wxButton(this, L::kBrowse, text(L::kBrowseText));
  fileRow->Add(browse_, 0, wxLEFT, 6);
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
  server_->SetValue(model.serverSide);
  client_->SetValue(model.clientSide);
  // Setting a check box from code sends no event, so these handlers see only the author's clicks
  // and the starting state needs its own UpdateEnabling call.
  for (wxCheckBox* box : {server_, client_}) box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateEnabling(); });
  browse_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The model must hold what is typed now before it chooses a file. Afterwards only the file
    // edit can have gone stale, so it alone is refreshed.
    TakeValues();
    if (model_.ChooseMapFile(editor_)) file_->ChangeValue(pvToWx(model_.mapFile));
  });
  // OnOk does not skip the event, so wxDialog's default closing never runs for OK and a refused
  // check keeps the dialog open. Cancel is left to wxDialog.
  Bind(wxEVT_BUTTON, &PVWxImageMapLinkDialog::OnOk, this, wxID_OK);
  const bool enabled = model.IsEnabled();
  for (wxWindow* control : std::initializer_list<wxWindow*>{server_, client_, file_, name_, browse_})
    control->Enable(enabled);
  // Must not run for a disabled model: with serverSide set, UpdateEnabling would turn the file
  // edit and Browse back on after the loop had disabled them.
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
  browse_->Enable(server);
  name_->Enable(client_->GetValue());
}

bool PVWxImageMapLinkDialog::TryAccept() {
  TakeValues();
  return model_.ConfirmOk(editor_);
}

void PVWxImageMapLinkDialog::OnOk(wxCommandEvent&) {
  if (TryAccept()) EndModal(wxID_OK);
}

bool pvWxAskImageMapLink(wxWindow* parent, PVDocEditor* editor, const PVNode* image, PVImageMapRecord& record) {
  PVImageMapLink model;
  model.Fill(editor, image);
  PVWxImageMapLinkDialog dialog(parent, model, editor);
  // Cancelling leaves the record untouched. Browse or a refused OK may have changed the model by
  // then, but that model is local and is discarded.
  if (dialog.ShowModal() != wxID_OK) return false;
  model.ApplyTo(record);
  return true;
}
