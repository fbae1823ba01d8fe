/*
 * A modal dialog turns a few choices into the text of a style selector. The lists come from the
 * model, which is told of a newly chosen element before its parents, ancestors and attributes are
 * read again. Each change of a choice recomposes the selector field, and Run hands back whatever
 * that field holds on OK.
 */
#include "styleeditor/wx/pvwxnewstyle.h"

#include "engine/host/pvhelprequests.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr unsigned long kNewStyleHelpTopic = 151;
// Set just while Run is inside its modal loop, and null otherwise.
PVWxNewStyleDlg* gRunningNewStyle = nullptr;

}  // namespace

PVWxNewStyleDlg::PVWxNewStyleDlg(wxWindow* parent, const PVDocType* docType)
    : wxDialog(parent, wxID_ANY, "New Style", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      model_(docType) {
  auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
  // Adds one label and one control, which fills exactly one line of the two-column grid.
  auto row = [this, grid](const char* label, wxWindow* control) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0, wxEXPAND);
  };
  element_ = new wxChoice(this, kElement, wxDefaultPosition, wxSize(240, -1));
  parent_ = new wxChoice(this, kParent);
  ancestor_ = new wxChoice(this, kAncestor);
  attribute_ = new wxChoice(this, kAttribute);
  value_ = new wxTextCtrl(this, kValue);
  row("&Element:", element_);
  row("&Parent:", parent_);
  row("&Ancestor:", ancestor_);
  row("A&ttribute:", attribute_);
  row("&Value:", value_);
  auto* pseudo = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a new radio group; the two buttons created next join it because they lack
  // the flag.
  auto* none = new wxRadioButton(this, kNoPseudo, "&None", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  before_ = new wxRadioButton(this, kBefore, ":&before");
  after_ = new wxRadioButton(this, kAfter, ":a&fter");
  for (wxRadioButton* button : {none, before_, after_}) pseudo->Add(button, 0, wxRIGHT, 8);
  none->SetValue(true);
  // Takes the label cell of this line, so that the radio buttons land in the second column.
  grid->AddSpacer(0);
  grid->Add(pseudo);
  selector_ = new wxTextCtrl(this, kSelector);
  row("&Selector:", selector_);
  grid->AddGrowableCol(1);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->AddButton(new wxButton(this, wxID_HELP));
  buttons->Realize();
  top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);

  Fill(*element_, model_.GetElements(), false);
  Fill(*parent_, model_.GetParents(), true);
  Fill(*ancestor_, model_.GetAncestors(), true);
  // Just the blank entry for now; OnElement fills in the attributes of the chosen element.
  Fill(*attribute_, {}, true);
  if (!element_->IsEmpty()) element_->SetSelection(0);

  element_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnElement(); });
  // These choices do not alter what the other lists offer, so recomposing the selector is enough.
  for (wxChoice* choice : {parent_, ancestor_, attribute_}) choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Compose(); });
  value_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Compose(); });
  for (wxRadioButton* button : {none, before_, after_}) button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Compose(); });
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { pvShowHelpContext(kNewStyleHelpTopic); }, wxID_HELP);
}

PVWxNewStyleDlg* PVWxNewStyleDlg::GetRunning() { return gRunningNewStyle; }

std::optional<std::u16string> PVWxNewStyleDlg::Run() {
  gRunningNewStyle = this;
  const int answer = ShowModal();
  gRunningNewStyle = nullptr;
  // Cancelling gives no value at all, which callers can tell apart from OK with an empty field.
  if (answer != wxID_OK) return std::nullopt;
  return pvFromWx(selector_->GetValue());
}

// With withEmpty the blank entry sits at index 0 and is selected, so Selected gives an empty
// string until the user picks something. Without it nothing is selected afterwards, and the caller
// has to choose an entry.
void PVWxNewStyleDlg::Fill(wxChoice& choice, const std::vector<std::u16string>& entries, bool withEmpty) {
  choice.Clear();
  if (withEmpty) choice.Append(wxEmptyString);
  for (const std::u16string& entry : entries) choice.Append(pvToWx(entry));
  if (withEmpty) choice.SetSelection(0);
}

std::u16string PVWxNewStyleDlg::Selected(const wxChoice& choice) {
  const int selected = choice.GetSelection();
  return selected == wxNOT_FOUND ? std::u16string() : pvFromWx(choice.GetString(unsigned(selected)));
}

// Refilling puts parent, ancestor and attribute back to blank, since the old picks may not suit
// the new element. The value text and the pseudo-element choice stay as they were.
void PVWxNewStyleDlg::OnElement() {
  const std::u16string element = Selected(*element_);
  if (!element.empty()) {
    model_.ChooseElement(element);
    Fill(*parent_, model_.GetParents(), true);
    Fill(*ancestor_, model_.GetAncestors(), true);
    Fill(*attribute_, model_.GetAttributes(), true);
  }
  Compose();
}

// Rebuilds the whole selector from the controls, so text the user typed into the selector field is
// lost at the next change of a choice. Without an element the field is left alone.
void PVWxNewStyleDlg::Compose() {
  // The initialisers are positional and must follow the field order of PVNewStyleChoice: element,
  // parent, ancestor, attribute, value.
  PVNewStyleChoice choice{Selected(*element_), Selected(*parent_), Selected(*ancestor_), Selected(*attribute_),
                          pvFromWx(value_->GetValue())};
  if (choice.element.empty()) return;
  choice.pseudo = before_->GetValue() ? PVNewStyleChoice::kBefore
                  : after_->GetValue() ? PVNewStyleChoice::kAfter
                                       : PVNewStyleChoice::kNone;
  selector_->ChangeValue(pvToWx(PVNewStyleModel::ComposeSelector(choice)));
}
