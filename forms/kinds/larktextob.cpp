/*
 * Lays out and draws a text inside a border, and grows the rectangle to the text's height.
 * DrawObject hands the inner area to DrawTextIn, which calls DrawTextAt on the target at once or,
 * in a reduced view, draws at full size into a bitmap that ShrinkOnto brings down. Update measures
 * level text with the flags DrawTextAt draws it with, so height and line breaks agree. Drawing
 * leaves the inner area in m_rcFeedback1 and the text block in m_rcFeedback2.
 */
#include "forms/kinds/larktextob.h"

#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/draw/larkpixelshrink.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

#include <algorithm>

const LarkFormClass CTextOb::kClass = {"CTextOb", 0, &CBorderOb::kClass, &CTextOb::CreateObject};

CLarkVBPSOb* CTextOb::CreateObject() { return new CTextOb; }

void CTextOb::Serialize(CSLArchiveWriter& archive) {
  CBorderOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteString8(m_strText);
  archive.WriteUInt32(PVUInt32(m_nAlignment));
  m_font.Serialize(archive);
  // The escapement follows the font on its own, and the reader puts it over whatever the font
  // record left in lfEscapement.
  archive.WriteUInt32(PVUInt32(m_font.m_logFont.lfEscapement));
}

void CTextOb::Serialize(CSLArchiveReader& archive) {
  CBorderOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_strText = archive.ReadString8();
  m_nAlignment = PVInt32(archive.ReadUInt32());
  // Version 0 has the two colours between alignment and font; they must be taken out here, or the
  // font would be read from the wrong place.
  if (version < 1) {
    m_clrFore = PVInt32(archive.ReadUInt32());
    m_clrBack = PVInt32(archive.ReadUInt32());
  }
  m_font.Serialize(archive);
  m_font.m_logFont.lfEscapement = PVInt32(archive.ReadUInt32());
}

void CTextOb::CopyFrom(const CLarkBaseOb& base) {
  CBorderOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CTextOb*>(&base)) {
    m_strText = other->m_strText;
    m_nAlignment = other->m_nAlignment;
  }
}

std::unique_ptr<CPropOb> CTextOb::CreatePropItem(PVUInt32 id, bool fill) {
  switch (id) {
    case kPropBackColor:
      // A frameless text with colour -1 offers no back colour item; otherwise the base is asked
      // for it.
      if ((m_nBorderStyle & kNoFrame) && m_clrBack == -1) return nullptr;
      break;
    case kPropBorderStyle: {
      auto item = std::make_unique<CPropCombo>(id, &m_nBorderStyle);
      for (auto [text, value] : {std::pair{27204u, kPlain}, {27205u, kEtched}, {27206u, kSunken}, {27207u, kRaised},
                                 {27190u, kNoFrame}})
        item->AddChoice(text, value);
      return item;
    }
    case kPropText: return std::make_unique<CPropStr>(id, &m_strText);
    case kPropHorzAlign: {
      auto item = std::make_unique<CPropCombo>(id, &m_nAlignment);
      item->AddChoice(27161, kLeft);
      item->AddChoice(27162, kCentre);
      item->AddChoice(27163, kRight);
      return item;
    }
    case kPropOrientation: {
      // Works on the font's escapement itself, in tenths of a degree: level, or a quarter turn
      // either way.
      auto item = std::make_unique<CPropCombo>(id, &m_font.m_logFont.lfEscapement);
      item->AddChoice(27166, 0);
      item->AddChoice(27165, 900);
      item->AddChoice(27167, -900);
      return item;
    }
    default: break;
  }
  return CBorderOb::CreatePropItem(id, fill);
}

void CTextOb::BuildPropList(CPropList& list, bool fill) {
  CBorderOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropText, kPropHorzAlign}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CTextOb::Update(bool recalc, int hint) {
  // Empty, grouped and rotated texts are not grown.
  if (m_strText.empty() || IsGrouped() || IsRotated()) {
    CBorderOb::Update(recalc, hint);
    return;
  }
  const PVInt32 inset = m_nPenWidth + 1;
  LarkRect area = GetFullSizeArea();
  // Room for the measuring, which moves the bottom to the text's end. With pen width 0 the inset
  // is 1: a text 32 high in an area from 1 ends at 33, so a rectangle with bottom 20 gets 34.
  area.bottom += 1000;
  std::unique_ptr<ILarkDC> screen = LarkMakeMeasureSurface();
  screen->SetFont(m_font.m_logFont);
  screen->DrawText(area, m_strText, GetDrawFlags() | kLarkTextCalcRect);
  LarkRect rect;
  if (GetRect(rect) && rect.bottom < area.bottom + inset) {
    rect.bottom = area.bottom + inset;
    SetRect(rect);
  }
  CBorderOb::Update(true, hint);
}

