#pragma once

#include "forms/framework/larkfont.h"
#include "forms/framework/larkgeometry.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Colours are 0x00BBGGRR values; -1 is "none".
using LarkColor = PVInt32;
inline constexpr LarkColor kLarkNoColor = -1;
constexpr LarkColor LarkRGB(int r, int g, int b) { return LarkColor(r | (g << 8) | (b << 16)); }

// Pen styles: solid, dash, dot, dash-dot, dash-dot-dot; and no pen.
enum class LarkPenStyle : PVInt32 { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };
struct LarkPen {
  LarkPenStyle style = LarkPenStyle::Solid;
  PVInt32 width = 1;
  LarkColor color = 0;
  bool operator==(const LarkPen&) const = default;
};

// Hatch styles: horizontal, vertical, forward diagonal, backward diagonal,
// cross, diagonal cross.
inline constexpr PVInt32 kLarkHatchCount = 6;
inline constexpr PVInt32 kLarkHatchNone = 99;
struct LarkBrush {
  enum Kind : PVInt32 { Null, Solid, Hatch } kind = Solid;
  LarkColor color = 0xFFFFFF;
  PVInt32 hatch = 0;  // 0..5 for a hatch brush
  bool operator==(const LarkBrush&) const = default;
};

// A picture's pixels, rows from the top, each 0x00BBGGRR; alpha, when not
// empty, is each pixel's opacity (0 lets the background show, 255 hides it).
struct LarkPixels {
  PVInt32 width = 0;
  PVInt32 height = 0;
  std::vector<LarkColor> colors;
  std::vector<PVUInt8> alpha;
  bool Empty() const { return width <= 0 || height <= 0; }
  LarkColor At(PVInt32 x, PVInt32 y) const { return colors[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// A piece of an ellipse: open, closed by its chord, or a wedge through the centre.
enum class LarkArcShape { Arc, Chord, Pie };

// The system colours the objects ask for.
enum class LarkSysColor { Window, WindowText, ButtonFace, ButtonText, ButtonShadow, ButtonHighlight, Highlight, GrayText };

// Text-in-a-rectangle flags.
inline constexpr PVUInt32 kLarkTextCenter = 0x01;
inline constexpr PVUInt32 kLarkTextRight = 0x02;
inline constexpr PVUInt32 kLarkTextVCenter = 0x04;
inline constexpr PVUInt32 kLarkTextBottom = 0x08;
inline constexpr PVUInt32 kLarkTextWordBreak = 0x10;
inline constexpr PVUInt32 kLarkTextSingleLine = 0x20;
inline constexpr PVUInt32 kLarkTextNoClip = 0x100;
inline constexpr PVUInt32 kLarkTextCalcRect = 0x400;
inline constexpr PVUInt32 kLarkTextNoPrefix = 0x800;
// Text-out options: clip to the rectangle, fill it with the background colour first.
inline constexpr PVUInt32 kLarkTextOutClipped = 0x4;
inline constexpr PVUInt32 kLarkTextOutOpaque = 0x2;

// What form objects draw on: the screen, a printer or a memory bitmap.
// Coordinates are in the surface's logical units; the zoom maps them to
// device pixels (100 per cent: one unit a pixel).
class ILarkDC {
public:
  virtual ~ILarkDC() = default;

  virtual bool IsPrinting() const = 0;
  // Marks the surface as a printer's: objects draw as on paper, without handles or marks.
  virtual void SetPrinting(bool printing) = 0;
  virtual LarkColor GetSysColor(LarkSysColor which) const = 0;
  // The whole drawable area of the screen, in pixels.
  virtual LarkSize GetScreenSize() const = 0;

  // Per cent; 100 draws one logical unit as one device pixel.
  virtual void SetZoom(PVInt32 percent) = 0;
  virtual PVInt32 GetZoom() const = 0;

  virtual void SetPen(const LarkPen& pen) = 0;
  // The pen set last.
  virtual LarkPen GetPen() const = 0;
  virtual void SetBrush(const LarkBrush& brush) = 0;
  virtual void SetFont(const LarkLogFont& font) = 0;
  virtual void SetTextColor(LarkColor color) = 0;
  // The background of text, hatches and dashed lines; transparent when false.
  virtual void SetBackground(bool opaque, LarkColor color) = 0;

  virtual void MoveTo(LarkPoint point) = 0;
  virtual void LineTo(LarkPoint point) = 0;
  virtual void Polyline(std::span<const LarkPoint> points) = 0;
  // Filled with the brush by the winding rule, outlined with the pen.
  virtual void Polygon(std::span<const LarkPoint> points) = 0;
  virtual void Rectangle(const LarkRect& rect) = 0;
  virtual void Ellipse(const LarkRect& rect) = 0;
  // The piece of the ellipse inscribed in rect from the ray through start
  // counter-clockwise (on the screen) to the ray through end; equal rays
  // give the whole ellipse. Chords and wedges are filled with the brush.
  virtual void DrawArc(LarkArcShape shape, const LarkRect& rect, LarkPoint start, LarkPoint end) = 0;
  virtual void FillRect(const LarkRect& rect, LarkColor color) = 0;
  // A one-unit frame inside the rectangle.
  virtual void FrameRect(const LarkRect& rect, LarkColor color) = 0;
  // Every pixel of the rectangle inverted (a surface that cannot read back does nothing).
  virtual void InvertRect(const LarkRect& /*rect*/) {}

  // Options kLarkTextOut*; the rectangle may be null.
  virtual void TextOut(LarkPoint at, PVUInt32 options, const LarkRect* rect, std::string_view text) = 0;
  // Flags kLarkText*; answers the height of the text drawn (or measured).
  virtual PVInt32 DrawText(LarkRect& rect, std::string_view text, PVUInt32 flags) = 0;
  virtual LarkSize GetTextExtent(std::string_view text) = 0;

  // Clips to the rectangle within the current clip; PopClip restores it.
  virtual void PushClip(const LarkRect& rect) = 0;
  virtual void PopClip() = 0;

  // A memory bitmap of the size to draw into and blit from.
  virtual std::unique_ptr<ILarkDC> CreateMemoryDC(LarkSize size) = 0;
  virtual LarkSize GetBitmapSize() const = 0;
  // Copies from the source's (memory) bitmap at `from` to the rectangle.
  virtual void Blit(const LarkRect& to, ILarkDC& source, LarkPoint from) = 0;
  virtual void StretchBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from) = 0;
  // The pixels at their own size with their top-left corner at the point.
  virtual void DrawPixels(LarkPoint at, const LarkPixels& pixels) = 0;
  // Repeats the whole source bitmap over the rectangle from its top-left.
  virtual void TileBlit(const LarkRect& to, ILarkDC& source) = 0;
  // As StretchBlit, leaving the pixels of the source's transparent colour out.
  virtual void TransparentBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from, LarkColor transparent) = 0;
  // The pixels of a memory bitmap; empty for other surfaces and when they cannot be read.
  virtual LarkPixels ReadPixels() { return {}; }
  // The platform's own check or radio glyph in the box; false where the surface has none (the caller draws its own).
  virtual bool DrawSystemGlyph(const LarkRect& /*box*/, bool /*radio*/, bool /*on*/, bool /*enabled*/) { return false; }
};

// Draws in device pixels while it lives: the zoom is 100 and comes back after.
class LarkDeviceUnits {
public:
  explicit LarkDeviceUnits(ILarkDC& dc) : m_dc(dc), m_nZoom(dc.GetZoom()) { dc.SetZoom(100); }
  ~LarkDeviceUnits() { m_dc.SetZoom(m_nZoom); }
  LarkDeviceUnits(const LarkDeviceUnits&) = delete;
  LarkDeviceUnits& operator=(const LarkDeviceUnits&) = delete;

private:
  ILarkDC& m_dc;
  PVInt32 m_nZoom;
};
