/*
 * Shows a site's URL mappings as a two-column heading list above a three-column row list, and
 * edits one mapping in a dialog. Selections and button clicks go to the page object, which holds
 * the state; ShowRows then rebuilds the rows, restores the selection and updates the buttons.
 * Column widths travel both ways between the two lists, and adjusting_ keeps a width set by code
 * from being taken for a user's drag. The mapping dialog shows the form's controls and reads them
 * back when OK is pressed.
 */
#include "remote/wx/sitemanager/pvwxurlmappage.h"

#include "platform/wx/pvwxtext.h"
#include "remote/sites/manager/pvsiteurlmappage.h"
#include "remote/wx/sitemanager/pvurlmaplist.h"
#include "remote/wx/sitemanager/pvwxsitecontrols.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

PVWxUrlMapPage::PVWxUrlMapPage(wxWindow* parent, PVSiteUrlMapPage& page)
    : wxPanel(parent), page_(page),
      heading_(new PVUrlMapList(this, PVSiteUrlMapPage::kHeading)),
      rows_(new PVUrlMapList(this, PVSiteUrlMapPage::kRows)) {
  heading_->SetMinSize(wxSize(-1, heading_->GetCharHeight() * 3));
  heading_->Enable(false);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(heading_, 0, wxEXPAND);
  column->Add(rows_, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons_ = std::make_unique<PVWxSiteControls>(*this, page_.Controls(), [this](PVWxSiteControls::Input input, int id) {
    if (input == PVWxSiteControls::Input::kClick) page_.OnClick(id);
    ShowRows();
  });
  // Build is not called here: the buttons are made in this fixed order, with their table numbers
  // as window ids and their labels from the table.
  for (int id : {PVSiteUrlMapPage::kAdd, PVSiteUrlMapPage::kEdit, PVSiteUrlMapPage::kRemove}) {
    for (const auto& control : page_.Controls().All())
      if (control.id == id) buttons->Add(new wxButton(this, id, pvToWx(control.label)), 0, wxRIGHT, 6);
  }
  column->Add(buttons, 0, wxTOP, 8);
  SetSizer(column);
  rows_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
    page_.SelectRow(int(e.GetIndex()));
    // Only the buttons are refreshed, because ShowRows selects a row itself and could lead back
    // into this handler.
    buttons_->Show();
  });
  rows_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) {
    // Another row may still be selected, so the list is asked for the first one; -1 means there is
    // none.
    page_.SelectRow(int(rows_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
    buttons_->Show();
  });
  rows_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
    page_.SelectRow(int(e.GetIndex()));
    page_.OnClick(PVSiteUrlMapPage::kEdit);
    ShowRows();
  });
  for (PVUrlMapList* list : {heading_, rows_}) {
    list->Bind(wxEVT_LIST_COL_DRAGGING, &PVWxUrlMapPage::OnColumnSized, this);
    list->Bind(wxEVT_LIST_COL_END_DRAG, &PVWxUrlMapPage::OnColumnSized, this);
  }
  rows_->AppendColumn("HTTP");
  rows_->AppendColumn("FTP");
  rows_->AppendColumn("Path");
  heading_->AppendColumn("Remote");
  heading_->AppendColumn("Local");
  heading_->SetRows({{u"", u""}});
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    // Skipping lets the sizer lay out the lists first; the deferred call then measures their new
    // width.
    CallAfter([this] { SizeColumns(); });
  });
}

PVWxUrlMapPage::~PVWxUrlMapPage() = default;

void PVWxUrlMapPage::SizeColumns() {
  const PVUrlMapColumns widths =
      PVUrlMapColumns::ForWidth(rows_->GetClientSize().x, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
  // Column events raised by these changes are ignored while the flag is set.
  adjusting_ = true;
  rows_->SetColumnWidth(0, widths.http);
  rows_->SetColumnWidth(1, widths.ftp);
  rows_->SetColumnWidth(2, widths.path);
  heading_->SetColumnWidth(0, widths.Remote());
  heading_->SetColumnWidth(1, widths.Local());
  adjusting_ = false;
}

// Carries a column drag over to the other list. The flag stays set until the deferred call has
// run, so events arriving in between are dropped; nothing is lost by that, as the widths are read
// only in that call. Columns that already have the right width are left alone.
void PVWxUrlMapPage::OnColumnSized(wxListEvent& event) {
  event.Skip();
  if (adjusting_) return;
  adjusting_ = true;
  CallAfter([this, fromRows = event.GetEventObject() == rows_] {
    if (fromRows) {
      const PVUrlMapColumns now{rows_->GetColumnWidth(0), rows_->GetColumnWidth(1), rows_->GetColumnWidth(2)};
      if (heading_->GetColumnWidth(0) != now.Remote()) heading_->SetColumnWidth(0, now.Remote());
      if (heading_->GetColumnWidth(1) != now.Local()) heading_->SetColumnWidth(1, now.Local());
    } else {
      const PVUrlMapColumns now = PVUrlMapColumns::FromHeading(heading_->GetColumnWidth(0), heading_->GetColumnWidth(1));
      if (rows_->GetColumnWidth(2) != now.path) rows_->SetColumnWidth(2, now.path);
      if (rows_->GetColumnWidth(0) != now.http) rows_->SetColumnWidth(0, now.http);
      if (rows_->GetColumnWidth(1) != now.ftp) rows_->SetColumnWidth(1, now.ftp);
    }
    adjusting_ = false;
  });
}

void PVWxUrlMapPage::ShowRows() {
  std::vector<std::vector<std::u16string>> rows;
  for (const PVUrlMapRow& row : page_.Rows()) rows.push_back({row[0], row[1], row[2]});
  rows_->SetRows(std::move(rows));
  // The page, not the list, is the record of the selected row, so the selection is put back after
  // the rows are replaced; a negative number means none.
  const int selected = page_.SelectedRow();
  if (selected >= 0) rows_->SetItemState(selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  buttons_->Show();
}

PVUrlMapEntryDlg::PVUrlMapEntryDlg(wxWindow* parent, PVUrlMapEntryForm& form)
    : wxDialog(parent, wxID_ANY, "URL Mapping"), form_(form) {
  controls_ = std::make_unique<PVWxSiteControls>(*this, form_.Controls(), [this](PVWxSiteControls::Input input, int id) {
    if (input != PVWxSiteControls::Input::kClick) return;
    // Browse is handled here because it needs a window. The chooser starts at the form's local
    // path, and the chosen path goes into the control table, not straight into the field.
    if (id == PVUrlMapEntryForm::kBrowse) {
      wxDirDialog chooser(this, wxDirSelectorPromptStr, pvToWx(form_.Controls().Text(PVUrlMapEntryForm::kLocal)));
      if (chooser.ShowModal() == wxID_OK) form_.Controls().SetText(PVUrlMapEntryForm::kLocal, pvFromWx(chooser.GetPath()));
      return;
    }
    form_.OnClick(id);
  });
  auto* column = new wxBoxSizer(wxVERTICAL);
  wxSizer* grid = controls_->Build();
  grid->SetMinSize(wxSize(460, -1));
  column->Add(grid, 1, wxEXPAND | wxALL, 10);
  column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  form_.Open();
  controls_->Show();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
    // The form must hold the typed values before the event is skipped, since wxDialog's own OK
    // handling then ends the dialog.
    controls_->Read();
    e.Skip();
  }, wxID_OK);
}

PVUrlMapEntryDlg::~PVUrlMapEntryDlg() = default;
