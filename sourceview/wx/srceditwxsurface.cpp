/*
 * Paints the editor's shapes and text on a device context that it holds by reference and that must
 * outlive it. Each call converts the rectangle and colour, sets the pen, brush or text colour it
 * needs and draws, so calls may come in any order. Only the margin's pattern is kept from one call
 * to the next.
 */
#include "sourceview/wx/srceditwxsurface.h"

#include "platform/wx/pvwxtext.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

// Right and bottom lie just outside: 10 to 14 is a width of 4.
wxRect toWx(const SrcEditRect& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// The margin's 8 by 8 pattern: every other pixel, shifted on each row.
wxBitmap marginStipple(const wxColour& colour) {
  wxBitmap bitmap(8, 8, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(colour));
  for (int y = 0; y < 8; ++y)
    for (int x = y % 2; x < 8; x += 2) dc.DrawPoint(x, y);
  // The bitmap has to leave the memory context before it can be used in a brush.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

SrcEditWxSurface::SrcEditWxSurface(wxDC& dc) : dc_(dc) {}

// The lowest byte is red: 0x123456 gives red 0x56, green 0x34 and blue 0x12.
wxColour SrcEditWxSurface::ToWx(SrcEditColour colour) {
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

SrcEditColour SrcEditWxSurface::FromWx(const wxColour& colour) {
  return SrcEditColour(colour.Red()) | SrcEditColour(colour.Green()) << 8 | SrcEditColour(colour.Blue()) << 16;
}

void SrcEditWxSurface::Fill(const SrcEditRect& rect, SrcEditColour colour) {
  if (rect.IsEmpty()) return;
  const wxColour wx = ToWx(colour);
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(wx));
  dc_.DrawRectangle(toWx(rect));
}

void SrcEditWxSurface::MarginPattern(const SrcEditRect& rect, SrcEditColour colour) {
  if (rect.IsEmpty()) return;
  // The colour alone wouldn't do as the test: patternColour_ starts at 0, which is also black, and
  // a first black margin would find no bitmap.
  if (!pattern_.IsOk() || colour != patternColour_) pattern_ = marginStipple(ToWx(colour)), patternColour_ = colour;
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(pattern_));
  dc_.DrawRectangle(toWx(rect));
}

void SrcEditWxSurface::Disc(const SrcEditRect& bounds, SrcEditColour colour) {
  if (bounds.IsEmpty()) return;
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(ToWx(colour)));
  dc_.DrawEllipse(toWx(bounds));
}

void SrcEditWxSurface::TextRun(PVInt32 x, PVInt32 y, std::u16string_view text, SrcEditColour colour,
                               const SrcEditRect& clip) {
  if (clip.IsEmpty() || text.empty()) return;
  // The clipping ends with this object's scope, so it doesn't reach later calls.
  wxDCClipper clipper(dc_, toWx(clip));
  dc_.SetTextForeground(ToWx(colour));
  dc_.DrawText(pvToWx(text), x, y);
}
