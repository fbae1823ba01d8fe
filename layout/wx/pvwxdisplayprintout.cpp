#include "layout/wx/pvwxdisplayprintout.h"

#include "layout/root/pvdisplaylayout.h"
#include "layout/root/pvlinetable.h"
#include "layout/wx/pvwxprintsource.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dc.h>
#include <wx/dcps.h>
#include <wx/font.h>

namespace {

bool AnyText(const std::array<std::u16string, 3>& parts) {
  for (const std::u16string& part : parts) {
    if (!part.empty()) return true;
  }
  return false;
}

// The PostScript context measures text without its user scale (its widths
// come out far smaller than it draws them): pages printed through it keep
// the screen's measures.
wxDC* measuringContext(wxDC* dc) { return dc && !dynamic_cast<wxPostScriptDC*>(dc) ? dc : nullptr; }

}  // namespace

PVWxDisplayPrintout::PVWxDisplayPrintout(PVWxPrintSource& source, PVPrintDecorations decorations,
                                         const wxString& title)
    : wxPrintout(title), source_(source), decorations_(std::move(decorations)) {}

PVWxDisplayPrintout::PVWxDisplayPrintout(std::shared_ptr<PVWxPrintSource> source, PVPrintDecorations decorations,
                                         const wxString& title)
    : wxPrintout(title), sharedSource_(std::move(source)), source_(*sharedSource_), decorations_(std::move(decorations)) {}

PVWxDisplayPrintout::~PVWxDisplayPrintout() { Restore(); }

void PVWxDisplayPrintout::Restore() {
  if (!laidOutForPrinting_) return;
  laidOutForPrinting_ = false;
  source_.EndPrinting();
}

void PVWxDisplayPrintout::OnEndPrinting() { Restore(); }

void PVWxDisplayPrintout::OnPreparePrinting() {
  times_ = pvComputePrintTimes(decorations_.path);
  int printerX = 0, printerY = 0, screenX = 0, screenY = 0, width = 0, height = 0;
  GetPPIPrinter(&printerX, &printerY);
  GetPPIScreen(&screenX, &screenY);
  GetPageSizePixels(&width, &height);
  geometry_ = pvComputePageGeometry(printerX, printerY, screenX, screenY, width, height);
  // Pages are cut in screen pixels; the printer DC is scaled to match.
  const wxFont font(wxFontInfo(decorations_.fontSize).FaceName(pvToWx(decorations_.fontName)));
  int lineHeight = decorations_.fontSize * screenY / 72;
  if (wxDC* dc = GetDC()) {
    dc->SetFont(font);
    lineHeight = dc->GetCharHeight() / geometry_.yScale;
  }
  topReserve_ = pvHeaderReserve(AnyText(decorations_.headers), 1, lineHeight);
  bottomReserve_ = pvHeaderReserve(AnyText(decorations_.footers), 1, lineHeight);
  bodyWidth_ = geometry_.bodyWidth / geometry_.xScale;
  const int pageHeight = geometry_.bodyHeight / geometry_.yScale - topReserve_ - bottomReserve_;
  pages_ = PVPageList(pageHeight);
  laidOutForPrinting_ = true;
  // The pages are cut from the text as the printer's fonts measure it.
  if (wxDC* dc = measuringContext(GetDC())) {
    dc->SetUserScale(geometry_.xScale, geometry_.yScale);
    source_.MeasureWith(dc);
  }
  PVDisplayLayout* layout = source_.LayOutForPrinting(bodyWidth_);
  if (pageHeight <= 0 || !layout || !layout->Paginate(pages_) || pages_.Ranges().empty()) {
    pages_ = PVPageList(pageHeight);
    pages_.AddRange(0, std::max(pageHeight, 1) - 1);
  }
}

bool PVWxDisplayPrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

void PVWxDisplayPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *pageFrom = 1;
  *maxPage = *pageTo = PageCount();
}

void PVWxDisplayPrintout::DrawParts(wxDC& dc, const std::array<std::u16string, 3>& parts, int baseline, int page) {
  for (int alignment = 0; alignment < 3; ++alignment) {
    if (parts[alignment].empty()) continue;
    const wxString text = pvToWx(pvExpandHeaderText(parts[alignment], page, decorations_.path, times_));
    wxCoord width = 0, height = 0, descent = 0;
    dc.GetTextExtent(text, &width, &height, &descent);
    dc.DrawText(text, pvHeaderPartX(alignment, bodyWidth_, width), baseline - (height - descent));
  }
}

bool PVWxDisplayPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc || !HasPage(page)) return false;
  const auto [top, bottom] = pages_.Ranges()[std::size_t(page - 1)];
  // A preview draws the page smaller than the printer would: its context
  // has fewer pixels than the page.
  int pageWidth = 0, pageHeight = 0, dcWidth = 0, dcHeight = 0;
  GetPageSizePixels(&pageWidth, &pageHeight);
  dc->GetSize(&dcWidth, &dcHeight);
  const double deviceX = pageWidth > 0 && dcWidth > 0 ? double(dcWidth) / pageWidth : 1.0;
  const double deviceY = pageHeight > 0 && dcHeight > 0 ? double(dcHeight) / pageHeight : 1.0;
  const double scaleX = geometry_.xScale * deviceX, scaleY = geometry_.yScale * deviceY;
  const int left = int(geometry_.horizontalMargin * deviceX);
  const int bodyTop = int(geometry_.verticalMargin * deviceY + topReserve_ * scaleY);
  dc->SetUserScale(scaleX, scaleY);
  dc->SetDeviceOrigin(left, int(geometry_.verticalMargin * deviceY));
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc->SetFont(wxFont(wxFontInfo(decorations_.fontSize).FaceName(pvToWx(decorations_.fontName))));
  dc->SetTextForeground(*wxBLACK);
  DrawParts(*dc, decorations_.headers, topReserve_ - 32, page);

  // A preview may render a page after another printout of the same display
  // ended: the page's layout is made again when it is not the current one.
  laidOutForPrinting_ = true;
  source_.LayOutForPrinting(bodyWidth_);
  // Measured on this page's context at its scale: what is painted has the
  // widths the lines were broken with.
  source_.MeasureWith(measuringContext(dc));
  const PVDocRect body{0, top, bodyWidth_, bottom - top};
  // Document coordinates: the page's top lands at the top of the body.
  dc->SetDeviceOrigin(left, bodyTop - int(top * scaleY));
  dc->SetClippingRegion(body.left, body.top, body.width, body.height);
  source_.PaintForPrinting(*dc, body);
  dc->DestroyClippingRegion();

  dc->SetDeviceOrigin(left, bodyTop);
  dc->SetFont(wxFont(wxFontInfo(decorations_.fontSize).FaceName(pvToWx(decorations_.fontName))));
  dc->SetTextForeground(*wxBLACK);
  // The footer's baseline sits a little above the bottom of its room.
  DrawParts(*dc, decorations_.footers, pages_.PageHeight() + bottomReserve_ - 4, page);
  return true;
}
