/*
 * Builds a list of paper sizes with a width and a height field over a CPaperSizePage model. The
 * model is started when the page is first shown, and until then ShowModel leaves the controls
 * alone. After a choice in the list or a focus change, ShowModel brings the controls in line with
 * the model.
 */
#include "output/pagesetup/wx/pvwxpapersizepage.h"

#include "output/pagesetup/dialog/pvpapersizepage.h"
#include "output/pagesetup/wx/pvwxnumberedit.h"
#include "output/pagesetup/wx/pvwxpagesetuptext.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The page's controls by their logical ids.
enum : int { kListId = 201, kWidthId = 266, kHeightId = 267 };

}  // namespace

PVWxPaperSizePage::PVWxPaperSizePage(wxWindow* parent, CPaperSizePage& model) : PVWxSheetPage(parent), model_(model) {
  list_ = new wxChoice(this, kListId);
  for (int entry = 0; entry < CPaperSizePage::Entries(); ++entry)
    list_->Append(utf8Text(CPaperSizePage::EntryText(entry)));
  list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
    model_.ChooseEntry(e.GetSelection());
    ShowModel();
  });

  auto* grid = new wxFlexGridSizer(2, wxSize(10, 8));
  grid->Add(new wxStaticText(this, wxID_ANY, pageSetupText(kStrPaperSizeLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(list_, 0);
  const int ids[] = {kWidthId, kHeightId};
  const int labels[] = {kStrWidthLabel, kStrHeightLabel};
  // The field number indexes ids, labels and fields_, so kWidth and kHeight have to be 0 and 1.
  for (int field = CPaperSizePage::kWidth; field <= CPaperSizePage::kHeight; ++field) {
    auto* edit = new wxTextCtrl(this, ids[field], wxString(), wxDefaultPosition, wxSize(90, -1));
    pvMakeNumberEdit(*edit, CPaperSizePage::kFieldLength);
    fields_[field] = edit;
    grid->Add(new wxStaticText(this, wxID_ANY, pageSetupText(labels[field])), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit, 0);
    // ShowModel is not called here, so the text is not rewritten under the caret while the user
    // types.
    edit->Bind(wxEVT_TEXT, [this, field, edit](wxCommandEvent&) {
      model_.FieldChanged(field, edit->GetValue().ToStdString(wxConvUTF8));
    });
    edit->Bind(wxEVT_SET_FOCUS, [this, field](wxFocusEvent& e) {
      model_.FieldFocused(field);
      ShowModel();
      e.Skip();
    });
    edit->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& e) {
      model_.FieldUnfocused(field);
      ShowModel();
      e.Skip();
    });
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 16);
  SetSizer(column);
}

void PVWxPaperSizePage::PageShown() {
  // On later visits the model is not started again, so its state is kept.
  if (model_.Shown()) return;
  // ShowModel does nothing until the model counts as shown, so Start comes first.
  model_.Start();
  ShowModel();
}

void PVWxPaperSizePage::ShowModel() {
  if (!model_.Shown()) return;
  list_->SetSelection(model_.Selection());
  for (int field = CPaperSizePage::kWidth; field <= CPaperSizePage::kHeight; ++field) {
    const wxString text = utf8Text(model_.FieldText(field));
    // ChangeValue sends no text event, so the page's own writing is not reported to the model as
    // typing.
    if (fields_[field]->GetValue() != text) fields_[field]->ChangeValue(text);
  }
}
