/*
 * Shows and gathers the values for inserting HTML and CALS tables, each in a dialog bound to its
 * own pane. A constructor fills Body() and then calls Finish(), which adds the buttons and binds
 * the edit events. ShowValues() copies the pane's dialog object into the controls and TakeValues()
 * copies them back, while showing_ keeps the first from setting off the second. Action() only has
 * to call the pane's Apply(), because the base class runs TakeValues() just before it.
 */
#include "panes/wx/pvwxinserttabledlg.h"

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr PVUInt16 kHtmlTitle = 8873, kCalsTitle = 8874;

// A labelled control as one row of a two-column grid.
void addRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* control, wxWindow* extra = nullptr) {
  grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  if (!extra) {
    grid->Add(control, 0, wxEXPAND);
    return;
  }
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The pair shares a nested sizer so that it fills one grid cell; added singly, the extra would
  // take the next cell and shift the later rows. The control takes the spare width and the extra
  // keeps its own size.
  row->Add(control, 1, wxEXPAND | wxRIGHT, 4);
  row->Add(extra, 0);
  grid->Add(row, 0, wxEXPAND);
}

// Two columns with gaps of 6 between rows and 8 between columns. Only the second column grows, so
// the labels keep their width when the dialog is wider.
wxFlexGridSizer* newGrid() {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  return grid;
}

}  // namespace

