/*
 * Ties a window to a layout root, so that a paint event lays the document out and draws the part
 * scrolled into view. Printing borrows the same layout: LayOutForPrinting sets the page's width,
 * PaintForPrinting draws rectangles into the given context, and EndPrinting puts the screen width
 * back.
 */
#include "layout/wx/pvwxlayoutcanvas.h"

#include "layout/root/pvdisplaylayout.h"
#include "layout/wx/pvwxinvalidate.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <utility>

PVWxLayoutCanvas::PVWxLayoutCanvas(wxWindow* parent, const wxSize& size, PVStyleEngine& engine,
                                   PVDocument* document, bool tags)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size),
      PVSheetLayoutDisplay(engine, document),
      fonts_(nullptr, false, PVFontSettings{u"DejaVu Sans", 11}),
      paint_(fonts_, document),
      root_(document, *this) {
  fonts_.EnumerateFamilies();
  tagsOn = tags;
  paint_.tagsOn = tags;
  // A window 400 wide lays out at 380; one of 20 or less still gets a width of 1.
  width = PVInt16(std::max(size.GetWidth() - 20, 1));
  // wxAutoBufferedPaintDC needs this style, and OnPaint clears the background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PVWxLayoutCanvas::OnPaint, this);
}

PVWxLayoutCanvas::~PVWxLayoutCanvas() = default;

std::unique_ptr<PVLineTable> PVWxLayoutCanvas::CreateLineTable(PVLayoutBox& root, PVDocument* document) {
  auto table = std::make_unique<PVDisplayLayout>(root, paint_, *this, document);
  // The caller owns the table; layout_ only points at the one made last.
  layout_ = table.get();
  return table;
}

void PVWxLayoutCanvas::InvalidateDocRect(const PVDocRect& rect) {
  pvInvalidateDocRect(this, dirty_, rect, paint_.scrollX, paint_.scrollY);
}

void PVWxLayoutCanvas::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxSize size = GetClientSize();
  const PVDocRect client{0, 0, size.GetWidth(), size.GetHeight()};
  root_.EnsureLaidOut();
  paint_.BeginPaint(dc, client);
  // The request is in document coordinates and the clip in client ones: scrolled down by 300, a
  // window 200 high asks for 300 to 500 while its clip stays 0 to 200.
  root_.ForwardPaintRequest(PVDocRect{paint_.scrollX, paint_.scrollY, client.width, client.height});
  paint_.EndPaint();
  dirty_.Validate(client);
  ++paints_;
}

PVDisplayLayout* PVWxLayoutCanvas::LayOutForPrinting(PVInt32 pageWidth) {
  // Only the first call saves the width, so a second page width before EndPrinting does not
  // replace the screen's with a page's.
  if (screenWidth_ == 0) screenWidth_ = width;
  width = PVInt16(std::clamp<PVInt32>(pageWidth, 1, 0x7FFF));
  root_.EnsureLaidOut();
  root_.CheckWidth();
  return layout_;
}

void PVWxLayoutCanvas::PaintForPrinting(wxDC& dc, const PVDocRect& rect) {
  const PVInt32 scrollX = paint_.scrollX, scrollY = paint_.scrollY;
  // With no scroll, the one rectangle serves as both clip and request.
  paint_.scrollX = paint_.scrollY = 0;
  paint_.BeginPaint(dc, rect);
  root_.ForwardPaintRequest(rect);
  paint_.EndPaint();
  paint_.scrollX = scrollX, paint_.scrollY = scrollY;
}

void PVWxLayoutCanvas::EndPrinting() {
  // Zero means that no printing is under way.
  if (screenWidth_ == 0) return;
  width = std::exchange(screenWidth_, PVInt16(0));
  root_.CheckWidth();
  Refresh(false);
}
