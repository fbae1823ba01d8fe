/*
 * Runs the find and replace dialog as a view of PVFindReplacePane, which holds the texts, options
 * and active page. Control events write into the pane or press one of its buttons, and ShowState
 * copies the pane's state back into the controls, with showing_ set so that the copying is not
 * taken for user input. Commands that result from a press leave through dispatch_. PVWxFindFace
 * creates the sheet on the first show, then keeps it and merely hides or shows it.
 */
#include "panes/wx/pvwxfindsheet.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "platform/wx/pvwxtext.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

using Pane = PVFindReplacePane;

constexpr int kFindBoxId = 700;
constexpr int kReplacementBoxId = 701;
constexpr int kConstraintBoxId = 702;
constexpr int kExpandId = 133;
constexpr int kHelpId = 406;
// The page value is added to this id, and it also indexes pages_, kHelpContexts and the notebook
// tabs. The page values therefore have to run from 0 to 2 in the order in which the constructor
// adds the pages; page 2 takes caption 1302 and help context 167.
constexpr PVUInt16 kFirstCaption = 1300;               // the three pages' captions
constexpr unsigned long kHelpContexts[] = {9, 166, 167};  // by page

// Buttons and labels are matched by position, and so is PageControls::buttons: index 0 is Find, 1
// Replace and 2 Replace All. MakePage and ShowPage use these indexes directly, so the order
// matters.
constexpr Pane::Button kPageButtons[] = {Pane::Button::kFind, Pane::Button::kReplace, Pane::Button::kReplaceAll};
constexpr const char* kPageButtonLabels[] = {"&Find", "&Replace", "Replace &All"};

struct FindOptionRow {
  Pane::Option option;
  const char* label;
};
constexpr FindOptionRow kFindOptionRows[] = {
    {Pane::kCaseSensitive, "&Case sensitive"}, {Pane::kWholeWords, "&Whole words"},
    {Pane::kPatterns, "&Patterns"},           {Pane::kWrap, "Wra&p around"},
    {Pane::kBackward, "&Backward"},           {Pane::kSkipReadOnly, "Skip read-&only"},
    {Pane::kReplaceWithMarkup, "Replace with &markup"}, {Pane::kReplaceWithText, "Replace with &text"},
};

// Turns an option's control id into its slot in options_: 1101 gives 0 and 1104 gives 3. The array
// has eight slots, so ids have to stay within 1101 to 1108.
std::size_t optionIndex(Pane::Option option) { return std::size_t(option - 1101); }

bool sameEntries(const wxComboBox& combo, const std::vector<std::u16string>& entries) {
  if (combo.GetCount() != entries.size()) return false;
  for (unsigned i = 0; i < combo.GetCount(); ++i) {
    if (pvFromWx(combo.GetString(i)) != entries[i]) return false;
  }
  return true;
}

// Writes only a differing text. ShowState runs after every edit, and rewriting the same text would
// move the insertion point while the user types. ChangeValue raises no text event.
void setText(wxComboBox& combo, const std::u16string& text) {
  if (pvFromWx(combo.GetValue()) != text) combo.ChangeValue(pvToWx(text));
}

}  // namespace

