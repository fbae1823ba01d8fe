/*
 * Shows a picture in a rectangle: placed, stretched, at its own size or turned. Changes to the
 * picture go through Update, which compares it with m_lastShown, gives up the prepared surface
 * when they differ and fits the rectangle in the own-size layout. DrawObject prepares that surface
 * again when it is missing, then takes the upright or the turned path. The turned path maps the
 * picture into an image and a mask and falls back to the upright one when that fails.
 */
#include "forms/kinds/pictures/larkbitmapob.h"

#include "forms/framework/bitmaps/larkdibdraw.h"
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/props/larkpropbitmap.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr LarkColor kMaskSet = 0xFFFFFF;  // the mask's colour where the mapping reached

// A colour the pixels do not use, to key the left-out pixels by.
LarkColor unusedColour(const LarkPixels& pixels) {
  // Starts at 0xFF00FF and steps on while the colour is taken: the next try is 0x000200, the carry
  // out of 24 bits being cut off. The step is odd, so the walk meets every 24-bit colour before it
  // repeats.
  const std::unordered_set<LarkColor> used(pixels.colors.begin(), pixels.colors.end());
  LarkColor key = 0xFF00FF;
  while (used.count(key)) key = (key + 0x010101) & 0xFFFFFF;
  return key;
}

}  // namespace

LarkPoint LarkBitmapPosition(const LarkRect& r, LarkSize size, PVInt32 layout) {
  switch (layout) {
    case CBitmapOb::kBottomRight: return {r.right - size.cx, r.bottom - size.cy};
    case CBitmapOb::kCentred:
    // Both halves are rounded down on their own: a picture 41 wide in a rectangle from 0 to 100
    // starts at 50 - 20 = 30.
    case CBitmapOb::kOwnSize: return {r.left + r.Width() / 2 - size.cx / 2, r.top + r.Height() / 2 - size.cy / 2};
    default: return {r.left, r.top};
  }
}

void LarkDrawMasked(ILarkDC& dc, LarkPoint origin, const LarkPixels& image, const LarkPixels& mask, LarkColor transparent) {
  // The mask is read with the image's index, so the two must have the same size.
  if (image.Empty() || mask.width != image.width || mask.height != image.height) return;
  LarkPixels keyed = image;
  const LarkColor key = unusedColour(image);
  // Pixels outside the mask and those of the transparent colour take the key and are left out by
  // the blit. The key was chosen from the untouched image, so no visible pixel has it by chance.
  for (std::size_t i = 0; i < keyed.colors.size(); ++i)
    if (mask.colors[i] != kMaskSet || keyed.colors[i] == transparent) keyed.colors[i] = key;
  std::unique_ptr<ILarkDC> source = dc.CreateMemoryDC({image.width, image.height});
  if (!source) return;
  source->DrawPixels({0, 0}, keyed);
  dc.TransparentBlit({origin.x, origin.y, origin.x + image.width, origin.y + image.height}, *source,
                     {0, 0, image.width, image.height}, key);
}

const LarkFormClass CBitmapOb::kClass = {"CBitmapOb", 0, &CLarkDrawOb::kClass, &CBitmapOb::CreateObject};

CLarkVBPSOb* CBitmapOb::CreateObject() { return new CBitmapOb; }

void CBitmapOb::Serialize(CSLArchiveWriter& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_clrBack));
  m_picture.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nLayout));
}

void CBitmapOb::Serialize(CSLArchiveReader& archive) {
  CLarkDrawOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);  // the same layout with or without it
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_picture.Serialize(archive);
  m_nLayout = PVInt32(archive.ReadUInt32());
}

void CBitmapOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkDrawOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CBitmapOb*>(&base);
  if (!other) return;
  // The prepared surface is not touched here; the next Update sees that the picture differs and
  // gives it up.
  m_picture.CopyFrom(other->m_picture);
  m_nLayout = other->m_nLayout;
}

std::unique_ptr<CPropOb> CBitmapOb::CreatePropItem(PVUInt32 id, bool fill) {
  switch (id) {
    case kPropPicture: return std::make_unique<CPropBitmap>(id, &m_picture);
    case kPropLayout: {
      auto item = std::make_unique<CPropCombo>(id, &m_nLayout);
      item->AddChoice(27270, kCentred);
      item->AddChoice(27266, kTopLeft);
      item->AddChoice(27267, kBottomRight);
      item->AddChoice(27383, kStretched);
      item->AddChoice(27384, kOwnSize);
      return item;
    }
    // Asking for this item creates the anchor set if there is none yet, as GetAnchorSet makes it
    // on first use.
    case kPropAnchors: return std::make_unique<CPropAnchor>(id, &GetAnchorSet()->GetAnchors());
    default: return CLarkDrawOb::CreatePropItem(id, fill);
  }
}

void CBitmapOb::BuildPropList(CPropList& list, bool fill) {
  CLarkDrawOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropPicture, kPropLayout}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

CLarkAnchorRef* CBitmapOb::GetAnchorSet() {
  if (!m_pAnchors) m_pAnchors = std::make_unique<CLarkAnchorRef>(this);
  return m_pAnchors.get();
}

void CBitmapOb::ApplyDefaults() {
  // An object whose anchor set has not been created yet gets no standard anchors here.
  if (m_pAnchors) m_pAnchors->SetStandardAnchors(kDefaultAnchors);
  CLarkDrawOb::ApplyDefaults();
}

void CBitmapOb::Update(bool recalc, int hint) {
  // Compared before m_lastShown is overwritten. PrepareImage may call Update again, and that inner
  // call then finds the picture unchanged.
  const bool changed = !(m_picture == m_lastShown);
  m_lastShown.CopyFrom(m_picture);
  PrepareImage(changed);
  CLarkDrawOb::Update(recalc, hint);
}