PVWxInsertHtmlTableDialog::PVWxInsertHtmlTableDialog(wxWindow* parent, PVInsertHtmlTablePane& pane)
    : PVWxTableDialog(parent, pvToWx(pvLoadMessage(kHtmlTitle)), pane, PVInsertHtmlTableDialog::kHelpTopic),
      pane_(pane) {
  wxFlexGridSizer* grid = newGrid();
  // The spin controls hold 1 to 25 and start at 2, so the row and column counts are numbers here,
  // whereas the CALS dialog passes them on as text.
  rows_ = new wxSpinCtrl(this, 404, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 25, 2);
  columns_ = new wxSpinCtrl(this, 405, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 25, 2);
  width_ = new wxTextCtrl(this, 401);
  border_ = new wxTextCtrl(this, 1040);
  spacing_ = new wxTextCtrl(this, 402);
  padding_ = new wxTextCtrl(this, 403);
  background_ = new wxTextCtrl(this, 1018);
  colour_ = new wxButton(this, PVInsertHtmlTableDialog::kColourButtonId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  addRow(this, grid, "&Rows:", rows_);
  addRow(this, grid, "&Columns:", columns_);
  addRow(this, grid, "&Width:", width_);
  // wxRB_GROUP opens a radio group and the next button made joins it. The flag on withBorder_
  // below then opens a second one; without it the four buttons would exclude each other and a unit
  // could not be chosen beside a border.
  percent_ = new wxRadioButton(this, 1047, "&Percent", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  pixels_ = new wxRadioButton(this, 1048, "Pi&xels");
  auto* units = new wxBoxSizer(wxHORIZONTAL);
  units->Add(percent_, 0, wxRIGHT, 8);
  units->Add(pixels_);
  // An empty label cell puts the unit buttons under the width field.
  grid->AddSpacer(0);
  grid->Add(units);
  withBorder_ = new wxRadioButton(this, 1038, "&Border:", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  noBorder_ = new wxRadioButton(this, 1039, "&No border");
  // This radio button stands in the label column and acts as the border field's label.
  grid->Add(withBorder_, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(border_, 0, wxEXPAND);
  grid->AddSpacer(0);
  grid->Add(noBorder_);
  addRow(this, grid, "Cell &spacing:", spacing_);
  addRow(this, grid, "Cell pa&dding:", padding_);
  addRow(this, grid, "Back&ground colour:", background_, colour_);
  Body()->Add(grid, 1, wxEXPAND);
  head_ = new wxCheckBox(this, 1034, "&Header row");
  foot_ = new wxCheckBox(this, 1033, "&Footer row");
  Body()->Add(head_, 0, wxTOP, 8);
  Body()->Add(foot_, 0, wxTOP, 4);
  // Comes after the last control is added, since Finish() fits the dialog to what Body() holds at
  // that moment.
  Finish();

  // The border radio buttons enable the border field.
  for (wxRadioButton* radio : {withBorder_, noBorder_})
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { border_->Enable(withBorder_->GetValue()); });
  colour_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseColour(); });
}

void PVWxInsertHtmlTableDialog::ShowValues() {
  // Keeps the dialog's edit handlers from calling TakeValues() while the controls are half filled,
  // which would write stale contents back into the pane.
  showing_ = true;
  const PVInsertHtmlTableDialog& dialog = pane_.GetDialog();
  const PVInsertHtmlTableDialog::Values& v = dialog.GetValues();
  const PVInsertHtmlTableDialog::Availability& a = dialog.GetAvailability();
  rows_->SetValue(v.rows);
  columns_->SetValue(v.columns);
  // ChangeValue() sends no text event, unlike SetValue() on a text control.
  width_->ChangeValue(pvToWx(v.width));
  (v.percent ? percent_ : pixels_)->SetValue(true);
  (v.withBorder ? withBorder_ : noBorder_)->SetValue(true);
  border_->ChangeValue(pvToWx(v.border));
  // Setting a radio button from code sends no event, so the handler that enables the border field
  // does not run and its state is set here as well.
  border_->Enable(v.withBorder);
  spacing_->ChangeValue(pvToWx(v.spacing));
  padding_->ChangeValue(pvToWx(v.padding));
  background_->ChangeValue(pvToWx(v.background));
  background_->Enable(a.hasBackground);
  colour_->Enable(a.hasBackground);
  head_->SetValue(v.head);
  // A box that does not apply is hidden, and TakeValues() reads that state back through IsShown().
  head_->Show(a.showHead);
  foot_->SetValue(v.foot);
  foot_->Show(a.showFoot);
  EnableApply(a.canInsert);
  // Closes or reopens the space of the boxes just hidden or shown.
  Layout();
  showing_ = false;
}

void PVWxInsertHtmlTableDialog::TakeValues() {
  PVInsertHtmlTableDialog::Values& v = pane_.GetDialog().GetValues();
  v.rows = rows_->GetValue();
  v.columns = columns_->GetValue();
  v.width = pvFromWx(width_->GetValue());
  v.percent = percent_->GetValue();
  v.withBorder = withBorder_->GetValue();
  v.border = pvFromWx(border_->GetValue());
  v.spacing = pvFromWx(spacing_->GetValue());
  v.padding = pvFromWx(padding_->GetValue());
  v.background = pvFromWx(background_->GetValue());
  // A hidden box counts as off even if it is ticked: with v.head true and showHead false, the next
  // call here stores false. IsShown() tells the box's own state, so hiding the whole dialog does
  // not change the result.
  v.head = head_->IsShown() && head_->GetValue();
  v.foot = foot_->IsShown() && foot_->GetValue();
}

void PVWxInsertHtmlTableDialog::ChooseColour() {
  // ShowValues() below rewrites all the controls from the pane, so anything not yet taken over
  // would be lost. The text typed in the background field is also the colour the chooser starts
  // with.
  TakeValues();
  // Cancelling the chooser gives no value and leaves the background as it was.
  if (auto colour = pvChooseColor(this, pane_.GetDialog().GetValues().background)) {
    pane_.GetDialog().GetValues().background = *colour;
    ShowValues();
  }
}

void PVWxInsertHtmlTableDialog::Action() { pane_.Apply(); }

PVWxInsertCalsTableDialog::PVWxInsertCalsTableDialog(wxWindow* parent, PVInsertCalsTablePane& pane)
    : PVWxTableDialog(parent, pvToWx(pvLoadMessage(kCalsTitle)), pane, PVInsertCalsTableDialog::kHelpTopic),
      pane_(pane) {
  wxFlexGridSizer* grid = newGrid();
  element_ = new wxChoice(this, 700);
  rows_ = new wxTextCtrl(this, 301);
  columns_ = new wxTextCtrl(this, 302);
  addRow(this, grid, "&Table element:", element_);
  addRow(this, grid, "&Rows:", rows_);
  addRow(this, grid, "&Columns:", columns_);
  Body()->Add(grid, 1, wxEXPAND);
  head_ = new wxCheckBox(this, 1101, "&Header row");
  foot_ = new wxCheckBox(this, 1102, "&Footer row");
  Body()->Add(head_, 0, wxTOP, 8);
  Body()->Add(foot_, 0, wxTOP, 4);
  Finish();
}

void PVWxInsertCalsTableDialog::ShowValues() {
  showing_ = true;
  const PVInsertCalsTableDialog& dialog = pane_.GetDialog();
  const PVInsertCalsTableDialog::Availability& a = dialog.GetAvailability();
  // The element list is filled anew on each call, as the names on offer can differ. Clearing it
  // drops the selection, so a dialog.element that is not among the names leaves nothing selected.
  element_->Clear();
  for (const std::u16string& name : a.elements) element_->Append(pvToWx(name));
  element_->SetStringSelection(pvToWx(dialog.element));
  element_->Enable(!a.elements.empty());
  rows_->ChangeValue(pvToWx(dialog.rows));
  columns_->ChangeValue(pvToWx(dialog.columns));
  head_->SetValue(dialog.head);
  // Here a box that does not apply is greyed, not hidden, so TakeValues() asks IsEnabled() where
  // the HTML dialog asks IsShown().
  head_->Enable(a.allowHead);
  foot_->SetValue(dialog.foot);
  foot_->Enable(a.allowFoot);
  EnableApply(a.canInsert);
  showing_ = false;
}

void PVWxInsertCalsTableDialog::TakeValues() {
  PVInsertCalsTableDialog& dialog = pane_.GetDialog();
  // With nothing selected the element becomes an empty string, which also covers an empty list.
  dialog.element = element_->GetSelection() == wxNOT_FOUND ? std::u16string() : pvFromWx(element_->GetStringSelection());
  dialog.rows = pvFromWx(rows_->GetValue());
  dialog.columns = pvFromWx(columns_->GetValue());
  dialog.head = head_->IsEnabled() && head_->GetValue();
  dialog.foot = foot_->IsEnabled() && foot_->GetValue();
}

void PVWxInsertCalsTableDialog::Action() { pane_.Apply(); }