void CTextOb::ApplyDefaults() {
  if (m_pView && m_pView->GetDesignSettings().useDrawDefaults)
    m_nAlignment = m_pView->GetDesignSettings().defaultTextAlignment;
  CBorderOb::ApplyDefaults();
  m_nPenWidth = 0;  // a new text has no outline
  SetMinimumSize();
  SetRect({0, 0, 100, 20});
}

PVUInt32 CTextOb::GetTextAlignment() const {
  return m_nAlignment == kLeft ? 0 : m_nAlignment == kRight ? kLarkTextRight : kLarkTextCenter;
}

void CTextOb::SetOrientation(PVInt32 tenths) {
  m_font.m_logFont.lfEscapement = tenths;
  Update(true, 0);
}

void CTextOb::LoadXmlValue(bool noShow) {
  // A bound object gets its data value even with noShow set; the flag holds back the shown text.
  if (IsDataBound()) SetDataValue(m_strXmlValue);
  if (noShow) return;
  m_strText = m_strXmlValue;
  Update(true, 0);
}

void CTextOb::DrawObject(ILarkDC& dc) {
  CBorderOb::DrawObject(dc);
  LarkRect area = GetDrawRect(&dc);
  area.Inflate(-(m_nPenWidth + 1), -(m_nPenWidth + 1));
  m_rcFeedback1 = area;
  DrawTextIn(dc, area);
}

LarkRect CTextOb::GetFullSizeArea() const {
  LarkRect area = GetDrawRect(nullptr);
  area.Inflate(-(m_nPenWidth + 1), -(m_nPenWidth + 1));
  return area;
}

void CTextOb::DrawTextIn(ILarkDC& dc, const LarkRect& area) {
  const LarkRect full = GetFullSizeArea();
  const bool shrunk = area.Width() < full.Width() || area.Height() < full.Height();
  // Printing, full size or larger, and areas without extent are drawn directly. The tests of the
  // full size also keep the scaling below from dividing by zero.
  if (dc.IsPrinting() || !shrunk || full.Width() <= 0 || full.Height() <= 0 || area.Width() <= 0 || area.Height() <= 0) {
    DrawTextAt(dc, area);
    return;
  }
  // A turned text may reach out of its area; the bitmap has room for it all around.
  const PVInt32 margin = IsRotated() && m_bScalableFont ? GetTurnedReach() : 0;
  const LarkSize size{full.Width() + 2 * margin, full.Height() + 2 * margin};
  const LarkRect textArea{margin, margin, margin + full.Width(), margin + full.Height()};
  std::unique_ptr<ILarkDC> bitmap = dc.CreateMemoryDC(size);
  PVInt32 fore = 0;
  GetForeColor(fore);
  // The text goes onto a ground it is left out of again, so that what the
  // border drew below (fill, hatch or nothing) shows through as at full size.
  const LarkColor key = fore == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
  // Ground and text colour must differ, or the strokes would be left out with the ground.
  bitmap->FillRect({0, 0, size.cx, size.cy}, key);
  DrawTextAt(*bitmap, textArea);
  // Maps the bitmap to the surface, with the margin falling outside the area. For area.left 10, a
  // width of 100 shrunk to 50 and margin 20, x = 20 gives 10, x = 120 gives 60, and x = 0 gives 0,
  // ten to the left of the area.
  const auto scaleX = [&](PVInt32 x) { return area.left + (x - margin) * area.Width() / full.Width(); };
  const auto scaleY = [&](PVInt32 y) { return area.top + (y - margin) * area.Height() / full.Height(); };
  ShrinkOnto(dc, {scaleX(0), scaleY(0), scaleX(size.cx), scaleY(size.cy)}, *bitmap, key);
  // The block as the shrunk bitmap shows it (a turned text has none).
  const LarkRect block = m_rcFeedback2;
  if (block == LarkRect{}) return;
  // DrawTextAt stored the block in bitmap coordinates; mapped, it matches the block of a directly
  // drawn text.
  m_rcFeedback2 = {scaleX(block.left), scaleY(block.top), scaleX(block.right), scaleY(block.bottom)};
}

