/*
 * Draws a framed box with an optional caption, its look held in plain members that the archive,
 * the property items and the drawing share. DrawObject fills the ground, lowers the top edge to
 * run behind the caption, has DrawBorder draw the style, and paints the caption last. Drawing also
 * leaves results in members: the margin HitTest works with and the caption's rectangles.
 * ApplyDefaults and RecalcBounds derive the minimum size from the border width.
 */
#include "forms/kinds/pictures/larkrectob.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

// The caption item: at most eighty characters.
class CPropCaption : public CPropStr {
public:
  using CPropStr::CPropStr;
  // The size counts bytes, so letters that take more than one reach the limit sooner; exactly
  // eighty still passes.
  bool Validate(std::string_view text) override { return text.size() <= CRectOb::kMaxText; }
};

void line(ILarkDC& dc, std::initializer_list<LarkPoint> points) {
  // The list needs at least one point, as the first is read without a test and only places the
  // pen.
  auto point = points.begin();
  dc.MoveTo(*point);
  for (++point; point != points.end(); ++point) dc.LineTo(*point);
}

}  // namespace

const LarkFormClass CRectOb::kClass = {"CRectOb", 0, &QFDataBoundOb::kClass, &CRectOb::CreateObject};

CLarkVBPSOb* CRectOb::CreateObject() { return new CRectOb; }

void CRectOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  // The values carry no names in the archive, so their order here must match the reader's. The
  // casts keep the colour value -1 intact: it is written as 0xFFFFFFFF and read back as -1.
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrBorder));
  archive.WriteUInt32(PVUInt32(m_nBorderWidth));
  archive.WriteUInt32(PVUInt32(m_nBorderStyle));
  archive.WriteString8(m_strText);
  archive.WriteUInt32(PVUInt32(m_nAlignment));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  m_font.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_clrHilite));
}

void CRectOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrBorder = PVInt32(archive.ReadUInt32());
  m_nBorderWidth = PVInt32(archive.ReadUInt32());
  m_nBorderStyle = PVInt32(archive.ReadUInt32());
  m_strText = archive.ReadString8();
  m_nAlignment = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_font.Serialize(archive);
  if (version >= 0 || LarkReadMarker(archive, kLarkArchiveMarker)) m_clrHilite = PVInt32(archive.ReadUInt32());
}

void CRectOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CRectOb*>(&base);
  if (!other) return;
  m_clrBorder = other->m_clrBorder;
  m_clrHilite = other->m_clrHilite;
  m_nBorderWidth = other->m_nBorderWidth;
  m_nBorderStyle = other->m_nBorderStyle;
  m_strText = other->m_strText;
  m_nAlignment = other->m_nAlignment;
}

std::unique_ptr<CPropOb> CRectOb::CreatePropItem(PVUInt32 id, bool fill) {
  switch (id) {
    case kPropBorderColor: return std::make_unique<CPropCustColor>(id, &m_clrBorder);
    case kPropHilite: return std::make_unique<CPropCustColor>(id, &m_clrHilite);
    case kPropBorderStyle: {
      auto item = std::make_unique<CPropCombo>(id, &m_nBorderStyle);
      item->AddChoice(27204, kFlat);
      item->AddChoice(27205, kEtched);
      item->AddChoice(27206, kSunken);
      item->AddChoice(27207, kRaised);
      return item;
    }
    case kPropBorderWidth: {
      auto item = std::make_unique<CPropInt>(id, &m_nBorderWidth);
      // Borders on both sides must leave at least one pixel between them: a width of 101 allows
      // 50, a width of 100 allows 49. The next line turns a negative limit into 0.
      item->m_max = (GetDrawRect(nullptr).Width() - 1) / 2;
      if (item->m_max <= 0) item->m_max = 0;
      return item;
    }
    case kPropText: return std::make_unique<CPropCaption>(id, &m_strText);
    case kPropAlignment: {
      auto item = std::make_unique<CPropCombo>(id, &m_nAlignment);
      item->AddChoice(27161, kLeft);
      item->AddChoice(27162, kCentred);
      item->AddChoice(27163, kRight);
      return item;
    }
    default: return QFDataBoundOb::CreatePropItem(id, fill);
  }
}

void CRectOb::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropBorderColor, kPropHilite, kPropBorderStyle, kPropBorderWidth, kPropText, kPropAlignment})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

PVUInt32 CRectOb::GetTextAlignment() const {
  return m_nAlignment == kLeft ? 0 : m_nAlignment == kRight ? kLarkTextRight : kLarkTextCenter;
}

