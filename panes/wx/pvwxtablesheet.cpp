/*
 * Builds a tabbed sheet from the pane's page descriptions, with one labelled row for each control
 * a page describes. Within a panel, controls_, the specs and page_.Values() run in parallel, so
 * one index means the same control in all three. Edits pass through TakeValues() into the page's
 * values and mark the page modified; ShowValues() goes the other way under showing_. Column names
 * go through the pane as they are typed. The sheet rebuilds its panels when the pages in use
 * change, and ApplySheet() gathers them all before the pane's Apply().
 */
#include "panes/wx/pvwxtablesheet.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvhelprequests.h"
#include "panes/wx/pvwxalignmentpicture.h"
#include "platform/wx/pvwxtext.h"

#include <wx/bookctrl.h>

#include <algorithm>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using K = PVTableControlKind;

constexpr int kApplyId = PVWxTableDialog::kApplyId;
constexpr int kMaxNumber = 32767;

// Choices that may be none get an empty first entry.
bool mayBeNone(K kind) { return kind == K::kCalsAlign || kind == K::kCalsVAlign || kind == K::kCellType; }
// These kinds have a text field beside the list, which counts only while the choice is kOther.
bool hasOther(K kind) { return kind == K::kHtmlAlign || kind == K::kHtmlVAlign; }

wxString text(const std::u16string& t) { return pvToWx(t); }

}  // namespace

PVWxTablePagePanel::PVWxTablePagePanel(wxWindow* parent, PVEditTablePane& pane, PVTablePage& page)
    : wxPanel(parent, page.GetSpec().templateId), pane_(pane), page_(page), controls_(page.GetSpec().controls.size()) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  for (std::size_t i = 0; i < controls_.size(); ++i) Build(i, grid);
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(grid, 1, wxEXPAND | wxALL, 10);
  SetSizer(outer);
}

// Null for an index past the end, and for kSection, whose radio buttons are kept in choices
// instead of main.
wxWindow* PVWxTablePagePanel::GetControl(std::size_t index) const {
  return index < controls_.size() ? controls_[index].main : nullptr;
}

// The number of the picture now shown, which equals the choice's index. -1 stands for no picture
// as well as for an index out of range.
int PVWxTablePagePanel::GetShownPicture(std::size_t index) const {
  if (index >= controls_.size()) return -1;
  const std::vector<wxWindow*>& pictures = controls_[index].pictures;
  for (std::size_t k = 0; k < pictures.size(); ++k)
    if (pictures[k]->IsShown()) return int(k);
  return -1;
}

void PVWxTablePagePanel::ShowPictures(Controls& controls, int choice) {
  bool changed = false;
  // Show() returns true only when the visibility really changes, so the layout runs only when
  // needed. Going from choice 0 to 2 hides picture 0 and shows picture 2; a choice of -1 hides
  // them all.
  for (std::size_t k = 0; k < controls.pictures.size(); ++k) changed |= controls.pictures[k]->Show(int(k) == choice);
  if (changed) Layout();
}

