#include "forms/framework/hotspots/larkhotspot.h"

#include "forms/framework/larkob.h"

namespace {

LarkPictureLoader& loader() {
  static LarkPictureLoader installed;
  return installed;
}

}  // namespace

void LarkSetPictureLoader(LarkPictureLoader newLoader) { loader() = std::move(newLoader); }

std::unique_ptr<ILarkDC> LarkLoadPicture(PVInt32 resourceId) {
  return loader() ? loader()(resourceId) : nullptr;
}

CHotSpotOb::CHotSpotOb(PVInt32 bitmapId, int placement, int dx, int dy, int message, CLarkOb* owner)
    : m_pOwner(owner), m_nId(bitmapId), m_nPlacement(placement), m_dx(dx), m_dy(dy), m_nMessage(message),
      m_picture(LarkLoadPicture(bitmapId)) {
  if (!m_picture) return;
  const LarkSize size = m_picture->GetBitmapSize();
  m_width = size.cx;
  m_height = size.cy;
}

CHotSpotOb::CHotSpotOb(int message, CLarkOb* owner)
    : m_pOwner(owner), m_nId(-1), m_nPlacement(7), m_dx(0), m_dy(0), m_nMessage(message) {
  const LarkRect rect = owner->GetDrawRect(nullptr);
  m_width = rect.Width();
  m_height = rect.Height();
}

void CHotSpotOb::DrawSpot(ILarkDC& dc) const {
  if (m_picture) dc.Blit(GetSpotRect(), *m_picture, {0, 0});
}

int CHotSpotOb::HitTestSpot(int x, int y, int message, bool dispatch) {
  const bool inside = x >= m_x && x <= m_x + m_width && y >= m_y && y <= m_y + m_height;
  if (inside && dispatch) return m_pOwner->OnHotSpotClick(m_nId, *this, x, y, message);
  return inside ? 1 : 0;
}

void CHotSpotOb::PlaceSpot() {
  const LarkRect owner = m_pOwner->GetDrawRect(nullptr);
  m_x = owner.left;
  m_y = owner.top;
  if (!m_picture) return;
  const LarkPoint at = Place(owner, m_nPlacement, m_dx, m_dy, m_width, m_height);
  m_x = at.x;
  m_y = at.y;
}

LarkPoint CHotSpotOb::Place(const LarkRect& r, int placement, int dx, int dy, int w, int h) {
  const int left = r.left + dx;
  const int centre = (r.left + r.right) / 2 + dx - w / 2;
  const int right = r.right - w - dx;
  const int top = r.top + dy;
  const int bottom = r.bottom - h - dy;
  const int middle = (r.top + r.bottom) / 2 + dy - h / 2;
  switch (placement) {
    case 0: return {left, top};
    case 1: return {centre, top};
    case 2: return {right, top};
    case 3: return {left, bottom};
    case 4: return {centre, bottom};
    case 5: return {right, bottom};
    case 6: return {left, middle};
    case 7: return {centre, middle};
    case 8: return {right, middle};
    default: return {r.left, r.top};
  }
}

void CHotSpotList::DrawAll(ILarkDC& dc) const {
  for (const auto& spot : m_spots) spot->DrawSpot(dc);
}

int CHotSpotList::HitTestAll(int x, int y, int message, bool dispatch) {
  for (const auto& spot : m_spots)
    if (const int result = spot->HitTestSpot(x, y, message, dispatch)) return result;
  return 0;
}

void CHotSpotList::LayoutAll() {
  for (const auto& spot : m_spots) spot->PlaceSpot();
}
