#include "layout/wx/pvwxdrawsurface.h"

#include "layout/boxes/pvtaglabelshape.h"
#include "layout/wx/pvwxdecorationlines.h"
#include "layout/wx/pvwxfontfaces.h"
#include "layout/wx/pvwxedgelines.h"
#include "layout/wx/pvwximageloader.h"
#include "platform/wx/pvwxtext.h"
#include "style/pvcolortable.h"
#include "style/pvtextdecoration.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <vector>

namespace {

// The tag label colours: black text and outline on light grey.
const wxColour kTagPen(0x00, 0x00, 0x00);
const wxColour kTagFill(0xDE, 0xDE, 0xDE);
wxColour colourOf(PVUInt16 index, bool foreground) {
  PVColorRef value = foreground ? PVColorTable::kWindowTextColor : PVColorTable::kWindowColor;
  if (index != PVColorTable::kNoEntry) {
    if (PVColorTable* table = PVColorTable::Current()) value = table->ColorOf(index);
  }
  return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A label colour of the colour table, else the label's built-in one.
wxColour labelColour(PVUInt16 index, const wxColour& builtIn) {
  return index != PVColorTable::kNoEntry && PVColorTable::Current() ? colourOf(index, true) : builtIn;
}

std::vector<wxPoint> pointsOf(const std::vector<PVLabelPoint>& outline) {
  std::vector<wxPoint> points;
  points.reserve(outline.size());
  for (const PVLabelPoint& p : outline) points.emplace_back(p.x, p.y);
  return points;
}

}  // namespace

PVWxDrawSurface::PVWxDrawSurface()
    : fonts_(nullptr, false) {
  // Displays made without the program's start-up (tests, tools) number
  // font families over the installed faces too.
  pvUseInstalledFontFamilies();
  fonts_.EnumerateFamilies();
}

PVWxDrawSurface::~PVWxDrawSurface() = default;

void PVWxDrawSurface::BeginPaint(wxDC* dc) {
  dc_ = dc;
  if (dc_) dc_->SetDeviceOrigin(-scrollX, -scrollY);
}

int PVWxDrawSurface::SetBackgroundMode(int mode) { return std::exchange(backgroundMode_, mode); }

PVUInt16 PVWxDrawSurface::SetBackgroundColor(PVUInt16 index) { return std::exchange(backgroundColor_, index); }

void PVWxDrawSurface::FillBackground(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height) {
  if (!dc_) return;
  dc_->SetPen(*wxTRANSPARENT_PEN);
  dc_->SetBrush(wxBrush(colourOf(backgroundColor_, false)));
  dc_->DrawRectangle(x, y, width, height);
}

void PVWxDrawSurface::DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) {
  if (!dc_ || count <= 0) return;
  dc_->SetFont(fonts_.CurrentFont());
  dc_->SetTextForeground(colourOf(textColor_, true));
  dc_->SetBackgroundMode(backgroundMode_ == 1 ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
  if (backgroundMode_ != 1) dc_->SetTextBackground(colourOf(backgroundColor_, false));
  DrawTextWithAscent(pvToWx(std::u16string_view(text, std::size_t(count))), x, top, fonts_.CurrentAscent());
}

void PVWxDrawSurface::DrawTextWithAscent(const wxString& text, PVInt32 x, PVInt32 top, PVInt32 ascent) {
  // The PostScript context puts the baseline the font's point size, less
  // the descent of its own rough metrics, below the y it is given: a few
  // pixels above where the line was laid out with the font's ascent, so a
  // page's first line lost its top to the page's clip. The y is moved so
  // that the baseline lands where the layout put it.
  if (dynamic_cast<wxPostScriptDC*>(dc_)) {
    wxCoord descent = 0;
    dc_->GetTextExtent(text, nullptr, nullptr, &descent);
    top += ascent - (dc_->GetFont().GetPointSize() - descent);
  }
  // A device context over a graphics context measures every text it draws
  // again, for a bounding box nothing here asks for: transparent text goes
  // to the graphics context itself, which draws it the same way.
  wxGraphicsContext* graphics = dc_->GetGraphicsContext();
  if (graphics && dc_->GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && dc_->GetLogicalFunction() == wxCOPY &&
      text.find('\n') == wxString::npos) {
    graphics->DrawText(text, x, top);
    return;
  }
  dc_->DrawText(text, x, top);
}

void PVWxDrawSurface::DrawDecoration(const PVTextDecoration& d, PVInt32 x1, PVInt32 x2, PVInt32 baseline,
                                     PVUInt32 color) {
  if (!dc_) return;
  // The surface draws every line in the colour it is given.
  const PVWxDecorationPen pen{[](PVUInt16 index) { return colourOf(index, true); }, 0, 0};
  pvWxDrawDecoration(*dc_, fonts_, d, x1, x2, baseline, true, PVUInt16(color), 1, pen);
}

void PVWxDrawSurface::DrawRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) {
  if (!dc_) return;
  dc_->SetPen(wxPen(colourOf(textColor_, true)));
  dc_->SetBrush(*wxTRANSPARENT_BRUSH);
  dc_->DrawRectangle(left, top, width, height);
}