void PVWxTablePagePanel::Build(std::size_t index, wxFlexGridSizer* grid) {
  const PVTableControlSpec& spec = page_.GetSpec().controls[index];
  // What second holds depends on the kind: a colour button, a spin button, the unit's text field
  // or the field for another value. ShowValues() and TakeValues() tell the text fields from the
  // buttons by dynamic_cast.
  Controls& c = controls_[index];
  grid->Add(new wxStaticText(this, wxID_ANY, text(spec.label) + ":"), 0, wxALIGN_CENTER_VERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // Skips first so that normal handling goes on even when the panel itself is writing. A user's
  // edit then updates the values and marks the page.
  auto edited = [this](wxEvent& event) {
    event.Skip();
    if (showing_) return;
    TakeValues();
    page_.SetModified(true);
  };
  switch (spec.kind) {
    case K::kText:
    case K::kColumnName:
    case K::kColour:
    case K::kNumber: {
      auto* edit = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
      c.main = edit;
      row->Add(edit, 1, wxEXPAND);
      // A column name does not use the common handler, because the pane has to judge each change
      // and may refuse it.
      if (spec.kind == K::kColumnName)
        edit->Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) {
          if (!showing_) ColumnNameEdited(index);
        });
      else
        edit->Bind(wxEVT_TEXT, edited);
      if (spec.kind == K::kColour) {
        auto* button = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        button->Bind(wxEVT_BUTTON, [this, index](wxCommandEvent&) { ChooseColour(index); });
        c.second = button;
        row->Add(button, 0, wxLEFT, 4);
      } else if (spec.kind == K::kNumber) {
        auto* spin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
        spin->SetRange(0, kMaxNumber);
        // SetValue() sends a text event, unlike ChangeValue(), so a click on the arrows runs the
        // common edit handler through the text field.
        spin->Bind(wxEVT_SPIN, [edit](wxSpinEvent& event) { edit->SetValue(wxString::Format("%d", event.GetPosition())); });
        c.second = spin;
        row->Add(spin, 0, wxLEFT, 2);
      }
      break;
    }
    case K::kFrame:
    case K::kBorder: {
      // The list of a text: the values offered, and the current one.
      auto* list = new wxChoice(this, wxID_ANY);
      list->Bind(wxEVT_CHOICE, edited);
      c.main = list;
      c.listOfText = true;
      // A border has radio buttons besides its list: the buttons set choice.index and the list
      // sets text. A frame has the list alone.
      if (spec.kind == K::kBorder)
        for (const std::u16string& choice : pvTableChoiceTexts(spec.kind)) {
          // The vector is still empty only for the first button, which therefore opens the radio
          // group.
          auto* radio = new wxRadioButton(this, wxID_ANY, text(choice), wxDefaultPosition, wxDefaultSize,
                                          c.choices.empty() ? wxRB_GROUP : 0);
          radio->Bind(wxEVT_RADIOBUTTON, edited);
          c.choices.push_back(radio);
          row->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        }
      row->Add(list, 1, wxEXPAND);
      break;
    }
    case K::kColumnWidth: {
      auto* number = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
      // The unit travels in choice.other while the number is in text, so a width of 2 cm is held
      // as "2" and "cm".
      auto* unit = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(60, -1), wxTE_PROCESS_ENTER);
      number->Bind(wxEVT_TEXT, edited);
      unit->Bind(wxEVT_TEXT, edited);
      c.main = number;
      c.second = unit;
      row->Add(number, 1, wxEXPAND);
      row->Add(unit, 0, wxLEFT, 4);
      break;
    }
    case K::kSection:
      for (const std::u16string& choice : pvTableChoiceTexts(spec.kind)) {
        auto* radio = new wxRadioButton(this, wxID_ANY, text(choice), wxDefaultPosition, wxDefaultSize,
                                        c.choices.empty() ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, edited);
        c.choices.push_back(radio);
        row->Add(radio, 0, wxRIGHT, 8);
      }
      break;
    default: {
      auto* choice = new wxChoice(this, wxID_ANY);
      // The empty entry moves the others down by one, which ShowValues() and TakeValues() make up
      // for by adding or subtracting 1.
      if (mayBeNone(spec.kind)) choice->Append("");
      for (const std::u16string& entry : pvTableChoiceTexts(spec.kind)) choice->Append(text(entry));
      choice->Bind(wxEVT_CHOICE, edited);
      c.main = choice;
      row->Add(choice, 1, wxEXPAND);
      if (hasOther(spec.kind)) {
        auto* other = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(80, -1), wxTE_PROCESS_ENTER);
        other->Bind(wxEVT_TEXT, edited);
        c.second = other;
        row->Add(other, 0, wxLEFT, 4);
      }
      if (pvIsAlignmentKind(spec.kind)) {
        // One picture for each choice, in the order of the choice texts and all hidden at first;
        // ShowPictures() later shows the one that matches.
        const std::size_t count = pvTableChoiceTexts(spec.kind).size();
        for (std::size_t k = 0; k < count; ++k) {
          auto* picture = new wxStaticBitmap(this, wxID_ANY, pvAlignmentPicture(spec.kind, int(k)));
          picture->Hide();
          c.pictures.push_back(picture);
          row->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        }
      }
      break;
    }
  }
  grid->Add(row, 0, wxEXPAND);
}

