/*
 * Builds the Find and Replace dialogs, which both load their fields from the shared CSRFindState
 * and write them back when an action button is pressed. Find closes with the id of the button, and
 * its caller takes the search values from the state. Replace stays open and passes the button id
 * to a callback, whose answer decides the next default button. Cancel is left to wxDialog in both,
 * so it does not store the fields.
 */
#include "script/wx/srfinddlg.h"

#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

void FillCombo(wxComboBox& combo, const std::vector<std::u16string>& history) {
  for (const std::u16string& text : history) combo.Append(pvToWx(text));
}

wxButton* AddButton(wxWindow* parent, wxSizer& sizer, int id, const wxString& label) {
  auto* button = new wxButton(parent, id, label);
  sizer.Add(button, 0, wxEXPAND | wxBOTTOM, 4);
  return button;
}

}  // namespace

CSRFindDlgBase::CSRFindDlgBase(wxWindow* parent, int templateId, const wxString& title)
    : wxDialog(parent, templateId, title) {}

// Creates m_find and the check boxes that TakeFindValues() reads, so a derived constructor has to
// call this before any button can be pressed.
void CSRFindDlgBase::AddFindControls(wxSizer& sizer, const CSRFindState& state) {
  sizer.Add(new wxStaticText(this, wxID_ANY, _("Find what:")), 0, wxTOP, 4);
  m_find = new wxComboBox(this, kFindText, pvToWx(state.findText), wxDefaultPosition, wxSize(260, -1));
  FillCombo(*m_find, gFindHistory);
  m_find->SetValue(pvToWx(state.findText));
  sizer.Add(m_find, 0, wxEXPAND | wxBOTTOM, 6);
  m_matchCase = new wxCheckBox(this, kMatchCase, _("Match case"));
  m_wholeWord = new wxCheckBox(this, kWholeWord, _("Match whole word only"));
  m_option = new wxCheckBox(this, kOption, _("Option"));
  m_matchCase->SetValue(state.matchCase != 0);
  m_wholeWord->SetValue(state.wholeWord != 0);
  m_option->SetValue(state.option != 0);
  for (wxCheckBox* box : {m_matchCase, m_wholeWord, m_option}) sizer.Add(box, 0, wxBOTTOM, 4);
}

void CSRFindDlgBase::TakeFindValues(CSRFindState& state) {
  state.findText = pvFromWx(m_find->GetValue());
  state.matchCase = m_matchCase->GetValue();
  state.wholeWord = m_wholeWord->GetValue();
  state.option = m_option->GetValue();
  SRRememberText(gFindHistory, state.findText, false);
}

CSRFindDlg::CSRFindDlg(wxWindow* parent) : CSRFindDlgBase(parent, 28170, _("Find")) {
  const CSRFindState& state = CSRFindState::Instance();
  auto* fields = new wxBoxSizer(wxVERTICAL);
  AddFindControls(*fields, state);
  // wxRB_GROUP starts a new radio group; the Up button has no such flag and so joins it, which
  // makes the two exclude each other.
  m_down = new wxRadioButton(this, kDirection, _("Down"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  auto* up = new wxRadioButton(this, wxID_ANY, _("Up"));
  (state.direction ? m_down : up)->SetValue(true);
  fields->Add(m_down);
  fields->Add(up);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  AddButton(this, *buttons, kFindNext, _("Find Next"))->SetDefault();
  AddButton(this, *buttons, kMarkAll, _("Mark All"));
  AddButton(this, *buttons, wxID_CANCEL, _("Cancel"));
  // The id is captured by value, so each handler keeps its own button's number after the loop has
  // ended.
  for (int id : {kFindNext, kMarkAll}) Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); }, id);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(fields, 1, wxALL, 8);
  sizer->Add(buttons, 0, wxALL, 8);
  SetSizerAndFit(sizer);
}

// The state is filled before EndModal(), since the caller gets just an id back. With an empty find
// text the result is wxID_CANCEL, though the other choices have been stored by then.
void CSRFindDlg::OnButton(int id) {
  CSRFindState& state = CSRFindState::Instance();
  TakeFindValues(state);
  state.direction = m_down->GetValue();
  EndModal(state.findText.empty() ? wxID_CANCEL : id);
}

