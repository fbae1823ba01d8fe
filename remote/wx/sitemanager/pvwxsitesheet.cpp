/*
 * Builds the site properties dialog and the small dialog that asks for a new site's name, and
 * moves input between their windows and the sheet that holds the logic. Each control set reports
 * an input with its control id, dispatch forwards it to the panel or page behind that set, and
 * ShowAll then redraws every set. OK and Apply first read the windows back into the control tables
 * and only then ask the sheet to apply; Cancel and the close box leave without reading. Dialogs
 * that the logic itself needs are handed to the sheet as callbacks before it is opened.
 */
#include "remote/wx/sitemanager/pvwxsitesheet.h"

#include "platform/wx/pvwxtext.h"
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/wx/sitemanager/pvwxsitecontrols.h"
#include "remote/wx/sitemanager/pvwxurlmappage.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Window id of the name field, by which Name() finds it again.
constexpr int kNewSiteName = 1012;

// Hands the author's input to a page or the panel.
template <typename Target>
void dispatch(Target& target, PVWxSiteControls::Input input, int id) {
  switch (input) {
    case PVWxSiteControls::Input::kText: target.OnText(id); break;
    case PVWxSiteControls::Input::kClick: target.OnClick(id); break;
    case PVWxSiteControls::Input::kSelect: target.OnSelect(id); break;
  }
}

}  // namespace

SiteTableDlog::SiteTableDlog(wxWindow* parent, bool singleSite, HelpHandler help)
    : wxDialog(parent, wxID_ANY, "Site Properties", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      sheet_(std::make_unique<PVSiteSheet>(singleSite)), help_(std::move(help)) {
  // An empty optional means the user cancelled, which is not the same as OK with an empty name.
  sheet_->Panel().SetNewSiteAsker([this]() -> std::optional<std::u16string> {
    PVNewSiteDlg dialog(this);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.Name();
  });
  sheet_->UrlMapPage().SetEntryDialogRunner([this](PVUrlMapEntryForm& form) {
    PVUrlMapEntryDlg dialog(this, form);
    return dialog.ShowModal() == wxID_OK;
  });
  sheet_->Open();

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(MakePanel(), 0, wxEXPAND | wxALL, 8);
  notebook_ = new wxNotebook(this, wxID_ANY);
  // Tabs are added in the order of Pages(); Help relies on this when it looks up a page by the
  // selected tab's index.
  for (PVSiteSheetPage* page : sheet_->Pages()) notebook_->AddPage(MakePage(*page), pvToWx(page->Title()));
  row->Add(notebook_, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 4);
  apply_ = new wxButton(this, wxID_APPLY, "&Apply");
  buttons->Add(apply_, 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_HELP, "Help"));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 1, wxEXPAND);
  column->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  CentreOnParent();

  // These handlers do not skip their events, so wxDialog's own handling of the buttons and the
  // close box does not run, and OnOk and OnCancel decide when the modal loop ends.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); }, wxID_APPLY);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const int shown = notebook_->GetSelection();
    // GetSelection gives -1 when no tab is selected, so the sign is checked before the cast to an
    // unsigned index.
    if (help_ && shown >= 0) help_(sheet_->Pages()[std::size_t(shown)]->HelpTopic());
  }, wxID_HELP);
  ShowAll();
  if (wxWindow* sites = FindWindow(PVSiteListPanel::kSites)) sites->SetFocus();
}

// Defaulted here because the header only forward declares the classes held by unique_ptr, and
// deleting them needs the complete types.
SiteTableDlog::~SiteTableDlog() = default;

wxWindow* SiteTableDlog::MakePanel() {
  auto* panel = new wxPanel(this);
  // This reference into the vector is good only until the next emplace_back; the control sets
  // themselves stay put, as the vector holds pointers.
  auto& controls = controls_.emplace_back(std::make_unique<PVWxSiteControls>(
      *panel, sheet_->Panel().Controls(), [this](PVWxSiteControls::Input input, int id) {
        dispatch(sheet_->Panel(), input, id);
        ShowAll();
      }));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(controls->BuildStacked(), 1, wxEXPAND);
  panel->SetSizer(column);
  panel->SetMinSize(wxSize(220, -1));
  return panel;
}

wxWindow* SiteTableDlog::MakePage(PVSiteSheetPage& page) {
  // The URL map page has lists besides its controls, so it gets its own window class and no entry
  // in controls_; ShowAll refreshes it through urlMap_.
  if (&page == &sheet_->UrlMapPage()) {
    urlMap_ = new PVWxUrlMapPage(notebook_, sheet_->UrlMapPage());
    return urlMap_;
  }
  auto* panel = new wxPanel(notebook_);
  auto& controls = controls_.emplace_back(
      std::make_unique<PVWxSiteControls>(*panel, page.Controls(), [this, &page](PVWxSiteControls::Input input, int id) {
        dispatch(page, input, id);
        ShowAll();
      }));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(controls->Build(), 0, wxEXPAND | wxALL, 10);
  panel->SetSizer(column);
  return panel;
}

// A site switch, a rename or a delete changes what several pages show.
void SiteTableDlog::ShowAll() {
  for (const auto& controls : controls_) controls->Show();
  if (urlMap_) urlMap_->ShowRows();
  UpdateApply();
}

void SiteTableDlog::UpdateApply() {
  if (apply_) apply_->Enable(sheet_->IsModified());
}

void SiteTableDlog::OnOk() {
  for (const auto& controls : controls_) controls->Read();
  // When the sheet refuses, the dialog stays open and shows the sheet's present state.
  if (sheet_->Apply()) EndModal(wxID_OK);
  else ShowAll();
}

void SiteTableDlog::OnApply() {
  for (const auto& controls : controls_) controls->Read();
  // The dialog stays open whatever the result; ShowAll sets the Apply button from what is still
  // modified.
  sheet_->Apply();
  ShowAll();
}

void SiteTableDlog::OnCancel() {
  sheet_->Cancel();
  EndModal(wxID_CANCEL);
}

PVNewSiteDlg::PVNewSiteDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "New Site") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "&Name of the new site:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  auto* field = new wxTextCtrl(this, kNewSiteName, {}, wxDefaultPosition, wxSize(300, -1));
  column->Add(field, 0, wxEXPAND | wxALL, 10);
  column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  field->SetFocus();
}

std::u16string PVNewSiteDlg::Name() const {
  const auto* field = static_cast<const wxTextCtrl*>(FindWindow(kNewSiteName));
  return field ? pvFromWx(field->GetValue()) : std::u16string();
}
