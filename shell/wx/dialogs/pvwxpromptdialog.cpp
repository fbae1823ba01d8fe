/*
 * Builds a one-field question dialog and gives back the field's text through Text(). The caller
 * shows it and reads the text while the dialog object still exists, since the field is its child
 * window.
 */
#include "shell/wx/dialogs/pvwxpromptdialog.h"

#include "platform/ui/pvpromptdialog.h"
#include "platform/wx/pvwxtext.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

PVWxPromptDialog::PVWxPromptDialog(wxWindow* owner, std::u16string_view message, std::u16string_view initial,
                                   int width, int maxLength, std::u16string_view caption, bool masked)
    : wxDialog(owner, wxID_ANY, pvToWx(caption)) {
  const int columns = pvprompt::Width(width);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* lines = new wxBoxSizer(wxVERTICAL);
  for (const std::u16string& line : pvprompt::Lines(message, columns)) {
    // The gap goes only between lines: the sizer is empty before the first one, so three lines get
    // two gaps.
    if (!lines->IsEmpty()) lines->AddSpacer(2);
    lines->Add(new wxStaticText(this, wxID_ANY, pvToWx(line)));
  }
  column->Add(lines, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  edit_ = new wxTextCtrl(this, pvprompt::kEdit, pvToWx(initial), wxDefaultPosition, wxDefaultSize,
                         masked ? wxTE_PASSWORD : 0);
  edit_->SetMaxLength(static_cast<unsigned long>(pvprompt::MaxLength(maxLength)));
  // The width follows the font: 30 columns at 8 pixels a character ask for 240 pixels.
  edit_->SetInitialSize(wxSize(edit_->GetCharWidth() * columns, -1));
  column->Add(edit_, 0, wxEXPAND | wxALL, 10);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(column);
  edit_->SelectAll();
  edit_->SetFocus();
  CentreOnParent();
}

std::u16string PVWxPromptDialog::Text() const { return pvFromWx(edit_->GetValue()); }
