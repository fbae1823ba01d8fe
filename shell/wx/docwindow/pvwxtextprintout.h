#pragma once

#include "layout/display/pvprintpages.h"
#include "layout/wx/pvwxdisplayprintout.h"
#include "shell/views/pvtextpages.h"

#include <array>
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/print.h>

// Plain text on paper (the results list, the plain-text view): a 10-point
// font, the text word-wrapped within 10 % to 90 % of the page's width and
// 5 % to 90 % of its height, each page the longest part of the remaining
// text that fits. The header and footer parts, when any has text, take a
// line of their font and a gap at the top and the bottom of that room, as
// on a printed display.
class PVWxTextPrintout : public wxPrintout {
public:
  PVWxTextPrintout(std::u16string text, const wxString& title, wxFontFamily family = wxFONTFAMILY_SWISS,
                   PVPrintDecorations decorations = {});

  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;
  bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(pages_.size()); }
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

private:
  // Sets the font on the printer's context; the printable area.
  wxRect PrepareDC(wxDC& dc);
  // The header's and the footer's font, at the text font's scale.
  wxFont DecorationFont() const;
  // The area's part the text takes, below the header's room and above the footer's.
  wxRect BodyOf(const wxRect& area) const;
  void DrawParts(wxDC& dc, const std::array<std::u16string, 3>& parts, const wxRect& area, int top, int page);

  std::u16string text_;
  wxFontFamily family_;
  PVPrintDecorations decorations_;
  PVPrintTimes times_;
  int headerRoom_ = 0, footerRoom_ = 0;
  double pointPixels_ = 0;  // pixels of a point on a context without paper; 0: points are mapped
  std::vector<PVTextPage> pages_;
};
