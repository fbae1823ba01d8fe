/*
 * Hit-tests and draws the icon-box items, whose rectangles are shifted from the box's corner by
 * LeftOffset and TopOffset. Contains does the geometry, and the label's HitClass narrows its
 * answer.
 */
#include "layout/flow/pviconitems.h"

#include "engine/formats/pvimageloader.h"
#include "layout/display/pvdisplay.h"

namespace {

constexpr PVInt32 kLabelLeftMargin = 5;
constexpr PVInt32 kLabelRightMargin = 12;
constexpr PVInt32 kBarePlaceholderSize = 9;

}  // namespace

bool PVIconItem::Contains(const PVItemHit& hit) const {
  if (hit.kind != subKind_ || hit.item != this || !hit.valid) return false;
  const PVInt32 x = hit.x - LeftOffset();
  const PVInt32 y = hit.y - TopOffset();
  // Both edges count: a 9 wide item accepts x from 0 to 9.
  return x >= 0 && y >= 0 && x <= width_ && y <= height_;
}

PVPictureItem::PVPictureItem(const PVImage* picture, bool notOwned, PVInt32 subKind)
    : PVIconItem(subKind, picture ? PVInt32(picture->GetWidth()) : 0, picture ? PVInt32(picture->GetHeight()) : 0),
      picture_(picture),
      ownsPicture_(!notOwned) {}

PVPictureItem::~PVPictureItem() {
  if (ownsPicture_) delete picture_;
}

void PVPictureItem::Draw(PVDisplay& display, PVInt32 x, PVInt32 y) const {
  if (!picture_) return;
  if (display.printing) {
    // The offsets are scaled like the size, so the picture keeps its place in the enlarged box.
    const PVInt32 xs = display.xScale, ys = display.yScale;
    display.DrawPicture(*picture_, x + LeftOffset() * xs, y + TopOffset() * ys, GetWidth() * xs, GetHeight() * ys);
    return;
  }
  display.DrawPicture(*picture_, x + LeftOffset(), y + TopOffset(), GetWidth(), GetHeight());
}

PVPlaceholderItem::PVPlaceholderItem(const PVIconItem* from)
    : PVIconItem(kSubKind, from ? from->GetWidth() : kBarePlaceholderSize,
                 from ? from->GetHeight() : kBarePlaceholderSize) {
  // Without a source the member defaults stay: value 5, offsets 1, 1 and 2, last value 0.
  if (!from) return;
  value_ = from->ItemValue();
  left_ = from->LeftOffset();
  second_ = from->SecondOffset();
  top_ = from->TopOffset();
  last_ = from->LastValue();
}

PVInt32 PVTextLabelItem::HitClass(const PVItemHit& hit) const {
  if (!Contains(hit)) return kOffItem;
  const PVInt32 x = hit.x - LeftOffset();
  // A label 40 wide answers on-item for x from 6 to 28; one of 17 or less never does.
  if (x <= kLabelLeftMargin || x > GetWidth() - kLabelRightMargin) return kOffItem;
  return kOnItem;
}
