/*
 * Draws text, shapes and labels on a device context borrowed for the length of one paint, and
 * measures labels on a small memory context of its own. BeginPaint takes the context and starts a
 * fresh clip stack, the drawing calls shift document coordinates by the scroll origin, and
 * EndPaint lets the context go. Text colour and background are kept as colour table indices,
 * because fills, outlines and label drawing read them again later. Label measuring and label
 * drawing share one font and the same scale units, so the shapes fit the widths the layout was
 * given.
 */
#include "layout/wx/pvwxpaintdisplay.h"

#include "layout/wx/pvwxdecorationlines.h"
#include "layout/wx/pvwxedgelines.h"
#include "layout/wx/pvwxfontcache.h"
#include "layout/wx/pvwxfontfaces.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvpinode.h"
#include "platform/wx/pvwxtext.h"
#include "style/pvcolortable.h"
#include "style/pvtextdecoration.h"

#include <array>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

// As a background index this means that nothing is filled behind the text.
constexpr PVUInt16 kNoColor = 0xFFFF;
const wxColour kTagFill(0xE8, 0xEC, 0xF8);
const wxColour kTagEdge(0x5A, 0x6E, 0xA0);
const wxColour kLabelFill(0xF4, 0xEC, 0xD8);

}  // namespace

PVWxPaintDisplay::PVWxPaintDisplay(PVWxFontCache& fonts, PVDocument* document)
    : fonts_(fonts),
      document_(document),
      labelSurface_(std::make_unique<wxBitmap>(1, 1)),
      labelDC_(std::make_unique<wxMemoryDC>(*labelSurface_)) {
  LabelFont();
}

PVWxPaintDisplay::~PVWxPaintDisplay() = default;

// The context is borrowed and must live until EndPaint. Clips left from an earlier paint are
// dropped with the old stack.
void PVWxPaintDisplay::BeginPaint(wxDC& dc, const PVDocRect& clientClip) {
  dc_ = &dc;
  clip_ = PVClipStack();
  clip_.Intersect(clientClip);
  ApplyClip();
}

void PVWxPaintDisplay::EndPaint() {
  if (dc_) dc_->DestroyClippingRegion();
  dc_ = nullptr;
}

void PVWxPaintDisplay::ApplyClip() {
  if (!dc_) return;
  // SetClippingRegion intersects with the region already set, so without this the clip could
  // shrink but never grow back. An empty optional leaves the context unclipped.
  dc_->DestroyClippingRegion();
  if (const std::optional<PVDocRect> rect = clip_.Current()) dc_->SetClippingRegion(rect->left, rect->top, rect->width, rect->height);
}

wxColour PVWxPaintDisplay::ColorOf(PVUInt16 index) const {
  const PVColorRef color = pvColorTable().ColorOf(index);
  // Red is in the lowest byte: 0xA06E5A gives red 0x5A, green 0x6E and blue 0xA0.
  return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

PVFontCache& PVWxPaintDisplay::GetFontMetrics() { return fonts_; }

// Takes over whichever font is current in the cache, so the cache's font has to be chosen before
// this call.
void PVWxPaintDisplay::SelectFont() {
  if (dc_) dc_->SetFont(fonts_.CurrentFont());
}

void PVWxPaintDisplay::SetTextColorIndex(PVUInt16 index) {
  // The index is kept even outside a paint, since shapes and the colour reset after a label use
  // it.
  textColor_ = index;
  if (dc_) dc_->SetTextForeground(ColorOf(index));
}

// Mode 1 is transparent and any other value solid. The former mode is returned in the same
// numbers, so a caller can put it back; outside a paint the argument itself comes back.
int PVWxPaintDisplay::SetBackgroundMode(int mode) {
  if (!dc_) return mode;
  const int previous = dc_->GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT ? 1 : 0;
  dc_->SetBackgroundMode(mode == 1 ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
  return previous;
}

PVUInt16 PVWxPaintDisplay::SetBackgroundColor(PVUInt16 index) {
  const PVUInt16 previous = background_;
  background_ = index;
  // kNoColor has no entry to look up, so the context keeps its text background and only
  // FillBackground changes, by drawing nothing.
  if (dc_ && index != kNoColor) dc_->SetTextBackground(ColorOf(index));
  return previous;
}

void PVWxPaintDisplay::FillBackground(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height) {
  if (!dc_ || printing || background_ == kNoColor || width <= 0 || height <= 0) return;
  // Without a transparent pen the rectangle would also get an outline in the last pen used.
  dc_->SetPen(*wxTRANSPARENT_PEN);
  dc_->SetBrush(wxBrush(ColorOf(background_)));
  dc_->DrawRectangle(x - scrollX, y - scrollY, width, height);
}

void PVWxPaintDisplay::DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) {
  if (!dc_ || count <= 0) return;
  // The text is taken by its count and needs no terminator.
  dc_->DrawText(pvToWx(std::u16string_view(text, std::size_t(count))), x - scrollX, top - scrollY);
}

void PVWxPaintDisplay::DrawDecoration(const PVTextDecoration& decoration, PVInt32 x1, PVInt32 x2, PVInt32 baseline,
                                      PVUInt32 color) {
  if (!dc_) return;
  // The pen carries the colour lookup and the scroll origin, so the coordinates are passed on here
  // still in document terms.
  const PVWxDecorationPen pen{[this](PVUInt16 index) { return ColorOf(index); }, scrollX, scrollY};
  // The override flag is tested on the full value, and the cast then keeps the low 16 bits as the
  // colour index.
  pvWxDrawDecoration(*dc_, fonts_, decoration, x1, x2, baseline, (color & kDecorationColorOverride) != 0,
                     PVUInt16(color), yScale, pen);
}

void PVWxPaintDisplay::DrawRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) {
  if (!dc_) return;
  dc_->SetPen(wxPen(ColorOf(textColor_)));
  dc_->SetBrush(*wxTRANSPARENT_BRUSH);
  dc_->DrawRectangle(left - scrollX, top - scrollY, width, height);
}

