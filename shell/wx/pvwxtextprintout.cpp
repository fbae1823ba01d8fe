/*
 * Prints a plain text in a chosen font family, on a printer or in a preview. The page list made in
 * OnPreparePrinting is the base for the page count and for the slices OnPrintPage draws. PrepareDC
 * picks one of two scalings, by whether the printout knows its paper, and is run again before each
 * page so that drawing uses the measures the breaks were made with.
 */
#include "shell/wx/pvwxtextprintout.h"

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

PVWxTextPrintout::PVWxTextPrintout(std::u16string text, const wxString& title, wxFontFamily family)
    : wxPrintout(title), text_(std::move(text)), family_(family) {}

wxRect PVWxTextPrintout::PrepareDC(wxDC& dc) {
  wxRect paper = GetPaperRectPixels();
  if (!paper.IsEmpty()) {
    // Screen sizes at their size on paper: a preview's context and a
    // printer's alike.
    MapScreenSizeToPaper();
    // Read after the mapping, since the logical rectangle depends on the context's scale at that
    // moment.
    paper = GetLogicalPaperRect();
    dc.SetFont(wxFont(wxFontInfo(kFontPoints).Family(family_)));
  } else {
    // A context without paper: its pixels are the printer's.
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiY <= 0) ppiY = 72;
    dc.SetUserScale(1.0, 1.0);
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, kFontPoints * ppiY / 72)).Family(family_)));
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    // Falls back on the context's own size when the printout has no page size.
    if (width <= 0 || height <= 0) dc.GetSize(&width, &height);
    paper = wxRect(0, 0, width, height);
  }
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  // The paper's origin can be negative, as its edge may lie outside the printable area: x -20 and
  // width 1000 give 80 to 880.
  return wxRect(wxPoint(paper.x + paper.width / 10, paper.y + paper.height / 20),
                wxPoint(paper.x + paper.width * 9 / 10, paper.y + paper.height * 9 / 10));
}

void PVWxTextPrintout::OnPreparePrinting() {
  wxDC* dc = GetDC();
  pages_.clear();
  if (!dc) return;
  const wxRect area = PrepareDC(*dc);
  pages_ = pvPaginateText(text_, area.GetWidth(), area.GetHeight(), DCMeasure(*dc));
}

// Without pages the maximum is 0, and HasPage turns every number down.
void PVWxTextPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
  *minPage = *selFrom = 1;
  *maxPage = *selTo = static_cast<int>(pages_.size());
}

bool PVWxTextPrintout::OnPrintPage(int page) {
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
