/*
 * Builds the track-changes options as a modal dialog: a notebook with one page of four read-only
 * drop-downs, over OK and Cancel. The drop-downs start empty, and the page's getters give access
 * to them. RunTrackChangesOptions makes a new dialog on each call and reports just whether OK
 * ended it.
 */
#include "shell/wx/pvwxtrackchangesdialog.h"

#include "shell/wx/pvwxshelldialogs.h"
#include "shell/wx/pvwxui.h"

#include <wx/bmpcbox.h>
#include <wx/combobox.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kImageWidth = 16, kImageHeight = 16;

void AddRow(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, wxWindow* control) {
  grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(control, 1, wxEXPAND);
}

}  // namespace

PVWxTrackChangesPage::PVWxTrackChangesPage(wxWindow* parent)
    : wxPanel(parent, kTemplateId), images_(std::make_unique<wxImageList>(kImageWidth, kImageHeight)) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  // Column 1 holds the controls, so extra width goes to them and not to the labels.
  grid->AddGrowableCol(1);
  const wxSize width(160, -1);
  insertedMark_ = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, width, 0, nullptr, wxCB_READONLY);
  insertedColour_ = new wxBitmapComboBox(this, wxID_ANY, "", wxDefaultPosition, width, 0, nullptr, wxCB_READONLY);
  deletedColour_ = new wxBitmapComboBox(this, wxID_ANY, "", wxDefaultPosition, width, 0, nullptr, wxCB_READONLY);
  deletedMark_ = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, width, 0, nullptr, wxCB_READONLY);
  AddRow(this, grid, "Inserted text is marked with:", insertedMark_);
  AddRow(this, grid, "Inserted text colour:", insertedColour_);
  AddRow(this, grid, "Deleted text colour:", deletedColour_);
  AddRow(this, grid, "Deleted text is marked with:", deletedMark_);
  auto* border = new wxBoxSizer(wxVERTICAL);
  border->Add(grid, 1, wxEXPAND | wxALL, 12);
  SetSizer(border);
}

// The controls go before the image list and the value names they show.
PVWxTrackChangesPage::~PVWxTrackChangesPage() {
  // The base class would destroy the child windows only after this class's members, images_ among
  // them, were already gone.
  DestroyChildren();
  values_.clear();
}

PVWxTrackChangesDialog::PVWxTrackChangesDialog(wxWindow* parent)
    : wxDialog(parent, kTemplateId, "Track Changes Options") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  sheet_ = new wxNotebook(this, wxID_ANY);
  // The notebook is the page's parent, as AddPage requires.
  page_ = new PVWxTrackChangesPage(sheet_);
  sheet_->AddPage(page_, "Track Changes");
  column->Add(sheet_, 1, wxEXPAND | wxALL, 8);
  column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  CentreOnParent();
}

bool PVWxShellDialogs::RunTrackChangesOptions() {
  PVWxTrackChangesDialog dialog(pvDialogOwner());
  // Queued before ShowModal, which blocks, the call runs inside the modal loop; the captured
  // reference holds because the dialog lives until this function returns.
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  return dialog.ShowModal() == wxID_OK;
}
