/*
 * Asks for a toolbar name and rechecks it on every text change, so that OK is enabled only while
 * the name is non-empty and not reported as taken.
 */
#include "cmdbars/wx/pvnewtoolbardialog.h"

#include "cmdbars/pvtoolbarspage.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int kNameEdit = 1015;
}

PVNewToolbarDialog::PVNewToolbarDialog(wxWindow* parent, NameTaken taken)
    : wxDialog(parent, wxID_ANY, "New Toolbar"), taken_(std::move(taken)) {
  name_ = new wxTextCtrl(this, kNameEdit, wxEmptyString, wxDefaultPosition, wxSize(240, -1));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "Toolbar &name:"), 0, wxLEFT | wxRIGHT | wxTOP, 8);
  sizer->Add(name_, 0, wxEXPAND | wxALL, 8);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);
  // The field starts empty and no text event has come yet, so OK is turned off by hand.
  FindWindow(wxID_OK)->Enable(false);
  name_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTextChanged(); });
  name_->SetFocus();
}

std::u16string PVNewToolbarDialog::GetToolbarName() const { return pvFromWx(name_->GetValue()); }

void PVNewToolbarDialog::OnTextChanged() {
  std::u16string name = GetToolbarName();
  if (name.size() > PVToolbarsPage::kNameLimit) {
    name.resize(PVToolbarsPage::kNameLimit);
    // ChangeValue sends no text event, so cutting the text does not call this handler again. It
    // moves the caret, which therefore goes back to the end.
    name_->ChangeValue(pvToWx(name));
    name_->SetInsertionPointEnd();
  }
  FindWindow(wxID_OK)->Enable(!name.empty() && !(taken_ && taken_(name)));
}