PVInt32 CTextOb::GetTurnedReach() const {
  std::unique_ptr<ILarkDC> screen = LarkMakeMeasureSurface();
  screen->SetFont(m_font.m_logFont);
  const LarkSize extent = screen->GetTextExtent(m_strText);
  // An extent of 80 by 16 gives 40 + 16 = 56.
  return extent.cx / 2 + extent.cy;
}

void CTextOb::ShrinkOnto(ILarkDC& dc, const LarkRect& area, ILarkDC& bitmap, LarkColor key) {
  const LarkRect whole{0, 0, bitmap.GetBitmapSize().cx, bitmap.GetBitmapSize().cy};
  const LarkPixels shrunk = LarkShrinkKeepingInk(bitmap.ReadPixels(), {area.Width(), area.Height()}, key);
  std::unique_ptr<ILarkDC> small = shrunk.Empty() ? nullptr : dc.CreateMemoryDC({shrunk.width, shrunk.height});
  // With no pixels to work on or no second surface, the full-size bitmap is stretched instead.
  if (!small) {
    dc.TransparentBlit(area, bitmap, whole, key);
    return;
  }
  small->DrawPixels({0, 0}, shrunk);
  dc.TransparentBlit(area, *small, {0, 0, shrunk.width, shrunk.height}, key);
}

void CTextOb::DrawTextAt(ILarkDC& dc, const LarkRect& area) {
  LarkLogFont font = m_font.m_logFont;
  // The object's angle in degrees becomes tenths with the opposite sign, 30 giving -300. It goes
  // into the local copy, so the font's stored escapement stays.
  if (m_bScalableFont && IsRotated()) font.lfEscapement = PVInt32(m_pGeometry->m_dAngle * -10.0);
  dc.SetFont(font);
  PVInt32 fore = 0;
  GetForeColor(fore);
  dc.SetTextColor(IsEnabled() ? LarkColor(fore) : dc.GetSysColor(LarkSysColor::GrayText));
  dc.SetBackground(false, kLarkNoColor);
  if (font.lfEscapement == 0) {
    const PVUInt32 flags = GetDrawFlags();
    LarkRect block = area;
    // Measures first, then cuts the block to the area. In an area of 100 by 20, a block of 60 by
    // 14 moves down 3, and right by 40 when right-aligned or 20 when centred.
    dc.DrawText(block, m_strText, flags | kLarkTextCalcRect);
    block.right = std::min(block.right, area.right);
    block.bottom = std::min(block.bottom, area.bottom);
    if (!IsTopAligned()) block.Offset(0, (area.Height() - block.Height()) / 2);
    if (m_nAlignment == kRight) block.Offset(area.Width() - block.Width(), 0);
    else if (m_nAlignment == kCentre) block.Offset((area.Width() - block.Width()) / 2, 0);
    m_rcFeedback2 = block;
    dc.DrawText(block, m_strText, flags);
  } else {
    const LarkPoint centre = area.Center();
    const LarkSize extent = dc.GetTextExtent(m_strText);
    const PVInt32 width = m_points.size() > 1 ? LarkPointsBounds(m_points).Width() : area.Width();
    // The start is worked out for level text, then turned about the centre. With centre.x 50,
    // width 100 and an extent of 60, start.x is 0 for left, 20 for centred and 40 for right.
    LarkPoint start{centre.x - extent.cx / 2, centre.y - extent.cy / 2};
    if (m_nAlignment == kLeft) start.x = centre.x - width / 2;
    else if (m_nAlignment == kRight) start.x = centre.x + width / 2 - std::min(extent.cx, width);
    if (m_pGeometry) LarkRotatePoints(&start, &start, 1, m_pGeometry->m_dAngle, centre.x, centre.y);
    dc.TextOut(start, 0, nullptr, m_strText);
    m_rcFeedback2 = {};
  }
  // Leaves the surface with the object's own font, without the turned escapement.
  dc.SetFont(m_font.m_logFont);
}

PVUInt32 CTextOb::GetEditStyle() const {
  return m_nAlignment == kLeft ? 0 : m_nAlignment == kRight ? kLarkEsRight : kLarkEsCenter;
}