CSRReplaceDlg::CSRReplaceDlg(wxWindow* parent, bool selectionAvailable, Ask ask)
    : CSRFindDlgBase(parent, 28171, _("Replace")), m_ask(std::move(ask)) {
  const CSRFindState& state = CSRFindState::Instance();
  auto* fields = new wxBoxSizer(wxVERTICAL);
  AddFindControls(*fields, state);
  fields->Add(new wxStaticText(this, wxID_ANY, _("Replace with:")));
  m_replace = new wxComboBox(this, kReplaceText, wxEmptyString, wxDefaultPosition, wxSize(260, -1));
  FillCombo(*m_replace, gReplaceHistory);
  m_replace->SetValue(pvToWx(state.replaceText));
  // With a history, its entry 0 takes the place of the text set above; the state's own text shows
  // when the history is empty.
  if (!gReplaceHistory.empty()) m_replace->SetSelection(0);
  fields->Add(m_replace, 0, wxEXPAND | wxBOTTOM, 6);
  m_whole = new wxRadioButton(this, kScopeWhole, _("Whole text"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_selection = new wxRadioButton(this, kScopeSelection, _("Selection"));
  (selectionAvailable ? m_selection : m_whole)->SetValue(true);
  // Without a selection the radio button is disabled as well as unchecked, so Scope() stays 0.
  m_selection->Enable(selectionAvailable);
  fields->Add(m_whole);
  fields->Add(m_selection);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  AddButton(this, *buttons, kFindNext, _("Find Next"));
  AddButton(this, *buttons, kReplace, _("Replace"));
  AddButton(this, *buttons, kReplaceAll, _("Replace All"));
  AddButton(this, *buttons, wxID_CANCEL, _("Cancel"));
  for (int id : {kFindNext, kReplace, kReplaceAll})
    Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); }, id);
  // Bound after the controls are made and filled: SetValue() on a combo raises a text event, and
  // UpdateButtons() needs the scope buttons and the push buttons to exist.
  m_find->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateButtons(kFindNext); });
  for (wxRadioButton* radio : {m_whole, m_selection})
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateButtons(kFindNext); });
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(fields, 1, wxALL, 8);
  sizer->Add(buttons, 0, wxALL, 8);
  SetSizerAndFit(sizer);
  UpdateButtons(kFindNext);
}

// 1 stands for the selection and 0 for the whole text, both in the state and for
// SRReplaceButtons::For().
int CSRReplaceDlg::Scope() const { return m_selection->GetValue() ? 1 : 0; }

// SRReplaceButtons::For() decides from the scope and the wished default which buttons are enabled
// and which one becomes the default. Its kCancel is not a window id here, so it is mapped to
// wxID_CANCEL, the id the Cancel button was created with.
void CSRReplaceDlg::UpdateButtons(int defaultId) {
  const SRReplaceButtons state = SRReplaceButtons::For(Scope(), defaultId);
  FindWindow(kFindNext)->Enable(state.findNext);
  FindWindow(kReplace)->Enable(state.replace);
  FindWindow(kReplaceAll)->Enable(state.replaceAll);
  const int id = state.defaultId == SRReplaceButtons::kCancel ? wxID_CANCEL : state.defaultId;
  if (auto* button = dynamic_cast<wxButton*>(FindWindow(id))) button->SetDefault();
}

// The callback receives just the button id, so texts, options and scope must be in the shared
// state before it runs. It must not be an empty function, as calling one throws. After a
// successful Find Next or Replace, Replace is asked for as default, so Enter can step through the
// matches; after a failure or Replace All it is Cancel.
void CSRReplaceDlg::OnButton(int id) {
  CSRFindState& state = CSRFindState::Instance();
  TakeFindValues(state);
  state.replaceText = pvFromWx(m_replace->GetValue());
  state.scope = Scope();
  SRRememberText(gReplaceHistory, state.replaceText, true);
  const bool done = m_ask(id);
  UpdateButtons(done && id != kReplaceAll ? kReplace : SRReplaceButtons::kCancel);
}
