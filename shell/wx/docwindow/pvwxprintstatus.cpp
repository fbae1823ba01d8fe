/*
 * Stands between the print loop and another printout: it forwards the loop's calls and shows a
 * dialog with the page and a Cancel button. Sync copies the device and page measures to the inner
 * printout before the calls that prepare, begin, draw or end. The dialog lives from
 * OnBeginPrinting to OnEndPrinting. Cancel only sets a flag, which HasPage and OnPrintPage read to
 * stop the loop.
 */
#include "shell/wx/docwindow/pvwxprintstatus.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {
constexpr std::size_t kJobNameLength = 31;
}  // namespace

// Shorter titles pass unchanged, and cutting a cut title again changes nothing, so callers may cut
// before the constructor does.
wxString pvPrintJobName(const wxString& title) { return title.Left(kJobNameLength); }

PVWxPrintStatusPrintout::PVWxPrintStatusPrintout(wxPrintout& inner, wxWindow* parent, const wxString& printer)
    : wxPrintout(pvPrintJobName(inner.GetTitle())), inner_(inner), parent_(parent), printer_(printer) {}

PVWxPrintStatusPrintout::~PVWxPrintStatusPrintout() {
  // Covers a job that ends without OnEndPrinting, which would otherwise leave the dialog on the
  // screen.
  if (dialog_) dialog_->Destroy();
}

void PVWxPrintStatusPrintout::Sync() {
  // The print loop sets these values on the outer printout alone; without the copy the inner one
  // would have no device to draw on and no page size.
  inner_.SetDC(GetDC());
  int x = 0, y = 0;
  GetPageSizePixels(&x, &y);
  inner_.SetPageSizePixels(x, y);
  GetPageSizeMM(&x, &y);
  inner_.SetPageSizeMM(x, y);
  GetPPIScreen(&x, &y);
  inner_.SetPPIScreen(x, y);
  GetPPIPrinter(&x, &y);
  inner_.SetPPIPrinter(x, y);
  inner_.SetPaperRectPixels(GetPaperRectPixels());
}

void PVWxPrintStatusPrintout::OnPreparePrinting() {
  Sync();
  inner_.OnPreparePrinting();
}

void PVWxPrintStatusPrintout::OnBeginPrinting() {
  Sync();
  dialog_ = new wxDialog(parent_, wxID_ANY, "Printing", wxDefaultPosition, wxDefaultSize, wxCAPTION);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(dialog_, wxID_ANY, GetTitle()), 0, wxALL | wxALIGN_CENTER, 8);
  if (!printer_.empty()) sizer->Add(new wxStaticText(dialog_, wxID_ANY, "on " + printer_), 0, wxALL | wxALIGN_CENTER, 4);
  page_ = new wxStaticText(dialog_, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1),
                           wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  sizer->Add(page_, 0, wxALL | wxEXPAND, 8);
  auto* cancel = new wxButton(dialog_, wxID_CANCEL);
  // The handler does not skip the event, so the dialog's own Cancel handling does not run and the
  // dialog stays up until printing ends.
  cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
  sizer->Add(cancel, 0, wxALL | wxALIGN_CENTER, 8);
  dialog_->SetSizerAndFit(sizer);
  dialog_->CentreOnParent();
  dialog_->Show();
  inner_.OnBeginPrinting();
}

void PVWxPrintStatusPrintout::OnEndPrinting() {
  Sync();
  inner_.OnEndPrinting();
  if (dialog_) dialog_->Destroy();
  // Cleared so that the destructor does not destroy the dialog again and GetPageText gives an
  // empty text.
  dialog_ = nullptr;
  page_ = nullptr;
}

bool PVWxPrintStatusPrintout::OnBeginDocument(int startPage, int endPage) {
  Sync();
  return inner_.OnBeginDocument(startPage, endPage);
}

void PVWxPrintStatusPrintout::OnEndDocument() {
  Sync();
  inner_.OnEndDocument();
}

bool PVWxPrintStatusPrintout::HasPage(int page) { return !cancelled_ && inner_.HasPage(page); }

void PVWxPrintStatusPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  inner_.GetPageInfo(minPage, maxPage, pageFrom, pageTo);
}

wxString PVWxPrintStatusPrintout::GetPageText() const { return page_ ? page_->GetLabel() : wxString(); }

bool PVWxPrintStatusPrintout::OnPrintPage(int page) {
  if (page_) {
    page_->SetLabel(wxString::Format("Page %d", page));
    // Only the dialog takes input while the page prints: Cancel counts.
    if (dialog_) wxSafeYield(dialog_, true);
  }
  // Tested after the yield, so that a click handled there stops the job before this page is drawn.
  if (cancelled_) return false;
  Sync();
  return inner_.OnPrintPage(page);
}
