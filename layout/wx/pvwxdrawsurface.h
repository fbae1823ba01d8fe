#pragma once

#include "base/memory/pvtextmap.h"
#include "layout/display/pvdisplay.h"
#include "layout/wx/pvwxfontcache.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <string_view>

class wxDC;
class wxFont;
class wxString;

// The drawing surface of a display window on the toolkit: measures with the
// display's font cache and paints into the device context of the paint
// that runs. Coordinates it is given are document coordinates; the scroll
// origin is taken off through the device origin.
class PVWxDrawSurface : public PVDisplay {
public:
  PVWxDrawSurface();
  ~PVWxDrawSurface() override;

  // The paint's device context (null after it).
  void BeginPaint(wxDC* dc);
  void EndPaint() {
    dc_ = nullptr;
    printing = false;
  }
  // A printed page's paint: the printer's context already maps document
  // coordinates to the page, so the scroll origin is left alone.
  void BeginPrintPaint(wxDC* dc) {
    dc_ = dc;
    printing = true;
  }

  PVFontCache& GetFontMetrics() override { return fonts_; }
  PVWxFontCache& GetFonts() { return fonts_; }
  void SetTextColorIndex(PVUInt16 index) override { textColor_ = index; }
  int SetBackgroundMode(int mode) override;
  PVUInt16 SetBackgroundColor(PVUInt16 index) override;
  void FillBackground(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height) override;
  void DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) override;
  void DrawDecoration(const PVTextDecoration& decoration, PVInt32 x1, PVInt32 x2, PVInt32 baseline,
                      PVUInt32 color) override;
  void DrawRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) override;
  void FillRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) override;
  void DrawEllipse(PVInt32 left, PVInt32 top, PVInt32 size, bool filled) override;
  void DrawPicture(const PVImage& picture, PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) override;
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

  // The text shown on a node's start label (start true) or end label.
  using NodeNamer = std::function<std::u16string(const PVNode*, bool start)>;
  void SetNodeNamer(NodeNamer namer) { namer_ = std::move(namer); }

private:
  // Draws text whose baseline lies `ascent` below `top`, in the context's
  // current font.
  void DrawTextWithAscent(const wxString& text, PVInt32 x, PVInt32 top, PVInt32 ascent);
  struct LabelMeasure {
    PVInt32 width, height, descent;
  };
  // A label text in the label font. Every tag and entity label of a layout
  // is measured (the height from a sample text), and asking the window
  // system each time cost most of a large document's layout: the answers
  // are kept while the font cache measures on the same context of its own
  // at the same scale.
  LabelMeasure MeasureTagText(std::u16string_view text);
  LabelMeasure AskWindowSystem(std::u16string_view text);
  // The labels' font, made anew (and the kept measures dropped) when the
  // face or size asked for changed.
  const wxFont& TagFont();

  struct KeptMeasures {
    PVUInt32 context = 0;  // the font cache's own context; 0: none kept
    PVInt32 xScale = 0, yScale = 0;
    PVTextMap<LabelMeasure> labels;
  };
  // Labels may carry attribute values: the table starts over past this many.
  static constexpr std::size_t kKeptLabels = 4096;

  PVWxFontCache fonts_;
  std::unique_ptr<wxFont> tagFont_;
  std::pair<std::u16string, PVInt16> tagFontMadeOf_;
  wxDC* dc_ = nullptr;  // not owned
  PVUInt16 textColor_ = 0;
  PVUInt16 backgroundColor_ = 0xFFFF;
  int backgroundMode_ = 1;
  NodeNamer namer_;
  KeptMeasures kept_;
};
