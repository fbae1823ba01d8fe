#pragma once

#include "layout/display/pvpagelist.h"
#include "layout/display/pvprintpages.h"

#include <array>
#include <memory>
#include <string>

#include <wx/print.h>

class PVWxPrintSource;

// What a printed display carries on every page: three header and three
// footer parts (left, centre, right; empty prints nothing), their font, and
// the document's path for the "&[File]" and "&[Path]" tokens.
struct PVPrintDecorations {
  std::array<std::u16string, 3> headers, footers;
  std::u16string fontName = u"DejaVu Sans";
  int fontSize = 10;
  std::u16string path;
};

// Prints a display page by page: the document is laid out again at the
// printable width, cut into pages of the printable height (in screen
// pixels, the printer DC scaled by the resolution ratio) and each page is
// painted through the display's own painting code, between its header and
// footer. The display gets its screen layout back when printing ends.
class PVWxDisplayPrintout : public wxPrintout {
public:
  PVWxDisplayPrintout(PVWxPrintSource& source, PVPrintDecorations decorations, const wxString& title = "document");
  // A source shared with other printouts of one job (a preview and its print).
  PVWxDisplayPrintout(std::shared_ptr<PVWxPrintSource> source, PVPrintDecorations decorations,
                      const wxString& title);
  ~PVWxDisplayPrintout() override;

  void OnPreparePrinting() override;
  void OnEndPrinting() override;
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;

  int PageCount() const { return int(pages_.Ranges().size()); }
  // The width the document is laid out at for the pages (screen pixels).
  int BodyWidth() const { return bodyWidth_; }

private:
  void DrawParts(wxDC& dc, const std::array<std::u16string, 3>& parts, int baseline, int page);

  void Restore();

  std::shared_ptr<PVWxPrintSource> sharedSource_;
  PVWxPrintSource& source_;
  bool laidOutForPrinting_ = false;
  PVPrintDecorations decorations_;
  PVPrintTimes times_;
  PVPageGeometry geometry_;
  PVPageList pages_{0};
  int topReserve_ = 0, bottomReserve_ = 0;
  int bodyWidth_ = 0;  // screen pixels
};