void PVWxTablePagePanel::ShowValues() {
  showing_ = true;
  const auto& specs = page_.GetSpec().controls;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const PVTableControlSpec& spec = specs[i];
    const PVTableControlValue& value = page_.Values()[i];
    Controls& c = controls_[i];
    if (auto* edit = dynamic_cast<wxTextCtrl*>(c.main)) edit->ChangeValue(text(value.text));
    if (c.listOfText) {
      auto* list = static_cast<wxChoice*>(c.main);
      list->Clear();
      std::vector<std::u16string> entries =
          spec.kind == K::kBorder ? pvtablemaps::BorderList(value.text) : page_.FrameValues();
      if (spec.kind == K::kFrame) {
        // A frame can be empty, and its current text may not be among the values on offer. For
        // offers "all" and "none" and the text "custom", the list becomes "", "all", "none",
        // "custom", so the selection below finds its entry. An empty text matches the first entry
        // and is not added again.
        entries.insert(entries.begin(), std::u16string());
        if (std::find(entries.begin(), entries.end(), value.text) == entries.end()) entries.push_back(value.text);
      }
      for (const std::u16string& entry : entries) list->Append(text(entry));
      list->SetStringSelection(text(value.text));
    } else if (auto* choice = dynamic_cast<wxChoice*>(c.main)) {
      // Where a choice may be none, index -1 selects entry 0, the empty one, and index 2 selects
      // entry 3. For the other kinds -1 is wxNOT_FOUND and clears the selection.
      choice->SetSelection(value.choice.index + (mayBeNone(spec.kind) ? 1 : 0));
    }
    if (auto* second = dynamic_cast<wxTextCtrl*>(c.second))
      second->ChangeValue(text(value.choice.other));
    for (std::size_t k = 0; k < c.choices.size(); ++k) {
      auto* radio = static_cast<wxRadioButton*>(c.choices[k]);
      if (int(k) == value.choice.index) radio->SetValue(true);
      // Choices beyond the end of choiceEnabled count as enabled: with two flags and three
      // buttons, the third follows value.enabled alone.
      radio->Enable(value.enabled && (k >= value.choiceEnabled.size() || value.choiceEnabled[k]));
    }
    // Choice 1 of a border means no border, so its list is greyed.
    if (c.main) c.main->Enable(value.enabled && !(spec.kind == K::kBorder && value.choice.index == 1));
    // A field for another value also needs the choice kOther; the colour, spin and unit controls
    // simply follow value.enabled.
    if (c.second) c.second->Enable(value.enabled && (!hasOther(spec.kind) || value.choice.index == pvtablemaps::kOther));
    ShowPictures(c, value.choice.index);
  }
  showing_ = false;
}

