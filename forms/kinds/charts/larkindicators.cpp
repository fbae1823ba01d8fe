// The gauge's bar with its two-coloured text, and the pointer's travelling triangle.
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/charts/larkupdown.h"

namespace {

// The filled and the empty part of the inner rectangle for the percentage.
void splitBar(const LarkRect& inner, PVInt32 orientation, PVInt32 percent, LarkRect& filled, LarkRect& empty) {
  // Whole pixels, rounded down: 33 percent of 50 gives 16.
  const PVInt32 fw = percent * inner.Width() / 100;
  const PVInt32 fh = percent * inner.Height() / 100;
  // Both parts start as the full rectangle and then share one moved edge, so they meet without gap
  // or overlap. The bar grows from the left by default, from the right for 1, from the top for 2
  // and from the bottom for 3.
  filled = empty = inner;
  switch (orientation) {
    case 1: filled.left = empty.right = inner.right - fw; break;
    case 2: filled.bottom = empty.top = inner.top + fh; break;
    case 3: filled.top = empty.bottom = inner.bottom - fh; break;
    default: filled.right = empty.left = inner.left + fw; break;
  }
}

}  // namespace

const LarkFormClass CGaugeRt::kClass = {"CGaugeRt", 0, &CUpDownRt::kClass, &CGaugeRt::CreateObject};

CLarkVBPSOb* CGaugeRt::CreateObject() { return new CGaugeRt; }

void CGaugeRt::DrawObject(ILarkDC& dc) {
  const LarkRect outer = GetDrawRect(&dc);
  dc.FrameRect(outer, dc.GetSysColor(LarkSysColor::ButtonText));
  LarkRect inner = outer;
  inner.Inflate(-1, -1);
  const PVInt32 w = inner.Width(), h = inner.Height();
  LarkRect filled, empty;
  splitBar(inner, m_nOrientation, m_nPercent, filled, empty);
  // The text is made before it is measured; without the extra it stays empty, and the same calls
  // then paint the bar alone.
  m_strPercent.clear();
  if (m_bShowExtra) {
    dc.SetFont(m_font.m_logFont);
    FormatPercentText(m_strPercent);
  }
  const LarkSize text = dc.GetTextExtent(m_strPercent);
  PVInt32 back = 0, fore = 0;
  GetBackColor(back);
  GetForeColor(fore);
  const LarkPoint at = {outer.left + (w - text.cx) / 2 - 1, outer.top + (h - text.cy) / 2 + 1};
  // A bar too low for the text with two pixels to spare gets plain fills.
  const bool fits = text.cy + 2 < h;
  // The text in the bar's colours where it lies on each part.
  const auto part = [&](const LarkRect& area, LarkColor ground, LarkColor ink) {
    if (!fits) return dc.FillRect(area, ground);
    dc.SetBackground(true, ground);
    dc.SetTextColor(ink);
    dc.TextOut(at, kLarkTextOutOpaque | kLarkTextOutClipped, &area, m_strPercent);
  };
  // The same text goes out twice from the same origin, clipped to each part with the colours
  // exchanged, so a digit lying across the bar's edge changes colour at that edge.
  part(empty, back, fore);
  part(filled, fore, back);
}

const LarkFormClass CPointerRt::kClass = {"CPointerRt", 0, &CUpDownRt::kClass, &CPointerRt::CreateObject};

CLarkVBPSOb* CPointerRt::CreateObject() { return new CPointerRt; }

CPointerRt::CPointerRt() {
  m_clrBack = 0x00FFFF;
  m_bShowExtra = 0;
}

// The base's list building calls this override too and skips an empty result, so the property
// vanishes from the list.
std::unique_ptr<CPropOb> CPointerRt::CreatePropItem(PVUInt32 id, bool fill) {
  if (id == kPropShowExtra) return nullptr;  // no text to show
  return CUpDownRt::CreatePropItem(id, fill);
}

void CPointerRt::ApplyDefaults() {
  SetRect({0, 0, 10, 60});
  CUpDownOb::ApplyDefaults();
}

// Returns the tip first, then the two base corners. The travel is shortened by the triangle's
// breadth: in 100 by 10 the centre runs from 5 to 95, and 50 percent gives (50, 0), (45, 9), (55,
// 9).
std::array<LarkPoint, 3> CPointerRt::Triangle(const LarkRect& r, PVInt32 orientation, PVInt32 p) {
  const PVInt32 w = r.Width(), h = r.Height();
  if (orientation == 0 || orientation == 1) {
    const PVInt32 x = r.left + h / 2 + p * (w - h) / 100;
    if (orientation == 0) return {{{x, r.top}, {x - h / 2, r.bottom - 1}, {x + h / 2, r.bottom - 1}}};
    return {{{x, r.bottom - 1}, {x - h / 2, r.top}, {x + h / 2, r.top}}};
  }
  // Pixels grow downward, so the percentage is subtracted and 0 lies at the bottom: in 10 by 60 y
  // runs from 54 up to 4.
  const PVInt32 y = r.bottom - 1 - w / 2 - p * (h - w) / 100;
  if (orientation == 2) return {{{r.left, y}, {r.right - 1, y - w / 2}, {r.right - 1, y + w / 2}}};
  return {{{r.right - 1, y}, {r.left, y - w / 2}, {r.left, y + w / 2}}};
}

void CPointerRt::DrawObject(ILarkDC& dc) {
  // The triangle moves between paints, so the old one's box is painted over in the form's colour
  // before the new one is drawn.
  if (!m_rcErase.IsEmpty()) {
    const LarkColor form = m_pView && m_pView->GetViewOb() ? LarkColor(m_pView->GetViewOb()->GetBackgroundColor()) : 0xFFFFFF;
    dc.FillRect(m_rcErase, form);
    m_rcErase = {};
  }
  const std::array<LarkPoint, 3> corners = Triangle(GetDrawRect(&dc), m_nOrientation, m_nPercent);
  PVInt32 outline = m_clrFore;
  if (outline == -1) GetForeColor(outline);
  dc.SetPen({LarkPenStyle::Solid, 1, outline});
  // A background of -1 leaves the triangle unfilled, with its outline alone.
  dc.SetBrush(m_clrBack == -1 ? LarkBrush{LarkBrush::Null, 0, 0} : LarkBrush{LarkBrush::Solid, m_clrBack, 0});
  dc.Polygon(corners);
  LarkRect box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const LarkPoint& corner : corners) box = box.Union({corner.x, corner.y, corner.x + 1, corner.y + 1});
  // One pixel more on each side takes in the outline; the next paint and Invalidate rely on this
  // box.
  box.Inflate(1, 1);
  m_rcErase = box;
}

// Asks for the old triangle's box as well as the base's area, so that the next paint can wipe it.
LarkRect CPointerRt::Invalidate() {
  if (m_pView && m_pView->HasWindow() && !m_pView->IsDesignMode() && !m_rcErase.IsEmpty())
    m_pView->InvalidateDevice(m_rcErase, true);
  return CUpDownRt::Invalidate();
}
