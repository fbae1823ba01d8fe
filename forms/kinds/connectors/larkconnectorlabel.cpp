/*
 * Adds a text label to the routed line and stores, lays out, hit-tests and draws it. LayOutLabel
 * is the centre: it sets m_rcFeedback1 to the text's rectangle and m_rcContent to the area to
 * repaint. Update runs it on a measuring surface after the line has been routed, and DrawObject
 * runs it again on the surface being drawn. HitTest and GetInvalidRect only read the stored text
 * rectangle, so they reflect the last layout.
 */
#include "forms/kinds/connectors/larkconnectorlabel.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/kinds/connectors/larkconnectorpath.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

const LarkFormClass CConnectOb::kClass = {"CConnectOb", 0, &CConnectL0::kClass, &CConnectOb::CreateObject};

CLarkVBPSOb* CConnectOb::CreateObject() { return new CConnectOb; }

void CConnectOb::Serialize(CSLArchiveWriter& archive) {
  // The line's sections precede the label's; text, alignment, font and colour are read back in
  // this same order.
  CConnectL0::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteString8(m_strText);
  archive.WriteUInt32(PVUInt32(m_nAlignment));
  m_font.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_clrFore));
}

void CConnectOb::Serialize(CSLArchiveReader& archive) {
  CConnectL0::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  // The line has been read by then, and the label's members keep the values they had.
  if (!tag.ReadTag()) return;  // written before connectors had a label
  if (tag.GetVersion() > kVersion) throw new LarkKindRecordFailure(kClass.name, tag.GetVersion(), kVersion);
  m_strText = archive.ReadString8();
  m_nAlignment = PVInt32(archive.ReadUInt32());
  m_font.Serialize(archive);
  m_clrFore = PVInt32(archive.ReadUInt32());
}

void CConnectOb::CopyFrom(const CLarkBaseOb& base) {
  CConnectL0::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CConnectOb*>(&base); other && other != this) {
    m_strText = other->m_strText;
    m_nAlignment = other->m_nAlignment;
  }
}

std::unique_ptr<CPropOb> CConnectOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (id == kPropText) return std::make_unique<CPropStr>(id, &m_strText);
  if (id == kPropAlignment) {
    auto item = std::make_unique<CPropCombo>(id, &m_nAlignment);
    // The choices are added only on request; without them the item still stands for the alignment.
    if (fill) {
      item->AddChoice(27161, kLeft);
      item->AddChoice(27162, kCentre);
      item->AddChoice(27163, kRight);
    }
    return item;
  }
  return CConnectL0::CreatePropItem(id, fill);
}

void CConnectOb::BuildPropList(CPropList& list, bool fill) {
  CConnectL0::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropText, kPropAlignment}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CConnectOb::ApplyDefaults() {
  if (m_pView && m_pView->GetDesignSettings().useDrawDefaults)
    m_nAlignment = m_pView->GetDesignSettings().defaultTextAlignment;
  CConnectL0::ApplyDefaults();
}

PVUInt32 CConnectOb::GetTextAlignment() const {
  // Any stored value other than left or right is shown centred, which also covers an unexpected
  // number from an archive.
  return m_nAlignment == kLeft ? 0 : m_nAlignment == kRight ? kLarkTextRight : kLarkTextCenter;
}

// Leaves the label's font set in the surface, and DrawObject relies on that when it draws the
// text.
void CConnectOb::LayOutLabel(ILarkDC& dc) {
  LarkLogFont font;
  GetFont(font);
  dc.SetFont(font);
  const LarkRect bounds = EnsureGeometry().m_rect;
  m_rcContent = bounds;
  if (LarkIsScriptTextEmpty(m_strText)) {
    // An empty rectangle tells HitTest and DrawObject that there is no label.
    m_rcFeedback1 = {};
    return;
  }
  const PVInt32 textHeight = dc.GetTextExtent(m_strText).cy;
  LarkRect measured = bounds;
  // With the calculating flag nothing is drawn: the call fits the rectangle to the text, wrapped
  // at the connector's width.
  dc.DrawText(measured, m_strText, kLarkTextWordBreak | kLarkTextCalcRect | GetTextAlignment());
  const LarkLabelRects label = LarkPlaceLabel(measured, LarkPathLabelCentre(RelativePoints(), bounds.Center()), textHeight);
  m_rcFeedback1 = label.text;
  m_rcContent = label.content;
}

void CConnectOb::Update(bool recalc, int hint) {
  // Repeats the base class's test, because its early return alone wouldn't stop the layout below.
  if (m_bInUpdate) return;
  CConnectL0::Update(recalc, hint);
  // Measuring needs no paint in progress, so the label's place is known before the first drawing.
  std::unique_ptr<ILarkDC> screen = LarkMakeMeasureSurface();
  LayOutLabel(*screen);
  if (m_pView && m_pView->HasWindow() && !m_rcContent.IsEmpty())
    m_pView->InvalidateDevice(m_pView->LogicalToDevice(m_rcContent), true);
}

int CConnectOb::HitTest(LarkPoint point) {
  const int hit = CConnectL0::HitTest(point);
  if (hit != kLarkHitNothing) return hit;
  // A hit on the text counts as one on the line, so the label can be used to pick the connector.
  return m_rcFeedback1.Contains(point) ? kLarkHitMiddle : kLarkHitNothing;
}

LarkRect CConnectOb::GetInvalidRect(const ILarkDC* dc) const {
  LarkRect text = m_rcFeedback1;
  // Converted only for a scaled screen; when printing or without a surface the text stays in
  // logical units.
  if (dc && !dc->IsPrinting() && m_pView && m_pView->IsScaled()) text = m_pView->LogicalToDevice(text);
  return CConnectL0::GetInvalidRect(dc).Union(text);
}

void CConnectOb::DrawObject(ILarkDC& dc) {
  if (m_bEndDrag) return;
  CConnectL0::DrawObject(dc);
  // Laid out again because text may measure differently here than on the surface Update used.
  LayOutLabel(dc);
  if (m_rcFeedback1.IsEmpty()) return;
  // Stays 0, black, if GetForeColor supplies nothing.
  PVInt32 colour = 0;
  GetForeColor(colour);
  if (!IsEnabled()) colour = dc.GetSysColor(LarkSysColor::ButtonShadow);
  // On a zoomed screen the label keeps its full size about its zoomed place.
  LarkRect text = m_rcFeedback1;
  const bool scaled = m_pView && m_pView->IsScaled() && !dc.IsPrinting();
  if (scaled) {
    const PVInt32 zoom = m_pView->GetDesignSettings().zoom;
    // From 100 up the whole rectangle grows with the zoom; below that only its place moves. At
    // zoom 50 a label 40 wide stays 40 wide, so the text still fits.
    text = zoom >= 100 ? m_pView->LogicalToDevice(text) : LarkZoomRectPosition(text, zoom);
  }
  // White serves when the view has no view object to ask.
  PVInt32 background = 0xFFFFFF;
  if (const auto* viewOb = m_pView ? dynamic_cast<const CLarkViewOb*>(m_pView->GetViewOb()) : nullptr)
    background = viewOb->GetEffectiveBackColor();
  // Filled after the line is drawn, so the line doesn't run through the text.
  dc.FillRect(text, background);
  dc.SetTextColor(colour);
  dc.SetBackground(false, background);
  // Wrapping and alignment match those used for measuring, so the lines break in the same places.
  dc.DrawText(text, m_strText, kLarkTextWordBreak | GetTextAlignment());
}