PVWxFindSheet::PVWxFindSheet(wxWindow* parent, PVFindReplacePane& pane, Dispatch dispatch)
    : wxDialog(parent, wxID_ANY, "Find and Replace", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      pane_(pane), dispatch_(std::move(dispatch)) {
  notebook_ = new wxNotebook(this, wxID_ANY);
  for (const Pane::Page page : {Pane::kTextPage, Pane::kElementPage, Pane::kEntityPage}) {
    notebook_->AddPage(MakePage(page), pvToWx(pvLoadMessage(PVUInt16(kFirstCaption + page))));
  }
  auto* constraintRow = new wxBoxSizer(wxHORIZONTAL);
  auto* constraintLabel = new wxStaticText(this, wxID_ANY, "&Inside element:");
  constraint_ = new wxComboBox(this, kConstraintBoxId);
  constraintRow->Add(constraintLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  constraintRow->Add(constraint_, 1, wxEXPAND);
  constraintLabel->Show(pane_.ShowsConstraint());
  constraint_->Show(pane_.ShowsConstraint());

  auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
  expand_ = new wxButton(this, kExpandId, "&Options");
  buttonRow->Add(expand_, 0, wxRIGHT, 6);
  buttonRow->AddStretchSpacer();
  buttonRow->Add(new wxButton(this, kHelpId, "&Help"), 0, wxRIGHT, 6);
  buttonRow->Add(new wxButton(this, wxID_CANCEL, "Close"));

  optionSection_ = MakeOptions();
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(notebook_, 0, wxEXPAND | wxALL, 6);
  top->Add(constraintRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(optionSection_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(buttonRow, 0, wxEXPAND | wxALL, 8);
  SetSizer(top);
  // Binding waits until the controls exist, so events raised while they are built do not reach the
  // pane. ShowState comes after that because it touches all of them.
  BindEvents();
  ShowState();
  if (gEngine) gEngine->AddModelessWindow(this);
}

PVWxFindSheet::~PVWxFindSheet() {
  // Takes back the registration made in the constructor, so the engine does not go on to enable or
  // disable a destroyed window.
  if (gEngine) gEngine->RemoveModelessWindow(this);
}

// The three pages use the same control ids, so an id alone does not tell which page a control
// belongs to. The edit handlers capture their page and combo box instead, and a button press is
// passed on without a page.
wxWindow* PVWxFindSheet::MakePage(Pane::Page page) {
  auto* panel = new wxPanel(notebook_);
  PageControls& controls = pages_[page];
  controls.find = new wxComboBox(panel, kFindBoxId, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
  controls.replacement = new wxComboBox(panel, kReplacementBoxId, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
  auto* grid = new wxFlexGridSizer(2, wxSize(6, 6));
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(panel, wxID_ANY, "Fi&nd:"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(controls.find, 1, wxEXPAND);
  auto* replacementLabel = new wxStaticText(panel, wxID_ANY, "R&eplace with:");
  grid->Add(replacementLabel, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(controls.replacement, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  for (std::size_t i = 0; i < controls.buttons.size(); ++i) {
    controls.buttons[i] = new wxButton(panel, int(kPageButtons[i]), kPageButtonLabels[i]);
    buttons->Add(controls.buttons[i], 0, wxRIGHT, 6);
  }
  // Only the text page loses its replacement controls in the find-only pane.
  if (page == Pane::kTextPage && !pane_.ShowsReplacement()) {
    replacementLabel->Hide();
    controls.replacement->Hide();
    controls.buttons[1]->Hide();
    controls.buttons[2]->Hide();
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxEXPAND | wxALL, 8);
  column->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  panel->SetSizer(column);
  return panel;
}

wxSizer* PVWxFindSheet::MakeOptions() {
  auto* grid = new wxGridSizer(2, wxSize(12, 4));
  for (const FindOptionRow& row : kFindOptionRows) {
    // The option value doubles as the control id, which lets the checkbox handler turn the event's
    // id back into an option.
    auto* box = new wxCheckBox(this, row.option, row.label);
    options_[optionIndex(row.option)] = box;
    grid->Add(box);
  }
  return grid;
}

void PVWxFindSheet::BindEvents() {
  notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
    if (!showing_ && !pane_.GetTabs().IsTabEnabled(event.GetSelection())) event.Veto();
  });
  notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    if (showing_) return;
    // The pane decides which page becomes active. If it keeps another one, ShowState moves the
    // notebook back to it.
    pane_.RequestPage(Pane::Page(event.GetSelection()));
    ShowState();
  });
  for (const Pane::Page page : {Pane::kTextPage, Pane::kElementPage, Pane::kEntityPage}) {
    for (const bool replacement : {false, true}) {
      wxComboBox* combo = replacement ? pages_[page].replacement : pages_[page].find;
      // Serves both typing and picking from the list. EditText returns a reference, so the
      // assignment stores the text in the pane, and ShowState then brings the enabling up to date.
      auto edited = [this, page, replacement, combo](wxCommandEvent&) {
        if (showing_) return;
        pane_.EditText(page, replacement) = pvFromWx(combo->GetValue());
        ShowState();
      };
      combo->Bind(wxEVT_TEXT, edited);
      combo->Bind(wxEVT_COMBOBOX, edited);
    }
  }
  constraint_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!showing_) pane_.SetConstraintText(pvFromWx(constraint_->GetValue()));
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    switch (event.GetId()) {
      case int(Pane::Button::kFind): OnPress(Pane::Button::kFind); break;
      case int(Pane::Button::kReplace): OnPress(Pane::Button::kReplace); break;
      case int(Pane::Button::kReplaceAll): OnPress(Pane::Button::kReplaceAll); break;
      case kExpandId: pane_.ToggleExpanded(); break;
      case kHelpId: pvShowHelpContext(kHelpContexts[pane_.GetActivePage()]); break;
      case wxID_CANCEL: pane_.Hide(); break;
      default: event.Skip();
    }
  });
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    pane_.ClickOption(Pane::Option(event.GetId()), event.IsChecked());
  });
  // The event is handled here without destroying the window, so the face's sheet_ pointer stays
  // valid and the next show uses the same sheet.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { pane_.Hide(); });
}

