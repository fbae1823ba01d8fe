/*
 * Offers four directions as radio buttons, with texts chosen by the dialog's kind, and a count
 * field for kInsert alone. Choosing a direction makes a round trip: the controls go into
 * PVTableOptionDialog and come back through ShowValues(), so that the count label and the buttons'
 * states follow the new choice. showing_ stops that trip from starting itself again.
 */
#include "panes/wx/pvwxtableoptiondlg.h"

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

using Kind = PVTableOptionDialog::Kind;

// The place in the array is the option number: 0 above or up, 1 below or down, 2 left, 3 right.
// The same number indexes kOptionIds and goes to SetChoice(), so all kinds must keep this order.
std::array<const char*, 4> optionTexts(Kind kind) {
  switch (kind) {
    case Kind::kInsert: return {"Rows &above", "Rows &below", "Columns to the &left", "Columns to the &right"};
    case Kind::kMove: return {"Row &up", "Row &down", "Column &left", "Column &right"};
    case Kind::kMerge: return {"With the cell &above", "With the cell &below", "With the cell to the &left",
                               "With the cell to the &right"};
  }
  return {};
}

}  // namespace

// The base is built before this class's pane_ is set, so the title and help topic are read through
// the parameter.
PVWxTableOptionDialog::PVWxTableOptionDialog(wxWindow* parent, PVTableOptionPane& pane)
    : PVWxTableDialog(parent, pvToWx(pvLoadMessage(pane.GetDialog().TitleMessage())), pane,
                      pane.GetDialog().HelpTopic()),
      pane_(pane) {
  const PVTableOptionDialog& dialog = pane.GetDialog();
  const auto texts = optionTexts(dialog.GetKind());
  for (int option = 0; option < 4; ++option) {
    // Only option 0 opens a radio group, so the four exclude one another.
    options_[option] = new wxRadioButton(this, PVTableOptionDialog::kOptionIds[option], texts[option],
                                         wxDefaultPosition, wxDefaultSize, option == 0 ? wxRB_GROUP : 0);
    Body()->Add(options_[option], 0, wxBOTTOM, 4);
    // A new choice relabels the count.
    options_[option]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
      event.Skip();
      if (showing_) return;
      TakeValues();
      ShowValues();
    });
  }
  // For the other kinds count_ and countLabel_ stay null, which TakeValues() and ShowValues() test
  // for.
  if (dialog.GetKind() == Kind::kInsert) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    countLabel_ = new wxStaticText(this, PVTableOptionDialog::kLabelId, pvToWx(pvLoadMessage(8842)));
    count_ = new wxSpinCtrl(this, PVTableOptionDialog::kCountId, "1", wxDefaultPosition, wxDefaultSize,
                            wxSP_ARROW_KEYS, PVTableOptionDialog::kMinCount, PVTableOptionDialog::kMaxCount, 1);
    row->Add(countLabel_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(count_, 0);
    Body()->Add(row, 0, wxTOP, 8);
  }
  Finish();
}

void PVWxTableOptionDialog::TakeValues() {
  PVTableOptionDialog& dialog = pane_.GetDialog();
  // At most one button of the group is on; if none is, the stored choice stays.
  for (int option = 0; option < 4; ++option)
    if (options_[option]->GetValue()) dialog.SetChoice(option);
  if (count_) dialog.SetCount(count_->GetValue());
}

void PVWxTableOptionDialog::ShowValues() {
  showing_ = true;
  const PVTableOptionDialog& dialog = pane_.GetDialog();
  for (int option = 0; option < 4; ++option) {
    // Enabling and selecting are independent, so the current choice can appear selected and greyed
    // at once.
    options_[option]->Enable(dialog.GetAvailable()[option]);
    if (option == dialog.GetChoice()) options_[option]->SetValue(true);
  }
  if (countLabel_) countLabel_->SetLabel(pvToWx(pvLoadMessage(dialog.CountLabelMessage())));
  if (count_) count_->SetValue(dialog.GetCount());
  EnableApply(dialog.CanApply());
  // The new label can differ in length, so the row is laid out again.
  Layout();
  showing_ = false;
}

void PVWxTableOptionDialog::Action() { pane_.Apply(); }
