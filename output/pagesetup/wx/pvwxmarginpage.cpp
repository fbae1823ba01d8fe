/*
 * Builds the margin and column fields from one table and ties each text field and its spin button
 * to a CMarginPage model. Typed text goes to the model at every change. A spin click goes there as
 * a step of one up or down, and ShowModel then writes the resulting texts back. The spin buttons
 * keep no number of their own.
 */
#include "output/pagesetup/wx/pvwxmarginpage.h"

#include "output/pagesetup/dialog/pvmarginpage.h"
#include "output/pagesetup/wx/pvwxnumberedit.h"
#include "output/pagesetup/wx/pvwxpagesetuptext.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// One row describes one field: its number in the model, the ids of its text field and spin button,
// its label, and the most characters that can be typed.
struct FieldControls {
  int field;
  int edit;
  int spin;
  int label;  // 0: none
  unsigned length;
};

// In the page's order: left, right, top, bottom, then the columns.
constexpr FieldControls kControls[] = {
    {CMarginPage::kLeft, 203, 224, kStrLeftMarginLabel, 8},
    {CMarginPage::kRight, 206, 225, kStrRightMarginLabel, 8},
    {CMarginPage::kTop, 204, 226, kStrTopMarginLabel, 8},
    {CMarginPage::kBottom, 205, 227, kStrBottomMarginLabel, 8},
    {CMarginPage::kColumns, 213, 228, 0, 3},
};
constexpr int kSkipFirstId = 269;
// The spins stay in the middle of a wide range: every click is a step.
constexpr int kSpinRange = 1000000;

}  // namespace

PVWxMarginPage::PVWxMarginPage(wxWindow* parent, CMarginPage& model) : PVWxSheetPage(parent), model_(model) {
  auto* margins = new wxStaticBoxSizer(wxVERTICAL, this, pageSetupText(kStrMarginsGroup));
  auto* grid = new wxFlexGridSizer(4, wxSize(10, 8));
  auto* columns = new wxStaticBoxSizer(wxVERTICAL, this, pageSetupText(kStrColumnsGroup));
  for (const FieldControls& c : kControls) {
    // A row without a label belongs to the columns group. The controls become children of the
    // group's static box, as wx recommends for a static box sizer.
    wxWindow* box = c.label ? margins->GetStaticBox() : columns->GetStaticBox();
    auto* edit = new wxTextCtrl(box, c.edit, wxString(), wxDefaultPosition, wxSize(90, -1));
    pvLimitTyping(*edit, c.length);
    auto* spin = new wxSpinButton(box, c.spin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    spin->SetRange(-kSpinRange, kSpinRange);
    spin->SetValue(0);
    // Stored by the model's field number and not by the place in the table, so ShowModel can walk
    // the numbers.
    fields_[c.field] = edit;
    auto* pair = new wxBoxSizer(wxHORIZONTAL);
    pair->Add(edit, 1, wxALIGN_CENTER_VERTICAL);
    pair->Add(spin, 0, wxEXPAND);
    if (c.label) {
      grid->Add(new wxStaticText(box, wxID_ANY, pageSetupText(c.label)), 0, wxALIGN_CENTER_VERTICAL);
      grid->Add(pair, 0);
    } else {
      columns->Add(pair, 0, wxALL, 6);
    }
    const int field = c.field;
    // The model gets each change at once, so this page does not override StoreTexts.
    edit->Bind(wxEVT_TEXT, [this, field, edit](wxCommandEvent&) {
      model_.FieldChanged(field, edit->GetValue().ToStdString(wxConvUTF8));
    });
    // The veto keeps the spin at 0 after every click, so it never comes to an end of its range;
    // the number itself changes in the model.
    const auto step = [this, field](wxSpinEvent& event, int by) {
      model_.Spin(field, by);
      ShowModel();
      event.Veto();
    };
    spin->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& e) { step(e, 1); });
    spin->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& e) { step(e, -1); });
  }
  margins->Add(grid, 0, wxALL, 6);
  skipFirst_ = new wxCheckBox(columns->GetStaticBox(), kSkipFirstId, pageSetupText(kStrSkipFirstPage));
  columns->Add(skipFirst_, 0, wxALL, 6);
  skipFirst_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { model_.SetFirstPageOneColumn(e.IsChecked()); });

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(margins, 0, wxEXPAND | wxALL, 10);
  column->Add(columns, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(column);
  ShowModel();
}

void PVWxMarginPage::ShowModel() {
  for (int field = 0; field < CMarginPage::kFields; ++field) {
    const wxString text = utf8Text(model_.FieldText(field));
    // ChangeValue sends no text event, so this writing does not come back through FieldChanged. A
    // text that is already right is left alone, which spares the caret while the user types.
    if (fields_[field]->GetValue() != text) fields_[field]->ChangeValue(text);
  }
  skipFirst_->SetValue(model_.FirstPageOneColumn());
  // The focus is moved after the texts are written, so SelectAll covers the new text and the next
  // key replaces it.
  if (const std::optional<int> focus = model_.TakeFocus()) {
    fields_[*focus]->SetFocus();
    fields_[*focus]->SelectAll();
  }
}
