#pragma once

#include "base/core/pvtypes.h"

class PVDisplayLayout;
class wxDC;
struct PVDocRect;

// What a printout needs of the display it prints: the document laid out
// again at the printed page's width, each page painted onto the printer's
// context, and the screen's layout back once printing is over.
class PVWxPrintSource {
public:
  virtual ~PVWxPrintSource() = default;
  // The layout at the width (screen pixels) to cut into pages; null when
  // the display has none.
  virtual PVDisplayLayout* LayOutForPrinting(PVInt32 width) = 0;
  // Paints a document rectangle; the context's origin, scale and clip put
  // document coordinates where the page shows them.
  virtual void PaintForPrinting(wxDC& dc, const PVDocRect& rect) = 0;
  // Measures the text with the fonts of the context it is printed on (as
  // scaled for the page), and lays the document out again with them; null
  // measures on the screen again.
  virtual void MeasureWith(wxDC* /*dc*/) {}
  // Lays the document out for the window again.
  virtual void EndPrinting() = 0;
};
