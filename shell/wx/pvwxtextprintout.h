#pragma once

#include "shell/pvtextpages.h"

#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/print.h>

// Plain text on paper (the results list, the plain-text view): a 10-point
// font, the text word-wrapped within 10 % to 90 % of the page's width and
// 5 % to 90 % of its height, each page the longest part of the remaining
// text that fits.
class PVWxTextPrintout : public wxPrintout {
public:
  PVWxTextPrintout(std::u16string text, const wxString& title, wxFontFamily family = wxFONTFAMILY_SWISS);

  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;
  bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(pages_.size()); }
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

private:
  // Sets the font on the printer's context; the printable area.
  wxRect PrepareDC(wxDC& dc);

  std::u16string text_;
  wxFontFamily family_;
  std::vector<PVTextPage> pages_;
};