void PVWxPaintDisplay::FillRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) {
  if (!dc_) return;
  dc_->SetPen(*wxTRANSPARENT_PEN);
  dc_->SetBrush(wxBrush(ColorOf(textColor_)));
  dc_->DrawRectangle(left - scrollX, top - scrollY, width, height);
}

void PVWxPaintDisplay::DrawEllipse(PVInt32 left, PVInt32 top, PVInt32 size, bool filled) {
  if (!dc_) return;
  dc_->SetPen(wxPen(ColorOf(textColor_)));
  dc_->SetBrush(filled ? wxBrush(ColorOf(textColor_)) : *wxTRANSPARENT_BRUSH);
  dc_->DrawEllipse(left - scrollX, top - scrollY, size, size);
}

void PVWxPaintDisplay::DrawChangeBar(PVInt32 x, PVInt32 top, PVInt32 bottom) {
  if (!dc_) return;
  // The bar lies in the margin, outside the clip of the line.
  clip_.Save();
  // Changing the stack does not touch the context, so ApplyClip follows both the removal and the
  // restoring.
  clip_.Remove();
  ApplyClip();
  dc_->SetPen(*wxBLACK_PEN);
  // Unlike top and bottom, x is not shifted by the scroll origin, so the bar keeps its place when
  // the view scrolls sideways.
  dc_->DrawLine(x, top - scrollY, x, bottom - scrollY);
  clip_.Restore();
  ApplyClip();
}

void PVWxPaintDisplay::DrawEdgeLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2, int style) {
  if (!dc_) return;
  pvWxDrawEdgeLine(*dc_, x1 - scrollX, y1 - scrollY, x2 - scrollX, y2 - scrollY, style);
}

void PVWxPaintDisplay::DrawDottedLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) {
  if (!dc_) return;
  pvWxDrawDottedLine(*dc_, x1 - scrollX, y1 - scrollY, x2 - scrollX, y2 - scrollY);
}

// ---- labels

std::u16string PVWxPaintDisplay::GetTagLabelText(const PVNode* node, bool start) {
  if (!node) return {};
  switch (node->GetKind()) {
    case kKindComment:
      return start ? u"!--" : u"--";
    case kKindPI: {
      const PVWChar* target = nullptr;
      PVUInt32 length = 0;
      static_cast<const PVPINode*>(node)->GetTarget(&target, &length);
      // A target of xml-stylesheet gives ?xml-stylesheet at the start and a bare ? at the end.
      return start ? u"?" + std::u16string(target ? target : u"", length) : u"?";
    }
    case kKindMarkedSection:
      return start ? u"[[" : u"]";
    default:
      break;
  }
  if (!node->IsElement()) return {};
  // Without a document the name is asked for with a null document type.
  const PVWChar* name =
      static_cast<const PVElement*>(node)->GetQualifiedElementName(document_ ? document_->GetDocType() : nullptr);
  std::u16string label = name ? name : u"";
  // An empty element named br is labelled br/ at its start.
  if (start && document_ && document_->IsEmptyElement(node)) label += u"/";
  return label;
}

