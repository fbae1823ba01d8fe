/*
 * Gives the table dialogs a common frame and flow of events, and ties each pane to its window. A
 * derived constructor fills Body() and ends with Finish(), whose handlers call the derived
 * TakeValues() and Action(). The buttons hide the pane instead of destroying the window, so
 * PVWxTableFace makes a window once, shows it again later and destroys it at its own end.
 * pvMakeTableFace() picks the window class from the pane's class.
 */
#include "panes/wx/pvwxtabledialog.h"

#include "engine/host/pvhelprequests.h"
#include "panes/tables/pvedittablepane.h"
#include "panes/tables/pvtabledialogpanes.h"
#include "panes/wx/pvwxinserttabledlg.h"
#include "panes/wx/pvwxtableoptiondlg.h"
#include "panes/wx/pvwxtablesheet.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <cstdio>

PVWxTableDialog::PVWxTableDialog(wxWindow* parent, const wxString& title, PVTablePane& pane,
                                 unsigned long helpTopic)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      pane_(pane),
      helpTopic_(helpTopic),
      body_(new wxBoxSizer(wxVERTICAL)) {}

// TakeValues() reads the derived class's control pointers, so this must run after they are set;
// the handlers bound here can call it from then on.
void PVWxTableDialog::Finish() {
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  ok_ = new wxButton(this, wxID_OK, "OK");
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  apply_ = new wxButton(this, kApplyId, "&Apply");
  auto* help = new wxButton(this, wxID_HELP, "&Help");
  for (wxButton* button : {ok_, cancel, apply_, help}) buttons->Add(button, 0, wxLEFT, 6);
  ok_->SetDefault();
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body_, 1, wxEXPAND | wxALL, 10);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);

  // Command events travel from a control up to the dialog, so one binding per type serves all the
  // controls that let their events pass.
  auto take = [this](wxCommandEvent& event) {
    if (!showing_) TakeValues();
    event.Skip();
  };
  for (const auto& type : {wxEVT_TEXT, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_CHOICE}) Bind(type, take);
  // This event's tag has a different type from those above, so it cannot stand in their list.
  Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
    if (!showing_) TakeValues();
    event.Skip();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Taken once more before the action, which covers controls whose own handler kept the event
    // from the dialog.
    TakeValues();
    Action();
    pane_.Show(false);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    TakeValues();
    Action();
  }, kApplyId);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { pane_.Show(false); }, wxID_CANCEL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { pvShowHelpContext(helpTopic_); }, wxID_HELP);
  // The handler neither skips the event nor destroys the window, so the window survives being
  // closed.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { pane_.Show(false); });
}

void PVWxTableDialog::EnableApply(bool enable) {
  // Both pointers are null until Finish() has run.
  if (ok_) ok_->Enable(enable);
  if (apply_) apply_->Enable(enable);
}

PVWxTableFace::~PVWxTableFace() {
  // The weak reference turns null if the parent has already destroyed the window, so it is not
  // destroyed twice.
  if (window_) window_->Destroy();
}

void PVWxTableFace::ShowFace(bool show) {
  // Hiding a face that was never shown makes no window.
  if (show && !window_) window_ = make_();
  if (!window_) return;
  window_->Show(show);
  if (show) window_->Raise();
}

void PVWxTableFace::ShowValues() {
  // A cast across two unrelated bases of the dialog. It gives null before the first show, and then
  // nothing happens.
  if (auto* window = dynamic_cast<PVWxTableWindow*>(window_.get())) window->ShowValues();
}

std::unique_ptr<PVTablePaneFace> pvMakeTableFace(wxWindow* parent, PVTablePane& pane) {
  // The lambdas keep plain pointers and run only at the first show, so the parent and the pane
  // must still exist then.
  PVWxTableFace::Make make;
  if (auto* option = dynamic_cast<PVTableOptionPane*>(&pane))
    make = [parent, option] { return new PVWxTableOptionDialog(parent, *option); };
  else if (auto* html = dynamic_cast<PVInsertHtmlTablePane*>(&pane))
    make = [parent, html] { return new PVWxInsertHtmlTableDialog(parent, *html); };
  else if (auto* cals = dynamic_cast<PVInsertCalsTablePane*>(&pane))
    make = [parent, cals] { return new PVWxInsertCalsTableDialog(parent, *cals); };
  else if (auto* edit = dynamic_cast<PVEditTablePane*>(&pane))
    make = [parent, edit] { return new PVWxTableSheet(parent, *edit); };
  else
    return nullptr;
  return std::make_unique<PVWxTableFace>(std::move(make));
}

std::optional<std::u16string> pvChooseColor(wxWindow* owner, const std::u16string& current) {
  wxColourData data;
  wxColour colour(pvToWx(current));
  // Text that wxColour cannot read leaves the chooser at its default colour.
  if (colour.IsOk()) data.SetColour(colour);
  wxColourDialog dialog(owner, &data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const wxColour chosen = dialog.GetColourData().GetColour();
  char text[8];
  // Seven characters and the closing zero fill the buffer exactly: 255, 128, 0 gives "#FF8000".
  // They are plain ASCII, so widening them one by one gives valid UTF-16.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", chosen.Red(), chosen.Green(), chosen.Blue());
  return std::u16string(text, text + 7);
}
