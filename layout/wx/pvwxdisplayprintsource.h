#pragma once

#include "layout/wx/pvwxprintsource.h"

class PVWxDisplayWindow;

// A document display window printed: its display lays the document out at
// the page's width and paints pages through the window's drawing surface.
class PVWxDisplayPrintSource : public PVWxPrintSource {
public:
  explicit PVWxDisplayPrintSource(PVWxDisplayWindow& window) : window_(window) {}

  PVDisplayLayout* LayOutForPrinting(PVInt32 width) override;
  void PaintForPrinting(wxDC& dc, const PVDocRect& rect) override;
  void EndPrinting() override;

private:
  PVWxDisplayWindow& window_;
};
