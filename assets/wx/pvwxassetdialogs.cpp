#include "assets/wx/pvwxassetdialogs.h"

#include "assets/pvassetmessages.h"
#include "base/core/pvmessages.h"
#include "assets/wx/pvwxdialogkit.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString message(std::uint16_t number) { return pvToWx(pvU16View(pvLoadMessage(number))); }

constexpr int kEditWidth = 260;

}  // namespace

void PVWxPromptRows::Create(wxWindow* parent, wxSizer& sizer, int reserved) {
  auto* grid = new wxFlexGridSizer(2, 4, 8);
  grid->AddGrowableCol(1);
  for (int i = 0; i < PVAssetPromptRows::kRows; ++i) {
    const int keep = i < reserved ? wxRESERVE_SPACE_EVEN_IF_HIDDEN : 0;
    labels_[i] = new wxStaticText(parent, PVAssetPromptRows::kFirstLabelId + i, wxEmptyString);
    edits_[i] = new wxTextCtrl(parent, PVAssetPromptRows::kFirstEditId + i, wxEmptyString, wxDefaultPosition,
                               wxSize(kEditWidth, -1));
    grid->Add(labels_[i], 0, wxALIGN_CENTER_VERTICAL | keep);
    grid->Add(edits_[i], 1, wxEXPAND | keep);
  }
  sizer.Add(grid, 1, wxEXPAND);
}

void PVWxPromptRows::Show(const PVAssetPromptRows& rows) {
  for (int i = 0; i < PVAssetPromptRows::kRows; ++i) {
    const bool used = i < rows.Used();
    labels_[i]->SetLabel(used ? pvToWx(rows.Row(i).label) : wxString());
    edits_[i]->ChangeValue(used ? pvToWx(rows.Row(i).value) : wxString());
    labels_[i]->Show(used);
    edits_[i]->Show(used);
  }
  if (wxWindow* parent = labels_[0]->GetParent()) parent->Layout();
}

void PVWxPromptRows::Store(PVAssetPromptRows& rows) const {
  for (int i = 0; i < rows.Used(); ++i) rows.SetValue(i, pvFromWx(edits_[i]->GetValue()));
}

bool PVWxPromptRows::IsRowShown(int i) const { return edits_[i]->IsShown(); }

PVWxAssetDetailsDlg::PVWxAssetDetailsDlg(wxWindow* parent, PVAssetDetailsDlg& model)
    : wxDialog(parent, PVAssetDetailsDlg::kResourceId, pvToWx(model.GetTitle())), model_(model) {
  auto* content = new wxBoxSizer(wxVERTICAL);
  rows_.Create(this, *content, model_.RowsInHeight());
  rows_.Show(model_.Rows());
  pvFinishAssetDialog(*this, content);
}

bool PVWxAssetDetailsDlg::TransferDataFromWindow() {
  rows_.Store(model_.Rows());
  return true;
}

PVWxAssetTypeDlg::PVWxAssetTypeDlg(wxWindow* parent, PVAssetTypeDlg& model)
    : wxDialog(parent, PVAssetTypeDlg::kResourceId, pvToWx(model.GetTitle())), model_(model) {
  auto* content = new wxBoxSizer(wxHORIZONTAL);
  auto* list = new wxBoxSizer(wxVERTICAL);
  list->Add(new wxStaticText(this, wxID_ANY, message(fxmsg::kAssetTypeLabel)), 0, wxBOTTOM, 4);
  classes_ = new wxListBox(this, PVAssetTypeDlg::kClassListId, wxDefaultPosition, wxSize(160, 200));
  for (const std::u16string& name : model_.GetClasses()) classes_->Append(pvToWx(name));
  if (model_.GetSelection() >= 0) classes_->SetSelection(model_.GetSelection());
  list->Add(classes_, 1, wxEXPAND);
  content->Add(list, 0, wxEXPAND | wxRIGHT, 10);
  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows_.Create(this, *rows, PVAssetPromptRows::kRows);  // the size stays whatever the class
  content->Add(rows, 1, wxEXPAND);
  rows_.Show(model_.Rows());
  pvFinishAssetDialog(*this, content);
  classes_->Bind(wxEVT_LISTBOX, &PVWxAssetTypeDlg::OnSelect, this);
}

void PVWxAssetTypeDlg::OnSelect(wxCommandEvent&) {
  model_.Select(classes_->GetSelection());
  rows_.Show(model_.Rows());
}

bool PVWxAssetTypeDlg::TransferDataFromWindow() {
  rows_.Store(model_.Rows());
  return true;
}

PVWxAssetPropertiesDlg::PVWxAssetPropertiesDlg(wxWindow* parent, PVAssetPropertiesDlg& model)
    : wxDialog(parent, PVAssetPropertiesDlg::kResourceId, message(fxmsg::kAssetPropertiesTitle)), model_(model) {
  auto* grid = new wxFlexGridSizer(3, 4, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, wxID_ANY, message(fxmsg::kDescriptionLabel)), 0, wxALIGN_CENTER_VERTICAL);
  description_ = new wxTextCtrl(this, PVAssetPropertiesDlg::kDescriptionId, pvToWx(model_.description),
                                wxDefaultPosition, wxSize(kEditWidth, -1));
  grid->Add(description_, 1, wxEXPAND);
  grid->AddSpacer(0);
  grid->Add(new wxStaticText(this, wxID_ANY, message(fxmsg::kIconLabel)), 0, wxALIGN_CENTER_VERTICAL);
  icon_ = new wxTextCtrl(this, PVAssetPropertiesDlg::kIconId, pvToWx(model_.icon), wxDefaultPosition,
                         wxSize(kEditWidth, -1));
  grid->Add(icon_, 1, wxEXPAND);
  auto* browse = new wxButton(this, PVAssetPropertiesDlg::kBrowseId, message(fxmsg::kBrowseButton));
  grid->Add(browse);
  pvFinishAssetDialog(*this, grid);
  browse->Bind(wxEVT_BUTTON, &PVWxAssetPropertiesDlg::OnBrowse, this);
}

void PVWxAssetPropertiesDlg::OnBrowse(wxCommandEvent&) {
  model_.icon = pvFromWx(icon_->GetValue());
  model_.BrowseIcon();
  icon_->ChangeValue(pvToWx(model_.icon));
}

bool PVWxAssetPropertiesDlg::TransferDataFromWindow() {
  model_.description = pvFromWx(description_->GetValue());
  model_.icon = pvFromWx(icon_->GetValue());
  return true;
}

bool PVWxAssetDialogs::ShowDetails(PVAssetDetailsDlg& dialog) {
  return pvShowAssetDialog<PVWxAssetDetailsDlg>(dialog);
}

bool PVWxAssetDialogs::ShowType(PVAssetTypeDlg& dialog) {
  return pvShowAssetDialog<PVWxAssetTypeDlg>(dialog);
}

bool PVWxAssetDialogs::ShowProperties(PVAssetPropertiesDlg& dialog) {
  return pvShowAssetDialog<PVWxAssetPropertiesDlg>(dialog);
}