int CRectOb::HitTest(LarkPoint point) {
  const int hit = QFDataBoundOb::HitTest(point);
  // Only the result 8 on a transparent frame is looked at again; other results of the base class
  // stand.
  if (hit != 8 || !IsTransparent()) return hit;
  LarkRect inner = GetDrawRect(nullptr);
  // The margin comes from the last drawing. Without a caption and with a border of 2 it is 3, so
  // the band is 10 and a frame of 100 by 50 lets go of points inside 10 to 90 by 10 to 40. A
  // caption 16 high widens the band to 16.
  const PVInt32 band = std::max(kHitBand, m_nHitMargin);
  inner.Inflate(-band, -band);
  return inner.Contains(point) ? -1 : hit;
}

void CRectOb::SetMinimumSize() {
  CLarkObGeometry& geometry = EnsureGeometry();
  // Room for the border on both sides and one pixel between them: a border of 2 gives 5.
  geometry.m_nMinWidth = geometry.m_nMinHeight = 2 * m_nBorderWidth + 1;
}

void CRectOb::ApplyDefaults() {
  SetRect({0, 0, 100, 50});
  QFDataBoundOb::ApplyDefaults();
  SetMinimumSize();
}

LarkRect CRectOb::RecalcBounds() {
  // Done again before the base class runs, because the border width may have changed since the
  // last time.
  SetMinimumSize();
  return QFDataBoundOb::RecalcBounds();
}

void CRectOb::DrawObject(ILarkDC& dc) {
  const LarkRect r = GetDrawRect(&dc);
  PVInt32 back = 0, fore = 0;
  GetBackColor(back);
  GetForeColor(fore);
  if (!IsTransparent()) dc.FillRect(r, back);
  m_nHitMargin = m_nBorderWidth + 1;
  LarkSize text;
  if (!m_strText.empty()) {
    dc.SetFont(m_font.m_logFont);
    text = dc.GetTextExtent(m_strText);
    m_nHitMargin = text.cy;
  }
  // The top edge drops by three eighths of the caption's height so that it meets the letters: a
  // height of 16 moves it down by 6.
  LarkRect border = {r.left, r.top + (3 * text.cy) / 8, r.right, r.bottom};
  const LarkRect outer = border;
  DrawBorder(dc, border, outer);
  if (m_strText.empty()) return;
  dc.SetTextColor(fore);
  dc.SetBackground(false, back);
  LarkRect caption = {r.left + 7, r.top, r.right - 7, r.bottom};
  m_rcClip = caption;
  // In a box from 0 to 100 the caption has room from 7 to 93. A text 30 wide ends up, after the
  // steps below, at 9 to 41 on the left, 61 to 93 on the right and 35 to 67 in the centre.
  if (m_nAlignment == kRight) caption.left = caption.right - text.cx - 4;
  else if (m_nAlignment == kCentred) caption.left = caption.left - 2 + (caption.Width() - text.cx) / 2;
  caption.right = caption.left + 4 + text.cx;
  caption.left += 2;
  caption.top -= 2;
  caption.bottom = caption.top + text.cy;
  m_rcClip.left += 2;
  m_rcClip.top -= 2;
  m_rcClip.bottom = m_rcClip.top + text.cy;
  // The overlap of the two rectangles, so a text too wide for the room is cut at the margins: 120
  // wide on the left gives 9 to 93, not 9 to 131.
  m_rcText = {std::max(caption.left, m_rcClip.left), std::max(caption.top, m_rcClip.top),
              std::min(caption.right, m_rcClip.right), std::min(caption.bottom, m_rcClip.bottom)};
  // Filled for a transparent frame too, as the top edge just drawn would otherwise run through the
  // letters.
  dc.FillRect(m_rcText, back);
  LarkRect drawn = m_rcText;
  dc.DrawText(drawn, m_strText, GetTextAlignment());
}

