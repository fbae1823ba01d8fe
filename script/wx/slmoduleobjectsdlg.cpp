/*
 * Shows a module's objects in a dialog where rows can be added, replaced and deleted. The working
 * state lives in m_objects; the controls only mirror it. Typing in a field or picking a row
 * updates m_objects, which in turn decides which buttons are enabled, and a change to the rows
 * refills the list. The module's changes are applied on OK, through TransferDataFromWindow, so
 * Cancel skips that step.
 */
#include "script/wx/slmoduleobjectsdlg.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// A resource that can't be found gives an empty string, so the dialog still opens, with a blank
// label.
wxString message(int number) { return pvToWx(pvResourceString(static_cast<std::uint16_t>(number)).value_or(u"")); }

}  // namespace

CSLModuleObjectsDlg::CSLModuleObjectsDlg(wxWindow* parent, CSLModule& module, CSLModuleObjectList::Checker checker)
    : wxDialog(parent, wxID_ANY, "Module Objects", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_objects(module, std::move(checker)) {
  // The controls have to exist first, as the two calls after it use their pointers without a
  // check.
  CreateControls();
  FillList();
  UpdateButtons();
}

void CSLModuleObjectsDlg::CreateControls() {
  auto* fields = new wxFlexGridSizer(2, 5, 5);
  fields->AddGrowableCol(1);
  m_name = new wxTextCtrl(this, kNameEdit);
  m_progId = new wxTextCtrl(this, kProgIdEdit);
  fields->Add(new wxStaticText(this, wxID_ANY, message(CSLModuleObjectList::kNameHeading) + ":"), 0,
              wxALIGN_CENTER_VERTICAL);
  fields->Add(m_name, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, message(CSLModuleObjectList::kProgIdHeading) + ":"), 0,
              wxALIGN_CENTER_VERTICAL);
  auto* progIdRow = new wxBoxSizer(wxHORIZONTAL);
  progIdRow->Add(m_progId, 1, wxEXPAND | wxRIGHT, 5);
  progIdRow->Add(new wxButton(this, kBrowseButton, "...", wxDefaultPosition, wxSize(32, -1)));
  fields->Add(progIdRow, 1, wxEXPAND);

  m_list = new wxListCtrl(this, kList, wxDefaultPosition, wxSize(360, 160), wxLC_REPORT | wxLC_SINGLE_SEL);
  m_add = new wxButton(this, kAddButton, "&Add");
  m_replace = new wxButton(this, kReplaceButton, "&Replace");
  m_delete = new wxButton(this, kDeleteButton, "&Delete");
  auto* side = new wxBoxSizer(wxVERTICAL);
  for (wxButton* button : {m_add, m_replace, m_delete}) side->Add(button, 0, wxEXPAND | wxBOTTOM, 5);
  auto* middle = new wxBoxSizer(wxHORIZONTAL);
  middle->Add(m_list, 1, wxEXPAND | wxRIGHT, 5);
  middle->Add(side);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(fields, 0, wxEXPAND | wxALL, 10);
  top->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  // Has to come before the columns are added: their widths are read from the name field and the
  // list, which get their final sizes here.
  SetSizerAndFit(top);

  // The name column is as wide as the name field; the ProgID takes the rest.
  const int nameWidth = m_name->GetSize().GetWidth();
  m_list->AppendColumn(message(CSLModuleObjectList::kNameHeading), wxLIST_FORMAT_LEFT, nameWidth);
  // The lower bound of 40 keeps the column visible when the name column takes up nearly the whole
  // list.
  m_list->AppendColumn(message(CSLModuleObjectList::kProgIdHeading), wxLIST_FORMAT_LEFT,
                       std::max(40, m_list->GetClientSize().GetWidth() - nameWidth));

  m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    m_objects.SetName(pvFromWx(m_name->GetValue()));
    UpdateButtons();
  });
  m_progId->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    m_objects.SetProgId(pvFromWx(m_progId->GetValue()));
    UpdateButtons();
  });
  m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CSLModuleObjectsDlg::OnItemSelected, this);
  m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) {
    // While the list is being refilled, a deselect event would set the selection to -1 before
    // FillList has read it to mark the row again.
    if (m_bFilling) return;
    m_objects.Select(-1);
    UpdateButtons();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, kAddButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReplace(); }, kReplaceButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kDeleteButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    pvUserInterface().ShowMessageBox(u"Not yet implemented.", pvFromWx(GetTitle()), pvmb::kOk);
  }, kBrowseButton);
}

void CSLModuleObjectsDlg::FillList() {
  // Keeps the selection events raised by the calls below from reaching m_objects, which already
  // holds the right selection. It must be cleared again on the way out, or later clicks on rows
  // would be ignored.
  m_bFilling = true;
  m_list->DeleteAllItems();
  long index = 0;
  for (const SLModuleObjectRow& row : m_objects.Rows()) {
    m_list->InsertItem(index, pvToWx(row.name));
    m_list->SetItem(index, 1, pvToWx(row.progId));
    ++index;
  }
  // A negative selection means that no row is selected.
  if (m_objects.Selection() >= 0)
    m_list->SetItemState(m_objects.Selection(), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  m_bFilling = false;
}

void CSLModuleObjectsDlg::UpdateButtons() {
  m_add->Enable(m_objects.CanAdd());
  m_replace->Enable(m_objects.CanReplace());
  m_delete->Enable(m_objects.CanDelete());
}

// Takes the result of Add or Replace: 0 means accepted and shows nothing, any other value is the
// number of the message to show.
void CSLModuleObjectsDlg::Report(int number) {
  if (number == 0) return;
  pvUserInterface().ShowMessageBox(pvResourceString(static_cast<std::uint16_t>(number)).value_or(u""),
                                   pvFromWx(GetTitle()), pvmb::kOk | pvmb::kIconStop);
}

void CSLModuleObjectsDlg::SelectRow(int index) {
  m_objects.Select(index);
  // The fields follow the selection without their change events.
  m_name->ChangeValue(pvToWx(m_objects.Name()));
  m_progId->ChangeValue(pvToWx(m_objects.ProgId()));
  // ChangeValue sends no text event, so the handlers that normally refresh the buttons don't run.
  UpdateButtons();
}

void CSLModuleObjectsDlg::OnItemSelected(wxListEvent& event) {
  // During a refill the selection is set by the program, and the fields must keep what the user
  // typed.
  if (!m_bFilling) SelectRow(static_cast<int>(event.GetIndex()));
}

void CSLModuleObjectsDlg::OnAdd() {
  const int refused = m_objects.Add();
  Report(refused);
  // After a refusal the rows haven't been refilled and the fields keep their text, so the user can
  // correct the entry and try again.
  if (!refused) FillList();
  UpdateButtons();
}

void CSLModuleObjectsDlg::OnReplace() {
  const int refused = m_objects.Replace();
  Report(refused);
  if (!refused) FillList();
  UpdateButtons();
}

void CSLModuleObjectsDlg::OnDelete() {
  m_objects.Delete();
  FillList();
  // FillList marks the new row with events held back, so the fields have to be loaded here. With
  // no selection left they keep their text.
  if (m_objects.Selection() >= 0) SelectRow(m_objects.Selection());
  UpdateButtons();
}

// wxDialog calls this when OK is pressed and closes once it returns true. The busy cursor lasts
// until wait goes out of scope, which is after Apply has finished.
bool CSLModuleObjectsDlg::TransferDataFromWindow() {
  wxBusyCursor wait;
  m_objects.Apply();
  return true;
}
