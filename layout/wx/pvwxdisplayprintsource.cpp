/*
 * Lays out, measures and paints a window's display for printing. The print width and the measuring
 * context persist between calls until EndPrinting resets them, and a call that finds no display
 * does nothing.
 */
#include "layout/wx/pvwxdisplayprintsource.h"

#include "layout/root/pvdisplaylayout.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/root/pvlayoutroot.h"

PVDisplayLayout* PVWxDisplayPrintSource::LayOutForPrinting(PVInt32 width) {
  PVDocDisplay* display = Display();
  if (!display) return nullptr;
  display->SetPrintWidth(width);
  PVLayoutRoot* root = display->GetLayoutRoot();
  if (!root) return nullptr;
  root->EnsureLaidOut();
  // Null for another kind of line table; the printout then falls back to a single page.
  return dynamic_cast<PVDisplayLayout*>(root->GetLineTable());
}

void PVWxDisplayPrintSource::PaintForPrinting(wxDC& dc, const PVDocRect& rect) {
  PVDocDisplay* display = Display();
  if (!display || !display->GetLayoutRoot()) return;
  PVWxDrawSurface& surface = window_->GetSurface();
  surface.BeginPrintPaint(&dc);
  display->GetLayoutRoot()->ForwardPaintRequest(rect);
  surface.EndPaint();
}

void PVWxDisplayPrintSource::MeasureWith(wxDC* dc) {
  PVDocDisplay* display = Display();
  // The same context (one printing job) keeps its measures.
  if (!display || dc == measuring_) return;
  measuring_ = dc;
  window_->GetSurface().GetFonts().SetDC(dc, dc != nullptr);
  if (PVLayoutRoot* root = display->GetLayoutRoot()) {
    // The lines were broken with the former context's widths, so they are made again at once.
    root->Rebuild();
    root->EnsureLaidOut();
  }
}

void PVWxDisplayPrintSource::EndPrinting() {
  MeasureWith(nullptr);
  if (PVDocDisplay* display = Display()) display->SetPrintWidth(0);
}
