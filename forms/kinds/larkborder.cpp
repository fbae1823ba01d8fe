/*
 * Draws a rectangular box with a plain, etched, sunken or raised frame, an optional shadow and a
 * solid or hatched filling, and keeps these settings in a versioned record. Drawing runs from the
 * outside inwards: DrawFrame narrows the rectangle it is given by reference, the shadow uses the
 * untouched outer one, and the filling takes what is left. The plain frame is the exception, drawn
 * last over the filling. The pen width also sets the smallest size, which is renewed whenever the
 * bounds are recalculated.
 */
#include "forms/kinds/larkborder.h"

#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

// Swaps crossed edges, so that a rectangle built with a negative offset can be filled.
LarkRect normalised(LarkRect rect) {
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
  return rect;
}

LarkColor colorOf(PVInt32 value) { return LarkColor(value); }

}  // namespace

const LarkFormClass CBorderOb::kClass = {"CBorderOb", 0, &CLarkDrawOb::kClass, &CBorderOb::CreateObject};

CLarkVBPSOb* CBorderOb::CreateObject() { return new CBorderOb; }

void CBorderOb::Serialize(CSLArchiveWriter& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_nPenWidth));
  archive.WriteUInt32(PVUInt32(m_nPenStyle));
  // Two styles share one value, hatch in the low 16 bits and shadow in the high 16: hatch 2 with
  // shadow 3 is written as 0x00030002. The reader splits it the same way, so both must fit in 16
  // bits.
  archive.WriteUInt32((PVUInt32(m_nHatchStyle) & 0xFFFF) | (PVUInt32(m_nShadowStyle) << 16));
  archive.WriteUInt32(PVUInt32(m_nBorderStyle));
  archive.WriteUInt32(PVUInt32(m_clrHilite));
}

void CBorderOb::Serialize(CSLArchiveReader& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  tag.ReadTag();
  const int version = tag.GetVersion();
  // A record newer than this code is refused before any field is read, since its layout is unknown
  // here. The exception is thrown as a pointer and has to be caught as one.
  if (version > kVersion) throw new LarkKindRecordFailure(kClass.name, version, kVersion);
  if (version == 0) tag.UnreadTag();  // an old text: the tag is the text section's
  // Without a record of its own the box keeps the values its members already have.
  if (version < 1) return;
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_nPenWidth = PVInt32(archive.ReadUInt32());
  m_nPenStyle = PVInt32(archive.ReadUInt32());
  const PVUInt32 styles = archive.ReadUInt32();
  m_nHatchStyle = PVInt32(styles & 0xFFFF);
  m_nShadowStyle = PVInt32(styles >> 16);
  m_nBorderStyle = PVInt32(archive.ReadUInt32());
  m_clrHilite = PVInt32(archive.ReadUInt32());
}

void CBorderOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkDrawOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CBorderOb*>(&base)) {
    m_clrHilite = other->m_clrHilite;
    m_nBorderStyle = other->m_nBorderStyle;
  }
}

std::unique_ptr<CPropOb> CBorderOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The base class is asked first, so the ids below matter only where it returns null.
  if (std::unique_ptr<CPropOb> item = CLarkDrawOb::CreatePropItem(id, fill)) return item;
  if (id == kPropHilite) return std::make_unique<CPropCustColor>(id, &m_clrHilite);
  if (id == kPropAnchors) return std::make_unique<CPropAnchor>(id, &m_anchors.m_anchors);
  if (id != kPropBorderStyle) return nullptr;
  auto item = std::make_unique<CPropCombo>(id, &m_nBorderStyle);
  item->AddChoice(27204, kPlain);
  item->AddChoice(27205, kEtched);
  item->AddChoice(27206, kSunken);
  item->AddChoice(27207, kRaised);
  return item;
}

void CBorderOb::BuildPropList(CPropList& list, bool fill) {
  CLarkDrawOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropHilite, kPropBorderStyle}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

