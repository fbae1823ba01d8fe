/*
 * Prints the control's text through the toolkit's printout framework. The start and end of
 * printing are passed on to the control; in between, pages are laid out or printed on a device
 * that wraps the current DC, which PrepareDC must have scaled first. HasPage lays out pages up to
 * the one asked for while the last page is unknown, and OnPrintPage relies on that. The page
 * set-up converts the control's margins between twips and the dialog's millimetres.
 */
#include "script/wx/srsyntaxeditprintout.h"

#include "script/textblock/srformatcache.h"
#include "script/wx/srwxtextblockpainter.h"

#include <wx/printdlg.h>

#include <cmath>

namespace {

// An upper bound for the dialog, as the real count comes out only while pages are laid out;
// HasPage returning false ends the run.
constexpr int kManyPages = 9999;

// A page of the printout as the control's print device.
class CSRWxPrintDevice : public ISRPrintDevice {
public:
  explicit CSRWxPrintDevice(wxDC& dc) : m_dc(dc) {}
  int LogPixelsX() const override { return CSRFormatCache::Instance().LogPixelsX(); }
  int LogPixelsY() const override { return CSRFormatCache::Instance().LogPixelsY(); }
  void PaintTextBlock(const CSRTextBlock& block, const SRRect& docRect, SRPoint origin) override {
    // The shift adds to the origin the DC already has and is undone afterwards, so blocks painted
    // in turn do not pile up offsets.
    wxPoint before = m_dc.GetLogicalOrigin();
    m_dc.SetLogicalOrigin(before.x + origin.x, before.y + origin.y);
    SRDrawTextBlock(m_dc, block, docRect, nullptr);
    m_dc.SetLogicalOrigin(before.x, before.y);
  }

private:
  wxDC& m_dc;
};

int MillimetresOf(int twips) { return static_cast<int>(std::lround(SRTwipsToThousandths(twips) * 0.0254)); }

// The twips of a margin the dialog shows in millimetres: unchanged when the field was not edited.
int TwipsOf(int millimetres, int twipsBefore) {
  // 1440 twips show as 25 mm, but 25 mm converts back to 984 thousandths, about 1417 twips;
  // without this test each OK would shrink such a margin.
  if (millimetres == MillimetresOf(twipsBefore)) return twipsBefore;
  return SRThousandthsToTwips(static_cast<int>(std::lround(millimetres / 0.0254)));
}

}  // namespace

CSRSyntaxEditPrintout::CSRSyntaxEditPrintout(CSRSyntaxEditCtrl& ctrl, const wxString& title)
    : wxPrintout(title), m_ctrl(ctrl) {}

void CSRSyntaxEditPrintout::OnBeginPrinting() {
  wxPrintout::OnBeginPrinting();
  m_ctrl.BeginPrinting();
}

void CSRSyntaxEditPrintout::OnEndPrinting() {
  m_ctrl.EndPrinting();
  wxPrintout::OnEndPrinting();
}

void CSRSyntaxEditPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
  *minPage = 1;
  *maxPage = kManyPages;
  *selFrom = 1;
  *selTo = kManyPages;
}

void CSRSyntaxEditPrintout::PrepareDC() {
  MapScreenSizeToPaper();
  // The layout's units are the format cache's pixels, not necessarily the screen's.
  int screenX = 0;
  int screenY = 0;
  GetPPIScreen(&screenX, &screenY);
  const CSRFormatCache& cache = CSRFormatCache::Instance();
  double x = 1;
  double y = 1;
  GetDC()->GetUserScale(&x, &y);
  // After the mapping one unit is a screen pixel. With a screen of 96 and a cache of 120 pixels
  // per inch the factor is 0.8, so 120 layout units still cover one inch.
  GetDC()->SetUserScale(x * screenX / cache.LogPixelsX(), y * screenY / cache.LogPixelsY());
}

bool CSRSyntaxEditPrintout::HasPage(int page) {
  if (page < 1 || !GetDC()) return false;
  // Zero means the last page has not been found yet.
  if (m_ctrl.LastPage() != 0) return page <= m_ctrl.LastPage();
  if (page > m_ctrl.KnownPages()) {
    PrepareDC();
    CSRWxPrintDevice device(*GetDC());
    return m_ctrl.PaginateTo(device, page);
  }
  return true;
}

bool CSRSyntaxEditPrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  PrepareDC();
  CSRWxPrintDevice device(*GetDC());
  return m_ctrl.PrintPage(device, page);
}

bool SRRunScriptPageSetup(wxWindow* parent, CSRSyntaxEditCtrl& ctrl) {
  const SRPrintMargins before = ctrl.m_printMargins;
  wxPageSetupDialogData data;
  data.EnableMargins(true);
  data.SetMarginTopLeft(wxPoint(MillimetresOf(before.left), MillimetresOf(before.top)));
  data.SetMarginBottomRight(wxPoint(MillimetresOf(before.right), MillimetresOf(before.bottom)));
  wxPageSetupDialog dialog(parent, &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxPageSetupDialogData& chosen = dialog.GetPageSetupDialogData();
  const wxPoint topLeft = chosen.GetMarginTopLeft();
  const wxPoint bottomRight = chosen.GetMarginBottomRight();
  ctrl.m_printMargins = {TwipsOf(topLeft.x, before.left), TwipsOf(topLeft.y, before.top),
                         TwipsOf(bottomRight.x, before.right), TwipsOf(bottomRight.y, before.bottom)};
  gScriptPrintMargins = ctrl.m_printMargins;
  return true;
}
