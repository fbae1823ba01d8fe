// The run view's page: its client area, the form's own size and keeping
// objects inside them.
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>

namespace {

// How far each side of a rectangle lies inside the page; negative where it sticks out.
struct Overhangs {
  PVInt32 left = 0;
  PVInt32 right = 0;
  PVInt32 top = 0;
  PVInt32 bottom = 0;
};

Overhangs overhangsOf(const LarkRect& rect, const LarkRect& page) {
  return {rect.left - page.left, page.right - rect.right, rect.top - page.top, page.bottom - rect.bottom};
}

bool sticksOut(const LarkRect& rect, const LarkRect& page) {
  const Overhangs o = overhangsOf(rect, page);
  return o.left < 0 || o.right < 0 || o.top < 0 || o.bottom < 0;
}

// The shift that brings the side that sticks out back in; none when both or neither do.
PVInt32 shiftOfAxis(PVInt32 low, PVInt32 high) {
  if (low < 0 && high == 0) return -low;
  if (high < 0 && low == 0) return high;
  return 0;
}

// The move that brings one rectangle in: the low side first.
PVInt32 moveOfAxis(PVInt32 low, PVInt32 high) { return low < 0 ? -low : high < 0 ? high : 0; }

LarkRect rectOf(const CLarkOb& object) {
  LarkRect rect;
  object.GetRect(rect);
  return rect;
}

}  // namespace

void CLarkRunView::OnSize(LarkSize client, bool minimised) {
  m_clientSize = {std::max(client.cx, 0), std::max(client.cy, 0)};
  if (!minimised) ApplyAnchorLayout(m_clientSize);
}

LarkRect CLarkRunView::GetPageRect(bool scaled) const {
  LarkRect page = scaled && IsScaled() ? LarkRect{0, 0, m_pViewOb->m_nScrollWidth, m_pViewOb->m_nScrollHeight}
                                       : DeviceToLogical({0, 0, m_clientSize.cx, m_clientSize.cy});
  page.left += m_rcMargins.left;
  page.top += m_rcMargins.top;
  page.right -= m_rcMargins.right;
  page.bottom -= m_rcMargins.bottom;
  return page;
}

bool CLarkRunView::KeepObjectsInPage(const std::vector<CLarkOb*>& objects) {
  const LarkRect page = GetPageRect(true);
  Overhangs most;
  for (const CLarkOb* object : objects) {
    const Overhangs o = overhangsOf(rectOf(*object), page);
    if (o.left < most.left)
      most.left = o.left;
    else if (o.right < most.right)
      most.right = o.right;
    if (o.top < most.top)
      most.top = o.top;
    else if (o.bottom < most.bottom)
      most.bottom = o.bottom;
  }
  const PVInt32 dx = shiftOfAxis(most.left, most.right);
  const PVInt32 dy = shiftOfAxis(most.top, most.bottom);
  const bool shifted = dx != 0 || dy != 0;
  bool anyStillOut = false;
  if (shifted) {
    for (CLarkOb* object : objects) {
      LarkRect rect = rectOf(*object);
      rect.Offset(dx, dy);
      object->SetRect(rect);
      anyStillOut = anyStillOut || sticksOut(rect, page);
    }
    UpdateConnectors(objects, 0);
  }
  const bool bothSides = (most.left < 0 && most.right < 0) || (most.top < 0 && most.bottom < 0);
  if (!anyStillOut && !bothSides) return shifted;
  bool movedOne = false;
  for (CLarkOb* object : objects) {
    LarkRect rect = rectOf(*object);
    const Overhangs o = overhangsOf(rect, page);
    const PVInt32 moveX = moveOfAxis(o.left, o.right);
    const PVInt32 moveY = moveOfAxis(o.top, o.bottom);
    if (moveX == 0 && moveY == 0) continue;
    rect.Offset(moveX, moveY);
    object->SetRect(rect);
    movedOne = true;
  }
  if (movedOne) UpdateConnectors(objects, 0);
  return shifted || movedOne;
}
