// How the bound text draws its text: aligned in its area, turned with the
// object, and at zooms below 100 per cent through a full-size bitmap.
#include "forms/framework/boundkinds/qftext.h"

#include "forms/framework/larkgeometry.h"

#include <algorithm>

namespace {

// The colour the text's bitmap leaves out where the form shows through.
LarkColor keyColourFor(LarkColor text) { return text == 0xFFFFFF ? 0x000000 : 0xFFFFFF; }

}  // namespace

LarkRect QFText::GetFullSizeArea() const {
  LarkRect area = GetDrawRect(nullptr);
  area.Inflate(-(m_nBorderWidth + 1), -(m_nBorderWidth + 1));
  return area;
}

void QFText::DrawTextIn(ILarkDC& dc, const LarkRect& area) {
  const LarkRect full = GetFullSizeArea();
  const bool shrunk = area.Width() < full.Width() || area.Height() < full.Height();
  if (dc.IsPrinting() || !shrunk || full.Width() <= 0 || full.Height() <= 0) {
    DrawTextAt(dc, area);
    return;
  }
  const LarkRect bitmapArea{0, 0, full.Width(), full.Height()};
  std::unique_ptr<ILarkDC> bitmap = dc.CreateMemoryDC({full.Width(), full.Height()});
  const LarkColor fore = m_clrFore == -1 ? dc.GetSysColor(LarkSysColor::WindowText) : m_clrFore;
  const LarkColor ground = IsTransparent() ? keyColourFor(fore) : LarkColor(m_clrBack);
  bitmap->FillRect(bitmapArea, ground);
  DrawTextAt(*bitmap, bitmapArea);
  if (IsTransparent()) dc.TransparentBlit(area, *bitmap, bitmapArea, ground);
  else dc.StretchBlit(area, *bitmap, bitmapArea);
}

void QFText::DrawTextAt(ILarkDC& dc, const LarkRect& area) {
  LarkLogFont font = m_font.m_logFont;
  // Every font here is an outline font, which turns with the object.
  if (IsRotated()) font.lfEscapement = PVInt32(m_pGeometry->m_dAngle * -10.0);
  dc.SetFont(font);
  dc.SetTextColor(!IsEnabled() ? dc.GetSysColor(LarkSysColor::ButtonShadow)
                  : m_clrFore == -1 ? dc.GetSysColor(LarkSysColor::WindowText)
                                    : m_clrFore);
  dc.SetBackground(false, kLarkNoColor);
  if (font.lfEscapement != 0) {
    DrawRotatedText(dc, area, font);
    return;
  }
  const PVUInt32 align = m_nHorzAlign == 0 ? 0 : m_nHorzAlign == 2 ? kLarkTextRight : kLarkTextCenter;
  const PVUInt32 format = kLarkTextWordBreak | align | (m_nVertAlign == kBottom ? kLarkTextBottom : 0);
  LarkRect measured = area;
  dc.DrawText(measured, m_strText, format | kLarkTextCalcRect);
  const LarkSize extent{measured.Width(), measured.Height()};
  LarkRect placed = QFAlignText(area, extent, m_nHorzAlign, m_nVertAlign);
  dc.DrawText(placed, m_strText, format);
}

void QFText::DrawRotatedText(ILarkDC& dc, const LarkRect& area, LarkLogFont font) {
  const LarkPoint centre = area.Center();
  const LarkRect outline = m_points.size() > 1 ? LarkPointsBounds(m_points) : m_pGeometry->m_rcFrame;
  const LarkSize extent = dc.GetTextExtent(m_strText);
  const PVInt32 width = std::min(extent.cx, outline.Width());
  const PVInt32 height = std::min(extent.cy, outline.Height());
  LarkPoint start{centre.x - width / 2, centre.y - height / 2};
  if (m_nHorzAlign == 0) start.x = centre.x - outline.Width() / 2;
  else if (m_nHorzAlign == 2) start.x = centre.x + outline.Width() / 2 - width;
  if (m_nVertAlign == kTop) start.y = centre.y - outline.Height() / 2;
  else if (m_nVertAlign == kBottom) start.y = centre.y + outline.Height() / 2 - height;
  LarkRotatePoints(&start, &start, 1, m_pGeometry->m_dAngle, centre.x, centre.y);
  dc.TextOut(start, 0, nullptr, m_strText);
  font.lfEscapement = 0;
  dc.SetFont(font);
}
