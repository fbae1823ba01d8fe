#include "shell/wx/frame/pvwxworkspacelist.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvhelprequests.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/wx/pvwxtext.h"
#include "shell/workspace/pvworkspacelist.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

PVWxWorkspaceListDialog::PVWxWorkspaceListDialog(wxWindow* owner, PVWorkspaceList& list)
    : wxDialog(owner, wxID_ANY, "Workspaces"), list_(list) {
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  names_ = new wxListView(this, kListId, wxDefaultPosition, wxSize(260, 220),
                          wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxLC_EDIT_LABELS);
  names_->AppendColumn("Workspace", wxLIST_FORMAT_LEFT, 240);
  sizer->Add(names_, 1, wxEXPAND | wxALL, 10);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const auto add = [&](int id, const wxString& label, int space) {
    auto* button = new wxButton(this, id, label);
    buttons->Add(button, 0, wxEXPAND | wxTOP, space);
    return button;
  };
  add(kOpenId, "&Open", 0)->SetDefault();
  add(kSaveId, "&Save", 5);
  add(kNewId, "&New", 15);
  add(kDeleteId, "&Delete", 5);
  add(wxID_OK, "OK", 15);
  add(wxID_CANCEL, "Cancel", 5);
  add(kHelpId, "&Help", 15);
  sizer->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(sizer);
  Fill();

  Bind(wxEVT_BUTTON, &PVWxWorkspaceListDialog::OnChoose, this, kOpenId);
  Bind(wxEVT_BUTTON, &PVWxWorkspaceListDialog::OnChoose, this, kSaveId);
  Bind(wxEVT_BUTTON, &PVWxWorkspaceListDialog::OnNew, this, kNewId);
  Bind(wxEVT_BUTTON, &PVWxWorkspaceListDialog::OnDelete, this, kDeleteId);
  Bind(wxEVT_BUTTON, &PVWxWorkspaceListDialog::OnHelp, this, kHelpId);
  Bind(wxEVT_LIST_END_LABEL_EDIT, &PVWxWorkspaceListDialog::OnEditEnd, this, kListId);
  CentreOnParent();
}

void PVWxWorkspaceListDialog::Fill() {
  names_->DeleteAllItems();
  for (std::size_t row = 0; row < list_.GetRowCount(); ++row)
    names_->InsertItem(long(row), pvToWx(list_.GetRowText(row)));
}

void PVWxWorkspaceListDialog::Refuse(int message) { pvErrorBox(pvLoadMessage(PVUInt16(message))); }

void PVWxWorkspaceListDialog::OnChoose(wxCommandEvent& event) {
  const auto action = event.GetId() == kOpenId ? PVWorkspaceList::Action::kOpen : PVWorkspaceList::Action::kSave;
  if (const int refusal = list_.Choose(int(names_->GetFirstSelected()), action)) return Refuse(refusal);
  EndModal(wxID_OK);
}

void PVWxWorkspaceListDialog::OnNew(wxCommandEvent&) {
  const long row = long(list_.AddRow());
  names_->InsertItem(row, wxString());
  names_->Select(row);
  names_->EditLabel(row);
}

void PVWxWorkspaceListDialog::OnDelete(wxCommandEvent&) {
  const long row = names_->GetFirstSelected();
  if (row < 0) return Refuse(20673);
  list_.DeleteRow(std::size_t(row));
  Fill();
}

void PVWxWorkspaceListDialog::OnHelp(wxCommandEvent&) { pvShowHelpContext(PVWorkspaceList::kHelpTopic); }

void PVWxWorkspaceListDialog::OnEditEnd(wxListEvent& event) {
  const std::size_t row = std::size_t(event.GetIndex());
  const std::size_t rows = list_.GetRowCount();
  if (event.IsEditCancelled()) {
    // A new row left unnamed goes; a named one keeps its name.
    if (list_.GetRowText(row).empty()) {
      list_.DeleteRow(row);
      CallAfter([this] { Fill(); });
    }
    return;
  }
  const int refusal = list_.EditName(row, pvFromWx(event.GetLabel()));
  if (refusal == 0) return;
  event.Veto();
  if (list_.GetRowCount() != rows) CallAfter([this] { Fill(); });
  Refuse(refusal);
}
