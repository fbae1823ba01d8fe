/*
 * Prints a list of text lines as numbered pages with headers and footers. Measure sets the fonts
 * and the layout for a device; OnPreparePrinting uses it to count the pages, and OnPrintPage runs
 * it again before drawing, so the layout fits the device in use. The page count has to be there
 * before printing, because HasPage refuses any page until then.
 */
#include "sourceview/wx/srceditprintout.h"

#include "layout/display/pvprintpages.h"
#include "platform/wx/pvwxtext.h"
#include "sourceview/core/srceditmargin.h"

#include <algorithm>
#include <utility>

#include <wx/dc.h>

namespace {

// A tab fills up to the next multiple of tabSize: with 4, "ab" and a tab give two blanks, and a
// tab at column 4 gives four. Line ends are dropped. The size must not be 0, which the
// constructor's minimum of 1 ensures.
std::u16string expandTabs(std::u16string_view line, PVInt32 tabSize) {
  std::u16string out;
  for (const char16_t c : line) {
    if (c == u'\t')
      out.append(std::size_t(tabSize - PVInt32(out.size()) % tabSize), u' ');
    else if (c != u'\r' && c != u'\n')
      out += c;
  }
  return out;
}

}  // namespace

SrcEditPrintout::SrcEditPrintout(std::vector<std::u16string> lines, PVPrintDecorations decorations,
                                 const wxFont& textFont, bool lineNumbers, PVInt32 tabSize, const wxString& title)
    : wxPrintout(title),
      lines_(std::move(lines)),
      decorations_(std::move(decorations)),
      textFont_(textFont),
      lineNumbers_(lineNumbers),
      tabSize_(std::max(1, tabSize)) {
  layout_.SetHeaderFooter(decorations_.headers, decorations_.footers);
}

void SrcEditPrintout::Measure(wxDC& dc) {
  SrcEditPrintDevice device;
  headerFont_ = wxFont(wxFontInfo(decorations_.fontSize).FaceName(pvToWx(decorations_.fontName)));
  printFont_ = textFont_;
  const wxRect paper = GetPaperRectPixels();
  if (!paper.IsEmpty()) {
    // Screen sizes at their size on paper, in a preview and on a printer
    // alike: the fonts keep their point sizes.
    MapScreenSizeToPaper();
    // wxRect's right and bottom are the last pixels inside, so one is added to get the edges just
    // past the page.
    const wxRect logical = GetLogicalPaperRect();
    device.page = {logical.GetLeft(), logical.GetTop(), logical.GetRight() + 1, logical.GetBottom() + 1};
    GetPPIScreen(&device.dpiX, &device.dpiY);
  } else {
    // A context without paper: its pixels are the printer's.
    GetPPIPrinter(&device.dpiX, &device.dpiY);
    // A device that reports no resolution is taken at 72 dots per inch, one pixel to a point.
    if (device.dpiX <= 0 || device.dpiY <= 0) device.dpiX = device.dpiY = 72;
    dc.SetUserScale(1.0, 1.0);
    const wxSize size = dc.GetSize();
    device.page = {0, 0, size.GetWidth(), size.GetHeight()};
    // Points become pixels by the device's resolution: 12 points at 600 dots per inch are 100
    // pixels.
    headerFont_.SetPixelSize(wxSize(0, decorations_.fontSize * device.dpiY / 72));
    printFont_.SetPixelSize(wxSize(0, std::max(1, textFont_.GetPointSize()) * device.dpiY / 72));
  }
  wxCoord w = 0, h = 0, descent = 0, leading = 0;
  dc.SetFont(headerFont_);
  dc.GetTextExtent("Xg", &w, &h, &descent, &leading);
  device.headerLineHeight = h + leading;
  // The extent of the text font is taken after the header's, as both calls fill the same
  // variables.
  dc.SetFont(printFont_);
  dc.GetTextExtent("M", &w, &h, &descent, &leading);
  device.textLineHeight = h + leading;
  device.charWidth = w;
  layout_.SetPageSettings({});
  layout_.ComputeLayout(device, PVInt32(lines_.size()), lineNumbers_);
}

void SrcEditPrintout::OnPreparePrinting() {
  wxDC* dc = GetDC();
  if (!dc) return;
  Measure(*dc);
  // At least one line per page keeps the division below from dividing by zero.
  const int perPage = std::max(1, layout_.LinesPerPage());
  // Rounds up: 101 lines at 50 a page make 3 pages, and an empty text still prints one.
  pages_ = std::max(1, (int(lines_.size()) + perPage - 1) / perPage);
}

void SrcEditPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
  *minPage = *selFrom = 1;
  *maxPage = *selTo = pages_;
}

void SrcEditPrintout::DrawPageLine(wxDC& dc, const SrcEditPrintLayout::PageLine& parts, const SrcEditRect& rect,
                                   int page) {
  const PVPrintTimes times = pvComputePrintTimes(decorations_.path);
  dc.SetFont(headerFont_);
  // The parts come in three alignments; x depends on the width of the expanded text, so the fields
  // are filled in before measuring.
  for (int alignment = 0; alignment < 3; ++alignment) {
    if (parts[std::size_t(alignment)].empty()) continue;
    const wxString text = pvToWx(pvExpandHeaderText(parts[std::size_t(alignment)], page, decorations_.path, times));
    const int x = rect.left + pvHeaderPartX(alignment, rect.right - rect.left, dc.GetTextExtent(text).GetWidth());
    dc.DrawText(text, x, rect.top);
  }
}

bool SrcEditPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc || !HasPage(page)) return false;
  Measure(*dc);
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  if (layout_.HasHeader()) DrawPageLine(*dc, layout_.Header(), layout_.HeaderRect(), page);
  if (layout_.HasFooter()) DrawPageLine(*dc, layout_.Footer(), layout_.FooterRect(), page);
  dc->SetFont(printFont_);
  const SrcEditRect& text = layout_.TextRect();
  // Pages count from 1 and lines from 0: at 50 lines a page, page 3 starts at index 100. The end
  // is held to the number of lines for a last page that is not full.
  const std::size_t first = std::size_t(page - 1) * std::size_t(layout_.LinesPerPage());
  const std::size_t end = std::min(lines_.size(), first + std::size_t(layout_.LinesPerPage()));
  // The clipping starts at the number column, so the numbers stay visible while long lines are cut
  // at the right edge.
  dc->SetClippingRegion(layout_.NumberColumn().left, text.top, text.right - layout_.NumberColumn().left,
                        text.bottom - text.top);
  for (std::size_t i = first; i < end; ++i) {
    const int y = text.top + int(i - first) * layout_.TextLineHeight();
    if (lineNumbers_) {
      const wxString number = pvToWx(srcEditLineNumberText(PVInt32(i + 1), PVInt32(lines_.size())));
      dc->DrawText(number, layout_.NumberColumn().left, y);
    }
    dc->DrawText(pvToWx(expandTabs(lines_[i], tabSize_)), text.left, y);
  }
  dc->DestroyClippingRegion();
  return true;
}
