#pragma once

#include "shell/pvtextpages.h"

#include <string>
#include <vector>

#include <wx/print.h>

// The results list on paper: a 10-point Swiss font, the text word-wrapped
// within 10 % to 90 % of the page's width and 5 % to 90 % of its height,
// each page the longest part of the remaining text that fits.
class PVWxResultsPrintout : public wxPrintout {
public:
  PVWxResultsPrintout(std::u16string text, const wxString& title);

  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;
  bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(pages_.size()); }
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

private:
  // Sets the font on the printer's context; the printable area.
  wxRect PrepareDC(wxDC& dc) const;

  std::u16string text_;
  std::vector<PVTextPage> pages_;
};