void PVWxTablePagePanel::TakeValues() {
  const auto& specs = page_.GetSpec().controls;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const PVTableControlSpec& spec = specs[i];
    PVTableControlValue& value = page_.Values()[i];
    Controls& c = controls_[i];
    if (auto* edit = dynamic_cast<wxTextCtrl*>(c.main)) value.text = pvFromWx(edit->GetValue());
    if (c.listOfText) {
      const int at = static_cast<wxChoice*>(c.main)->GetSelection();
      // With nothing selected the earlier text is kept.
      if (at != wxNOT_FOUND) value.text = pvFromWx(static_cast<wxChoice*>(c.main)->GetString(at));
    } else if (auto* choice = dynamic_cast<wxChoice*>(c.main)) {
      // The reverse of the shift in ShowValues(): the empty entry 0 becomes -1. For kinds without
      // it, no selection is -1 already.
      value.choice.index = choice->GetSelection() - (mayBeNone(spec.kind) ? 1 : 0);
    }
    if (auto* second = dynamic_cast<wxTextCtrl*>(c.second)) value.choice.other = pvFromWx(second->GetValue());
    for (std::size_t k = 0; k < c.choices.size(); ++k)
      if (static_cast<wxRadioButton*>(c.choices[k])->GetValue()) value.choice.index = int(k);
    // Only the stored text is dropped; the field keeps what was typed. If the user returns to
    // kOther before the next ShowValues(), the line that reads second brings it back.
    if (hasOther(spec.kind) && value.choice.index != pvtablemaps::kOther) value.choice.other.clear();
  }
  // The other texts, the no-border list and the pictures follow the choices at once.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    // Only these states are refreshed, as a full ShowValues() would rewrite the very text being
    // typed.
    const PVTableControlSpec& spec = specs[i];
    const PVTableControlValue& value = page_.Values()[i];
    if (controls_[i].second && hasOther(spec.kind))
      controls_[i].second->Enable(value.enabled && value.choice.index == pvtablemaps::kOther);
    if (spec.kind == K::kBorder && controls_[i].main) controls_[i].main->Enable(value.enabled && value.choice.index != 1);
    ShowPictures(controls_[i], value.choice.index);
  }
}

void PVWxTablePagePanel::ColumnNameEdited(std::size_t index) {
  auto* edit = static_cast<wxTextCtrl*>(controls_[index].main);
  const std::u16string typed = pvFromWx(edit->GetValue());
  // A returned warning means the pane refused the name. The field then goes back to the text in
  // page_.Values(), which this method has not changed.
  if (const auto warning = pane_.ChangeColumnName(index, typed)) {
    // The panel's parent is the book control and that one's parent is the sheet, so the message
    // box carries the sheet's title.
    wxMessageBox(text(*warning), GetParent()->GetParent()->GetLabel(), wxOK | wxICON_WARNING, this);
    showing_ = true;
    edit->ChangeValue(text(page_.Values()[index].text));
    showing_ = false;
    edit->SelectAll();
    edit->SetFocus();
  }
}

void PVWxTablePagePanel::ChooseColour(std::size_t index) {
  // ShowValues() below rewrites the whole page, so the current edits are taken over first.
  TakeValues();
  if (auto colour = pvChooseColor(this, page_.Values()[index].text)) {
    page_.Values()[index].text = *colour;
    // Set by hand, because ShowValues() fills the field without a text event and under showing_,
    // so the edit handler does not run.
    page_.SetModified(true);
    ShowValues();
  }
}

PVWxTableSheet::PVWxTableSheet(wxWindow* parent, PVEditTablePane& pane) : pane_(pane) {
  Create(parent, wxID_ANY, pvToWx(pvLoadMessage(PVEditTablePane::kTitleMessage)), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, pvToWx(pvLoadMessage(5268)));
  auto* cancel = new wxButton(this, wxID_CANCEL, pvToWx(pvLoadMessage(5269)));
  auto* apply = new wxButton(this, kApplyId, pvToWx(pvLoadMessage(3795)));
  auto* help = new wxButton(this, wxID_HELP, pvToWx(pvLoadMessage(3796)));
  for (wxButton* button : {ok, cancel, apply, help}) buttons->Add(button, 0, wxLEFT, 6);
  ok->SetDefault();
  GetInnerSizer()->Add(buttons, 0, wxALIGN_RIGHT | wxTOP | wxRIGHT, 6);

  // Bound to the button and not skipped, so the dialog's own OK handling does not run and hiding
  // is left to the pane.
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    ApplySheet();
    pane_.Show(false);
  });
  apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplySheet(); });
  cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { pane_.Show(false); });
  help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const int page = GetBookCtrl()->GetSelection();
    // The selection is -1 when the book has no pages. Panels are added in page order, so the page
    // number indexes panels_ directly.
    if (page >= 0 && std::size_t(page) < panels_.size()) pvShowHelpContext(panels_[page]->GetPage().HelpTopic());
  });
  // The text fields ask for the Enter key, so pressing it in one applies the sheet and leaves it
  // open instead of pressing the default OK button.
  Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApplySheet(); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { pane_.Show(false); });
  // Closing only hides the sheet, so its place is saved whenever it disappears.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    if (!event.IsShown()) SaveRect();
    event.Skip();
  });
  // Page changes made by the code can arrive here too; RebuildPages() and ShowValues() put
  // SetFilling() around theirs so that the pane can tell them from the user's.
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    pane_.PageChanged(event.GetSelection());
    event.Skip();
  });
  if (const auto& rect = pane_.GetSavedRect()) SetSize(rect->x, rect->y, rect->width, rect->height);
}

