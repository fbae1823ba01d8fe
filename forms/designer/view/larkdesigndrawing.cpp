// The design view's drawing and zoom: the objects back to front with the
// selection handles on top, the grid dots, margin guides and form limits,
// the zoom to a percentage or to a rectangle with the scroll position
// following, and the frame's placement around a print preview.
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr LarkColor kGridDotColour = 0;
constexpr LarkColor kMarginGuideColour = 0xFF0000;  // blue, as 0x00BBGGRR
constexpr LarkColor kFormLimitColour = 0x0000FF;    // red
// Dots closer than this many device units are not drawn.
constexpr PVInt32 kClosestDots = 4;
// Objects draw their anchors from this zoom up.
constexpr PVInt32 kAnchorZoom = 50;

// A dotted line across the visible area, drawn in device units.
void drawGuide(ILarkDC& dc, LarkPoint from, LarkPoint to) {
  dc.MoveTo(from);
  dc.LineTo(to);
}

// The form's size of its own, which the view object keeps.
LarkSize ownFormSize(const CLarkViewOb* form) { return form ? LarkSize{form->m_nScrollWidth, form->m_nScrollHeight} : LarkSize{}; }

}  // namespace

const LarkDesignSettings& CLarkView::GetDesignSettings() const {
  // The result is one member refilled on every call, so a reference kept from an earlier call sees
  // the later values. Its showTrackers follows the flag that DrawDesignObjects turns off while
  // painting.
  m_objectSettings = CLarkRunView::GetDesignSettings();
  m_objectSettings.zoom = GetZoom();
  m_objectSettings.showTrackers = m_bObjectsDrawHandles;
  return m_objectSettings;
}

void CLarkView::DrawDesignObjects(ILarkDC& dc, const LarkRect& rect) {
  if (Objects().GetCount() == 0) return;
  const bool active = IsActive();
  // The objects draw no selection feedback of their own: the handles go on top of them all.
  m_bObjectsDrawHandles = false;
  std::vector<CLarkOb*> painted;
  // The test comes before the decrement, so the unsigned index never wraps inside the body. Three
  // objects are drawn as 2, 1, 0, which leaves index 0 in front.
  for (std::size_t i = Objects().GetCount(); i-- > 0;) {
    CLarkOb* object = Objects()[i];
    if (!object->IsVisible()) continue;
    // When printing, every visible object is drawn, whatever the rectangle.
    if (!dc.IsPrinting() && !object->GetInvalidRect(&dc).Meets(rect)) continue;
    object->Draw(dc);
    painted.push_back(object);
  }
  // Must be back on before the handles are drawn below, and before the early return, or later
  // drawing would find it off.
  m_bObjectsDrawHandles = true;
  if (!active || !IsDesignMode() || dc.IsPrinting()) return;
  for (CLarkOb* object : painted) object->DrawTracker(dc);
}

