/*
 * Keeps a set of wxWidgets controls and a PVSiteControls model in step. Build or BuildStacked
 * makes a window for each control in the model and lays it out; after that, windows are found
 * again by control id. Each user input goes through OnInput, which reads the windows into the
 * model, calls the handler, and shows the model again, so a handler works on the model alone.
 */
#include "remote/wx/sitemanager/pvwxsitecontrols.h"

#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using Kind = PVSiteControls::Kind;

wxArrayString toWx(const std::vector<std::u16string>& entries) {
  wxArrayString items;
  for (const std::u16string& entry : entries) items.Add(pvToWx(entry));
  return items;
}

// Lets Show leave a list alone when its entries have not changed, as refilling would lose the
// selection.
bool sameItems(const wxItemContainerImmutable& box, const std::vector<std::u16string>& entries) {
  if (box.GetCount() != entries.size()) return false;
  for (unsigned i = 0; i < box.GetCount(); ++i)
    if (pvFromWx(box.GetString(i)) != entries[i]) return false;
  return true;
}

bool spansBothColumns(Kind kind) { return kind == Kind::kCheck || kind == Kind::kRadio || kind == Kind::kFirstRadio; }

}  // namespace

PVWxSiteControls::PVWxSiteControls(wxWindow& parent, PVSiteControls& controls, Handler handler)
    : parent_(parent), controls_(controls), handler_(std::move(handler)) {
  parent_.Bind(wxEVT_TEXT, [this](wxCommandEvent& e) { OnInput(Input::kText, e.GetId()); });
  for (const auto& type : {wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_BUTTON})
    parent_.Bind(type, [this](wxCommandEvent& e) {
      // Buttons and boxes outside the model are skipped on, so that the parent's other handlers,
      // such as the one for OK, still get them.
      if (controls_.Has(e.GetId()))
        OnInput(Input::kClick, e.GetId());
      else
        e.Skip();
    });
  for (const auto& type : {wxEVT_LISTBOX, wxEVT_COMBOBOX, wxEVT_CHOICE})
    parent_.Bind(type, [this](wxCommandEvent& e) { OnInput(Input::kSelect, e.GetId()); });
}