int CBorderOb::HitTest(LarkPoint point) {
  const int hit = CLarkDrawOb::HitTest(point);
  // A hit of 8 on a clear box is narrowed to a band along its edge, so a point well inside gives
  // -1. For a box from 0 to 80 and a band of 4, (2,40) keeps the 8 and (40,40) gives -1. Filled,
  // grouped and rotated boxes keep the base answer.
  if (hit != 8 || !IsClear() || IsGrouped() || IsRotated()) return hit;
  LarkRect inner = GetDrawRect(nullptr);
  const PVInt32 band = std::max(kHitBand, m_nHitMargin);
  inner.Inflate(-band, -band);
  return inner.Contains(point) ? -1 : hit;
}

void CBorderOb::SetMinimumSize() {
  CLarkObGeometry& geometry = EnsureGeometry();
  // Room for the frame on both sides and one unit between them: a pen width of 3 gives 7.
  geometry.m_nMinWidth = geometry.m_nMinHeight = 2 * m_nPenWidth + 1;
}

LarkRect CBorderOb::RecalcBounds() {
  // Must precede the base call, so that the bounds are worked out with the minimum for the current
  // pen width.
  SetMinimumSize();
  return CLarkDrawOb::RecalcBounds();
}

void CBorderOb::ApplyDefaults() {
  SetRect({0, 0, 80, 80});
  constexpr PVUInt32 kSideMiddles = 0xF0;  // positions 4 to 7
  m_anchors.SetStandardAnchors(kSideMiddles);
  CLarkDrawOb::ApplyDefaults();
  // Comes last, so it uses the pen width as the base defaults leave it.
  SetMinimumSize();
}

void CBorderOb::DrawObject(ILarkDC& dc) {
  if (IsRotated()) {
    if (m_nPenWidth != 0 && m_nBorderStyle != kNoFrame) DrawRotated(dc);
    return;
  }
  LarkRect rect = GetDrawRect(&dc);
  // Kept because DrawFrame shrinks rect, while the shadow belongs to the full outline.
  const LarkRect outer = rect;
  const bool noFrame = (m_nBorderStyle & kNoFrame) != 0;
  if (!noFrame) {
    DrawFrame(dc, rect, outer);
    DrawShadow(dc, outer);
  }
  PVInt32 fore = 0;
  PVInt32 back = 0;
  GetForeColor(fore);
  GetBackColor(back);
  if (!IsClear() && !noFrame) {
    if (m_nHatchStyle == kLarkHatchNone) {
      dc.FillRect(rect, colorOf(back));
    } else {
      dc.SetBrush({LarkBrush::Hatch, colorOf(fore), m_nHatchStyle});
      // The null pen keeps Rectangle from drawing an outline around the hatching.
      dc.SetPen({LarkPenStyle::Null, 0, 0});
      dc.Rectangle(rect);
    }
  }
  // The other border styles have their edges from DrawFrame already; only the plain one is
  // outlined here, with a null brush so that the filling stays visible.
  if (m_nPenWidth == 0 || noFrame || m_nBorderStyle != kPlain) return;
  // When zoomed below 100, a width of 1 is replaced by 0, which in GDI means a line one pixel wide
  // at any scale.
  const bool thin = m_nPenWidth == 1 && dc.GetZoom() < 100;
  dc.SetPen({LarkPenStyle::Solid, thin ? 0 : m_nPenWidth, colorOf(fore)});
  dc.SetBrush({LarkBrush::Null, 0, 0});
  dc.Rectangle(rect);
}