// Draws in device units, scaling logical values by zoom / 100. A grid step of 1 or less in either
// direction skips the margin guides and form limits too.
void CLarkView::DrawGrid(ILarkDC& dc, const LarkRect& clip) {
  const PVInt32 gx = GetShownGridStepX(), gy = GetShownGridStepY();
  if (!IsDesignMode() || gx <= 1 || gy <= 1) return;
  const PVInt32 zoom = GetZoom();
  if (zoom <= 0) return;
  LarkDeviceUnits deviceUnits(dc);
  const LarkSize client = GetClientSize();
  const bool ownSize = IsScaled();
  // A form without a size of its own is taken to fill the window, so the client size is turned
  // back into logical units for the right and bottom margins.
  const LarkSize logicalForm = ownSize ? ownFormSize(GetViewObject()) : LarkSize{LarkMulDiv(client.cx, 100, zoom), LarkMulDiv(client.cy, 100, zoom)};
  const LarkSize visible = ownSize ? LarkSize{logicalForm.cx * zoom / 100, logicalForm.cy * zoom / 100} : client;

  // The clip box in logical units, grown by a step and starting on the grid.
  LarkRect box{clip.left * 100 / zoom - gx, clip.top * 100 / zoom - gy, clip.right * 100 / zoom + gx,
               clip.bottom * 100 / zoom + gy};
  // Rounds down to a grid line for negative values too, where % alone yields a negative remainder.
  // With a step of 8, -13 gives a remainder of 3 and moves to -16.
  box.left -= ((box.left % gx) + gx) % gx;
  box.top -= ((box.top % gy) + gy) % gy;
  // Governs the dots alone; the guides are still drawn. A step of 8 at 50 percent is 4 device
  // units, which is not above the limit, so no dots appear.
  if (zoom * gx / 100 > kClosestDots && zoom * gy / 100 > kClosestDots) {
    // The counters hold logical units times zoom and are divided only when a dot is placed, so
    // rounding does not add up. A step of 5 at 150 percent gives 0, 7, 15, 22 rather than 0, 7,
    // 14, 21. The wide type keeps the products from overflowing.
    for (long long y = static_cast<long long>(box.top) * zoom; y < static_cast<long long>(box.bottom) * zoom;
         y += static_cast<long long>(gy) * zoom)
      for (long long x = static_cast<long long>(box.left) * zoom; x < static_cast<long long>(box.right) * zoom;
           x += static_cast<long long>(gx) * zoom) {
        const PVInt32 px = PVInt32(x / 100), py = PVInt32(y / 100);
        dc.FillRect({px, py, px + 1, py + 1}, kGridDotColour);
      }
  }

  const LarkRect& margins = GetMargins();
  const LarkRect guides{margins.left * zoom / 100, margins.top * zoom / 100,
                        (logicalForm.cx - margins.right) * zoom / 100, (logicalForm.cy - margins.bottom) * zoom / 100};
  // The lines span the larger of form and window, so they reach the window's edge when the form is
  // smaller.
  const PVInt32 right = std::max(visible.cx, client.cx), bottom = std::max(visible.cy, client.cy);
  dc.SetBackground(false, kLarkNoColor);
  dc.SetPen({LarkPenStyle::Dot, 1, kMarginGuideColour});
  if (margins.left > 0) drawGuide(dc, {guides.left, 0}, {guides.left, bottom});
  if (margins.top > 0) drawGuide(dc, {0, guides.top}, {right, guides.top});
  if (margins.right > 0) drawGuide(dc, {guides.right, 0}, {guides.right, bottom});
  if (margins.bottom > 0) drawGuide(dc, {0, guides.bottom}, {right, guides.bottom});
  if (!ownSize) return;
  dc.SetPen({LarkPenStyle::Dot, 1, kFormLimitColour});
  drawGuide(dc, {visible.cx, 0}, {visible.cx, bottom});
  drawGuide(dc, {0, visible.cy}, {right, visible.cy});
}