void CBitmapOb::PrepareImage(bool force) {
  if (force) LarkRestoreDCObject(m_prepared);
  // Fitting waits until the view has loaded and a geometry exists, and applies to the unturned
  // own-size layout alone.
  if ((m_pView && m_pView->IsLoading()) || !GetGeometry() || m_nLayout != kOwnSize || IsRotated()) return;
  const LarkSize size = m_picture.GetDimensions();
  if (m_picture.IsEmpty() || size.cx <= 0 || size.cy <= 0) return;
  const LarkRect current = GetDrawRect(nullptr);
  // The top left corner stays: a rectangle from (10, 10) to (60, 40) with a picture of 80 by 20
  // ends at (90, 30).
  const LarkRect fitted = {current.left, current.top, current.left + size.cx, current.top + size.cy};
  // Ends the recursion through Update once the rectangle has the picture's size.
  if (fitted == current) return;
  SetRect(fitted);
  Update(true, 0);
  if (m_pView && m_pView->IsDesignMode()) m_pView->TrackerFollowsObject(*this);
}

void CBitmapOb::DrawObject(ILarkDC& dc) {
  if (m_picture.IsEmpty()) return;
  if (!m_prepared) LarkPrepareDibDC(m_picture, m_preparedSize, m_prepared, dc, false);
  if (IsRotated()) DrawTurned(dc);
  else DrawUpright(dc);
}

void CBitmapOb::DrawUpright(ILarkDC& dc) {
  if (!m_prepared) return;
  const LarkSize own = m_preparedSize;
  const LarkColor transparent = m_picture.m_clrTransparent;
  if (m_nLayout == kStretched) {
    const LarkRect to = GetDrawRect(&dc);
    LarkDrawDibEx(m_picture, m_prepared.get(), {to.left, to.top}, {to.Width(), to.Height()}, own, transparent, dc, 0,
                  nullptr);
    return;
  }
  // The layout places the picture's pixels as form units; the surface shows them at the view's zoom.
  const LarkRect r = GetDrawRect(nullptr);
  // Target and source get this same extent, so a large picture is cut, not squeezed: 80 by 30 in a
  // rectangle of 50 by 50 shows 50 by 30.
  const LarkSize size = {std::min(own.cx, r.Width()), std::min(own.cy, r.Height())};
  const LarkPoint at = LarkBitmapPosition(r, size, m_nLayout);
  // Both corners are converted and then subtracted, which gives the extent at the view's zoom.
  const LarkPoint from = GetDrawPoint(at, &dc);
  const LarkPoint to = GetDrawPoint({at.x + size.cx, at.y + size.cy}, &dc);
  LarkDrawDibEx(m_picture, m_prepared.get(), from, {to.x - from.x, to.y - from.y}, size, transparent, dc, 0, nullptr);
}

void CBitmapOb::DrawTurned(ILarkDC& dc) {
  // Four corners are needed; if the update does not supply them, the picture is drawn upright.
  if (m_rotPoints.size() < 4) UpdateRotatedPoints();
  if (m_rotPoints.size() < 4) return DrawUpright(dc);
  // The outline's corners where the surface shows them: the picture is mapped at the view's zoom.
  const LarkPoint p0 = GetDrawPoint(m_rotPoints[0], &dc);
  const LarkPoint p1 = GetDrawPoint(m_rotPoints[1], &dc);
  const LarkPoint p3 = GetDrawPoint(m_rotPoints[3], &dc);
  // Worked out from the other three, so that rounding cannot spoil the parallelogram: (10, 0),
  // (50, 10) and (0, 40) give (40, 50).
  const LarkPoint p2 = {p1.x + p3.x - p0.x, p1.y + p3.y - p0.y};
  CDib image, mask;
  LarkPoint origin;
  if (!m_picture.TransformCopy(p0, p1, p3, p2, image, mask, origin)) return DrawUpright(dc);
  LarkDrawMasked(dc, origin, image.GetPixels(), mask.GetPixels(), m_picture.m_clrTransparent);
}

bool CBitmapOb::EditContent() {
  // Editing works on a copy, so the object's picture stays as it was when EditPicture returns
  // false. The result is true in both cases.
  CExtDib copy;
  copy.CopyFrom(m_picture);
  if (m_pView && m_pView->EditPicture(copy)) {
    m_picture.CopyFrom(copy);
    m_bStateChanged = false;
    Update(true, 0);
  }
  return true;
}

bool CBitmapOb::AdoptImage(const CDib& image) {
  const auto* picture = dynamic_cast<const CExtDib*>(&image);
  // An image that is not a CExtDib is refused and the picture kept. On success the caller has to
  // call Update, as SetPicture does.
  if (!picture) return false;
  m_picture.CopyFrom(*picture);
  m_bStateChanged = false;
  return true;
}

bool CBitmapOb::SetPicture(const CExtDib& picture) {
  AdoptImage(picture);
  Update(true, 0);
  // False means the object now holds an empty picture, not that the old one was kept.
  return !m_picture.IsEmpty();
}

std::string CBitmapOb::GetBitmapName() const {
  return m_picture.m_nKind == CExtDib::kLinked ? m_picture.m_strFileName : std::string();
}

void CBitmapOb::SetBitmapName(const std::string& name) {
  if (name.empty()) {
    m_picture.m_nKind = CExtDib::kNoPicture;
    m_picture.m_strFileName.clear();
    m_picture.FreeImage();  // what shows is what the form keeps: a picture of no source is not stored
  } else {
    // The prepared surface was made from the old image, so it is given up before Load replaces
    // that.
    LarkRestoreDCObject(m_prepared);
    m_picture.Load(name, CExtDib::kLinked, true);
  }
  Update(true, 0);
}
