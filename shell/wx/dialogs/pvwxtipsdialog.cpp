/*
 * Shows one tip at a time from a PVTipsFile and lets the user choose whether tips appear at
 * start-up. The constructor fills the controls from the tips object, OnNext advances that object
 * and rewrites the text, and OnOk writes the check box back before ending the dialog. The tips
 * object is held by reference, so it must outlive the dialog.
 */
#include "shell/wx/dialogs/pvwxtipsdialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"
#include "shell/startup/pvtips.h"

namespace {
constexpr int kHeadingMessage = 8838;
}

PVWxTipsDialog::PVWxTipsDialog(wxWindow* owner, PVTipsFile& tips)
    : wxDialog(owner, kDialogId, "Tip of the Day"), tips_(tips) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(MakeHeading(), 0, wxEXPAND);
  tip_ = new wxTextCtrl(this, kTipId, pvToWx(tips_.GetTip()), wxDefaultPosition, wxSize(420, 110),
                        wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL | wxBORDER_NONE);
  tip_->SetBackgroundColour(*wxWHITE);
  sizer->Add(tip_, 1, wxEXPAND | wxALL, 10);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  showAtStartup_ = new wxCheckBox(this, kShowAtStartupId, "&Show tips at start-up");
  showAtStartup_->SetValue(tips_.GetShowAtStartup());
  buttons->Add(showAtStartup_, 1, wxALIGN_CENTER_VERTICAL);
  auto* next = new wxButton(this, kNextId, "&Next Tip");
  // With no tips file open there is nothing to step through, so the button is greyed; the text
  // still comes from GetTip.
  next->Enable(tips_.IsOpen());
  buttons->Add(next, 0, wxLEFT, 8);
  auto* ok = new wxButton(this, wxID_OK, "Close");
  buttons->Add(ok, 0, wxLEFT, 8);
  sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(sizer);

  Bind(wxEVT_BUTTON, &PVWxTipsDialog::OnNext, this, kNextId);
  Bind(wxEVT_BUTTON, &PVWxTipsDialog::OnOk, this, wxID_OK);
  // Focus goes to the close button, so the read-only text does not take it and Enter closes the
  // dialog.
  ok->SetFocus();
  ok->SetDefault();
  CentreOnParent();
}

// Builds the heading on a panel of its own, so that the white background spans the full width. The
// caller adds the returned panel to its sizer.
wxWindow* PVWxTipsDialog::MakeHeading() {
  auto* panel = new wxPanel(this, kHeadingId);
  panel->SetBackgroundColour(*wxWHITE);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticBitmap(panel, wxID_ANY, wxArtProvider::GetBitmap(wxART_TIP, wxART_MESSAGE_BOX)), 0,
           wxALL, 5);
  auto* heading = new wxStaticText(panel, wxID_ANY, pvToWx(pvLoadMessage(kHeadingMessage)));
  heading->SetFont(wxFont(wxFontInfo(20).Family(wxFONTFAMILY_ROMAN).FaceName("Times New Roman").Bold()));
  row->Add(heading, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 0, wxEXPAND);
  column->Add(new wxStaticLine(panel), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  panel->SetSizer(column);
  return panel;
}

void PVWxTipsDialog::OnNext(wxCommandEvent&) {
  tips_.NextTip();
  // ChangeValue replaces the text without sending a text event, which SetValue would do.
  tip_->ChangeValue(pvToWx(tips_.GetTip()));
}

void PVWxTipsDialog::OnOk(wxCommandEvent&) {
  tips_.SetShowAtStartup(showAtStartup_->GetValue());
  // Takes no value of its own, so the check box state must have been set in the tips object
  // before.
  tips_.StoreShowAtStartup();
  // The event is not skipped, so the toolkit's own OK handling does not run and the dialog must be
  // ended here.
  EndModal(wxID_OK);
}