void PVWxDrawSurface::DrawEdgeLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2, int style) {
  if (dc_) pvWxDrawEdgeLine(*dc_, x1, y1, x2, y2, style);
}

void PVWxDrawSurface::DrawDottedLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) {
  if (dc_) pvWxDrawDottedLine(*dc_, x1, y1, x2, y2);
}

void PVWxDrawSurface::FillRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) {
  if (!dc_) return;
  dc_->SetPen(*wxTRANSPARENT_PEN);
  dc_->SetBrush(wxBrush(colourOf(textColor_, true)));
  dc_->DrawRectangle(left, top, width, height);
}

void PVWxDrawSurface::DrawEllipse(PVInt32 left, PVInt32 top, PVInt32 size, bool filled) {
  if (!dc_) return;
  dc_->SetPen(wxPen(colourOf(textColor_, true)));
  dc_->SetBrush(filled ? wxBrush(colourOf(textColor_, true)) : *wxTRANSPARENT_BRUSH);
  dc_->DrawEllipse(left, top, size, size);
}

void PVWxDrawSurface::DrawPicture(const PVImage& picture, PVInt32 left, PVInt32 top, PVInt32 width,
                                  PVInt32 height) {
  const auto* decoded = dynamic_cast<const PVWxImage*>(&picture);
  if (!dc_ || !decoded) return;
  const wxBitmap& bitmap = decoded->BitmapAt(width, height);
  if (bitmap.IsOk()) dc_->DrawBitmap(bitmap, left, top, true);
}

// ---- Labels ----

std::u16string PVWxDrawSurface::GetTagLabelText(const PVNode* node, bool start) {
  return namer_ ? namer_(node, start) : std::u16string();
}

const wxFont& PVWxDrawSurface::TagFont() {
  if (!tagFont_ || tagFontMadeOf_ != std::pair(labelFontName, labelFontSize)) {
    tagFontMadeOf_ = {labelFontName, labelFontSize};
    tagFont_ = pvMakeLabelFont(labelFontName, labelFontSize);
    kept_.labels.clear();
  }
  return *tagFont_;
}

PVWxDrawSurface::LabelMeasure PVWxDrawSurface::AskWindowSystem(std::u16string_view text) {
  wxDC& dc = fonts_.GetDC();
  wxCoord width = 0, height = 0, descent = 0;
  dc.GetTextExtent(pvToWx(text), &width, &height, &descent, nullptr, &TagFont());
  return {PVInt32(width) * xScale, PVInt32(height) * yScale, PVInt32(descent) * yScale};
}

PVWxDrawSurface::LabelMeasure PVWxDrawSurface::MeasureTagText(std::u16string_view text) {
  TagFont();
  const PVUInt32 context = fonts_.OwnContextNumber();
  if (!context) return AskWindowSystem(text);
  if (kept_.context != context || kept_.xScale != xScale || kept_.yScale != yScale) {
    kept_.labels.clear();
    kept_.context = context;
    kept_.xScale = xScale;
    kept_.yScale = yScale;
  }
  if (const auto found = kept_.labels.find(text); found != kept_.labels.end()) return found->second;
  if (kept_.labels.size() >= kKeptLabels) kept_.labels.clear();
  const LabelMeasure measure = AskWindowSystem(text);
  kept_.labels.emplace(text, measure);
  return measure;
}

