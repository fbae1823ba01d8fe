/*
 * Prints plain text page by page through wxPrintout, with optional headers and footers in a font
 * of their own. OnPreparePrinting measures the decorations, takes their room from the print area
 * and cuts the text into pages kept as start and length. OnPrintPage then repeats the same setup
 * and wraps one page's piece again. Both must use the same font, area and room, or the printed
 * lines would no longer fit the page cuts.
 */
#include "shell/wx/docwindow/pvwxtextprintout.h"

#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/font.h>

namespace {

constexpr int kFontPoints = 10;

// Text measures of a device context with its font set.
class DCMeasure : public PVTextMeasure {
public:
  // Holds a reference only, and measures with the font set at the time of each call, so the font
  // must be in place before any measuring.
  explicit DCMeasure(wxDC& dc) : dc_(dc) {}
  int TextWidth(std::u16string_view text) const override { return dc_.GetTextExtent(pvToWx(text)).GetWidth(); }
  int LineHeight() const override { return dc_.GetCharHeight(); }

private:
  wxDC& dc_;
};

bool anyText(const std::array<std::u16string, 3>& parts) {
  return std::any_of(parts.begin(), parts.end(), [](const std::u16string& part) { return !part.empty(); });
}

}  // namespace

PVWxTextPrintout::PVWxTextPrintout(std::u16string text, const wxString& title, wxFontFamily family,
                                   PVPrintDecorations decorations)
    : wxPrintout(title), text_(std::move(text)), family_(family), decorations_(std::move(decorations)) {}

// A positive pointPixels_ means sizes must be given in pixels: 9 points at 300 pixels per inch is
// 37.5, cut to 37. Zero means the context is already scaled and takes points. PrepareDC has to run
// first to set it.
wxFont PVWxTextPrintout::DecorationFont() const {
  wxFontInfo info = pointPixels_ > 0 ? wxFontInfo(wxSize(0, int(decorations_.fontSize * pointPixels_)))
                                     : wxFontInfo(decorations_.fontSize);
  return wxFont(info.FaceName(pvToWx(decorations_.fontName)));
}

wxRect PVWxTextPrintout::BodyOf(const wxRect& area) const {
  wxRect body = area;
  body.y += headerRoom_;
  // An area 1000 high with 60 for each room leaves 880. The floor of 1 keeps the height positive
  // when the decorations need more than there is.
  body.height = std::max(1, area.height - headerRoom_ - footerRoom_);
  return body;
}

void PVWxTextPrintout::DrawParts(wxDC& dc, const std::array<std::u16string, 3>& parts, const wxRect& area, int top,
                                 int page) {
  for (int alignment = 0; alignment < 3; ++alignment) {
    if (parts[std::size_t(alignment)].empty()) continue;
    // The text is expanded before it is measured, since the final width decides where the part
    // starts. times_ was taken once in preparation, so all pages carry the same times.
    const wxString text =
        pvToWx(pvExpandHeaderText(parts[std::size_t(alignment)], page, decorations_.path, times_));
    const int width = dc.GetTextExtent(text).GetWidth();
    dc.DrawText(text, area.GetLeft() + pvHeaderPartX(alignment, area.GetWidth(), width), top);
  }
}

// Sets the scale and the text font on the context and returns the print area without margins. It
// is called for each page as well as for preparation, and leaves the text font selected.
wxRect PVWxTextPrintout::PrepareDC(wxDC& dc) {
  wxRect paper = GetPaperRectPixels();
  if (!paper.IsEmpty()) {
    // Screen sizes at their size on paper: a preview's context and a
    // printer's alike.
    MapScreenSizeToPaper();
    paper = GetLogicalPaperRect();
    dc.SetFont(wxFont(wxFontInfo(kFontPoints).Family(family_)));
    pointPixels_ = 0;
  } else {
    // A context without paper: its pixels are the printer's.
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // With no resolution reported, 72 makes one pixel equal one point. At 300, the 10 point font
    // is 3000 / 72, cut to 41 pixels high.
    if (ppiY <= 0) ppiY = 72;
    dc.SetUserScale(1.0, 1.0);
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, kFontPoints * ppiY / 72)).Family(family_)));
    pointPixels_ = ppiY / 72.0;
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    if (width <= 0 || height <= 0) dc.GetSize(&width, &height);
    paper = wxRect(0, 0, width, height);
  }
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  // Margins are a tenth of the paper left, right and below, and a twentieth above. A 2000 by 3000
  // paper at the origin gives corners (200, 150) and (1800, 2700).
  return wxRect(wxPoint(paper.x + paper.width / 10, paper.y + paper.height / 20),
                wxPoint(paper.x + paper.width * 9 / 10, paper.y + paper.height * 9 / 10));
}

void PVWxTextPrintout::OnPreparePrinting() {
  wxDC* dc = GetDC();
  // Cleared before the context is tested, so a failed preparation leaves no pages from an earlier
  // run.
  pages_.clear();
  if (!dc) return;
  const wxRect area = PrepareDC(*dc);
  times_ = pvComputePrintTimes(decorations_.path);
  const int textLine = dc->GetCharHeight();
  // The gap between a header and the text: one text line.
  dc->SetFont(DecorationFont());
  const int line = dc->GetCharHeight();
  headerRoom_ = anyText(decorations_.headers) ? line + textLine : 0;
  footerRoom_ = anyText(decorations_.footers) ? line + textLine : 0;
  // Puts the text font back after the decoration font was measured; the pagination below measures
  // with whatever font is set.
  PrepareDC(*dc);
  const wxRect body = BodyOf(area);
  pages_ = pvPaginateText(text_, body.GetWidth(), body.GetHeight(), DCMeasure(*dc));
}

void PVWxTextPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
  *minPage = *selFrom = 1;
  *maxPage = *selTo = static_cast<int>(pages_.size());
}

bool PVWxTextPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc || !HasPage(page)) return false;
  const wxRect area = PrepareDC(*dc);
  const wxRect body = BodyOf(area);
  // Pages count from 1, the vector from 0.
  const PVTextPage& part = pages_[static_cast<std::size_t>(page - 1)];
  const DCMeasure measure(*dc);
  int y = body.GetTop();
  for (const std::u16string& line : pvWrapText(std::u16string_view(text_).substr(part.start, part.length),
                                               body.GetWidth(), measure)) {
    dc->DrawText(pvToWx(line), body.GetLeft(), y);
    y += measure.LineHeight();
  }
  if (!headerRoom_ && !footerRoom_) return true;
  const wxFont textFont = dc->GetFont();
  dc->SetFont(DecorationFont());
  DrawParts(*dc, decorations_.headers, area, area.GetTop(), page);
  // The footer's top is one line above the area's bottom. The height is that of the decoration
  // font, which must already be set here.
  DrawParts(*dc, decorations_.footers, area, area.GetBottom() - dc->GetCharHeight(), page);
  dc->SetFont(textFont);
  return true;
}
