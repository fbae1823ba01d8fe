/*
 * Builds the page for either the header or the footer over one CHeaderFooterPage model. A text
 * field reports to the model when it gains or loses the focus and not at each keystroke, so
 * StoreTexts hands over what no focus change has delivered yet. The insert buttons ask the model
 * which field they should write to. The font and leader buttons run a modal dialog and store its
 * result only after OK.
 */
#include "output/pagesetup/wx/pvwxheaderfooterpage.h"

#include "output/pagesetup/dialog/pvheaderfooterpage.h"
#include "output/pagesetup/wx/pvwxcellfontdialog.h"
#include "output/pagesetup/wx/pvwxleaderdialog.h"
#include "output/pagesetup/wx/pvwxpagesetupicons.h"
#include "output/pagesetup/wx/pvwxpagesetuptext.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Indexed by PagePart, like texts_ and the model's id arrays, so the order must stay that of the
// enum.
constexpr int kPartLabels[kPageParts] = {kStrLeftPartLabel, kStrCentrePartLabel, kStrRightPartLabel};

// An icon button with its tooltip; the tooltip's text stands in for an
// icon the theme lacked.
wxButton* iconButton(wxWindow* parent, int id, int icon, int tooltip) {
  const wxBitmap bitmap = pageSetupIcon(icon);
  // A wxBitmapButton is a wxButton too, so callers bind and place both kinds alike.
  wxButton* button =
      bitmap.IsOk() ? new wxBitmapButton(parent, id, bitmap)
                    : new wxButton(parent, id, pageSetupText(tooltip), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  button->SetToolTip(pageSetupText(tooltip));
  return button;
}

std::string textOf(const wxTextCtrl& field) { return field.GetValue().ToStdString(wxConvUTF8); }

}  // namespace

PVWxHeaderFooterPage::PVWxHeaderFooterPage(wxWindow* parent, CHeaderFooterPage& model)
    : PVWxSheetPage(parent), model_(model) {
  // The ids and the font tooltips come from the model, which lets the same code serve both pages.
  const HeaderFooterControls& ids = model_.Controls();
  auto* grid = new wxFlexGridSizer(3, wxSize(8, 8));
  // Only the column of the text fields takes up extra width; the labels and the font buttons keep
  // theirs.
  grid->AddGrowableCol(1);
  for (int part = kLeftPart; part <= kRightPart; ++part) {
    // ShowModel leaves the texts alone, so this is the one place where the model's text is put
    // into the field.
    auto* text =
        new wxTextCtrl(this, ids.text[part], utf8Text(model_.Text(PagePart(part))), wxDefaultPosition, wxSize(260, -1));
    texts_[part] = text;
    // The part is captured by value, as the loop variable is gone when the event comes. Skip
    // passes the focus event on to the control, which needs it for its own focus handling.
    text->Bind(wxEVT_SET_FOCUS, [this, part](wxFocusEvent& e) {
      model_.FieldFocused(PagePart(part));
      e.Skip();
    });
    text->Bind(wxEVT_KILL_FOCUS, [this, part, text](wxFocusEvent& e) {
      model_.FieldUnfocused(PagePart(part), textOf(*text));
      e.Skip();
    });
    wxButton* font = iconButton(this, ids.font[part], kFontIcon, ids.fontTooltip[part]);
    font->Bind(wxEVT_BUTTON, [this, part](wxCommandEvent&) { EditFont(part); });
    grid->Add(new wxStaticText(this, wxID_ANY, pageSetupText(kPartLabels[part])), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(text, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    grid->Add(font, 0);
  }

  auto* inserts = new wxBoxSizer(wxHORIZONTAL);
  for (int token = 0; token < kPageFieldTokens; ++token) {
    const PageFieldButton& field = pageFieldButton(PageFieldToken(token));
    wxButton* button = iconButton(this, ids.insert[token], field.icon, field.tooltip);
    button->Bind(wxEVT_BUTTON, [this, token](wxCommandEvent&) { Insert(token); });
    inserts->Add(button, 0, wxRIGHT, 4);
  }

  leader_ = new wxCheckBox(this, ids.leaderCheck, pageSetupText(kStrLeaderCheck));
  leaderStyle_ = new wxButton(this, ids.leaderStyle, pageSetupText(kStrLeaderStyleButton));
  // ShowModel follows so that the style button is enabled or disabled by what the model says after
  // the change.
  leader_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
    model_.SetLeaderEnabled(e.IsChecked());
    ShowModel();
  });
  leaderStyle_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditLeader(); });
  auto* leaderRow = new wxBoxSizer(wxHORIZONTAL);
  leaderRow->Add(leader_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  leaderRow->Add(leaderStyle_, 0);
  skipFirst_ = new wxCheckBox(this, ids.skipFirst, pageSetupText(kStrSkipFirstPage));
  skipFirst_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { model_.SetSkipFirst(e.IsChecked()); });

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxEXPAND | wxALL, 10);
  column->Add(inserts, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  column->Add(leaderRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  column->Add(skipFirst_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(column);
  ShowModel();
}

// SetValue sends no checkbox event, so the leader's own handler can call this without starting
// itself again.
void PVWxHeaderFooterPage::ShowModel() {
  leader_->SetValue(model_.Leader().enabled);
  leaderStyle_->Enable(model_.LeaderStyleEnabled());
  skipFirst_->SetValue(model_.SkipFirst());
}

void PVWxHeaderFooterPage::StoreTexts() {
  // The field that still has the focus has had no kill-focus event for its latest text, so all
  // three are handed over. A field already left is reported a second time with the same text.
  for (int part = kLeftPart; part <= kRightPart; ++part) model_.FieldUnfocused(PagePart(part), textOf(*texts_[part]));
}

// The token replaces the target field's selection, at the caret when
// nothing is selected, and the field takes the focus back with the caret
// after the token (the toolkit would select the whole text).
void PVWxHeaderFooterPage::Insert(int token) {
  // A click on an insert button can take the focus from the text, so the target comes from the
  // model and not from the present focus. Without a target nothing is inserted.
  const std::optional<PagePart> target = model_.InsertTarget();
  if (!target) return;
  wxTextCtrl* field = texts_[*target];
  long from = 0, to = 0;
  field->GetSelection(&from, &to);
  const wxString text = utf8Text(pageFieldButton(PageFieldToken(token)).token);
  field->Replace(from, to, text);
  field->SetFocus();
  // The token begins where the selection began: with characters 3 to 7 replaced by a token of 2
  // characters, the caret goes to 5. This must come after SetFocus, whose selecting would
  // otherwise undo it.
  field->SetInsertionPoint(from + long(text.length()));
}

void PVWxHeaderFooterPage::EditFont(int part) {
  const PagePart which = PagePart(part);
  // Cancel gives no font, and the model then keeps the one it has.
  if (const std::optional<CellFont> font = pvRunWxCellFontDialog(this, model_.FontTitle(which), model_.Font(which)))
    model_.TakeFont(which, *font);
}

void PVWxHeaderFooterPage::EditLeader() {
  // As with the font, only a rule accepted with OK reaches the model.
  if (const std::optional<RuleLeader> rule = pvRunWxLeaderDialog(this, model_.LeaderTitle(), model_.Leader()))
    model_.TakeLeader(*rule);
}