PVInt32 PVWxDrawSurface::MeasureTagLabel(std::u16string_view text, int type) {
  if (text.empty()) return 0;
  const LabelMeasure m = MeasureTagText(text);
  return pvMeasureTagLabel(type, {m.width, m.height, m.descent, xScale, yScale}, false);
}

PVInt32 PVWxDrawSurface::GetTagLabelHeight() { return MeasureTagText(u"Xg").height + 4 * yScale; }

void PVWxDrawSurface::DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration& /*decoration*/,
                                   PVUInt16 /*decorationColor*/, PVInt32 x, PVInt32 bottom) {
  // The normal view's labels have no text and are not drawn.
  if (!dc_ || text.empty()) return;
  const LabelMeasure m = MeasureTagText(text);
  const PVTagLabelShape shape = pvTagLabelShape(start ? kLabelStartTag : kLabelEndTag, x, bottom,
                                                {m.width, m.height, m.descent, xScale, yScale}, false, printing);
  const std::vector<wxPoint> points = pointsOf(shape.outline);
  // A printed label is not filled; a white tag colour prints in the
  // default foreground so that the label shows on paper.
  PVColorTable* table = PVColorTable::Current();
  const bool whitePen = table && labelColours.tagPen != PVColorTable::kNoEntry && table->IsWhite(labelColours.tagPen);
  const wxColour pen = printing && whitePen ? colourOf(PVColorTable::kNoEntry, true) : labelColour(labelColours.tagPen, kTagPen);
  dc_->SetPen(wxPen(pen));
  dc_->SetBrush(printing ? *wxTRANSPARENT_BRUSH : wxBrush(labelColour(labelColours.tagFill, kTagFill)));
  dc_->DrawPolygon(int(points.size()), points.data());
  if (shape.icon) {
    // The start-tag icon: a small filled square.
    dc_->SetBrush(wxBrush(pen));
    dc_->DrawRectangle(shape.icon->x + 2, shape.icon->y + 1, 5, 5);
  }
  dc_->SetFont(TagFont());
  dc_->SetTextForeground(pen);
  dc_->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  DrawTextWithAscent(pvToWx(text), shape.textX, shape.textBaseline - (m.height - m.descent), m.height - m.descent);
}

PVInt32 PVWxDrawSurface::MeasureLabel(std::u16string_view text) {
  const LabelMeasure m = MeasureTagText(text);
  return pvMeasureEntityLabel({m.width, m.height, m.descent, xScale, yScale});
}

PVInt32 PVWxDrawSurface::GetLabelHeight() {
  const LabelMeasure m = MeasureTagText(u"Xg");
  return pvEntityLabelHeight({m.width, m.height, m.descent, xScale, yScale}) + 2 * yScale;
}

void PVWxDrawSurface::DrawLabel(std::u16string_view text, PVInt32 x, PVInt32 bottom) {
  if (!dc_) return;
  const LabelMeasure m = MeasureTagText(text);
  const PVEntityLabelShape shape = pvEntityLabelShape(x, bottom, {m.width, m.height, m.descent, xScale, yScale});
  const std::vector<wxPoint> outline = pointsOf(shape.outline), shadow = pointsOf(shape.shadow);
  const wxColour pen = labelColour(labelColours.entityPen, kTagPen);
  dc_->SetPen(wxPen(pen));
  dc_->SetBrush(wxBrush(labelColour(labelColours.entityFill, *wxWHITE)));
  dc_->DrawPolygon(int(outline.size()), outline.data());
  dc_->DrawLines(int(shadow.size()), shadow.data());
  dc_->SetFont(TagFont());
  dc_->SetTextForeground(pen);
  dc_->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  DrawTextWithAscent(pvToWx(text), shape.textX, shape.textBaseline - (m.height - m.descent), m.height - m.descent);
}
