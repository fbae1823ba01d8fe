/*
 * Shows the page set-up tabs as a modal dialog over one CSetupSheet, whose page models the tabs
 * edit. Before a tab is left, and before OK is accepted, texts are handed to the models and the
 * sheet is asked whether it agrees; a refusal keeps or brings up the page concerned. The edits are
 * copied to the caller's settings only after the sheet accepts OK. A PageSetupWindows object opens
 * the same dialog for callers that have no owner window at hand.
 */
#include "output/pagesetup/wx/pvwxpagesetupdialog.h"

#include "output/pagesetup/dialog/pvsetupsheet.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "output/pagesetup/wx/pvwxheaderfooterpage.h"
#include "output/pagesetup/wx/pvwxmarginpage.h"
#include "output/pagesetup/wx/pvwxpagesetuptext.h"
#include "output/pagesetup/wx/pvwxpapersizepage.h"
#include "platform/wx/pvwxdialogowner.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <array>

namespace {

// The notebook stands where the dialog's frame marks the sheet's place.
constexpr int kSheetId = 229;
// In the order of CSetupSheet::Page, as pages_ is: the notebook's index, the title's index and the
// sheet's page number are the same number.
constexpr int kTabTitles[CSetupSheet::kPages] = {kStrMarginsTab, kStrHeaderTab, kStrFooterTab, kStrPaperSizeTab};

class PageSetupDialog final : public wxDialog {
public:
  PageSetupDialog(wxWindow* owner, PageSettings& settings)
      : wxDialog(owner, wxID_ANY, pageSetupText(kStrPageSetupTitle)), settings_(settings), sheet_(settings) {
    notebook_ = new wxNotebook(this, kSheetId);
    // Kept under its own type as well, since PageShown is called on it.
    paper_ = new PVWxPaperSizePage(notebook_, sheet_.PaperSize());
    pages_ = {new PVWxMarginPage(notebook_, sheet_.Margins()), new PVWxHeaderFooterPage(notebook_, sheet_.Header()),
              new PVWxHeaderFooterPage(notebook_, sheet_.Footer()), paper_};
    for (int page = 0; page < CSetupSheet::kPages; ++page)
      notebook_->AddPage(pages_[page], pageSetupText(kTabTitles[page]));
    // Bound after the pages are added, so a selection event sent while the notebook is filled does
    // not reach these handlers.
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &PageSetupDialog::OnPageChanging, this);
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PageSetupDialog::OnPageChanged, this);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(notebook_, 1, wxEXPAND | wxALL, 7);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizerAndFit(column);
    // The handler does not skip the event, so wx's own closing on OK does not run and the dialog
    // stays open until EndModal is called.
    Bind(wxEVT_BUTTON, &PageSetupDialog::OnOk, this, wxID_OK);
  }

private:
  void OnPageChanging(wxBookCtrlEvent& event) {
    const int page = event.GetOldSelection();
    // The old selection is -1 when no page was selected before.
    if (page < 0 || page >= CSetupSheet::kPages) return;
    // The texts must reach the model before CanLeave judges the page.
    pages_[page]->StoreTexts();
    const bool leaves = sheet_.CanLeave(CSetupSheet::Page(page));
    if (!leaves) event.Veto();
    pages_[page]->ShowModel();
    // A change the program asked for may go through the veto on this
    // toolkit: the page that refused is brought back.
    if (!leaves)
      CallAfter([this, page] {
        // CallAfter waits until the present event is dealt with. ChangeSelection sends no page
        // events, so bringing the page back does not start this check again.
        if (notebook_->GetSelection() != page) notebook_->ChangeSelection(page);
        pages_[page]->ShowModel();
      });
  }

  void OnPageChanged(wxBookCtrlEvent& event) {
    if (event.GetSelection() == CSetupSheet::kPaperSizePage) paper_->PageShown();
    event.Skip();
  }

  void OnOk(wxCommandEvent&) {
    // Every page hands over its texts, not just the visible one, because Ok judges the whole
    // sheet.
    for (PVWxSheetPage* page : pages_) page->StoreTexts();
    const std::optional<CSetupSheet::Page> stay = sheet_.Ok();
    if (!stay) {
      sheet_.CopyOut(settings_);
      EndModal(wxID_OK);
      return;
    }
    notebook_->ChangeSelection(*stay);
    // ChangeSelection sent no page-changed event, so the paper page has to be told here that it is
    // shown.
    if (*stay == CSetupSheet::kPaperSizePage) paper_->PageShown();
    pages_[*stay]->ShowModel();
  }

  // Held by reference until OK, so the record must outlive the dialog.
  PageSettings& settings_;
  CSetupSheet sheet_;
  wxNotebook* notebook_ = nullptr;
  PVWxPaperSizePage* paper_ = nullptr;
  std::array<PVWxSheetPage*, CSetupSheet::kPages> pages_{};
};

class WxPageSetupWindows final : public PageSetupWindows {
public:
  int RunPageSetup(PageSettings& settings) override { return pvRunWxPageSetupDialog(pvWxDialogOwner(), settings); }
};

}  // namespace

int pvRunWxPageSetupDialog(wxWindow* owner, PageSettings& settings) {
  PageSetupDialog dialog(owner, settings);
  // Any other way of closing the dialog counts as Cancel.
  return dialog.ShowModal() == wxID_OK ? kPageSetupDialogOk : kPageSetupDialogCancelled;
}

void pvInstallWxPageSetupWindows() {
  // Static, because its address is handed on and must stay valid after this function returns.
  static WxPageSetupWindows windows;
  if (wxTheApp && !pvPageSetupWindows()) pvSetPageSetupWindows(&windows);
}
