/*
 * Asks for a new element type in a modal dialog that lives on the stack, so its controls are gone
 * when the function returns. One button handler drives it: the fields go into a local value,
 * accept() judges that value, and only then is the caller's element written and the modal loop
 * ended. After a refusal the user goes on with the fields as typed, and cancelling leaves element
 * untouched.
 */
#include "panes/wx/pvwxnewelementdlg.h"

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kNameId = 1006;
constexpr int kDescriptionId = 1001;
constexpr int kFirstKindId = 1002;
constexpr int kSecondKindId = 1003;
constexpr PVUInt16 kTitleMessage = 4216;
constexpr PVUInt16 kNameLabel = 63711;
constexpr PVUInt16 kDescriptionLabel = 63712;
constexpr PVUInt16 kElementsOnly = 63720;
constexpr PVUInt16 kTextAndElements = 63721;

}  // namespace

bool pvRunNewElementDialog(wxWindow* parent, PVElementListHost::NewElement& element,
                           bool (*accept)(const PVElementListHost::NewElement&)) {
  wxDialog dialog(parent, 7003, pvToWx(pvLoadMessage(kTitleMessage)));
  auto* name = new wxTextCtrl(&dialog, kNameId);
  auto* description = new wxTextCtrl(&dialog, kDescriptionId);
  auto* elementsOnly = new wxRadioButton(&dialog, kFirstKindId, pvToWx(pvLoadMessage(kElementsOnly)),
                                         wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  auto* mixed = new wxRadioButton(&dialog, kSecondKindId, pvToWx(pvLoadMessage(kTextAndElements)));
  // One button of the pair is on from the start, so mixed->GetValue() alone tells which kind was
  // chosen.
  elementsOnly->SetValue(true);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(&dialog, wxID_ANY, pvToWx(pvLoadMessage(kNameLabel))), 0, wxLEFT | wxRIGHT | wxTOP, 8);
  sizer->Add(name, 0, wxEXPAND | wxALL, 8);
  sizer->Add(new wxStaticText(&dialog, wxID_ANY, pvToWx(pvLoadMessage(kDescriptionLabel))), 0, wxLEFT | wxRIGHT, 8);
  sizer->Add(description, 0, wxEXPAND | wxALL, 8);
  sizer->Add(elementsOnly, 0, wxLEFT | wxRIGHT, 8);
  sizer->Add(mixed, 0, wxALL, 8);
  sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  dialog.SetSizerAndFit(sizer);
  // Clicks of the dialog's buttons travel up to this handler. Capturing by reference holds because
  // the handler runs only inside ShowModal() below, while the locals exist.
  dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
    if (event.GetId() != wxID_OK) {
      // Skipping leaves Cancel to wxDialog's own handling, which ends the modal loop. OK is not
      // skipped, since that same handling would close the dialog even after a refusal.
      event.Skip();
      return;
    }
    PVElementListHost::NewElement values{pvFromWx(name->GetValue()), pvFromWx(description->GetValue()),
                                         mixed->GetValue()};
    if (!accept(values)) return;  // the dialog stays
    // Written before the loop ends, so a true result means that element holds accepted values.
    element = std::move(values);
    dialog.EndModal(wxID_OK);
  });
  name->SetFocus();
  return dialog.ShowModal() == wxID_OK;
}
