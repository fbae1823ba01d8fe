#pragma once

#include "layout/display/pvclipstack.h"
#include "layout/display/pvdisplay.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class PVDocument;
class PVWxFontCache;
class wxBitmap;
class wxColour;
class wxDC;
class wxFont;
class wxMemoryDC;

// The display the layout measures with and paints through on a wxWidgets
// device context: document coordinates less the scroll origin, colours from
// the colour table, tag labels and reference labels in a small font of
// their own, and clipping through our own clip stack. Between BeginPaint
// and EndPaint it draws; outside a paint every drawing call does nothing
// (the toolkit paints only in paint events), while measuring always works.
class PVWxPaintDisplay : public PVDisplay {
public:
  PVWxPaintDisplay(PVWxFontCache& fonts, PVDocument* document);
  ~PVWxPaintDisplay() override;

  // Paints into a context clipped to a client rectangle until EndPaint.
  void BeginPaint(wxDC& dc, const PVDocRect& clientClip);
  void EndPaint();
  bool IsPainting() const { return dc_ != nullptr; }

  PVFontCache& GetFontMetrics() override;
  void SelectFont() override;
  void SetTextColorIndex(PVUInt16 index) override;
  int SetBackgroundMode(int mode) override;
  PVUInt16 SetBackgroundColor(PVUInt16 index) override;
  void FillBackground(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height) override;
  void DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) override;
  void DrawDecoration(const PVTextDecoration& decoration, PVInt32 x1, PVInt32 x2, PVInt32 baseline,
                      PVUInt32 color) override;
  void DrawRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) override;
  void FillRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) override;
  void DrawEllipse(PVInt32 left, PVInt32 top, PVInt32 size, bool filled) override;
  void DrawChangeBar(PVInt32 x, PVInt32 top, PVInt32 bottom) override;
  void DrawEdgeLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2, int style) override;
  void DrawDottedLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) override;

  std::u16string GetTagLabelText(const PVNode* node, bool start) override;
  PVInt32 MeasureTagLabel(std::u16string_view text, int type) override;
  PVInt32 GetTagLabelHeight() override;
  void DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration& decoration,
                    PVUInt16 decorationColor, PVInt32 x, PVInt32 bottom) override;
  PVInt32 MeasureLabel(std::u16string_view text) override;
  PVInt32 GetLabelHeight() override;
  void DrawLabel(std::u16string_view text, PVInt32 x, PVInt32 bottom) override;

  // The clip of the paint in progress (client coordinates).
  PVClipStack& Clip() { return clip_; }

private:
  void ApplyClip();
  PVInt32 LabelTextWidth(std::u16string_view text);
  PVInt32 LabelFontHeight();
  // The labels' font, made anew when the face or size asked for changed.
  const wxFont& LabelFont();
  wxColour ColorOf(PVUInt16 index) const;

  PVWxFontCache& fonts_;
  PVDocument* document_;
  wxDC* dc_ = nullptr;
  PVClipStack clip_;
  PVUInt16 textColor_ = 0;
  PVUInt16 background_ = 0xFFFF;
  std::unique_ptr<wxFont> labelFont_;
  std::pair<std::u16string, PVInt16> labelFontMadeOf_;
  std::unique_ptr<wxBitmap> labelSurface_;
  std::unique_ptr<wxMemoryDC> labelDC_;
};
