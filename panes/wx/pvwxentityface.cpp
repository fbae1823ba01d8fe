/*
 * Builds the editing window of an entity declaration pane and carries data both ways between its
 * controls and the pane. Redraw copies the pane's rows and fields into the controls, StoreFields
 * copies the controls back, and button clicks go to the pane as command ids. Window and pane may
 * end in either order: the one that goes first clears the other's pointer, which is why the
 * handlers test pane_.
 */
#include "panes/wx/pvwxentityface.h"

#include "platform/wx/pvwxtext.h"

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wrapsizer.h>

namespace {

constexpr int kListId = 600;
constexpr int kNameId = 301;
constexpr int kSystemIdId = 303;
constexpr int kPublicIdId = 304;
constexpr int kNotationId = 701;

struct ButtonRow {
  int id;
  const char* label;
};
constexpr ButtonRow kButtons[] = {{PVEntityDeclPane::kCmdDeclare, "&Declare"},
                                  {PVEntityDeclPane::kCmdChange, "&Change"},
                                  {PVEntityDeclPane::kCmdDelete, "De&lete"},
                                  {PVEntityDeclPane::kCmdBrowse, "&Browse..."},
                                  {PVEntityDeclPane::kCmdHelp, "&Help"}};

}  // namespace

PVWxEntityFace::PVWxEntityFace(wxWindow* parent, wxAuiManager& dock, PVEntityDeclPane& pane, PVEntityFaceKind kind)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 360)), dock_(dock), pane_(&pane),
      list_(new wxListCtrl(this, kListId, wxDefaultPosition, wxSize(-1, 140), wxLC_REPORT | wxLC_SINGLE_SEL)),
      internal_(kind == PVEntityFaceKind::kInternalText) {
  list_->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 110);
  list_->InsertColumn(1, "Value", wxLIST_FORMAT_LEFT, 220);
  auto* grid = new wxFlexGridSizer(2, wxSize(6, 4));
  grid->AddGrowableCol(1);
  name_ = AddField(*grid, kNameId, "&Name:");
  const bool withNotation = kind == PVEntityFaceKind::kExternalData;
  systemId_ = AddField(*grid, kSystemIdId, internal_ ? "&Text:" : "&System ID:");
  if (!internal_) publicId_ = AddField(*grid, kPublicIdId, "P&ublic ID:");
  if (withNotation) {
    grid->Add(new wxStaticText(this, wxID_ANY, "N&otation:"), 0, wxALIGN_CENTER_VERTICAL);
    notation_ = new wxComboBox(this, kNotationId);
    grid->Add(notation_, 1, wxEXPAND);
  }
  auto* buttons = new wxWrapSizer(wxHORIZONTAL);
  for (const ButtonRow& row : kButtons)
    if (!internal_ || row.id != PVEntityDeclPane::kCmdBrowse)
      buttons->Add(new wxButton(this, row.id, row.label), 0, wxALL, 2);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(list_, 1, wxEXPAND | wxALL, 6);
  top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  top->Add(buttons, 0, wxEXPAND | wxALL, 4);
  SetSizer(top);

  // Button clicks are command events and travel up from the buttons to the panel, so one handler
  // serves the whole row and the button's id is the command.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    if (pane_) pane_->HandleCommand(event.GetId());
  });
  // FillList selects a row by code, which raises this same event; without the redrawing_ test a
  // redraw would call back into the pane.
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
    if (pane_ && !redrawing_) pane_->SelectRow(static_cast<int>(event.GetIndex()));
  });
  // The name is stored at every edit because the enabling of the buttons is asked again right
  // after; the other fields reach the pane through StoreFields.
  name_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!pane_ || redrawing_) return;
    pane_->GetFields().name = pvFromWx(name_->GetValue());
    UpdateButtons();
  });
  pane.window = this;
  pane.SetFace(this);
  if (withNotation) list_->SetFocus();
}

PVWxEntityFace::~PVWxEntityFace() {
  if (!pane_) return;
  pane_->window = nullptr;
  pane_->SetFace(nullptr);
}

wxTextCtrl* PVWxEntityFace::AddField(wxSizer& grid, int id, const wxString& label) {
  grid.Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  auto* field = new wxTextCtrl(this, id);
  grid.Add(field, 1, wxEXPAND);
  return field;
}

void PVWxEntityFace::ShowFace(bool show) {
  wxAuiPaneInfo& info = dock_.GetPane(this);
  // A panel the dock manager does not hold gives an entry that fails IsOk. An unchanged state
  // returns early and spares the new layout.
  if (!info.IsOk() || info.IsShown() == show) return;
  info.Show(show);
  dock_.Update();
}

// pane_ is cleared first so that the destructor, which Destroy runs, leaves the dying pane alone.
// Destroy deletes a child window at once, so it has to come last.
void PVWxEntityFace::OnPaneDeleted(bool destroyWindow) {
  pane_ = nullptr;
  if (!destroyWindow) return;
  dock_.DetachPane(this);
  dock_.Update();
  Destroy();
}

void PVWxEntityFace::StoreFields() {
  if (!pane_) return;
  PVEntityFields& fields = pane_->GetFields();
  fields.name = pvFromWx(name_->GetValue());
  (internal_ ? fields.text : fields.systemId) = pvFromWx(systemId_->GetValue());
  if (publicId_) fields.publicId = pvFromWx(publicId_->GetValue());
  if (notation_) fields.notation = pvFromWx(notation_->GetValue());
}

// Rows go in at the end in the pane's order, so a list index equals a row index and SelectRow can
// take it unchanged. The caller has to test pane_ first.
void PVWxEntityFace::FillList() {
  list_->DeleteAllItems();
  for (const PVEntityRow& row : pane_->GetRows()) {
    const long item = list_->InsertItem(list_->GetItemCount(), pvToWx(row.name));
    list_->SetItem(item, 1, pvToWx(row.value));
  }
  const int selected = pane_->GetSelectedRow();
  if (selected >= 0) list_->SetItemState(selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void PVWxEntityFace::UpdateButtons() {
  // FindWindow gives null for the Browse button that an internal entity lacks.
  for (const ButtonRow& row : kButtons)
    if (wxWindow* button = FindWindow(row.id)) button->Enable(pane_->IsCommandEnabled(row.id));
}

void PVWxEntityFace::Redraw() {
  if (!pane_) return;
  redrawing_ = true;
  FillList();
  const PVEntityFields& fields = pane_->GetFields();
  name_->ChangeValue(pvToWx(fields.name));
  systemId_->ChangeValue(pvToWx(internal_ ? fields.text : fields.systemId));
  if (publicId_) publicId_->ChangeValue(pvToWx(fields.publicId));
  if (notation_) {
    wxArrayString items;
    for (const std::u16string& item : fields.notationItems) items.Add(pvToWx(item));
    // Set replaces the items and can disturb the typed text, so it runs only on a real change and
    // the text is written after it.
    if (notation_->GetStrings() != items) notation_->Set(items);
    notation_->ChangeValue(pvToWx(fields.notation));
  }
  UpdateButtons();
  redrawing_ = false;
}