// A percentage outside the limits changes nothing and returns the limit it crossed; otherwise the
// zoom now in force is returned.
PVInt32 CLarkView::SetZoom(PVInt32 percent, const LarkPoint* point) {
  if (percent < GetMinZoom()) return GetMinZoom();
  if (percent > GetMaxZoom()) return GetMaxZoom();
  CLarkViewOb* form = GetViewObject();
  if (form && !IsScaled() && percent != 100) {
    // The undo step is made before the form's size and scroll bars change below, so it records the
    // old ones.
    PushUndoStep(MakeUndoStep(kLarkUndoProperty), false);
    const LarkSize client = GetClientSize();
    // A form that had no size of its own keeps the size it showed.
    if (form->m_nScrollWidth <= 0) form->m_nScrollWidth = std::max(client.cx, 1);
    if (form->m_nScrollHeight <= 0) form->m_nScrollHeight = std::max(client.cy, 1);
    form->m_nScrollBars = 1;
    form->Update(false, 0);
  }
  const LarkSize client = GetClientSize();
  if (IsScaled()) {
    const PVInt32 old = GetZoom();
    const LarkPoint scroll = m_pDesignWindow ? m_pDesignWindow->GetScrollPosition() : LarkPoint{};
    // The logical point at the window's centre, which must be worked out with the old zoom before
    // the new one is set. With a width of 800, scroll 200 and zoom 100 it is 600; at 200 percent
    // the scroll becomes 1200 - 400 = 800.
    const LarkPoint centre{LarkMulDiv(client.cx / 2 + scroll.x, 100, old), LarkMulDiv(client.cy / 2 + scroll.y, 100, old)};
    CLarkRunView::SetZoom(percent);
    const LarkSize total{ownFormSize(form).cx * percent / 100, ownFormSize(form).cy * percent / 100};
    LarkPoint position = point ? *point
                               : LarkPoint{LarkMulDiv(centre.x, percent, 100) - client.cx / 2,
                                           LarkMulDiv(centre.y, percent, 100) - client.cy / 2};
    const auto keepInside = [percent](PVInt32 at, PVInt32 size, PVInt32 whole, PVInt32 grid) {
      // The far end is checked before zero, so a form smaller than the window ends at 0: 600 in a
      // window of 800 gives -200, then 0.
      if (at + size >= whole) at = whole - size;
      if (at < 0) at = 0;
      // The second test keeps a step that scales down to 0 from reaching the snap.
      if (percent % 50 == 0 && grid * percent / 100 > 0) at = LarkSnapToGrid(at, grid * percent / 100);
      return at;
    };
    position = {keepInside(position.x, client.cx, total.cx, GetGridStepX()),
                keepInside(position.y, client.cy, total.cy, GetGridStepY())};
    if (m_pDesignWindow) {
      m_pDesignWindow->SetScrollSizes(total);
      m_pDesignWindow->SetScrollPosition(position);
    }
    PlaceChildWindows();
  } else {
    // Without a scaled form the zoom stays at 100 whatever was asked, and the scroll range is just
    // the window.
    CLarkRunView::SetZoom(100);
    if (m_pDesignWindow) {
      m_pDesignWindow->SetScrollSizes(client);
      m_pDesignWindow->SetScrollPosition({0, 0});
    }
  }
  if (m_pDesignFrame && IsDesignMode()) m_pDesignFrame->InvalidateRulers();
  InvalidateWindow(true);
  return GetZoom();
}

LarkPoint CLarkView::GetScrollPosition() const {
  return m_pDesignWindow ? m_pDesignWindow->GetScrollPosition() : LarkPoint{};
}

void CLarkView::PlaceChildWindows() {
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* object = Objects()[i];
    LarkRect rect;
    // The rectangle goes back unchanged; the call is made so that the control's window is placed
    // for the current zoom.
    if (object->IsWindowedControl() && object->GetRect(rect)) object->SetRect(rect);
  }
}

void CLarkView::ZoomToRect(const LarkRect& device) {
  LarkRect rect = device;
  rect.Normalize();
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const LarkSize client = GetClientSize();
  // The smaller ratio makes the whole rectangle fit: 200 by 300 in a window of 800 by 600 gives 2,
  // not 4.
  const double fit = std::min(double(client.cx) / rect.Width(), double(client.cy) / rect.Height());
  const PVInt32 zoom = GetZoom();
  // With the next line this rounds to the nearest multiple of 5: 157 becomes 160, while 156
  // becomes 159 and then 155.
  PVInt32 next = PVInt32(std::floor(zoom * fit + 2.5 + 0.5));
  next -= next % 5;
  // Clamped here because SetZoom would return early on a value outside the limits, without
  // scrolling to the corner.
  next = std::clamp(next, GetMinZoom(), GetMaxZoom());
  const LarkPoint corner{LarkMulDiv(LarkMulDiv(rect.left, 100, zoom), next, 100), LarkMulDiv(LarkMulDiv(rect.top, 100, zoom), next, 100)};
  SetZoom(next, &corner);
}

void CLarkView::OnBeginPrinting(bool preview) {
  if (!preview || !m_pDesignFrame) return;
  m_savedPlacement = m_pDesignFrame->GetPlacement();
  m_pDesignFrame->Maximise();
}

void CLarkView::OnEndPrinting(bool preview) {
  // The saved placement is cleared once used, so an end without a matching preview start leaves
  // the frame alone.
  if (!preview || !m_pDesignFrame || !m_savedPlacement) return;
  m_pDesignFrame->SetPlacement(*m_savedPlacement);
  m_savedPlacement.reset();
}
