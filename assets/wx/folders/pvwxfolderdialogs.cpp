#include "assets/wx/folders/pvwxfolderdialogs.h"

#include "assets/wx/pvwxdialogkit.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kEditWidth = 300;

wxString label(FXFolderDialogLabel which) { return pvToWx(FXFolderDialogText(which)); }

// The title the caller set, else the dialog's own.
wxString titleOf(const std::u16string& title, FXFolderDialogLabel own) {
  return title.empty() ? label(own) : pvToWx(title);
}

// A label and its field in the grid.
wxTextCtrl* addField(wxWindow* parent, wxFlexGridSizer& grid, FXFolderDialogLabel text, int id,
                     const std::u16string& value) {
  grid.Add(new wxStaticText(parent, wxID_ANY, label(text)), 0, wxALIGN_CENTER_VERTICAL);
  auto* field = new wxTextCtrl(parent, id, pvToWx(value), wxDefaultPosition, wxSize(kEditWidth, -1));
  grid.Add(field, 1, wxEXPAND);
  return field;
}

wxFlexGridSizer* makeGrid(int columns) {
  auto* grid = new wxFlexGridSizer(columns, 6, 8);
  grid->AddGrowableCol(1);
  return grid;
}

}  // namespace

PVWxNewAssetFolderDlg::PVWxNewAssetFolderDlg(wxWindow* parent, PVNewAssetFolderDlg& model)
    : wxDialog(parent, PVNewAssetFolderDlg::kResourceId, titleOf(model.title, FXFolderDialogLabel::kNewFolderTitle)),
      model_(model) {
  model_.Open();
  auto* grid = makeGrid(2);
  name_ = addField(this, *grid, FXFolderDialogLabel::kName, PVNewAssetFolderDlg::kNameId, model_.folderName);
  grid->Add(new wxStaticText(this, wxID_ANY, label(FXFolderDialogLabel::kTemplate)), 0, wxALIGN_CENTER_VERTICAL);
  templates_ = new wxChoice(this, PVNewAssetFolderDlg::kTemplatesId);
  for (const std::u16string& name : model_.GetTemplates()) templates_->Append(pvToWx(name));
  templates_->SetSelection(model_.GetSelection());
  grid->Add(templates_, 1, wxEXPAND);
  pvFinishAssetDialog(*this, grid);
  name_->SetFocus();
}

bool PVWxNewAssetFolderDlg::TransferDataFromWindow() {
  model_.folderName = pvFromWx(name_->GetValue());
  model_.Select(templates_->GetSelection());
  model_.Ok();
  return true;
}

PVWxFavoritesFolderDlg::PVWxFavoritesFolderDlg(wxWindow* parent, PVFavoritesFolderDlg& model)
    : wxDialog(parent, PVFavoritesFolderDlg::kResourceId, titleOf(model.title, FXFolderDialogLabel::kFavoritesTitle)),
      model_(model) {
  auto* grid = makeGrid(3);
  name_ = addField(this, *grid, FXFolderDialogLabel::kName, PVFavoritesFolderDlg::kNameId, model_.folderName);
  grid->AddSpacer(0);
  path_ = addField(this, *grid, FXFolderDialogLabel::kFolder, PVFavoritesFolderDlg::kPathId, model_.folderPath);
  auto* browse = new wxButton(this, PVFavoritesFolderDlg::kBrowseId, label(FXFolderDialogLabel::kBrowse));
  grid->Add(browse);
  browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    Store();
    model_.Browse();
    path_->ChangeValue(pvToWx(model_.folderPath));
  });
  pvFinishAssetDialog(*this, grid);
}

void PVWxFavoritesFolderDlg::Store() {
  model_.folderName = pvFromWx(name_->GetValue());
  model_.folderPath = pvFromWx(path_->GetValue());
}

bool PVWxFavoritesFolderDlg::Validate() {
  Store();
  return model_.Ok();
}

