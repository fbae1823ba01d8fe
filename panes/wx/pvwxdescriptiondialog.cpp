/*
 * Builds the dialog and keeps its two text boxes and the model in step. Typing copies both boxes
 * into the model, and the model then decides whether OK is enabled. A button press copies them
 * again, lets the model adjust the description and only then acts on the button. Child ids come
 * from the model's constants, which is how the shared button handler tells its sources apart.
 */
#include "panes/wx/pvwxdescriptiondialog.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvhelprequests.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString message(PVUInt16 number) { return pvToWx(pvLoadMessage(number)); }

}  // namespace

PVWxDescriptionDialog::PVWxDescriptionDialog(wxWindow* parent, PVDescriptionDialog& model)
    : wxDialog(parent, wxID_ANY, message(PVDescriptionDialog::kCaption)), model_(model) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* title = new wxStaticText(this, PVDescriptionDialog::kTitle, message(model.TitleMessage()));
  title->SetForegroundColour(wxColour(0x00, 0x00, 0xC0));
  title->SetFont(wxFont(wxFontInfo(12).Bold()));
  sizer->Add(title, 0, wxALIGN_CENTER | wxALL, 8);
  sizer->Add(new wxStaticText(this, PVDescriptionDialog::kLabel, pvToWx(model.LabelText())), 0, wxLEFT | wxRIGHT, 8);
  description_ = new wxTextCtrl(this, PVDescriptionDialog::kDescription, wxEmptyString, wxDefaultPosition,
                                wxSize(360, 90), wxTE_MULTILINE);
  sizer->Add(description_, 1, wxEXPAND | wxALL, 8);
  auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
  pageRow->Add(new wxStaticText(this, wxID_ANY, message(PVDescriptionDialog::kPagePathLabel)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  pagePath_ = new wxTextCtrl(this, PVDescriptionDialog::kPagePath, pvToWx(model.pagePath));
  pagePath_->SetMaxLength(PVDescriptionDialog::kPagePathLimit);
  pageRow->Add(pagePath_, 1, wxEXPAND | wxRIGHT, 6);
  pageRow->Add(new wxButton(this, PVDescriptionDialog::kBrowse, message(PVDescriptionDialog::kBrowseText)));
  sizer->Add(pageRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  ok_ = new wxButton(this, wxID_OK);
  buttons->Add(ok_, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, PVDescriptionDialog::kAccessHelp,
                            pvToWx(pvLoadMessage(3872))));
  sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(sizer);
  model_.Open();
  // Filled after Open, so the box shows the description as the model has it then.
  description_->ChangeValue(pvToWx(model_.description));
  // The handlers are bound below, after the boxes are filled, so the first state of OK has to be
  // set by hand.
  UpdateButtons();
  Bind(wxEVT_BUTTON, &PVWxDescriptionDialog::OnCommand, this);
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    TakeValues();
    UpdateButtons();
  });
}

// Overwrites both values in the model. A description within the limit passes whole, a longer one
// loses its end, and the box itself keeps what was typed.
void PVWxDescriptionDialog::TakeValues() {
  // A multi-line box takes no length limit: the text is cut here.
  model_.description = pvFromWx(description_->GetValue()).substr(0, PVDescriptionDialog::kDescriptionLimit);
  model_.pagePath = pvFromWx(pagePath_->GetValue());
}

void PVWxDescriptionDialog::UpdateButtons() { ok_->Enable(model_.CanAccept()); }

void PVWxDescriptionDialog::OnCommand(wxCommandEvent& event) {
  TakeValues();
  const std::u16string before = model_.description;
  model_.BeforeCommand();
  // Shown only when BeforeCommand changed it, which spares the caret otherwise. ChangeValue sends
  // no text event, so the text handler doesn't run in the middle of a command.
  if (model_.description != before) description_->ChangeValue(pvToWx(model_.description));
  switch (event.GetId()) {
    case wxID_OK:
      TakeValues();
      // If the model refuses, the dialog stays open with the texts as they are.
      if (model_.Accept()) EndModal(wxID_OK);
      return;
    case PVDescriptionDialog::kBrowse: {
      wxFileDialog chooser(this, message(PVDescriptionDialog::kPagePathLabel), wxEmptyString, pagePath_->GetValue(),
                           "*.htm", wxFD_SAVE);
      // SetValue, unlike ChangeValue, sends a text event; through it the chosen path reaches the
      // model and OK is updated.
      if (chooser.ShowModal() == wxID_OK) pagePath_->SetValue(chooser.GetPath());
      return;
    }
    case PVDescriptionDialog::kAccessHelp:
      pvShowHelpContext(PVDescriptionDialog::kAccessHelpTopic);
      return;
    default:
      // Lets the standard handling run, which closes the dialog on Cancel.
      event.Skip();
  }
}