const wxFont& PVWxPaintDisplay::LabelFont() {
  // Name and size are compared on each use, so a changed setting takes effect at the next measure
  // or drawing without any notice.
  if (!labelFont_ || labelFontMadeOf_ != std::pair(labelFontName, labelFontSize)) {
    labelFontMadeOf_ = {labelFontName, labelFontSize};
    labelFont_ = pvMakeLabelFont(labelFontName, labelFontSize);
    // The measuring context gets the new font in the same step, so that widths match what is
    // drawn.
    labelDC_->SetFont(*labelFont_);
  }
  return *labelFont_;
}

PVInt32 PVWxPaintDisplay::LabelTextWidth(std::u16string_view text) {
  // Called for its effect: it brings the measuring context up to the present name and size.
  LabelFont();
  wxCoord width = 0, height = 0;
  labelDC_->GetTextExtent(pvToWx(text), &width, &height);
  return width;
}

PVInt32 PVWxPaintDisplay::LabelFontHeight() {
  LabelFont();
  return labelDC_->GetCharHeight();
}

// The normal view keeps the places of the tags but shows no labels.
PVInt32 PVWxPaintDisplay::MeasureTagLabel(std::u16string_view text, int type) {
  if (!tagsOn) return 0;
  // Type 0 is a start tag, with 10 units more than the others. At scale 1, text 30 wide and a
  // label 16 high give 30 + 8 + 10 + 11 = 59, or 49 for an end tag.
  return LabelTextWidth(text) + GetTagLabelHeight() / 2 + 10 * xScale + (type == 0 ? 11 : 1) * xScale;
}

PVInt32 PVWxPaintDisplay::GetTagLabelHeight() {
  if (!tagsOn) return 0;
  return LabelFontHeight() + 2 * yScale;
}

void PVWxPaintDisplay::DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration&, PVUInt16,
                                    PVInt32 x, PVInt32 bottom) {
  if (!dc_ || !tagsOn) return;
  const PVInt32 height = GetTagLabelHeight();
  // The shape is 4 units narrower than its measure and starts 2 units in, which leaves a gap of 2
  // on either side: 59 measured gives a shape of 55.
  const PVInt32 width = MeasureTagLabel(text, start ? 0 : 1) - 4 * xScale;
  // The shape also ends one unit above bottom: with bottom at 100 unscrolled and a height of 16,
  // top is 83.
  const PVInt32 left = x - scrollX + 2 * xScale, top = bottom - scrollY - height - yScale;
  const PVInt32 point = height / 2;
  // A start tag points right, an end tag left.
  const std::array<wxPoint, 5> shape = start ? std::to_array<wxPoint>({{left, top}, {left + width - point, top},
                                                           {left + width, top + point},
                                                           {left + width - point, top + height}, {left, top + height}})
                                 : std::to_array<wxPoint>({{left + point, top}, {left + width, top},
                                                           {left + width, top + height}, {left + point, top + height},
                                                           {left, top + point}});
  dc_->SetPen(wxPen(kTagEdge));
  dc_->SetBrush(wxBrush(kTagFill));
  dc_->DrawPolygon(int(shape.size()), shape.data());
  dc_->SetFont(LabelFont());
  dc_->SetTextForeground(kTagEdge);
  // The text of an end tag starts beyond the slanted part on its left.
  dc_->DrawText(pvToWx(text), left + (start ? 4 * xScale : point + 2 * xScale), top + yScale);
  // Only the text colour is put back; the context still holds the label font, so SelectFont has to
  // come before further body text.
  dc_->SetTextForeground(ColorOf(textColor_));
}

// Of the 14 units, 4 are the gaps outside the box and 10 the padding inside: text 30 wide measures
// 44, and its box is 40 with 5 on each side.
PVInt32 PVWxPaintDisplay::MeasureLabel(std::u16string_view text) { return LabelTextWidth(text) + 14 * xScale; }

// Unlike a tag label, this one keeps its size when tagsOn is false.
PVInt32 PVWxPaintDisplay::GetLabelHeight() { return LabelFontHeight() + 2 * yScale; }

void PVWxPaintDisplay::DrawLabel(std::u16string_view text, PVInt32 x, PVInt32 bottom) {
  if (!dc_) return;
  const PVInt32 height = GetLabelHeight();
  const PVInt32 left = x - scrollX + 2 * xScale, top = bottom - scrollY - height - yScale;
  dc_->SetPen(wxPen(kTagEdge));
  dc_->SetBrush(wxBrush(kLabelFill));
  dc_->DrawRoundedRectangle(left, top, MeasureLabel(text) - 4 * xScale, height, 3);
  dc_->SetFont(LabelFont());
  dc_->SetTextForeground(kTagEdge);
  dc_->DrawText(pvToWx(text), left + 5 * xScale, top + yScale);
  dc_->SetTextForeground(ColorOf(textColor_));
}