// Covers a sheet destroyed while it is still shown. The pane must outlive the sheet for this call.
PVWxTableSheet::~PVWxTableSheet() { SaveRect(); }

void PVWxTableSheet::SaveRect() {
  const wxRect rect = GetScreenRect();
  pane_.SetSavedRect({rect.x, rect.y, rect.width, rect.height});
}

PVWxTablePagePanel* PVWxTableSheet::GetPagePanel(int index) const {
  return index >= 0 && std::size_t(index) < panels_.size() ? panels_[index] : nullptr;
}

void PVWxTableSheet::RebuildPages() {
  pane_.SetFilling(true);
  // Deletes the panel windows as well, so the pointers in panels_ are cleared straight after.
  GetBookCtrl()->DeleteAllPages();
  panels_.clear();
  // Remembered so that ShowValues() can tell when the pages or their order have changed.
  built_ = pane_.GetSheet().PagesInUse();
  for (PVTablePageKind kind : built_) {
    PVTablePage& page = pane_.GetSheet().Page(kind);
    auto* panel = new PVWxTablePagePanel(GetBookCtrl(), pane_, page);
    panels_.push_back(panel);
    GetBookCtrl()->AddPage(panel, pvToWx(page.GetSpec().title));
  }
  pane_.SetFilling(false);
  LayoutDialog();
}

void PVWxTableSheet::ShowValues() {
  const bool rebuilt = built_ != pane_.GetSheet().PagesInUse();
  // Read before the rebuild, which overwrites built_. It is false on the first fill, so opening
  // the sheet does not send the focus to the main window.
  const bool hadPages = !built_.empty();
  if (rebuilt) RebuildPages();
  // A page that came or went took the focus with it: the author goes on in
  // the main window.
  if (rebuilt && hadPages && IsShown())
    if (wxWindow* main = GetParent()) main->SetFocus();
  for (PVWxTablePagePanel* panel : panels_) panel->ShowValues();
  // The buttons are not kept as members, so they are looked up by id.
  FindWindow(wxID_OK)->Enable(pane_.GetSheet().CanApply());
  FindWindow(kApplyId)->Enable(pane_.GetSheet().CanApply());
  pane_.SetFilling(true);
  const int page = pane_.RememberedPage();
  // A remembered page beyond the end is passed over: page 3 of a sheet that now has two leaves the
  // selection alone.
  if (page < int(panels_.size()) && GetBookCtrl()->GetSelection() != page) GetBookCtrl()->SetSelection(page);
  pane_.SetFilling(false);
}

void PVWxTableSheet::TakeValues() {
  for (PVWxTablePagePanel* panel : panels_) panel->TakeValues();
}

// The pages' modified marks are cleared only after Apply(), so they are still set while it runs.
// The values are gathered first, even from pages that are not in front.
void PVWxTableSheet::ApplySheet() {
  TakeValues();
  pane_.Apply();
  for (PVWxTablePagePanel* panel : panels_) panel->GetPage().SetModified(false);
}
