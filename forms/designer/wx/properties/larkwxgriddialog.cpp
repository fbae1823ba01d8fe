/*
 * Builds the grid settings dialog and moves values between its controls and m_logic, which does
 * the checking and holds the caller's variables. The constructor makes the controls, loads the
 * opening fields and then sets which controls are enabled. OK and a click on the snap option both
 * read every field and hand them to the logic. When it refuses them, the dialog stays open and the
 * focus goes to the control the logic names.
 */
#include "forms/designer/wx/properties/larkwxgriddialog.h"

#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// These ids tie the dialog to its logic: they are given to the controls, used to find them again,
// and compared with the id of a failed control.
constexpr int kGridShown = 27661, kGridSnap = 27658, kGridLocked = CLarkGridDlg::kLockOption;
constexpr int kGridHorizontal = 27659, kGridVertical = 27660;
constexpr int kGridLeft = 27662, kGridRight = 27664, kGridTop = 27663, kGridBottom = 27665;
constexpr PVUInt16 kGridTitle = 63263, kGridShownText = 63264, kGridSnapText = 63265, kGridLockedText = 63266;
constexpr PVUInt16 kGridHorizontalText = 63267, kGridVerticalText = 63268, kGridMarginsText = 63269;
constexpr PVUInt16 kGridLeftText = 63270, kGridRightText = 63271, kGridTopText = 63272, kGridBottomText = 63273;

wxString gridText(PVUInt16 id) { return wxString::FromUTF8(pvToUtf8(pvResourceString(id).value_or(u""))); }

// A label and its number box in a two-column grid.
wxTextCtrl* addGridNumber(wxWindow* parent, wxFlexGridSizer& grid, int id, PVUInt16 label) {
  auto* box = new wxTextCtrl(parent, id, "", wxDefaultPosition, wxSize(70, -1));
  grid.Add(new wxStaticText(parent, wxID_ANY, gridText(label)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(box, 0);
  return box;
}

}  // namespace

CLarkWxGridDialog::CLarkWxGridDialog(wxWindow* parent, PVUInt32& options, PVUInt32& size, LarkRect* margins)
    : wxDialog(parent, wxID_ANY, gridText(kGridTitle)), m_logic(options, size, margins) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  for (auto [id, label] : {std::pair{kGridShown, kGridShownText}, {kGridSnap, kGridSnapText}, {kGridLocked, kGridLockedText}})
    sizer->Add(new wxCheckBox(this, id, gridText(label)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
  auto* spacing = new wxFlexGridSizer(2, 4, 8);
  addGridNumber(this, *spacing, kGridHorizontal, kGridHorizontalText);
  addGridNumber(this, *spacing, kGridVertical, kGridVerticalText);
  sizer->Add(spacing, 0, wxALL, 8);
  auto* marginBox = new wxStaticBoxSizer(wxVERTICAL, this, gridText(kGridMarginsText));
  // Four columns hold two pairs of label and box in a row: left and right first, then top and
  // bottom.
  auto* marginGrid = new wxFlexGridSizer(4, 4, 8);
  for (auto [id, label] : {std::pair{kGridLeft, kGridLeftText}, {kGridRight, kGridRightText}, {kGridTop, kGridTopText}, {kGridBottom, kGridBottomText}})
    addGridNumber(marginBox->GetStaticBox(), *marginGrid, id, label);
  marginBox->Add(marginGrid, 0, wxALL, 4);
  sizer->Add(marginBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);

  const LarkGridFields opened = m_logic.Open();
  Load(opened);
  // Without margins the boxes stay visible but cannot be edited.
  if (!m_logic.HasMargins())
    for (int id : {kGridLeft, kGridRight, kGridTop, kGridBottom}) Field(id).Disable();
  Option(kGridLocked).Enable(CLarkGridDlg::IsLockEnabled(opened));
  CentreOnParent();

  // The handler does not skip the event, so the dialog's own OK handling does not run and only
  // OnOK can end it.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Option(kGridSnap).Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSnapClicked(); });
}

// The search by id also finds controls nested in the margin box. The cast is unchecked, so the id
// must be that of a check box made in the constructor.
wxCheckBox& CLarkWxGridDialog::Option(int id) const { return *static_cast<wxCheckBox*>(FindWindow(id)); }

wxTextCtrl& CLarkWxGridDialog::Field(int id) const { return *static_cast<wxTextCtrl*>(FindWindow(id)); }

LarkGridFields CLarkWxGridDialog::ReadFields() const {
  const auto read = [this](int id) { return Field(id).GetValue().utf8_string(); };
  // The values fill the record by position, so their order must match its members: the three
  // options, the spacings, then left, right, top and bottom.
  return {Option(kGridShown).GetValue(), Option(kGridSnap).GetValue(), Option(kGridLocked).GetValue(), read(kGridHorizontal),
          read(kGridVertical), read(kGridLeft), read(kGridRight), read(kGridTop), read(kGridBottom)};
}

void CLarkWxGridDialog::Load(const LarkGridFields& fields) {
  Option(kGridShown).SetValue(fields.shown);
  Option(kGridSnap).SetValue(fields.snap);
  Option(kGridLocked).SetValue(fields.locked);
  // ChangeValue raises no text event while the fields are loaded.
  const auto write = [this](int id, const std::string& value) { Field(id).ChangeValue(wxString::FromUTF8(value)); };
  write(kGridHorizontal, fields.horizontal), write(kGridVertical, fields.vertical);
  write(kGridLeft, fields.left), write(kGridRight, fields.right), write(kGridTop, fields.top), write(kGridBottom, fields.bottom);
}

void CLarkWxGridDialog::OnOK() {
  if (m_logic.OnOK(ReadFields()))
    EndModal(wxID_OK);
  else
    FocusFailed();
}

void CLarkWxGridDialog::OnSnapClicked() {
  // The test asks whether there is an answer, not what it is: an answer of false still comes in
  // here and greys the lock option, while no answer means a field was refused.
  if (const auto lockEnabled = m_logic.OnSnapClicked(ReadFields()))
    Option(kGridLocked).Enable(*lockEnabled);
  else
    FocusFailed();
}

void CLarkWxGridDialog::FocusFailed() {
  if (wxWindow* failed = FindWindow(m_logic.GetFailedControl())) {
    failed->SetFocus();
    // Selecting the whole text lets the next key replace the refused value; a check box only takes
    // the focus.
    if (auto* box = dynamic_cast<wxTextCtrl*>(failed)) box->SelectAll();
  }
}
