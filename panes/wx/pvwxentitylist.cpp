/*
 * Shows the entities of the insert entity pane in a dockable panel and reports the user's choices
 * back. The pane pushes filter, rows and button state in through the face methods, while the
 * control events call the pane directly. When the pane ends first, pane_ is null and the handlers
 * do nothing; when the window ends first, its destructor takes the face away from the pane.
 */
#include "panes/wx/pvwxentitylist.h"

#include "platform/wx/pvwxtext.h"

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace {

constexpr int kFilterId = 100;
constexpr int kInsertId = 103;
constexpr int kListId = 600;

}  // namespace

PVWxEntityList::PVWxEntityList(wxWindow* parent, wxAuiManager& dock, PVEntityPane& pane)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(420, 260)), dock_(dock), pane_(&pane) {
  filter_ = new wxChoice(this, kFilterId);
  list_ = new wxListCtrl(this, kListId, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
  for (int column = 0; column < 3; ++column) list_->InsertColumn(column, wxString());
  insert_ = new wxButton(this, kInsertId, "&Insert");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(filter_, 0, wxEXPAND | wxALL, 4);
  sizer->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
  sizer->Add(insert_, 0, wxALIGN_RIGHT | wxALL, 4);
  SetSizer(sizer);

  filter_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    if (pane_) pane_->ChooseFilter(event.GetSelection());
  });
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
    if (pane_) pane_->SelectRow(static_cast<int>(event.GetIndex()));
  });
  // Insert takes no row, so the activated row is selected first to make it the one in effect.
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
    if (!pane_) return;
    pane_->SelectRow(static_cast<int>(event.GetIndex()));
    pane_->Insert();
  });
  insert_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (pane_) pane_->Insert();
  });
  pane.SetFace(this);
}

PVWxEntityList::~PVWxEntityList() {
  if (pane_) pane_->SetFace(nullptr);
}

void PVWxEntityList::ShowFilter(const std::vector<std::u16string>& items, int selected) {
  filter_->Clear();
  for (const auto& item : items) filter_->Append(pvToWx(item));
  if (selected >= 0) filter_->SetSelection(selected);
}

// Replaces the whole list. Row i becomes item i, which lets the events hand their index straight
// to SelectRow. A negative selected leaves no row selected.
void PVWxEntityList::ShowRows(const std::vector<PVEntityPaneRow>& rows, int selected, const int (&widths)[3]) {
  list_->Freeze();
  list_->DeleteAllItems();
  for (int column = 0; column < 3; ++column) list_->SetColumnWidth(column, widths[column]);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const long item = list_->InsertItem(static_cast<long>(i), pvToWx(rows[i].name));
    list_->SetItem(item, 1, pvToWx(rows[i].type));
    list_->SetItem(item, 2, pvToWx(rows[i].value));
  }
  if (selected >= 0) list_->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  list_->Thaw();
}

void PVWxEntityList::EnableInsert(bool enable) { insert_->Enable(enable); }

// Showing also moves the focus to the list, even if the pane was already visible. Nothing happens
// for a panel the dock manager does not hold.
void PVWxEntityList::ShowPane(bool show) {
  wxAuiPaneInfo& info = dock_.GetPane(this);
  if (!info.IsOk()) return;
  info.Show(show);
  dock_.Update();
  if (show) list_->SetFocus();
}

bool PVWxEntityList::IsPaneShown() const {
  // GetPane takes a non-const window pointer, hence the cast; the panel itself is not changed.
  const wxAuiPaneInfo& info = dock_.GetPane(const_cast<PVWxEntityList*>(this));
  return info.IsOk() && info.IsShown();
}
