#pragma once

#include "layout/pvpagelist.h"
#include "layout/pvprintpages.h"

#include <array>
#include <functional>
#include <string>

#include <wx/print.h>

class PVDisplayLayout;
class PVWxPaintDisplay;
struct PVDocRect;

// What a printed display carries on every page: three header and three
// footer parts (left, centre, right; empty prints nothing), their font, and
// the document's path for the "&[File]" and "&[Path]" tokens.
struct PVPrintDecorations {
  std::array<std::u16string, 3> headers, footers;
  std::u16string fontName = u"DejaVu Sans";
  int fontSize = 10;
  std::u16string path;
};

// Prints a laid-out display page by page: the layout is cut into pages of
// the printable height (in screen pixels, the printer DC scaled by the
// resolution ratio) and each page is painted through the display's own
// painting code, between its header and footer.
class PVWxDisplayPrintout : public wxPrintout {
public:
  // paintRect paints the document rectangle onto the paint display's current DC.
  PVWxDisplayPrintout(PVDisplayLayout& layout, PVWxPaintDisplay& paint,
                      std::function<void(const PVDocRect&)> paintRect, PVPrintDecorations decorations);

  void OnPreparePrinting() override;
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;

  int PageCount() const { return int(pages_.Ranges().size()); }

private:
  void DrawParts(wxDC& dc, const std::array<std::u16string, 3>& parts, int baseline, int page);

  PVDisplayLayout& layout_;
  PVWxPaintDisplay& paint_;
  std::function<void(const PVDocRect&)> paintRect_;
  PVPrintDecorations decorations_;
  PVPrintTimes times_;
  PVPageGeometry geometry_;
  PVPageList pages_{0};
  int topReserve_ = 0, bottomReserve_ = 0;
  int bodyWidth_ = 0;  // screen pixels
};
