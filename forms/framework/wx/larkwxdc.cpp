/*
 * Carries out the ILarkDC calls of the form objects on a wxWidgets device context. The pen, brush
 * and font set last stay in members: calls that need other drawing tools borrow the context and
 * put the members' pen and brush back. Clips are kept as a stack in m_clips and set afresh after a
 * pop or a zoom change, because the toolkit can only narrow a region. Copies between surfaces work
 * only when the source is a LarkWxDC too. A memory surface keeps its bitmap selected in its
 * context and takes it out for a moment whenever the pixels are read.
 */
#include "forms/framework/wx/larkwxdc.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/larktext.h"
#include "forms/framework/wx/larkwxfonts.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <cmath>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/gdicmn.h>

namespace {

wxString toWx(std::string_view text) { return pvToWx(LarkToUtf16(text)); }

wxRect toWx(const LarkRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

std::vector<wxPoint> toWx(std::span<const LarkPoint> points) {
  std::vector<wxPoint> out;
  out.reserve(points.size());
  for (const LarkPoint& point : points) out.emplace_back(point.x, point.y);
  return out;
}

wxPenStyle penStyleOf(LarkPenStyle style) {
  switch (style) {
    case LarkPenStyle::Dash: return wxPENSTYLE_LONG_DASH;
    case LarkPenStyle::Dot: return wxPENSTYLE_DOT;
    // Both patterns become the same dot-dash line here.
    case LarkPenStyle::DashDot:
    case LarkPenStyle::DashDotDot: return wxPENSTYLE_DOT_DASH;
    case LarkPenStyle::Null: return wxPENSTYLE_TRANSPARENT;
    case LarkPenStyle::Solid: break;
  }
  return wxPENSTYLE_SOLID;
}

// The hatch number is the index into the table, so the order of the entries matters. A number
// outside it, such as -1, gives a solid brush.
wxBrushStyle hatchOf(PVInt32 hatch) {
  constexpr wxBrushStyle kHatches[kLarkHatchCount] = {
      wxBRUSHSTYLE_HORIZONTAL_HATCH, wxBRUSHSTYLE_VERTICAL_HATCH, wxBRUSHSTYLE_FDIAGONAL_HATCH,
      wxBRUSHSTYLE_BDIAGONAL_HATCH,  wxBRUSHSTYLE_CROSS_HATCH,    wxBRUSHSTYLE_CROSSDIAG_HATCH};
  return hatch >= 0 && hatch < kLarkHatchCount ? kHatches[hatch] : wxBRUSHSTYLE_SOLID;
}

// The angle (degrees, counter-clockwise on the screen) of the ray through
// the point, as the parameter of the ellipse inscribed in the rectangle.
double ellipseParameterOf(const LarkRect& rect, LarkPoint point) {
  // At least 1, so that a flat rectangle does not divide by zero.
  const double rx = std::max(1.0, rect.Width() / 2.0);
  const double ry = std::max(1.0, rect.Height() / 2.0);
  const double dx = point.x - (rect.left + rect.right) / 2.0;
  const double dy = point.y - (rect.top + rect.bottom) / 2.0;
  // Screen y grows downwards, so dy is negated. Dividing by the half axes makes the box's corners
  // diagonal: in a box of 200 by 100 at the origin, the point (200, 100) gives -45 degrees and
  // (100, 0) gives 90.
  return std::atan2(-dy / ry, dx / rx) * 180.0 / M_PI;
}

// The outline of the piece from one parameter counter-clockwise to the other, a point a degree.
std::vector<wxPoint> arcOutline(const LarkRect& rect, double from, double to) {
  // The sweep must run forwards: from 90 to 0 becomes 90 to 360, three quarters of the ellipse.
  // Equal angles give the whole ellipse.
  if (to <= from) to += 360.0;
  const double rx = rect.Width() / 2.0;
  const double ry = rect.Height() / 2.0;
  const double cx = (rect.left + rect.right) / 2.0;
  const double cy = (rect.top + rect.bottom) / 2.0;
  std::vector<wxPoint> points;
  // The last point is held at the end angle, so both ends are met exactly: from 0 to 2.5 gives
  // points at 0, 1, 2 and 2.5 degrees.
  for (double angle = from;; angle += 1.0) {
    const double at = std::min(angle, to) * M_PI / 180.0;
    points.emplace_back(int(std::lround(cx + rx * std::cos(at))), int(std::lround(cy - ry * std::sin(at))));
    if (angle >= to) break;
  }
  return points;
}

// Null for a surface of another implementation; the copying methods then draw nothing.
LarkWxDC* wxSurfaceOf(ILarkDC& source) { return dynamic_cast<LarkWxDC*>(&source); }

}  // namespace

// Red sits in the lowest byte: 0xFF8040 is red 0x40, green 0x80, blue 0xFF. Bits above the third
// byte are ignored.
wxColour LarkToWxColour(LarkColor color) {
  return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

LarkColor LarkFromWxColour(const wxColour& colour) { return LarkRGB(colour.Red(), colour.Green(), colour.Blue()); }

// Each side is at least 1, because a bitmap without an area is invalid and could not be selected.
// The bitmap stays selected, ready for drawing.
LarkWxBitmapHolder::LarkWxBitmapHolder(LarkSize size)
    : bitmap(std::max<PVInt32>(1, size.cx), std::max<PVInt32>(1, size.cy), 24) {
  memory.SelectObject(bitmap);
}

LarkPixels LarkWxMemoryDC::ReadPixels() {
  // The toolkit wants a bitmap out of its context before its contents are read. It has to go back
  // afterwards, or later drawing would not reach it.
  memory.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  memory.SelectObject(bitmap);
  return image.IsOk() ? LarkWxImageColors(image) : LarkPixels{};
}

// Image data is three bytes a pixel, row after row without padding, so one pointer walks it in
// step with the count. The image must be valid.
LarkPixels LarkWxImageColors(const wxImage& image) {
  LarkPixels pixels{image.GetWidth(), image.GetHeight(), {}, {}};
  const std::size_t count = std::size_t(pixels.width) * std::size_t(pixels.height);
  const unsigned char* rgb = image.GetData();
  pixels.colors.reserve(count);
  for (std::size_t i = 0; i < count; ++i, rgb += 3) pixels.colors.push_back(LarkRGB(rgb[0], rgb[1], rgb[2]));
  return pixels;
}

// The starting pen and brush go into the context at once, so that it agrees with the members that
// later calls restore from.
LarkWxDC::LarkWxDC(wxDC& dc, bool printing) : m_dc(dc), m_bPrinting(printing), m_pen(*wxBLACK_PEN), m_brush(*wxWHITE_BRUSH) {
  m_dc.SetPen(m_pen);
  m_dc.SetBrush(m_brush);
}

LarkColor LarkWxDC::GetSysColor(LarkSysColor which) const {
  switch (which) {
    case LarkSysColor::Window: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    case LarkSysColor::WindowText: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    case LarkSysColor::ButtonFace: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    case LarkSysColor::ButtonText: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    case LarkSysColor::ButtonShadow: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    case LarkSysColor::ButtonHighlight:
      return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    case LarkSysColor::Highlight: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    case LarkSysColor::GrayText: return LarkFromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  }
  return 0;
}

LarkSize LarkWxDC::GetScreenSize() const {
  const wxSize size = wxGetDisplaySize();
  return {size.GetWidth(), size.GetHeight()};
}

// 150 percent becomes a scale of 1.5. The clips are kept in logical units, so they are set again
// after the scale changes; otherwise the region in force would still be the one placed with the
// old scale.
void LarkWxDC::SetZoom(PVInt32 percent) {
  m_nZoom = percent;
  m_dc.SetUserScale(percent / 100.0, percent / 100.0);
  ApplyClips();
}

// The pen is kept in two forms: m_larkPen is what GetPen hands back, m_pen is what the borrowing
// calls restore. A width of 0 or less is drawn as 1.
void LarkWxDC::SetPen(const LarkPen& pen) {
  m_larkPen = pen;
  m_pen = wxPen(LarkToWxColour(pen.color), std::max<PVInt32>(1, pen.width), penStyleOf(pen.style));
  m_dc.SetPen(m_pen);
}

void LarkWxDC::SetBrush(const LarkBrush& brush) {
  if (brush.kind == LarkBrush::Null) m_brush = *wxTRANSPARENT_BRUSH;
  else
    m_brush = wxBrush(LarkToWxColour(brush.color), brush.kind == LarkBrush::Hatch ? hatchOf(brush.hatch) : wxBRUSHSTYLE_SOLID);
  m_dc.SetBrush(m_brush);
}

void LarkWxDC::SetFont(const LarkLogFont& font) {
  m_dc.SetFont(LarkToWxFont(font));
  // TextOut reads the escapement from this copy, and LayoutText hands it to the surface it
  // measures with.
  m_font = font;
}

void LarkWxDC::SetTextColor(LarkColor color) { m_dc.SetTextForeground(LarkToWxColour(color)); }

void LarkWxDC::SetBackground(bool opaque, LarkColor color) {
  m_dc.SetBackgroundMode(opaque ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
  // The colour is set for a transparent background too, because TextOut fills its opaque rectangle
  // with it.
  m_dc.SetTextBackground(LarkToWxColour(color));
}

void LarkWxDC::LineTo(LarkPoint point) {
  m_dc.DrawLine(m_current.x, m_current.y, point.x, point.y);
  // The end becomes the next start, so calls after one MoveTo draw a connected line.
  m_current = point;
}

void LarkWxDC::Polyline(std::span<const LarkPoint> points) {
  if (points.size() < 2) return;
  const std::vector<wxPoint> wx = toWx(points);
  m_dc.DrawLines(int(wx.size()), wx.data());
}

void LarkWxDC::Polygon(std::span<const LarkPoint> points) {
  if (points.size() < 3) return;
  const std::vector<wxPoint> wx = toWx(points);
  // With the winding rule the inner part of a shape that crosses itself, such as the middle of a
  // five-pointed star drawn in one stroke, is filled too.
  m_dc.DrawPolygon(int(wx.size()), wx.data(), 0, 0, wxWINDING_RULE);
}

void LarkWxDC::Rectangle(const LarkRect& rect) { m_dc.DrawRectangle(toWx(rect)); }

void LarkWxDC::Ellipse(const LarkRect& rect) { m_dc.DrawEllipse(toWx(rect)); }

// The curve runs counter-clockwise from the ray through start to the ray through end. An arc is
// only a line, drawn by the toolkit; the other shapes are built as polygons, filled with the
// current brush and outlined with the current pen.
void LarkWxDC::DrawArc(LarkArcShape shape, const LarkRect& rect, LarkPoint start, LarkPoint end) {
  LarkRect box = rect;
  box.Normalize();
  const double from = ellipseParameterOf(box, start);
  const double to = ellipseParameterOf(box, end);
  if (shape == LarkArcShape::Arc) {
    // The toolkit would fill the arc's sector with the current brush, so a transparent one stands
    // in for the call.
    const wxBrush brush = m_dc.GetBrush();
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Both points on one ray mean the whole ellipse, just as arcOutline treats equal angles.
    if (from == to)
      m_dc.DrawEllipse(toWx(box));
    else
      m_dc.DrawEllipticArc(box.left, box.top, box.Width(), box.Height(), from, to);
    m_dc.SetBrush(brush);
    return;
  }
  std::vector<wxPoint> outline = arcOutline(box, from, to);
  // With the centre as last point, the closing edges run from the arc's end to the centre and back
  // to its start. Without it the polygon closes straight across, as a chord.
  if (shape == LarkArcShape::Pie) outline.emplace_back((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  m_dc.DrawPolygon(int(outline.size()), outline.data(), 0, 0, wxWINDING_RULE);
}

bool LarkWxDC::DrawSystemGlyph(const LarkRect& box, bool radio, bool on, bool enabled) {
  wxWindow* window = m_dc.GetWindow();
  // The native renderer needs a window to take the theme from. False tells the caller that nothing
  // was drawn.
  if (!window || m_bPrinting) return false;
  const int flags = (on ? int(wxCONTROL_CHECKED) : 0) | (enabled ? 0 : int(wxCONTROL_DISABLED));
  if (radio)
    wxRendererNative::Get().DrawRadioBitmap(window, m_dc, toWx(box), flags);
  else
    wxRendererNative::Get().DrawCheckBox(window, m_dc, toWx(box), flags);
  return true;
}

void LarkWxDC::FillRect(const LarkRect& rect, LarkColor color) {
  // Without a transparent pen the rectangle would get an outline in the current pen's colour. Both
  // tools are restored from the members, so the caller's SetPen and SetBrush stay in force.
  m_dc.SetPen(*wxTRANSPARENT_PEN);
  m_dc.SetBrush(wxBrush(LarkToWxColour(color)));
  m_dc.DrawRectangle(toWx(rect));
  m_dc.SetPen(m_pen);
  m_dc.SetBrush(m_brush);
}

void LarkWxDC::FrameRect(const LarkRect& rect, LarkColor color) {
  m_dc.SetPen(wxPen(LarkToWxColour(color), 1));
  m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
  m_dc.DrawRectangle(toWx(rect));
  m_dc.SetPen(m_pen);
  m_dc.SetBrush(m_brush);
}

void LarkWxDC::InvertRect(const LarkRect& rect) {
  // A bitmap's pixels are read, inverted and written back: exact, so that inverting twice restores them.
  if (dynamic_cast<wxMemoryDC*>(&m_dc)) {
    LarkRect area = rect;
    area.Normalize();
    const wxSize size = m_dc.GetSize();
    // Only the part on the bitmap can be read back: on a bitmap 16 wide, a rectangle from -5 to 20
    // is cut to 0 to 16.
    area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, size.x), std::min(area.bottom, size.y)};
    if (area.IsEmpty()) return;
    const wxRect box = toWx(area);
    const wxBitmap pixels = m_dc.GetAsBitmap(&box);
    if (!pixels.IsOk()) return;
    wxImage image = pixels.ConvertToImage();
    unsigned char* rgb = image.GetData();
    // Each colour byte is complemented on its own: 0x20 becomes 0xDF, and a second pass makes it
    // 0x20 again.
    for (std::size_t i = 0, n = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight()) * 3; i < n; ++i)
      rgb[i] = static_cast<unsigned char>(~rgb[i]);
    m_dc.DrawBitmap(wxBitmap(image), box.x, box.y);
    return;
  }
  // On other contexts the toolkit inverts what is there. The brush's colour does not matter in
  // this mode, but it must not be transparent, or nothing would be touched. The previous mode is
  // put back before anything else draws.
  const wxRasterOperationMode mode = m_dc.GetLogicalFunction();
  m_dc.SetLogicalFunction(wxINVERT);
  m_dc.SetPen(*wxTRANSPARENT_PEN);
  m_dc.SetBrush(*wxBLACK_BRUSH);
  m_dc.DrawRectangle(toWx(rect));
  m_dc.SetLogicalFunction(mode);
  m_dc.SetPen(m_pen);
  m_dc.SetBrush(m_brush);
}

// The opaque fill comes first so that it lies under the text. The clip is pushed and popped under
// the same condition, which keeps the stack balanced. An escapement of 900 turns the text by 90
// degrees, so that it runs upwards.
void LarkWxDC::TextOut(LarkPoint at, PVUInt32 options, const LarkRect* rect, std::string_view text) {
  if (rect && (options & kLarkTextOutOpaque)) FillRect(*rect, LarkFromWxColour(m_dc.GetTextBackground()));
  if (rect && (options & kLarkTextOutClipped)) PushClip(*rect);
  // The escapement turns the line counter-clockwise, in tenths of a degree.
  if (m_font.lfEscapement != 0) m_dc.DrawRotatedText(toWx(text), at.x, at.y, m_font.lfEscapement / 10.0);
  else m_dc.DrawText(toWx(text), at.x, at.y);
  if (rect && (options & kLarkTextOutClipped)) PopClip();
}

LarkTextLayout LarkWxDC::LayoutText(std::string_view text, const LarkRect& rect, PVUInt32 flags) {
  if (!m_bPrinting) return LarkLayoutText(*this, text, rect, flags);
  wxScreenDC screen;
  // The measuring surface holds a reference to the screen context, which therefore has to be
  // declared first. It gets only the font; this surface's zoom and clips are not passed on.
  LarkWxDC measure(screen);
  measure.SetFont(m_font);
  return LarkLayoutText(measure, text, rect, flags);
}

// Returns the height of the laid out text whether it draws or not. With the calculate flag it only
// replaces rect by the text's bounds.
PVInt32 LarkWxDC::DrawText(LarkRect& rect, std::string_view text, PVUInt32 flags) {
  const LarkTextLayout layout = LayoutText(text, rect, flags);
  const PVInt32 height = layout.bounds.Height();
  if (flags & kLarkTextCalcRect) {
    rect = layout.bounds;
    return height;
  }
  // A printer's glyphs need not keep to the lines the screen measured: they are not cut off.
  const bool clip = !(flags & kLarkTextNoClip) && !m_bPrinting;
  if (clip) PushClip(rect);
  for (const LarkTextLine& line : layout.lines) {
    m_dc.DrawText(toWx(line.text), line.at.x, line.at.y);
    LarkUnderlineCharacter(*this, line.at, line.text, line.underline);
  }
  if (clip) PopClip();
  return height;
}

LarkSize LarkWxDC::GetTextExtent(std::string_view text) {
  const wxSize size = m_dc.GetTextExtent(toWx(text));
  return {size.GetWidth(), size.GetHeight()};
}

// A region can be narrowed but not widened, so taking a clip away means starting from none. With 0
// to 100 and then 50 to 150 pushed, 50 to 100 is visible; after the pop 0 to 100 is set again. A
// clip set on the toolkit's context directly is not in the list and is lost here.
void LarkWxDC::ApplyClips() {
  m_dc.DestroyClippingRegion();
  // The toolkit intersects each region with the one in force.
  for (const LarkRect& clip : m_clips) m_dc.SetClippingRegion(toWx(clip));
}

void LarkWxDC::PushClip(const LarkRect& rect) {
  m_clips.push_back(rect);
  m_dc.SetClippingRegion(toWx(rect));
}

void LarkWxDC::PopClip() {
  // A pop without a push does nothing, and leaves the context's own region alone.
  if (m_clips.empty()) return;
  m_clips.pop_back();
  ApplyClips();
}

// The new surface takes nothing over from this one: it starts at zoom 100, not printing, with a
// black pen and a white brush.
std::unique_ptr<ILarkDC> LarkWxDC::CreateMemoryDC(LarkSize size) { return std::make_unique<LarkWxMemoryDC>(size); }

void LarkWxDC::Blit(const LarkRect& to, ILarkDC& source, LarkPoint from) {
  if (LarkWxDC* src = wxSurfaceOf(source))
    m_dc.Blit(to.left, to.top, to.Width(), to.Height(), &src->GetWxDC(), from.x, from.y);
}

void LarkWxDC::StretchBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from) {
  if (LarkWxDC* src = wxSurfaceOf(source))
    m_dc.StretchBlit(to.left, to.top, to.Width(), to.Height(), &src->GetWxDC(), from.left, from.top, from.Width(),
                     from.Height());
}

void LarkWxDC::DrawPixels(LarkPoint at, const LarkPixels& pixels) {
  if (pixels.Empty()) return;
  m_dc.DrawBitmap(wxBitmap(LarkWxImageOf(pixels)), at.x, at.y, false);
}

// The image is created uncleared because the loop writes all of it. That needs exactly width times
// height colours: fewer leave bytes unset, more run past the buffer.
wxImage LarkWxImageOf(const LarkPixels& pixels) {
  wxImage image(pixels.width, pixels.height, false);
  unsigned char* rgb = image.GetData();
  for (LarkColor color : pixels.colors) {
    *rgb++ = static_cast<unsigned char>(color & 0xFF);
    *rgb++ = static_cast<unsigned char>((color >> 8) & 0xFF);
    *rgb++ = static_cast<unsigned char>((color >> 16) & 0xFF);
  }
  return image;
}

void LarkWxDC::TileBlit(const LarkRect& to, ILarkDC& source) {
  const LarkSize tile = source.GetBitmapSize();
  // A tile without a size would never advance the loops.
  if (tile.cx <= 0 || tile.cy <= 0) return;
  // Tiles are drawn whole and the clip cuts the last ones: 30 wide tiles from 0 to 100 start at 0,
  // 30, 60 and 90, and the fourth is cut at 100.
  PushClip(to);
  for (PVInt32 y = to.top; y < to.bottom; y += tile.cy)
    for (PVInt32 x = to.left; x < to.right; x += tile.cx) Blit({x, y, x + tile.cx, y + tile.cy}, source, {0, 0});
  PopClip();
}

void LarkWxDC::TransparentBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from, LarkColor transparent) {
  LarkWxDC* src = wxSurfaceOf(source);
  // Only a memory surface returns a bitmap, and its context is a wxMemoryDC, which is what makes
  // the cast below valid.
  wxBitmap* bitmap = src ? src->GetBitmap() : nullptr;
  if (!bitmap || to.Width() <= 0 || to.Height() <= 0 || from.Width() <= 0 || from.Height() <= 0) return;
  // The pixels of the transparent colour are left out through a mask of the scaled picture.
  wxMemoryDC& memory = static_cast<wxMemoryDC&>(src->GetWxDC());
  // As in ReadPixels, the bitmap leaves its context while it is read. The part asked for must lie
  // within the bitmap.
  memory.SelectObject(wxNullBitmap);
  wxImage image = bitmap->GetSubBitmap(toWx(from)).ConvertToImage();
  memory.SelectObject(*bitmap);
  // Smooth scaling would blend the transparent colour into its neighbours, and the mask, which
  // matches one exact colour, would miss the blends.
  if (image.GetWidth() != to.Width() || image.GetHeight() != to.Height())
    image.Rescale(to.Width(), to.Height(), wxIMAGE_QUALITY_NEAREST);
  wxBitmap picture(image);
  // The bitmap takes ownership of the mask.
  picture.SetMask(new wxMask(picture, LarkToWxColour(transparent)));
  m_dc.DrawBitmap(picture, to.left, to.top, true);
}
