// The run view's painting: the background, then the objects back to front.
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <vector>

namespace {

constexpr PVInt32 kPrintBackground = 0xFFFFFF;
constexpr PVInt32 kPrintZoom = 100;

}  // namespace

bool CLarkRunView::EraseBackground(ILarkDC& dc, const LarkRect& rect) {
  if (!m_pViewOb) return false;
  dc.FillRect(rect, LarkColor(m_pViewOb->GetBackgroundColor()));
  return true;
}

// Printing swaps in a white background and the print zoom for the length of the call. Both old
// values are put back afterwards, so the screen view keeps its own.
void CLarkRunView::OnDraw(ILarkDC& dc, const LarkRect& rect) {
  if (!m_pViewOb) return;
  const PVInt32 background = m_pViewOb->m_clrBack;
  const PVInt32 zoom = m_nZoom;
  if (dc.IsPrinting()) {
    m_pViewOb->m_clrBack = kPrintBackground;
    m_nZoom = kPrintZoom;
  }
  DrawObjects(dc, rect);
  m_pViewOb->m_clrBack = background;
  m_nZoom = zoom;
}

// Objects below index first are not drawn.
void CLarkRunView::DrawObjects(ILarkDC& dc, const LarkRect& rect, std::size_t first) {
  if (rect.IsEmpty()) return;
  std::vector<CLarkOb*> drawn;
  for (std::size_t i = first; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    if (object->IsVisible() && object->GetInvalidRect(&dc).Meets(rect)) drawn.push_back(object);
  }
  // The list runs front to back, so it is drawn in reverse: if objects 0, 2 and 5 meet the
  // rectangle, 5 is drawn first and 0 ends up on top.
  for (auto object = drawn.rbegin(); object != drawn.rend(); ++object) (*object)->Draw(dc);
}
