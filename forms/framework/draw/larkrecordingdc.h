#pragma once

#include "forms/framework/draw/larkdc.h"

#include <string>
#include <vector>

// A surface that draws nothing and writes down every call as one line of
// text ("Rectangle 0,0,100,50"), for tests of what objects draw. Text is
// measured as 6 units a character and 13 a line, and laid out in rectangles
// as every surface lays it out.
class LarkRecordingDC : public ILarkDC {
public:
  explicit LarkRecordingDC(bool printing = false, LarkSize bitmapSize = {});

  bool IsPrinting() const override { return m_bPrinting; }
  void SetPrinting(bool printing) override { m_bPrinting = printing; }
  LarkColor GetSysColor(LarkSysColor which) const override;
  LarkSize GetScreenSize() const override { return {1280, 1024}; }
  void SetZoom(PVInt32 percent) override;
  PVInt32 GetZoom() const override { return m_nZoom; }
  void SetPen(const LarkPen& pen) override;
  LarkPen GetPen() const override { return pen; }
  void SetBrush(const LarkBrush& brush) override;
  void SetFont(const LarkLogFont& font) override;
  void SetTextColor(LarkColor color) override;
  void SetBackground(bool opaque, LarkColor color) override;
  void MoveTo(LarkPoint point) override;
  void LineTo(LarkPoint point) override;
  void Polyline(std::span<const LarkPoint> points) override;
  void Polygon(std::span<const LarkPoint> points) override;
  void Rectangle(const LarkRect& rect) override;
  void Ellipse(const LarkRect& rect) override;
  // "Arc", "Chord" or "Pie", the rectangle, the start and the end point.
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
  LarkSize GetBitmapSize() const override { return m_bitmapSize; }
  void Blit(const LarkRect& to, ILarkDC& source, LarkPoint from) override;
  void StretchBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from) override;
  void DrawPixels(LarkPoint at, const LarkPixels& pixels) override;
  void TileBlit(const LarkRect& to, ILarkDC& source) override;
  void TransparentBlit(const LarkRect& to, ILarkDC& source, const LarkRect& from, LarkColor transparent) override;

  // The lines written whose text begins with the prefix.
  std::vector<std::string> CallsStartingWith(std::string_view prefix) const;

  std::vector<std::string> calls;
  LarkPen pen;
  LarkBrush brush;
  std::vector<LarkRect> clips;  // the clip stack, innermost last

private:
  void Record(std::string line) { calls.push_back(std::move(line)); }

  bool m_bPrinting;
  LarkSize m_bitmapSize;
  PVInt32 m_nZoom = 100;
};

// "l,t,r,b" and "x,y": how the recording surface writes rectangles and points.
std::string LarkRectText(const LarkRect& rect);
std::string LarkPointText(LarkPoint point);
