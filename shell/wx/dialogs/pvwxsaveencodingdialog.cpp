/*
 * Asks which encoding to save in, with the logic object holding the choice. The buttons start from
 * the logic's state and each click goes straight back to it, so nothing is left to collect when OK
 * is pressed. RunSaveEncoding shows the dialog modally and reports whether it ended with OK.
 */
#include "shell/wx/dialogs/pvwxsaveencodingdialog.h"

#include "platform/wx/pvwxtext.h"
#include "shell/docroad/pvsaveencodingdialog.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

PVWxSaveEncodingDialog::PVWxSaveEncodingDialog(wxWindow* parent, PVSaveEncodingDlg& logic)
    : wxDialog(parent, kDialogId, "Save Encoding"), logic_(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY,
                               "The document holds characters its encoding cannot write.\n"
                               "Save it in this encoding:"),
              0, wxALL, 10);
  const struct {
    int id;
    const char* label;
  } buttons[] = {{PVSaveEncodingDlg::kAscii, "ASCII"},
                 {PVSaveEncodingDlg::kUtf8, "UTF-8"},
                 {PVSaveEncodingDlg::kUtf16, "UTF-16"}};
  bool first = true;
  for (const auto& button : buttons) {
    auto* radio = new wxRadioButton(this, button.id, button.label, wxDefaultPosition, wxDefaultSize,
                                    first ? wxRB_GROUP : 0);
    first = false;
    // The offer and the checked state are read once, here; later changes in the logic wouldn't
    // show in an open dialog.
    radio->Enable(logic_.IsOffered(button.id));
    radio->SetValue(logic_.GetChecked() == button.id);
    // The id is captured by value because the handler outlives the local table of buttons.
    radio->Bind(wxEVT_RADIOBUTTON, [this, id = button.id](wxCommandEvent&) { logic_.Check(id); });
    column->Add(radio, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  }
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(column);
  CentreOnParent();
}

bool PVWxShellDialogs::RunSaveEncoding(PVSaveEncodingDlg& logic) {
  PVWxSaveEncodingDialog dialog(pvDialogOwner(), logic);
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  // Cancel doesn't take back a choice already passed to the logic, so the caller has to go by this
  // result.
  return dialog.ShowModal() == wxID_OK;
}
