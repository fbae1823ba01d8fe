// How the bound text draws its text: aligned both ways in its area, or
// turned with the object.
#include "forms/framework/boundkinds/qftext.h"

#include "forms/framework/larkgeometry.h"

#include <algorithm>

void QFText::DrawTextAt(ILarkDC& dc, const LarkRect& area) {
  // The font is a copy, so the escapement set below does not reach the object's own font. It
  // counts tenths of a degree, with the sign reversed: an angle of 30 gives -300.
  LarkLogFont font = m_font.m_logFont;
  // Every font here is an outline font, which turns with the object.
  if (IsRotated()) font.lfEscapement = PVInt32(m_pGeometry->m_dAngle * -10.0);
  dc.SetFont(font);
  dc.SetTextColor(!IsEnabled() ? dc.GetSysColor(LarkSysColor::ButtonShadow)
                  : m_clrFore == -1 ? dc.GetSysColor(LarkSysColor::WindowText)
                                    : m_clrFore);
  dc.SetBackground(false, kLarkNoColor);
  // An angle below a tenth of a degree is cut to 0 and takes the level path.
  if (font.lfEscapement != 0) {
    DrawRotatedText(dc, area, font);
    return;
  }
  const PVUInt32 format = GetDrawFlags() | (m_nVertAlign == kBottom ? kLarkTextBottom : 0);
  LarkRect measured = area;
  // This call only measures: it changes the rectangle to the text's size and draws nothing.
  dc.DrawText(measured, m_strText, format | kLarkTextCalcRect);
  const LarkSize extent{measured.Width(), measured.Height()};
  LarkRect placed = QFAlignText(area, extent, m_nAlignment, m_nVertAlign);
  dc.DrawText(placed, m_strText, format);
}

void QFText::DrawRotatedText(ILarkDC& dc, const LarkRect& area, LarkLogFont font) {
  const LarkPoint centre = area.Center();
  // The alignment is worked out on the unrotated outline, or on the frame when there are fewer
  // than two points.
  const LarkRect outline = m_points.size() > 1 ? LarkPointsBounds(m_points) : m_pGeometry->m_rcFrame;
  const LarkSize extent = dc.GetTextExtent(m_strText);
  const PVInt32 width = std::min(extent.cx, outline.Width());
  const PVInt32 height = std::min(extent.cy, outline.Height());
  // With the centre at 150, an outline 200 wide and a text 80 wide, x starts at 110 centred, 50
  // left and 170 right.
  LarkPoint start{centre.x - width / 2, centre.y - height / 2};
  if (m_nAlignment == 0) start.x = centre.x - outline.Width() / 2;
  else if (m_nAlignment == 2) start.x = centre.x + outline.Width() / 2 - width;
  if (m_nVertAlign == kTop) start.y = centre.y - outline.Height() / 2;
  else if (m_nVertAlign == kBottom) start.y = centre.y + outline.Height() / 2 - height;
  // The start point is turned by the same angle as the font, so the line keeps its place within
  // the turned outline.
  LarkRotatePoints(&start, &start, 1, m_pGeometry->m_dAngle, centre.x, centre.y);
  dc.TextOut(start, 0, nullptr, m_strText);
  // The level font is put back, so later drawing on this device context is not turned.
  font.lfEscapement = 0;
  dc.SetFont(font);
}
