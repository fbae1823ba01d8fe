/*
 * Turns the controls' rectangles, colours and edge kinds into toolkit calls on a device context.
 * System colours are read again at each call, so a changed theme shows at the next paint. The
 * fills, frames and lines leave their pen or brush selected, so a caller must set its own before
 * it draws on.
 */
#include "forms/framework/wx/controls/coolwxdraw.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace coolwx {

wxColour Face() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE); }
wxColour Highlight() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT); }
wxColour Shadow() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW); }
wxColour Light3D() { return wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT); }

wxColour FromColourRef(PVUInt32 colour) {
  // Red is the low byte: 0x00FF8000 gives red 0, green 128 and blue 255.
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

PVUInt32 ToColourRef(const wxColour& colour) {
  return PVUInt32(colour.Red()) | (PVUInt32(colour.Green()) << 8) | (PVUInt32(colour.Blue()) << 16);
}

wxRect ToWx(const LarkRect& rect) { return wxRect(rect.left, rect.top, rect.Width(), rect.Height()); }
LarkPoint ToLark(const wxPoint& point) { return {point.x, point.y}; }
// Right and bottom are one past the last pixel, unlike wxRect::GetRight: x 10 and width 5 give
// right 15, not 14.
LarkRect ToLark(const wxRect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

void FillRect(wxDC& dc, const wxRect& rect, const wxColour& colour) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour));
  dc.DrawRectangle(rect);
}

void FrameRect(wxDC& dc, const wxRect& rect, const wxColour& colour) {
  dc.SetPen(wxPen(colour));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(rect);
}

namespace {
void Bevel(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
  dc.SetPen(wxPen(topLeft));
  dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
  dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
  dc.SetPen(wxPen(bottomRight));
  dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
  // DrawLine leaves out its end point, so the line runs to one pixel left of the rectangle to
  // cover the bottom-left corner.
  dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() - 1, r.GetBottom());
}
}  // namespace

void DrawEdge(wxDC& dc, const wxRect& rect, CoolComboLook::Edge edge) {
  const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
  switch (edge) {
    case CoolComboLook::kNone: break;
    case CoolComboLook::kFaceRect: FrameRect(dc, rect, Face()); break;
    case CoolComboLook::kThinRaised: Bevel(dc, rect, Highlight(), Shadow()); break;
    case CoolComboLook::kThinSunken: Bevel(dc, rect, Shadow(), Highlight()); break;
    case CoolComboLook::kRaised:
      Bevel(dc, rect, Light3D(), dark);
      Bevel(dc, wxRect(rect).Deflate(1), Highlight(), Shadow());
      break;
    case CoolComboLook::kSunken:
      Bevel(dc, rect, Shadow(), Highlight());
      Bevel(dc, wxRect(rect).Deflate(1), dark, Light3D());
      break;
  }
}

namespace {
// The image's shape (its opaque pixels) in one colour.
wxBitmap Silhouette(const wxBitmap& bitmap, const wxColour& colour) {
  wxImage image = bitmap.ConvertToImage();
  // InitAlpha turns a mask into alpha. With a mask colour still in place, recolouring every pixel
  // below would lose the shape.
  if (!image.HasAlpha()) image.InitAlpha();
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
  return wxBitmap(image);
}
}  // namespace

void DrawDisabledBitmap(wxDC& dc, const wxBitmap& bitmap, const wxPoint& at) {
  if (!bitmap.IsOk()) return;
  // Drawn first, so that the shadow shape covers it and the highlight remains as a rim at the
  // lower right.
  dc.DrawBitmap(Silhouette(bitmap, Highlight()), at + wxPoint(1, 1), true);
  dc.DrawBitmap(Silhouette(bitmap, Shadow()), at, true);
}

void Dither(wxDC& dc, const wxRect& rect) {
  dc.SetPen(wxPen(Light3D()));
  // The shift of the start column keeps x + y odd: with left 4, row 2 shifts by (4 + 2 + 1) & 1 =
  // 1 and starts at 5, row 3 shifts by 0 and starts at 4.
  for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
    for (int x = rect.GetLeft() + ((rect.GetLeft() + y + 1) & 1); x <= rect.GetRight(); x += 2) dc.DrawPoint(x, y);
}

}  // namespace coolwx
