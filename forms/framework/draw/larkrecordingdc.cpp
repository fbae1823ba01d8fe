#include "forms/framework/draw/larkrecordingdc.h"

#include "forms/framework/draw/larktextlayout.h"

#include <algorithm>

namespace {

std::string pointsText(std::span<const LarkPoint> points) {
  std::string text;
  for (const LarkPoint& point : points) text += " " + LarkPointText(point);
  return text;
}

}  // namespace

std::string LarkRectText(const LarkRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

std::string LarkPointText(LarkPoint point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

LarkRecordingDC::LarkRecordingDC(bool printing, LarkSize bitmapSize) : m_bPrinting(printing), m_bitmapSize(bitmapSize) {}

LarkColor LarkRecordingDC::GetSysColor(LarkSysColor which) const {
  switch (which) {
    case LarkSysColor::Window: return 0xFFFFFF;
    case LarkSysColor::ButtonFace: return 0xC0C0C0;
    case LarkSysColor::ButtonShadow:
    case LarkSysColor::GrayText: return 0x808080;
    case LarkSysColor::ButtonHighlight: return 0xFFFFFF;
    case LarkSysColor::Highlight: return 0x800000;
    case LarkSysColor::WindowText:
    case LarkSysColor::ButtonText: return 0;
  }
  return 0;
}

void LarkRecordingDC::SetZoom(PVInt32 percent) {
  if (percent == m_nZoom) return;
  m_nZoom = percent;
  Record("Zoom " + std::to_string(percent));
}

void LarkRecordingDC::SetPen(const LarkPen& newPen) {
  pen = newPen;
  Record("Pen " + std::to_string(PVInt32(pen.style)) + " " + std::to_string(pen.width) + " " +
         std::to_string(pen.color));
}

void LarkRecordingDC::SetBrush(const LarkBrush& newBrush) {
  brush = newBrush;
  Record("Brush " + std::to_string(PVInt32(brush.kind)) + " " + std::to_string(brush.color) + " " +
         std::to_string(brush.hatch));
}

void LarkRecordingDC::SetFont(const LarkLogFont& font) {
  Record("Font " + font.lfFaceName + (font.lfEscapement ? " turned " + std::to_string(font.lfEscapement) : ""));
}
void LarkRecordingDC::SetTextColor(LarkColor color) { Record("TextColor " + std::to_string(color)); }
void LarkRecordingDC::SetBackground(bool opaque, LarkColor color) {
  Record(std::string("Background ") + (opaque ? "opaque " : "transparent ") + std::to_string(color));
}
void LarkRecordingDC::MoveTo(LarkPoint point) { Record("MoveTo " + LarkPointText(point)); }
void LarkRecordingDC::LineTo(LarkPoint point) { Record("LineTo " + LarkPointText(point)); }
void LarkRecordingDC::Polyline(std::span<const LarkPoint> points) { Record("Polyline" + pointsText(points)); }
void LarkRecordingDC::Polygon(std::span<const LarkPoint> points) { Record("Polygon" + pointsText(points)); }
void LarkRecordingDC::Rectangle(const LarkRect& rect) { Record("Rectangle " + LarkRectText(rect)); }
void LarkRecordingDC::Ellipse(const LarkRect& rect) { Record("Ellipse " + LarkRectText(rect)); }
void LarkRecordingDC::DrawArc(LarkArcShape shape, const LarkRect& rect, LarkPoint start, LarkPoint end) {
  static constexpr const char* kNames[] = {"Arc ", "Chord ", "Pie "};
  Record(kNames[int(shape)] + LarkRectText(rect) + " " + LarkPointText(start) + " " + LarkPointText(end));
}
void LarkRecordingDC::FillRect(const LarkRect& rect, LarkColor color) {
  Record("FillRect " + LarkRectText(rect) + " " + std::to_string(color));
}
void LarkRecordingDC::InvertRect(const LarkRect& rect) { Record("InvertRect " + LarkRectText(rect)); }

void LarkRecordingDC::FrameRect(const LarkRect& rect, LarkColor color) {
  Record("FrameRect " + LarkRectText(rect) + " " + std::to_string(color));
}

void LarkRecordingDC::TextOut(LarkPoint at, PVUInt32 options, const LarkRect* rect, std::string_view text) {
  Record("TextOut " + LarkPointText(at) + " " + std::to_string(options) + (rect ? " " + LarkRectText(*rect) : "") + " " +
         std::string(text));
}

PVInt32 LarkRecordingDC::DrawText(LarkRect& rect, std::string_view text, PVUInt32 flags) {
  Record("DrawText " + LarkRectText(rect) + " " + std::to_string(flags) + " " + std::string(text));
  const LarkTextLayout layout = LarkLayoutText(*this, text, rect, flags);
  if (flags & kLarkTextCalcRect) rect = layout.bounds;
  return layout.bounds.Height();
}

LarkSize LarkRecordingDC::GetTextExtent(std::string_view text) { return {PVInt32(text.size()) * 6, 13}; }

void LarkRecordingDC::PushClip(const LarkRect& rect) {
  clips.push_back(rect);
  Record("Clip " + LarkRectText(rect));
}

void LarkRecordingDC::PopClip() {
  if (!clips.empty()) clips.pop_back();
  Record("Unclip");
}

std::unique_ptr<ILarkDC> LarkRecordingDC::CreateMemoryDC(LarkSize size) {
  Record("Bitmap " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
  return std::make_unique<LarkRecordingDC>(false, size);
}

void LarkRecordingDC::Blit(const LarkRect& to, ILarkDC&, LarkPoint from) {
  Record("Blit " + LarkRectText(to) + " from " + LarkPointText(from));
}
void LarkRecordingDC::StretchBlit(const LarkRect& to, ILarkDC&, const LarkRect& from) {
  Record("StretchBlit " + LarkRectText(to) + " from " + LarkRectText(from));
}
void LarkRecordingDC::DrawPixels(LarkPoint at, const LarkPixels& pixels) {
  Record("DrawPixels " + LarkPointText(at) + " " + std::to_string(pixels.width) + "x" + std::to_string(pixels.height));
}
void LarkRecordingDC::TileBlit(const LarkRect& to, ILarkDC&) { Record("TileBlit " + LarkRectText(to)); }
void LarkRecordingDC::TransparentBlit(const LarkRect& to, ILarkDC&, const LarkRect& from, LarkColor transparent) {
  Record("TransparentBlit " + LarkRectText(to) + " from " + LarkRectText(from) + " " + std::to_string(transparent));
}

std::vector<std::string> LarkRecordingDC::CallsStartingWith(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.starts_with(prefix)) found.push_back(call);
  return found;
}
