/*
 * Draws edges and a checkerboard pixel by pixel on the given device context and picks the colours
 * kinds fall back to. Callers that draw inside the sunken edge must inset by its two pixels
 * themselves.
 */
#include "forms/kinds/larkkindpictures.h"

#include <string>

namespace {

void line(ILarkDC& dc, LarkColor color, LarkPoint from, LarkPoint to) {
  dc.SetPen({LarkPenStyle::Solid, 1, color});
  dc.MoveTo(from);
  dc.LineTo(to);
}

// Top and left in one colour, bottom and right in the other.
void bevel(ILarkDC& dc, const LarkRect& r, LarkColor topLeft, LarkColor bottomRight) {
  // In a 10 by 10 square at 0,0 the last line runs to x = -1, because LineTo leaves out its end
  // point; pixel 0,9 thus ends in the bottom colour.
  line(dc, topLeft, {r.left, r.bottom - 1}, {r.left, r.top});
  line(dc, topLeft, {r.left, r.top}, {r.right - 1, r.top});
  line(dc, bottomRight, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
  line(dc, bottomRight, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1});
}

}  // namespace

void LarkDrawSunkenEdge(ILarkDC& dc, const LarkRect& rect) {
  bevel(dc, rect, dc.GetSysColor(LarkSysColor::ButtonShadow), dc.GetSysColor(LarkSysColor::ButtonHighlight));
  LarkRect inner = rect;
  inner.Inflate(-1, -1);
  bevel(dc, inner, dc.GetSysColor(LarkSysColor::WindowText), dc.GetSysColor(LarkSysColor::ButtonFace));
}

LarkColor LarkKindBackColor(const ILarkDC& dc, bool useColors, PVInt32 back) {
  return useColors && back != kLarkNoColor ? back : dc.GetSysColor(LarkSysColor::Window);
}

LarkColor LarkKindTextColor(const ILarkDC& dc, bool useColors, PVInt32 fore) {
  return useColors && fore != kLarkNoColor ? fore : dc.GetSysColor(LarkSysColor::ButtonText);
}

void LarkDrawHalftone(ILarkDC& dc, const LarkRect& rect, LarkColor color) {
  const LarkColor dots = color == kLarkNoColor ? dc.GetSysColor(LarkSysColor::ButtonFace) : color;
  // Odd rows start one pixel further right, counted from rect.top: a 4 by 2 area fills x 0 and 2,
  // then 1 and 3.
  for (PVInt32 y = rect.top; y < rect.bottom; ++y)
    for (PVInt32 x = rect.left + ((y - rect.top) & 1); x < rect.right; x += 2) dc.FillRect({x, y, x + 1, y + 1}, dots);
}

// Counts bytes; an empty text stays empty.
std::string LarkPasswordBullets(std::string_view text) { return std::string(text.size(), '\x95'); }
