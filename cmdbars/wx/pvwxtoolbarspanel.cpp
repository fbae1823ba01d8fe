/*
 * Shows the bars, name and display options of a PVToolbarsPage in wx controls and hands the
 * author's changes back to it. Most handlers change the page and then call ShowState, which
 * refills the controls from it. A typed name is held in its box until CommitName offers it to the
 * page, and choosing another bar or making a new one goes ahead only when that succeeds. The page
 * is held by reference and must outlive the panel.
 */
#include "cmdbars/wx/pvwxtoolbarspanel.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvtoolbarspage.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kBarList = 1012;
constexpr int kNameLabel = 1016;
constexpr int kNewBar = 1017;
constexpr int kResetDelete = 1019;
constexpr int kToolTips = 1020;
constexpr int kName = 1021;
constexpr int kCoolLook = 1023;

wxString barMessage(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

}  // namespace

PVWxToolbarsPanel::PVWxToolbarsPanel(wxWindow* parent, PVToolbarsPage& page) : wxPanel(parent), page_(page) {
  bars_ = new wxCheckListBox(this, kBarList, wxDefaultPosition, wxSize(220, 200));
  auto* newBar = new wxButton(this, kNewBar, "&New...");
  resetDelete_ = new wxButton(this, kResetDelete, barMessage(PVToolbarsPage::kResetCaption));
  auto* nameLabel = new wxStaticText(this, kNameLabel, "Toolbar &name:");
  name_ = new wxTextCtrl(this, kName, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  name_->SetMaxLength(PVToolbarsPage::kNameLimit);
  toolTips_ = new wxCheckBox(this, kToolTips, "Show &tooltips");
  coolLook_ = new wxCheckBox(this, kCoolLook, "&Cool look");

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(newBar, 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(resetDelete_, 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(bars_, 1, wxEXPAND | wxRIGHT, 8);
  top->Add(buttons, 0);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, 1, wxEXPAND | wxALL, 8);
  sizer->Add(nameLabel, 0, wxLEFT | wxRIGHT, 8);
  sizer->Add(name_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  sizer->Add(toolTips_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  sizer->Add(coolLook_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(sizer);

  bars_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    // The typed name belongs to the bar selected so far, so it is committed before the page's
    // selection moves; a refused name keeps the page on that bar.
    if (!CommitName()) return;
    page_.Select(event.GetInt());
    ShowState();
  });
  bars_->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
    const int index = event.GetInt();
    page_.OnCheckToggled(index, bars_->IsChecked(static_cast<unsigned>(index)));
    ShowState();
  });
  newBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!CommitName()) return;
    page_.OnNew();
    ShowState();
    bars_->SetFocus();
  });
  resetDelete_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    page_.OnResetOrDelete();
    ShowState();
  });
  name_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    // Runs once the focus change is over, because CommitName may show a message or set the focus
    // back, which would interfere with a change still in progress.
    CallAfter([this] { CommitName(); });
  });
  name_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { CommitName(); });
  toolTips_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { page_.SetToolTips(event.IsChecked()); });
  coolLook_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { page_.SetCoolLook(event.IsChecked()); });
  ShowState();
}

void PVWxToolbarsPanel::ShowState() {
  const auto& entries = page_.Entries();
  bars_->Freeze();
  bars_->Clear();
  // Rows follow the page's entries one to one, so a row number from a list event serves as the
  // page's index.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    bars_->Append(pvToWx(entries[i].text));
    bars_->Check(static_cast<unsigned>(i), entries[i].checked);
  }
  // wxListBox sends no event for a selection set by code, so no guard flag is needed here.
  if (page_.GetSelection() >= 0) bars_->SetSelection(page_.GetSelection());
  bars_->Thaw();
  // ChangeValue also clears the modified mark, so a name just shown does not count as typed.
  name_->ChangeValue(pvToWx(page_.GetNameText()));
  name_->Enable(page_.IsNameEnabled());
  // The label is not kept as a member and is found by its id, which must stay unique in the panel.
  FindWindow(kNameLabel)->Enable(page_.IsNameEnabled());
  resetDelete_->SetLabel(barMessage(page_.GetResetDeleteCaption()));
  resetDelete_->Enable(page_.IsResetDeleteEnabled());
  toolTips_->SetValue(page_.IsToolTips());
  coolLook_->SetValue(page_.IsCoolLook());
}

// Enter, loss of focus and a click on a bar can each ask for the same commit. After success
// ShowState clears the modified mark, so later calls return true without renaming again. After a
// refusal the text stays modified and the focus returns to it.
bool PVWxToolbarsPanel::CommitName() {
  if (!name_->IsEnabled() || !name_->IsModified()) return true;
  if (!page_.Rename(pvFromWx(name_->GetValue()))) {
    name_->SetFocus();
    return false;
  }
  ShowState();
  return true;
}