wxSizer* PVWxSiteControls::Build() {
  auto* grid = new wxFlexGridSizer(2, 4, 8);
  grid->AddGrowableCol(1);
  for (const PVSiteControls::Control& control : controls_.All()) {
    wxWindow* window = MakeWindow(control);
    if (spansBothColumns(control.kind) || control.kind == Kind::kButton) {
      // The empty left cell keeps two cells to a row; without it the labels and fields after this
      // one would change columns.
      grid->AddSpacer(0);
      grid->Add(window, 0, control.kind == Kind::kButton ? 0 : int(wxEXPAND));
      continue;
    }
    grid->Add(new wxStaticText(&parent_, wxID_ANY, pvToWx(control.label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(window, 1, wxEXPAND);
  }
  return grid;
}

wxSizer* PVWxSiteControls::BuildStacked() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  // Buttons that follow one another share a row. Any other control resets this to null, so a later
  // button opens a new row.
  wxBoxSizer* buttonRow = nullptr;
  for (const PVSiteControls::Control& control : controls_.All()) {
    wxWindow* window = MakeWindow(control);
    if (control.kind == Kind::kButton) {
      if (!buttonRow) column->Add(buttonRow = new wxBoxSizer(wxHORIZONTAL), 0, wxBOTTOM, 8);
      buttonRow->Add(window, 0, wxRIGHT, 4);
      continue;
    }
    buttonRow = nullptr;
    if (!spansBothColumns(control.kind) && control.kind != Kind::kLabel)
      column->Add(new wxStaticText(&parent_, wxID_ANY, pvToWx(control.label)), 0, wxBOTTOM, 2);
    // Only lists take a share of the spare height.
    column->Add(window, control.kind == Kind::kList ? 1 : 0, wxEXPAND | wxBOTTOM, 6);
  }
  return column;
}

wxWindow* PVWxSiteControls::MakeWindow(const PVSiteControls::Control& control) {
  const wxString label = pvToWx(control.label);
  switch (control.kind) {
    case Kind::kText: return new wxTextCtrl(&parent_, control.id);
    case Kind::kPassword: return new wxTextCtrl(&parent_, control.id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    case Kind::kCheck: return new wxCheckBox(&parent_, control.id, label);
    // wxRB_GROUP opens a new group, and each kRadio made afterwards joins it, so the model's order
    // decides which buttons exclude one another.
    case Kind::kFirstRadio: return new wxRadioButton(&parent_, control.id, label, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    case Kind::kRadio: return new wxRadioButton(&parent_, control.id, label);
    case Kind::kList: return new wxListBox(&parent_, control.id, wxDefaultPosition, wxSize(-1, 90));
    case Kind::kCombo: return new wxComboBox(&parent_, control.id);
    case Kind::kChoice: return new wxChoice(&parent_, control.id, wxDefaultPosition, wxDefaultSize, toWx(control.entries));
    case Kind::kButton: return new wxButton(&parent_, control.id, label);
    case Kind::kLabel: break;
  }
  // Labels start empty here; Show gives them their text.
  return new wxStaticText(&parent_, control.id, {});
}

void PVWxSiteControls::Show() {
  // Changing a control can send the same events as the user does. While this is set OnInput drops
  // them; otherwise it would read half-updated windows back into the model.
  showing_ = true;
  for (const PVSiteControls::Control& control : controls_.All()) {
    wxWindow* window = parent_.FindWindow(control.id);
    if (!window) continue;
    window->Enable(control.enabled);
    const wxString text = pvToWx(control.text);
    switch (control.kind) {
      case Kind::kText: case Kind::kPassword: {
        auto* field = static_cast<wxTextCtrl*>(window);
        // Written only when different, because setting the text again would move the caret while
        // the user is typing.
        if (field->GetValue() != text) field->ChangeValue(text);
        break;
      }
      case Kind::kCheck: static_cast<wxCheckBox*>(window)->SetValue(control.checked); break;
      case Kind::kFirstRadio: case Kind::kRadio:
        // Setting one button clears the others in its group, so unchecked ones need no call.
        if (control.checked) static_cast<wxRadioButton*>(window)->SetValue(true);
        break;
      case Kind::kList: {
        auto* list = static_cast<wxListBox*>(window);
        if (!sameItems(*list, control.entries)) list->Set(toWx(control.entries));
        if (control.selection >= 0) list->SetSelection(control.selection);
        else if (list->GetSelection() != wxNOT_FOUND) list->SetSelection(wxNOT_FOUND);
        break;
      }
      case Kind::kCombo: {
        auto* combo = static_cast<wxComboBox*>(window);
        // Saved because filling the box or changing its text can move the caret.
        const long caret = combo->GetInsertionPoint();
        // New entries bring their selection with them. With unchanged entries, the selection is
        // set only if the box already shows that entry's text, so it cannot replace what is being
        // typed.
        if (!sameItems(*combo, control.entries)) {
          combo->Set(toWx(control.entries));
          if (control.selection >= 0) combo->SetSelection(control.selection);
        } else if (control.selection >= 0 && combo->GetSelection() != control.selection &&
                   combo->GetValue() == combo->GetString(unsigned(control.selection))) {
          combo->SetSelection(control.selection);
        }
        if (combo->GetValue() != text) {
          combo->ChangeValue(text);
          // The caret goes back to its place or, in a shorter text, to the end: 9 becomes 4 in a
          // text of four characters.
          combo->SetInsertionPoint(std::min<long>(caret, long(text.length())));
        }
        break;
      }
      // The entries were given when the window was made; only the chosen one is updated here.
      case Kind::kChoice: static_cast<wxChoice*>(window)->SetStringSelection(text); break;
      case Kind::kLabel: static_cast<wxStaticText*>(window)->SetLabel(text); break;
      case Kind::kButton: break;
    }
  }
  showing_ = false;
}

void PVWxSiteControls::Read() {
  for (PVSiteControls::Control& control : controls_.All()) {
    wxWindow* window = parent_.FindWindow(control.id);
    if (!window) continue;
    switch (control.kind) {
      case Kind::kText: case Kind::kPassword:
        control.text = pvFromWx(static_cast<wxTextCtrl*>(window)->GetValue());
        break;
      case Kind::kCheck: control.checked = static_cast<wxCheckBox*>(window)->GetValue(); break;
      case Kind::kFirstRadio: case Kind::kRadio: control.checked = static_cast<wxRadioButton*>(window)->GetValue(); break;
      // With nothing selected this is wxNOT_FOUND, which is -1 and which Show takes as no
      // selection.
      case Kind::kList: control.selection = static_cast<wxListBox*>(window)->GetSelection(); break;
      case Kind::kCombo: {
        auto* combo = static_cast<wxComboBox*>(window);
        control.text = pvFromWx(combo->GetValue());
        // Typing in the box leaves no selection there; the entry being renamed stays the selected one.
        if (combo->GetSelection() != wxNOT_FOUND) control.selection = combo->GetSelection();
        break;
      }
      case Kind::kChoice: control.text = pvFromWx(static_cast<wxChoice*>(window)->GetStringSelection()); break;
      case Kind::kButton: case Kind::kLabel: break;
    }
  }
}

void PVWxSiteControls::OnInput(Input input, int id) {
  // Text and selection events arrive here from any child of the parent, so ids outside the model
  // are dropped.
  if (showing_ || !controls_.Has(id)) return;
  Read();
  // Called between Read and Show, so the handler finds the current input in the model and its
  // changes reach the windows.
  if (handler_) handler_(input, id);
  Show();
}
