#include "layout/wx/pvwxlayoutcanvas.h"

#include "layout/pvdisplaylayout.h"
#include "layout/wx/pvwxinvalidate.h"

#include <wx/dcbuffer.h>

#include <algorithm>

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
  width = PVInt16(std::max(size.GetWidth() - 20, 1));
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PVWxLayoutCanvas::OnPaint, this);
}

PVWxLayoutCanvas::~PVWxLayoutCanvas() = default;

std::unique_ptr<PVLineTable> PVWxLayoutCanvas::CreateLineTable(PVLayoutBox& root, PVDocument* document) {
  auto table = std::make_unique<PVDisplayLayout>(root, paint_, *this, document);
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
  root_.ForwardPaintRequest(PVDocRect{paint_.scrollX, paint_.scrollY, client.width, client.height});
  paint_.EndPaint();
  dirty_.Validate(client);
  ++paints_;
}
