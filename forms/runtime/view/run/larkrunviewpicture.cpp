// A picture of a set of objects, as the clipboard takes it.
#include "forms/framework/draw/larkdc.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>

// Gives hundredths of a millimetre, rounded to the nearest for sizes from zero up. For 96 pixels
// on a screen 1280 pixels and 320 mm wide: (96 * 100 * 320 + 640) / 1280 = 2400, or 24 mm. The
// product is taken in long long to avoid 32-bit overflow; zero pixels give 0.
LarkSize LarkPictureFrame(LarkSize size, LarkSize screenMillimetres, LarkSize screenPixels) {
  const auto scale = [](PVInt32 value, PVInt32 millimetres, PVInt32 pixels) {
    return pixels ? PVInt32((static_cast<long long>(value) * 100 * millimetres + pixels / 2) / pixels) : 0;
  };
  return {scale(size.cx, screenMillimetres.cx, screenPixels.cx), scale(size.cy, screenMillimetres.cy, screenPixels.cy)};
}

std::vector<CLarkOb*> CLarkRunView::ObjectsBackToFront(const std::vector<CLarkOb*>& objects) const {
  std::vector<CLarkOb*> ordered;
  // The view's list decides the order, not the argument: index 0 comes last and so is drawn on
  // top.
  for (std::size_t i = m_objects.GetCount(); i-- > 0 && ordered.size() < objects.size();)
    if (std::find(objects.begin(), objects.end(), m_objects[i]) != objects.end()) ordered.push_back(m_objects[i]);
  return ordered;
}

LarkRect CLarkRunView::PictureRect(const std::vector<CLarkOb*>& objects) {
  LarkRect united{};
  bool first = true;
  for (CLarkOb* object : objects) {
    const LarkRect rect = object->GetDrawRect(nullptr);
    // Uniting with the zero rectangle would stretch the result to the origin.
    if (first) {
      united = rect;
      first = false;
      continue;
    }
    united = {std::min(united.left, rect.left), std::min(united.top, rect.top), std::max(united.right, rect.right),
              std::max(united.bottom, rect.bottom)};
  }
  return united;
}

void CLarkRunView::DrawObjectsForPicture(ILarkDC& dc, const std::vector<CLarkOb*>& objects, const LarkRect& rect) {
  const PVInt32 zoom = m_nZoom;
  m_nZoom = 100;
  dc.SetZoom(100);
  dc.FillRect(rect, LarkRGB(255, 255, 255));
  for (CLarkOb* object : ObjectsBackToFront(objects)) object->Draw(dc);
  m_nZoom = zoom;
}