void CRectOb::DrawBorder(ILarkDC& dc, LarkRect& border, const LarkRect& outer) {
  // On the screen the etched style disregards the border width and both colours: it takes two
  // one-pixel frames in system colours. In print it goes on to the code below.
  if (m_nBorderStyle == kEtched && !dc.IsPrinting()) {
    // The etched edge: a shadow frame with a highlight frame one pixel inside-right of it.
    dc.FrameRect({border.left, border.top, border.right - 1, border.bottom - 1}, dc.GetSysColor(LarkSysColor::ButtonShadow));
    dc.FrameRect({border.left + 1, border.top + 1, border.right, border.bottom},
                 dc.GetSysColor(LarkSysColor::ButtonHighlight));
    border.Inflate(-2, -2);
    return;
  }
  const LarkColor shadow = m_clrBorder == -1 ? dc.GetSysColor(LarkSysColor::ButtonShadow) : m_clrBorder;
  const LarkColor light = m_clrHilite == -1 ? dc.GetSysColor(LarkSysColor::ButtonHighlight) : m_clrHilite;
  PVInt32 back = 0;
  GetBackColor(back);
  if (m_nBorderStyle == kEtched) {
    border.right -= 1;
    border.bottom -= 1;
  }
  if (m_nBorderStyle == kFlat) {
    // As in GDI, a pen of width 0 gives the thinnest line at any scale, so a border of 1 does not
    // vanish in a reduced view.
    const bool thin = m_nBorderWidth == 1 && dc.GetZoom() < 100;
    dc.SetPen({LarkPenStyle::Solid, thin ? 0 : m_nBorderWidth, shadow});
    dc.SetBrush({LarkBrush::Null, 0, 0});
    dc.Rectangle(border);
  } else {
    // A ring is drawn before the rectangle shrinks: a sunken border of 3 draws three rings and
    // leaves border three pixels smaller on each side. The etched style starts at 1 and draws one
    // ring fewer.
    for (PVInt32 i = m_nBorderStyle == kEtched ? 1 : 0; i < m_nBorderWidth; ++i, border.Inflate(-1, -1))
      dc.FrameRect(border, shadow);
  }
  if (m_nBorderStyle == kEtched) dc.FrameRect({outer.left + 1, outer.top + 1, outer.right + 1, outer.bottom + 1}, light);
  else if (m_nBorderStyle == kSunken) DrawSunken(dc, outer, light, back);
  else if (m_nBorderStyle == kRaised) DrawRaised(dc, outer, light, back);
}

void CRectOb::DrawSunken(ILarkDC& dc, const LarkRect& o, LarkColor light, LarkColor back) {
  dc.SetPen({LarkPenStyle::Solid, 1, light});
  // The light lines cover the shadow rings at the bottom and right only. The left and top stay
  // dark, which makes the box look pressed in.
  for (PVInt32 i = 0; i < m_nBorderWidth; ++i)
    line(dc, {{o.left + 1 + i, o.bottom - 1 - i}, {o.right - 1 - i, o.bottom - 1 - i}, {o.right - 1 - i, o.top + i}});
  // From a width of 2 on, the innermost ring is gone over again, black at the left and top, and
  // the ground colour over the light line at the bottom and right.
  if (m_nBorderWidth <= 1) return;
  const PVInt32 j = m_nBorderWidth - 1;
  dc.SetPen({LarkPenStyle::Solid, 1, 0});
  line(dc, {{o.left + j, o.bottom - 2 - j}, {o.left + j, o.top + j}, {o.right - 1 - j, o.top + j}});
  dc.SetPen({LarkPenStyle::Solid, 1, back});
  line(dc, {{o.left + 1 + j, o.bottom - 1 - j}, {o.right - 1 - j, o.bottom - 1 - j}, {o.right - 1 - j, o.top + j}});
}

void CRectOb::DrawRaised(ILarkDC& dc, const LarkRect& o, LarkColor light, LarkColor back) {
  dc.SetPen({LarkPenStyle::Solid, 1, light});
  // The reverse of DrawSunken: light at the left and top, with the shadow rings left showing at
  // the bottom and right.
  for (PVInt32 i = 0; i < m_nBorderWidth; ++i)
    line(dc, {{o.left + i, o.bottom - 2 - i}, {o.left + i, o.top + i}, {o.right - 1 - i, o.top + i}});
  if (m_nBorderWidth <= 1) return;
  const PVInt32 j = m_nBorderWidth - 1;
  dc.SetPen({LarkPenStyle::Solid, 1, 0});
  // The black line keeps to the outermost edge whatever the width, while the ground-coloured one
  // below covers the innermost light line.
  line(dc, {{o.left, o.bottom - 1}, {o.right - 1, o.bottom - 1}, {o.right - 1, o.top - 1}});
  dc.SetPen({LarkPenStyle::Solid, 1, back});
  line(dc, {{o.left + j, o.bottom - 2 - j}, {o.left + j, o.top + j}, {o.right - 1 - j, o.top + j}});
}
