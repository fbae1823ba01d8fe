/*
 * Lays a row of layout objects side by side and answers for them as one object. The constructor
 * filters the parts once into shown_, and measuring, drawing and hit testing walk that list, so
 * they agree on what is in the row and in what order. Extents are taken anew on each call.
 */
#include "layout/flow/pvstructurehead.h"

#include "layout/boxes/pvinlinebox.h"
#include "layout/boxes/pvobjectboxes.h"
#include "layout/display/pvdisplay.h"

#include <algorithm>

namespace {

// An object record without extent only holds its position: it is not drawn.
const PVLayoutObject* takingRoom(const PVFormatInfo* part) {
  const auto* object = dynamic_cast<const PVLayoutObject*>(part);
  return object && object->GetWidth() > 0 && object->GetHeight() > 0 ? object : nullptr;
}

}  // namespace

PVStructureHead::PVStructureHead(Parts parts) : parts_(std::move(parts)) {
  // Reads parts_, since the parameter has been moved from; a null part fails the cast in
  // takingRoom and is skipped.
  for (const PVFormatInfo* part : parts_)
    if (const PVLayoutObject* object = takingRoom(part)) shown_.push_back(object);
}

PVInt32 PVStructureHead::Width(PVInt32 xScale) const {
  PVInt32 width = 0;
  for (const PVLayoutObject* part : shown_) width += pvObjectWidth(*part, xScale);
  return width;
}

PVInt32 PVStructureHead::Height(PVInt32 yScale) const {
  PVInt32 height = 0;
  for (const PVLayoutObject* part : shown_) height = std::max(height, pvObjectHeight(*part, yScale));
  return height;
}

void PVStructureHead::Draw(PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 height) const {
  for (const PVLayoutObject* part : shown_) {
    const PVInt32 w = pvObjectWidth(*part, display), h = pvObjectHeight(*part, display);
    pvDrawLayoutObject(*part, display, left, top + height - h, w, h);
    left += w;
  }
}

bool PVStructureHead::NarrowHit(PVHitInfo& hit, PVInt32 x, bool onBox, const PVDisplay& display) const {
  if (shown_.empty()) return true;
  const bool single = shown_.size() == 1;
  if (!onBox) {
    hit.part = x < 0 ? shown_.front() : shown_.back();
    return single;
  }
  // A point in the slack left of the line's content counts as on the first part.
  std::size_t i = 0;
  // The last part takes whatever x remains: with widths 10, 16 and 40, x 30 becomes 20, then 4 on
  // the third part.
  for (; i + 1 < shown_.size(); ++i) {
    const PVInt32 w = pvObjectWidth(*shown_[i], display);
    if (x < w) break;
    x -= w;
  }
  const PVLayoutObject& part = *shown_[i];
  const PVInt32 h = pvObjectHeight(part, display);
  hit.part = &part;
  hit.x = x;
  // Needs the head's height, so it comes before hit.height is overwritten.
  hit.y -= hit.height - h;
  hit.width = pvObjectWidth(part, display);
  hit.height = h;
  return single;
}