PVWxInternetFolderDlg::PVWxInternetFolderDlg(wxWindow* parent, PVInternetFolderDlg& model)
    : wxDialog(parent, PVInternetFolderDlg::kResourceId, titleOf(model.title, FXFolderDialogLabel::kInternetTitle)),
      model_(model) {
  auto* grid = makeGrid(2);
  name_ = addField(this, *grid, FXFolderDialogLabel::kName, PVInternetFolderDlg::kNameId, model_.folderName);
  url_ = addField(this, *grid, FXFolderDialogLabel::kUrl, PVInternetFolderDlg::kUrlId, model_.url);
  pvFinishAssetDialog(*this, grid);
}

bool PVWxInternetFolderDlg::TransferDataFromWindow() {
  model_.folderName = pvFromWx(name_->GetValue());
  model_.url = pvFromWx(url_->GetValue());
  return true;
}

PVWxApplyTemplateDlg::PVWxApplyTemplateDlg(wxWindow* parent, PVApplyTemplateDlg& model)
    : wxDialog(parent, PVApplyTemplateDlg::kResourceId, label(FXFolderDialogLabel::kApplyTemplateTitle)),
      model_(model) {
  model_.Open();
  auto* content = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, label(FXFolderDialogLabel::kTemplate)));
  templates_ = new wxListBox(this, PVApplyTemplateDlg::kTemplatesId, wxDefaultPosition, wxSize(160, 200));
  for (const std::u16string& name : model_.GetTemplates()) templates_->Append(pvToWx(name));
  if (model_.GetTemplateSelection() >= 0) templates_->SetSelection(model_.GetTemplateSelection());
  left->Add(templates_, 1, wxEXPAND | wxTOP, 4);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxStaticText(this, wxID_ANY, label(FXFolderDialogLabel::kFiles)));
  files_ = new wxCheckListBox(this, PVApplyTemplateDlg::kFilesId, wxDefaultPosition, wxSize(220, 200));
  right->Add(files_, 1, wxEXPAND | wxTOP, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, PVApplyTemplateDlg::kSelectAllId, label(FXFolderDialogLabel::kSelectAll)));
  buttons->Add(new wxButton(this, PVApplyTemplateDlg::kSelectNoneId, label(FXFolderDialogLabel::kSelectNone)), 0,
               wxLEFT, 6);
  right->Add(buttons, 0, wxTOP, 6);
  content->Add(left, 0, wxEXPAND);
  content->Add(right, 1, wxEXPAND | wxLEFT, 10);
  pvFinishAssetDialog(*this, content);

  templates_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    model_.SelectTemplate(templates_->GetSelection());
    ShowFiles();
  });
  files_->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
    model_.SetFileSelected(event.GetInt(), files_->IsChecked(event.GetInt()));
    ShowOkState();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    if (event.GetId() == PVApplyTemplateDlg::kSelectAllId) model_.SelectAll();
    else if (event.GetId() == PVApplyTemplateDlg::kSelectNoneId) model_.SelectNone();
    else return event.Skip();
    ShowFiles();
  });
  ShowFiles();
}

void PVWxApplyTemplateDlg::ShowFiles() {
  files_->Clear();
  const auto& names = model_.GetFiles();
  for (std::size_t i = 0; i < names.size(); ++i) {
    files_->Append(pvToWx(names[i]));
    files_->Check(static_cast<unsigned>(i), model_.IsFileSelected(static_cast<int>(i)));
  }
  ShowOkState();
}

void PVWxApplyTemplateDlg::ShowOkState() {
  if (wxWindow* ok = FindWindow(wxID_OK)) ok->Enable(model_.IsOkEnabled());
}

bool PVWxApplyTemplateDlg::TransferDataFromWindow() {
  model_.Ok();
  return true;
}

bool PVWxFolderDialogs::ShowNewFolder(PVNewAssetFolderDlg& dialog) {
  return pvShowAssetDialog<PVWxNewAssetFolderDlg>(dialog);
}

bool PVWxFolderDialogs::ShowFavorites(PVFavoritesFolderDlg& dialog) {
  return pvShowAssetDialog<PVWxFavoritesFolderDlg>(dialog);
}

bool PVWxFolderDialogs::ShowInternet(PVInternetFolderDlg& dialog) {
  return pvShowAssetDialog<PVWxInternetFolderDlg>(dialog);
}

bool PVWxFolderDialogs::ShowApplyTemplate(PVApplyTemplateDlg& dialog) {
  return pvShowAssetDialog<PVWxApplyTemplateDlg>(dialog);
}
