/*
 * Stores, offers for editing and draws the common part of buttons with an on and an off glyph.
 * Update prepares the bitmap sizes before the base class updates, and a call with a drawing
 * surface makes the surfaces that DrawStateGlyph copies from. Preparation is all or nothing: a
 * missing picture or mismatched sizes leave the pair unready, and the glyph is then drawn by the
 * system or by hand. The draw mode decides between system and owner drawing, and so affects the
 * window style, the window kind and who paints at run time.
 */
#include "forms/kinds/larkbmpbtn.h"

#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/framework/props/larkpropbitmap.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

const LarkFormClass CBmpBtnOb::kClass = {"CBmpBtnOb", 0, &CLarkCtrl::kClass, &CBmpBtnOb::CreateObject};

CLarkVBPSOb* CBmpBtnOb::CreateObject() { return new CBmpBtnOb; }

CBmpBtnOb::~CBmpBtnOb() { ReleaseStateBitmaps(); }

void CBmpBtnOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  m_font.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nDrawMode));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  // The number of bitmaps is not written. The reader takes it from its own m_nBitmapCount, so that
  // must be equal on both sides or the fields that follow are read out of place.
  for (int i = 0; i < m_nBitmapCount; ++i) m_stateBitmaps[std::size_t(i)].Serialize(archive);
}

void CBmpBtnOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  m_font.Serialize(archive);
  m_nDrawMode = PVInt32(archive.ReadUInt32());
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  for (int i = 0; i < m_nBitmapCount; ++i) m_stateBitmaps[std::size_t(i)].Serialize(archive);
}

void CBmpBtnOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  const auto* other = dynamic_cast<const CBmpBtnOb*>(&base);
  if (!other) return;
  m_nDrawMode = other->m_nDrawMode;
  for (std::size_t i = 0; i < m_stateBitmaps.size(); ++i) m_stateBitmaps[i].CopyFrom(other->m_stateBitmaps[i]);
}

std::unique_ptr<CPropOb> CBmpBtnOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The base class answers first, so an id it handles never reaches the switch. Null means that
  // this button does not offer the property.
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kPropDrawMode: return m_nOffersDrawModeChoice ? LarkOnOffItem(id, &m_nDrawMode, kOwnerDrawn) : nullptr;
    case kPropOnBitmap: return m_nBitmapCount >= 1 ? std::make_unique<CPropBitmap>(id, &m_stateBitmaps[kOn]) : nullptr;
    case kPropOffBitmap: return m_nBitmapCount >= 2 ? std::make_unique<CPropBitmap>(id, &m_stateBitmaps[kOff]) : nullptr;
    default: return nullptr;
  }
}

void CBmpBtnOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropDrawMode, kPropOnBitmap, kPropOffBitmap}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CBmpBtnOb::ApplyDefaults() {
  CLarkCtrl::ApplyDefaults();
  SelectControlFont();
}

// Does nothing here; ApplyDefaults calls it after the base defaults, so an override finds those
// already set.
void CBmpBtnOb::SelectControlFont() {}

void CBmpBtnOb::Update(bool recalc, int hint) {
  // Done before the base update, so that GetGlyphSide already answers for the current pictures
  // while that runs.
  PrepareStateBitmaps(nullptr);
  CLarkCtrl::Update(recalc, hint);
}

bool CBmpBtnOb::PaintsItself() const { return m_pView && !m_pView->IsDesignMode() && !IsOwnerDrawn(); }

// The draw mode is itself a button style value, so it is merged into the style bits: 11 for owner
// drawing, 0 adds nothing.
PVUInt32 CBmpBtnOb::GetWindowStyle() const { return CLarkCtrl::GetWindowStyle() | PVUInt32(m_nDrawMode); }

void CBmpBtnOb::ReleaseStateBitmaps() {
  // Assigning an empty record frees the surface it owned and clears the ready flag.
  for (Prepared& prepared : m_prepared) prepared = Prepared{};
}

void CBmpBtnOb::PrepareStateBitmaps(ILarkDC* like) {
  ReleaseStateBitmaps();
  // One picture missing among those in use leaves nothing prepared, so that a bitmap for one state
  // is not mixed with a drawn glyph for the other.
  for (int i = 0; i < m_nBitmapCount; ++i)
    if (m_stateBitmaps[std::size_t(i)].m_nKind == CExtDib::kNoPicture) return;
  for (int i = 0; i < m_nBitmapCount; ++i) {
    const CExtDib& bitmap = m_stateBitmaps[std::size_t(i)];
    Prepared& prepared = m_prepared[std::size_t(i)];
    if (like) {
      prepared.surface = bitmap.SelectInto(*like, prepared.size);
      // A failed selection leaves this entry unready, and HasStateBitmaps, which needs both, then
      // answers no.
      prepared.ready = prepared.surface != nullptr;
    } else {
      // Without a surface to draw on, the sizes decide; a picture without pixels draws as the placeholder.
      prepared.size = bitmap.IsEmpty() ? LarkSize{40, 28} : bitmap.GetDimensions();
      prepared.ready = true;
    }
  }
  const LarkSize on = m_prepared[kOn].size, off = m_prepared[kOff].size;
  // Two 16 by 16 pictures stay and give a glyph side of 16; 16 by 16 with 20 by 20 is released and
  // the side goes back to 13. The 40 by 28 placeholder size is not square, so it fails here as
  // well.
  if (m_nBitmapCount == 2 && (on.cx != on.cy || on.cx != off.cx || on.cy != off.cy)) ReleaseStateBitmaps();
}

