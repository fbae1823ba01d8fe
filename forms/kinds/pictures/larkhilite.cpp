/*
 * Tints the pixels already on the surface instead of painting a colour over them. DrawObject reads
 * the surface back, copies the object's area to a memory surface, lets DrawObjectsInFront paint
 * the visible objects in front there, and sends the result through LarkTintPixels back to the
 * surface. The remaining methods store, copy and edit m_nHiliteColor, the code that picks the
 * tint.
 */
#include "forms/kinds/pictures/larkhilite.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

// The part of the pixels inside the area (in their own coordinates).
LarkPixels cropped(const LarkPixels& pixels, const LarkRect& area) {
  // The area must lie within the pixels, so DrawObject clips it first. An area of 3 by 2 gives six
  // colours, row by row from the top.
  LarkPixels part{area.Width(), area.Height(), {}, {}};
  part.colors.reserve(std::size_t(part.width) * std::size_t(part.height));
  for (PVInt32 y = area.top; y < area.bottom; ++y)
    for (PVInt32 x = area.left; x < area.right; ++x) part.colors.push_back(pixels.At(x, y));
  return part;
}

void updateHilite(CHiliteOb& ob) { ob.Update(true, 0); }

}  // namespace

void LarkTintPixels(LarkPixels& pixels, PVInt32 code) {
  // Red is the low byte, green the next and blue the third, so the mask 0x00FFFF clears blue:
  // white 0xFFFFFF becomes 0x00FFFF and black stays 0.
  LarkColor keep = 0;
  switch (code) {
    case CHiliteOb::kYellow: keep = 0x00FFFF; break;
    case CHiliteOb::kMagenta: keep = 0xFF00FF; break;
    case CHiliteOb::kCyan: keep = 0xFFFF00; break;
    // Leaving here matters for an unknown code, since keep is still 0 and would blacken the
    // pixels.
    default: return;
  }
  for (LarkColor& color : pixels.colors) color &= keep;
}

const LarkFormClass CHiliteOb::kClass = {"CHiliteOb", 0, &QFDataBoundOb::kClass, &CHiliteOb::CreateObject};

CLarkVBPSOb* CHiliteOb::CreateObject() { return new CHiliteOb; }

void CHiliteOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  // The tag stands between the base class's data and this class's own, and the reader has to take
  // them in the same order.
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nHiliteColor));
}

void CHiliteOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);
  m_nHiliteColor = PVInt32(archive.ReadUInt32());
}

void CHiliteOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CHiliteOb*>(&base)) m_nHiliteColor = other->m_nHiliteColor;
}

std::unique_ptr<CPropOb> CHiliteOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (id != kPropHilite) return QFDataBoundOb::CreatePropItem(id, fill);
  auto item = std::make_unique<CPropCombo>(id, &m_nHiliteColor);
  item->AddChoice(26696, kYellow);
  item->AddChoice(26697, kMagenta);
  item->AddChoice(26698, kCyan);
  return item;
}

void CHiliteOb::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropHilite, fill));
}

void CHiliteOb::DrawObject(ILarkDC& dc) {
  if (dc.IsPrinting()) return;
  // What the surface shows already: the background and the objects painted before this one.
  const LarkPixels shown = dc.ReadPixels();
  if (shown.Empty()) return;
  LarkRect area = GetDrawRect(&dc);
  // Limited to the pixels that were read: on a surface 200 wide, an area from -5 to 40 becomes 0
  // to 40.
  area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, shown.width), std::min(area.bottom, shown.height)};
  if (area.IsEmpty()) return;
  // The buffer reaches from the origin to the area's far corner, so the objects in front can draw
  // at their usual coordinates.
  std::unique_ptr<ILarkDC> buffer = dc.CreateMemoryDC({area.right, area.bottom});
  if (!buffer) return;
  buffer->SetZoom(dc.GetZoom());
  buffer->DrawPixels({area.left, area.top}, cropped(shown, area));
  DrawObjectsInFront(*buffer, area);
  const LarkPixels drawn = buffer->ReadPixels();
  if (drawn.Empty()) return;
  // Left of the area and above it the buffer was not filled from the surface, so only the area is
  // taken back.
  LarkPixels tinted = cropped(drawn, area);
  LarkTintPixels(tinted, m_nHiliteColor);
  dc.DrawPixels({area.left, area.top}, tinted);
}

void CHiliteOb::DrawObjectsInFront(ILarkDC& buffer, const LarkRect& area) {
  if (!m_pView) return;
  // Index 0 is the frontmost: the objects before this one lie in front of it.
  std::size_t index = 0;
  while (index < m_pView->GetObjectCount() && m_pView->GetObjectAt(index) != this) ++index;
  // Counts down to 0 so that nearer objects cover farther ones: from index 2 it takes object 1,
  // then 0.
  while (index-- > 0) {
    CLarkOb* object = m_pView->GetObjectAt(index);
    if (object->IsVisible() && object->GetInvalidRect(&buffer).Meets(area)) object->Draw(buffer);
  }
}

std::span<const SLDispatchMember> CHiliteOb::DispatchMap() const {
  using Ob = CHiliteOb;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      QFDataBoundOb::DispatchMap(), {{u"HiliteColor", 1329, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nHiliteColor>},
                                     {u"HiliteColor", 1329, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nHiliteColor, &updateHilite>}});
  return table;
}