// A command with id 0 means there is nothing to carry out, and an empty dispatch_ is tolerated.
void PVWxFindSheet::OnPress(Pane::Button button) {
  const Pane::Command command = pane_.Press(button);
  if (command.id && dispatch_) dispatch_(command);
}

// Clear drops the typed text along with the entries, so the text is saved before and put back
// after. Equal lists return early, which avoids a rebuild at each keystroke.
void PVWxFindSheet::FillCombo(wxComboBox& combo, const std::vector<std::u16string>& entries) {
  if (sameEntries(combo, entries)) return;
  const wxString value = combo.GetValue();
  combo.Clear();
  for (const std::u16string& entry : entries) combo.Append(pvToWx(entry));
  combo.ChangeValue(value);
}

void PVWxFindSheet::ShowPage(Pane::Page page) {
  PageControls& controls = pages_[page];
  const bool elements = page == Pane::kElementPage;
  // On the element page both boxes offer the same element entries; the other pages have separate
  // histories for the find and the replacement text.
  FillCombo(*controls.find, elements ? pane_.GetElementEntries() : pane_.GetHistory(page, false));
  FillCombo(*controls.replacement, elements ? pane_.GetElementEntries() : pane_.GetHistory(page, true));
  setText(*controls.find, pane_.EditText(page, false));
  setText(*controls.replacement, pane_.EditText(page, true));
  const bool boxes = page != Pane::kTextPage || pane_.GetEnabling().textPage;
  controls.find->Enable(boxes);
  controls.replacement->Enable(boxes);
  const bool buttons = pane_.AreButtonsEnabled(page);
  for (wxButton* button : controls.buttons) button->Enable(buttons);
  if (buttons) controls.buttons[0]->SetDefault();
}

// Can be called at any time after construction, as it reads everything from the pane. showing_ has
// to be set before the first control is touched and cleared only after the last, since handlers
// would otherwise store half-copied state.
void PVWxFindSheet::ShowState() {
  showing_ = true;
  for (const Pane::Page page : {Pane::kTextPage, Pane::kElementPage, Pane::kEntityPage}) ShowPage(page);
  if (notebook_->GetSelection() != pane_.GetActivePage()) notebook_->ChangeSelection(pane_.GetActivePage());
  FillCombo(*constraint_, pane_.GetConstraintEntries());
  setText(*constraint_, pane_.GetConstraintText());
  constraint_->Enable(pane_.GetEnabling().constraint);
  expand_->Enable(pane_.GetEnabling().expandButton);
  expand_->SetLabel(pane_.IsExpanded() ? "&Options <<" : "&Options >>");
  for (const FindOptionRow& row : kFindOptionRows) {
    wxCheckBox* box = options_[optionIndex(row.option)];
    box->Show(pane_.IsOptionShown(row.option));
    box->Enable(pane_.IsOptionEnabled(row.option));
    box->SetValue(pane_.IsChecked(row.option));
  }
  Layout();
  // Fits the dialog to its contents again, so it grows or shrinks as option boxes appear or
  // vanish.
  GetSizer()->SetSizeHints(this);
  showing_ = false;
}

// ---- The face ----

PVWxFindFace::~PVWxFindFace() {
  // Destroy rather than delete, because a top-level window may still have events pending and
  // wxWidgets delays its deletion until they are handled.
  if (sheet_) sheet_->Destroy();
}

// Hiding before any show creates nothing. An existing sheet is refreshed before it becomes
// visible, so it does not appear with old state.
void PVWxFindFace::Show(bool show) {
  if (show && !sheet_) sheet_ = new PVWxFindSheet(parent_, pane_, dispatch_);
  if (!sheet_) return;
  sheet_->ShowState();
  sheet_->Show(show);
}

bool PVWxFindFace::IsVisible() const { return sheet_ && sheet_->IsShown(); }

void PVWxFindFace::Update() {
  // Without a sheet there is nothing to refresh; its constructor reads the pane's state when it is
  // made.
  if (sheet_) sheet_->ShowState();
}
