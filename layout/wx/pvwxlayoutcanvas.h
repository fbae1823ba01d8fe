#pragma once

#include "layout/display/pvdirtyregion.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/display/pvsheetdisplay.h"
#include "layout/wx/pvwxfontcache.h"
#include "layout/wx/pvwxpaintdisplay.h"
#include "layout/wx/pvwxprintsource.h"

#include <wx/window.h>

class PVDisplayLayout;
class wxPaintEvent;

// A window that shows one document laid out from a style engine, without
// an editor: the layout root over a sheet display whose lines are a
// display layout painting on the window with the machine's fonts. Tests
// and benchmarks look at layouts through it.
class PVWxLayoutCanvas : public wxWindow, public PVSheetLayoutDisplay, public PVWxPrintSource {
public:
  PVWxLayoutCanvas(wxWindow* parent, const wxSize& size, PVStyleEngine& engine, PVDocument* document, bool tags);
  ~PVWxLayoutCanvas() override;

  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override;
  void InvalidateDocRect(const PVDocRect& rect) override;

  PVLayoutRoot& Root() { return root_; }
  PVDisplayLayout* Layout() const { return layout_; }
  PVWxPaintDisplay& PaintDisplay() { return paint_; }
  const PVDirtyRegion& Dirty() const { return dirty_; }
  int PaintCount() const { return paints_; }

  PVDisplayLayout* LayOutForPrinting(PVInt32 pageWidth) override;
  void PaintForPrinting(wxDC& dc, const PVDocRect& rect) override;
  void EndPrinting() override;

private:
  void OnPaint(wxPaintEvent& event);

  PVWxFontCache fonts_;
  PVWxPaintDisplay paint_;
  PVDocumentLayoutRoot root_;
  PVDisplayLayout* layout_ = nullptr;
  PVDirtyRegion dirty_;
  int paints_ = 0;
  PVInt16 screenWidth_ = 0;  // while printing
};
