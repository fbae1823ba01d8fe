/*
 * Paginates a text against the printer's device context and later draws one page of it at a time.
 * OnPreparePrinting fills the page list, which the page count, the page check and the drawing then
 * read, so it has to run first. Measuring and drawing go through the same context set-up, because
 * a different font or area would wrap the lines differently from the page breaks.
 */
#include "shell/wx/pvwxresultsprintout.h"

#include "platform/wx/pvwxtext.h"

#include <wx/dc.h>
#include <wx/font.h>

namespace {

constexpr int kFontPoints = 10;

// Text measures of a device context with its font set.
class DCMeasure : public PVTextMeasure {
public:
  explicit DCMeasure(wxDC& dc) : dc_(dc) {}
  int TextWidth(std::u16string_view text) const override { return dc_.GetTextExtent(pvToWx(text)).GetWidth(); }
  int LineHeight() const override { return dc_.GetCharHeight(); }

private:
  wxDC& dc_;
};

}  // namespace

PVWxResultsPrintout::PVWxResultsPrintout(std::u16string text, const wxString& title)
    : wxPrintout(title), text_(std::move(text)) {}

wxRect PVWxResultsPrintout::PrepareDC(wxDC& dc) const {
  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  // A resolution that isn't known counts as 72 dots per inch, where 10 points are 10 pixels; at
  // 600 they are 10 * 600 / 72 = 83.
  if (ppiY <= 0) ppiY = 72;
  dc.SetUserScale(1.0, 1.0);
  wxFont font(wxFontInfo(wxSize(0, kFontPoints * ppiY / 72)).Family(wxFONTFAMILY_SWISS));
  dc.SetFont(font);
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  int width = 0, height = 0;
  dc.GetSize(&width, &height);
  // Two corner points: a 1000 by 2000 page gives (100, 100) to (900, 1800).
  return wxRect(wxPoint(width / 10, height / 20), wxPoint(width * 9 / 10, height * 9 / 10));
}

void PVWxResultsPrintout::OnPreparePrinting() {
  wxDC* dc = GetDC();
  pages_.clear();
  if (!dc) return;
  const wxRect area = PrepareDC(*dc);
  pages_ = pvPaginateText(text_, area.GetWidth(), area.GetHeight(), DCMeasure(*dc));
}

void PVWxResultsPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
  *minPage = *selFrom = 1;
  *maxPage = *selTo = static_cast<int>(pages_.size());
}

bool PVWxResultsPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc || !HasPage(page)) return false;
  const wxRect area = PrepareDC(*dc);
  const PVTextPage& part = pages_[static_cast<std::size_t>(page - 1)];
  const DCMeasure measure(*dc);
  int y = area.GetTop();
  for (const std::u16string& line : pvWrapText(std::u16string_view(text_).substr(part.start, part.length),
                                               area.GetWidth(), measure)) {
    dc->DrawText(pvToWx(line), area.GetLeft(), y);
    y += measure.LineHeight();
  }
  return true;
}
