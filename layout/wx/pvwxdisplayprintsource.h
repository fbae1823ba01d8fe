#pragma once

#include "layout/wx/pvwxdisplaywindow.h"
#include "layout/wx/pvwxprintsource.h"

#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/weakref.h>

// A document display window printed: its display lays the document out at
// the page's width and paints pages through the window's drawing surface.
// A window destroyed meanwhile prints nothing.
class PVWxDisplayPrintSource : public PVWxPrintSource {
public:
  explicit PVWxDisplayPrintSource(PVWxDisplayWindow& window) : window_(&window) {}

  PVDisplayLayout* LayOutForPrinting(PVInt32 width) override;
  void PaintForPrinting(wxDC& dc, const PVDocRect& rect) override;
  void MeasureWith(wxDC* dc) override;
  void EndPrinting() override;

private:
  PVDocDisplay* Display() const { return window_ ? window_->GetDisplay() : nullptr; }

  wxWeakRef<PVWxDisplayWindow> window_;
  wxDC* measuring_ = nullptr;  // the printing context the fonts measure on, not owned
};
