#pragma once

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/draw/larktextlayout.h"

#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

class wxImage;

// The form objects' drawing surface over a toolkit device context: a
// window's, a printer's or a memory bitmap's.
class LarkWxDC : public ILarkDC {
public:
  explicit LarkWxDC(wxDC& dc, bool printing = false);

  bool IsPrinting() const override { return m_bPrinting; }
  void SetPrinting(bool printing) override { m_bPrinting = printing; }
  LarkColor GetSysColor(LarkSysColor which) const override;
  LarkSize GetScreenSize() const override;
  void SetZoom(PVInt32 percent) override;
  PVInt32 GetZoom() const override { return m_nZoom; }
  void SetPen(const LarkPen& pen) override;
  LarkPen GetPen() const override { return m_larkPen; }
  void SetBrush(const LarkBrush& brush) override;
  void SetFont(const LarkLogFont& font) override;
  void SetTextColor(LarkColor color) override;
  void SetBackground(bool opaque, LarkColor color) override;
  void MoveTo(LarkPoint point) override { m_current = point; }
  void LineTo(LarkPoint point) override;
  void Polyline(std::span<const LarkPoint> points) override;
  void Polygon(std::span<const LarkPoint> points) override;
  void Rectangle(const LarkRect& rect) override;
  void Ellipse(const LarkRect& rect) override;
  void DrawArc(LarkArcShape shape, const LarkRect& rect, LarkPoint start, LarkPoint end) override;
  void FillRect(const LarkRect& rect, LarkColor color) override;
  void FrameRect(const LarkRect& rect, LarkColor color) override;
  void InvertRect(const LarkRect& rect) override;
  void TextOut(LarkPoint at, PVUInt32 options, const LarkRect* rect, std::string_view text) override;
  PVInt32 DrawText(LarkRect& rect, std::string_view text, PVUInt32 flags) override;
  LarkSize GetTextExtent(std::string_view text) override;
  void PushClip(const LarkRect& rect) override;
  void PopClip() override;
  std::unique_ptr<ILarkDC> CreateMemoryDC(LarkSize size) override;
  LarkSize GetBitmapSize() const override { return {}; }
  void Blit(const LarkRect& to, ILarkDC& source, LarkPoint from) override;
  void StretchBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from) override;
  void DrawPixels(LarkPoint at, const LarkPixels& pixels) override;
  void TileBlit(const LarkRect& to, ILarkDC& source) override;
  void TransparentBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from, LarkColor transparent) override;

  bool DrawSystemGlyph(const LarkRect& box, bool radio, bool on, bool enabled) override;
  wxDC& GetWxDC() { return m_dc; }
  // How DrawText lays the text out in the rectangle. A printer breaks and
  // places it as the screen measures it, so a printout breaks every text
  // where the form on the screen does.
  LarkTextLayout LayoutText(std::string_view text, const LarkRect& rect, PVUInt32 flags);
  // The bitmap a memory surface draws into; null for others.
  virtual wxBitmap* GetBitmap() { return nullptr; }

private:
  void ApplyClips();

  wxDC& m_dc;
  bool m_bPrinting;
  PVInt32 m_nZoom = 100;
  LarkPoint m_current;
  wxPen m_pen;
  LarkPen m_larkPen;
  LarkLogFont m_font;  // the font set last
  wxBrush m_brush;
  std::vector<LarkRect> m_clips;
};

// The bitmap and the context of a memory surface, made before the surface that draws on them.
struct LarkWxBitmapHolder {
  explicit LarkWxBitmapHolder(LarkSize size);
  wxBitmap bitmap;
  wxMemoryDC memory;
};

// A memory bitmap to draw into and blit from.
class LarkWxMemoryDC : private LarkWxBitmapHolder, public LarkWxDC {
public:
  explicit LarkWxMemoryDC(LarkSize size) : LarkWxBitmapHolder(size), LarkWxDC(memory) {}
  LarkSize GetBitmapSize() const override { return {bitmap.GetWidth(), bitmap.GetHeight()}; }
  wxBitmap* GetBitmap() override { return &bitmap; }
  LarkPixels ReadPixels() override;
  // Ends drawing: the bitmap leaves the context, to be read or shown.
  wxBitmap& Finish() {
    memory.SelectObject(wxNullBitmap);
    return bitmap;
  }
};

wxColour LarkToWxColour(LarkColor color);
// The colours of the image's pixels, without their opacity.
LarkPixels LarkWxImageColors(const wxImage& image);
// An image of the pixels (without opacity); pixels must not be empty.
wxImage LarkWxImageOf(const LarkPixels& pixels);
LarkColor LarkFromWxColour(const wxColour& colour);