LarkColor CBmpBtnOb::ButtonBackColor() const {
  // The preset value is the answer if GetBackColor leaves the variable alone.
  PVInt32 color = kLarkNoColor;
  GetBackColor(color);
  return color;
}

void CBmpBtnOb::DrawStateGlyph(ILarkDC& dc, const LarkRect& glyph, bool on, bool radio, bool enabled) {
  if (HasStateBitmaps()) {
    Prepared& prepared = m_prepared[on ? kOn : kOff];
    // After a preparation for sizes only there is no surface, and control goes on to the drawn
    // glyph.
    if (prepared.surface) {
      // The bitmap is placed at the glyph's top left corner in its own size, without scaling.
      const LarkRect to{glyph.left, glyph.top, glyph.left + prepared.size.cx, glyph.top + prepared.size.cy};
      dc.Blit(to, *prepared.surface, {0, 0});
      if ((!enabled || IsDisabledPaint()) && !dc.IsPrinting()) LarkDrawHalftone(dc, to, ButtonBackColor());
      return;
    }
  }
  const LarkColor text = enabled ? LarkKindTextColor(dc, true, m_clrFore) : dc.GetSysColor(LarkSysColor::ButtonShadow);
  // A button without a view counts as having the 3D look.
  const bool systemLook = !m_pView || m_pView->Uses3DLook();
  // When the system draws the glyph nothing more is needed; otherwise it is drawn by hand, and a
  // check box with the 3D look gets its sunken edge afterwards.
  if (systemLook && dc.DrawSystemGlyph(glyph, radio, on, enabled)) return;
  if (radio)
    LarkDrawRadioButton(dc, glyph, on, text);
  else
    LarkDrawCheckBox(dc, glyph, on, text);
  if (systemLook && !radio) LarkDrawSunkenEdge(dc, glyph);
}

LarkChildWindowSpec CBmpBtnOb::ButtonSpec(LarkChildKind systemKind, PVUInt32 style, const LarkRect& rect, PVInt32 id,
                                          const std::string& text) const {
  LarkChildWindowSpec spec;
  // An owner-drawn button always takes the plain Button kind, whatever kind the caller names for
  // system drawing.
  spec.kind = IsOwnerDrawn() ? LarkChildKind::Button : systemKind;
  spec.style = style;
  // Only a scaled view needs its logical rectangle converted; in other cases it is passed on
  // unchanged.
  spec.rect = m_pView && m_pView->IsScaled() ? m_pView->LogicalToDevice(rect) : rect;
  spec.controlId = id;
  spec.text = text;
  spec.font = m_font.m_logFont;
  return spec;
}

std::string CBmpBtnOb::GetBitmapName(int which) const {
  const CExtDib& bitmap = m_stateBitmaps[std::size_t(which)];
  // Only a linked picture has a file name to report; other kinds give an empty string.
  return bitmap.m_nKind == CExtDib::kLinked ? bitmap.m_strFileName : std::string();
}

void CBmpBtnOb::SetBitmapName(int which, const std::string& name) {
  CExtDib& bitmap = m_stateBitmaps[std::size_t(which)];
  // Setting a name turns the picture into a linked one, whatever kind it was. Kind and name are
  // both set before the refresh, which can then work from the new values.
  bitmap.m_nKind = CExtDib::kLinked;
  bitmap.m_strFileName = name;
  Refresh(true);
}

namespace bmpbtnmembers {
using Ob = CBmpBtnOb;
std::string onName(const Ob& ob) { return ob.GetBitmapName(Ob::kOn); }
std::string offName(const Ob& ob) { return ob.GetBitmapName(Ob::kOff); }
void setOnName(Ob& ob, const std::string& name) { ob.SetBitmapName(Ob::kOn, name); }
void setOffName(Ob& ob, const std::string& name) { ob.SetBitmapName(Ob::kOff, name); }
}  // namespace bmpbtnmembers

std::span<const SLDispatchMember> CBmpBtnOb::DispatchMap() const {
  using namespace bmpbtnmembers;
  // Joined once, on the first call, and kept for the program's life, so the returned span stays
  // valid. Each property has two entries with the same number, one to get and one to put.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"Bitmap", 1329, kLarkGet, &LarkKindGetText<Ob, &bmpbtnmembers::onName>},
       {u"Bitmap", 1329, kLarkPut, &LarkKindPutText<Ob, &bmpbtnmembers::setOnName>},
       {u"BitmapOffState", 1330, kLarkGet, &LarkKindGetText<Ob, &bmpbtnmembers::offName>},
       {u"BitmapOffState", 1330, kLarkPut, &LarkKindPutText<Ob, &bmpbtnmembers::setOffName>}});
  return table;
}