void CBorderOb::DrawFrame(ILarkDC& dc, LarkRect& rect, const LarkRect& outer) {
  const bool etched = (m_nBorderStyle & kEtched) != 0;
  if (etched && !dc.IsPrinting()) {
    // The etched edge: a shadow frame with a highlight frame one pixel inside-right of it.
    const LarkColor shadow = dc.GetSysColor(LarkSysColor::ButtonShadow);
    const LarkColor light = dc.GetSysColor(LarkSysColor::ButtonHighlight);
    // For 0,0,80,80 the shadow frame is 0,0,79,79 and the light one 1,1,80,80. Together they take
    // two pixels on each side, so 2,2,78,78 remains for the filling.
    dc.FrameRect({rect.left, rect.top, rect.right - 1, rect.bottom - 1}, shadow);
    dc.FrameRect({rect.left + 1, rect.top + 1, rect.right, rect.bottom}, light);
    rect.Inflate(-2, -2);
    return;
  }
  PVInt32 fore = 0;
  GetForeColor(fore);
  // A highlight of -1 stands for the system's button face colour.
  const LarkColor hilite = m_clrHilite == -1 ? dc.GetSysColor(LarkSysColor::ButtonFace) : colorOf(m_clrHilite);
  if (etched) {
    // In print the etched edge uses the object's own colours. The right and bottom edges move in
    // by one to leave room for the highlight frame, which is shifted one to the right and down.
    rect.right -= 1;
    rect.bottom -= 1;
  }
  // Each pass draws one frame and then steps inwards. An etched edge starts at 1, so a pen width
  // of 3 gives two frames in this colour, and the highlight frame below is the third.
  if (m_nBorderStyle != kPlain)
    for (PVInt32 i = etched ? 1 : 0; i < m_nPenWidth; ++i, rect.Inflate(-1, -1)) dc.FrameRect(rect, colorOf(fore));
  if (etched) {
    rect = {outer.left + 1, outer.top + 1, outer.right, outer.bottom};
    dc.FrameRect(rect, hilite);
    rect.Inflate(-1, -1);
  } else if (m_nBorderStyle & (kSunken | kRaised)) {
    // Starts again from the outside to paint the highlight over two sides of the frames just
    // drawn: bottom and right when sunken, left and top when raised. A pen width of 2 on 0,0,80,80
    // leaves 2,2,78,78.
    rect = outer;
    dc.SetPen({LarkPenStyle::Solid, 1, hilite});
    for (PVInt32 i = 0; i < m_nPenWidth; ++i, rect.Inflate(-1, -1)) {
      if (m_nBorderStyle & kSunken) {
        dc.MoveTo({rect.left + 1, rect.bottom - 1});
        dc.LineTo({rect.right - 1, rect.bottom - 1});
        dc.LineTo({rect.right - 1, rect.top});
      } else {
        dc.MoveTo({rect.left, rect.bottom - 1});
        dc.LineTo({rect.left, rect.top});
        dc.LineTo({rect.right, rect.top});
      }
    }
  }
}

void CBorderOb::DrawShadow(ILarkDC& dc, const LarkRect& outer) {
  if (m_nShadowStyle == 0 || IsRotated()) return;
  static constexpr LarkPoint kOffsets[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
  // The style minus 1 is the index into the four offsets, so values outside 1 to 4 must stop here.
  // Style 1 casts up and left, 2 down and right, 3 down and left, 4 up and right.
  if (m_nShadowStyle < 1 || m_nShadowStyle > 4) return;
  const LarkPoint step = kOffsets[m_nShadowStyle - 1];
  const PVInt32 dx = step.x * kShadowReach;
  const PVInt32 dy = step.y * kShadowReach;
  const LarkColor shadow = dc.GetSysColor(LarkSysColor::ButtonShadow);
  // The part of the offset rectangle the object does not cover: a band beside it and one above or below it.
  const PVInt32 sideX = dx < 0 ? outer.left : outer.right;
  // With outer 0,0,80,80, style 2 and a reach of 5, the bands are 80,5,85,85 and 5,80,85,85. Style
  // 1 gives 0,-5,-5,75 for the side, which normalised turns into -5,-5,0,75. The bands overlap at
  // the corner, harmlessly, as both have one colour.
  const PVInt32 edgeY = dy < 0 ? outer.top : outer.bottom;
  dc.FillRect(normalised({sideX, outer.top + dy, sideX + dx, outer.bottom + dy}), shadow);
  dc.FillRect(normalised({outer.left + dx, edgeY, outer.right + dx, edgeY + dy}), shadow);
}
