#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvlayoutobject.h"

#include <vector>

class PVDisplay;
struct PVHitInfo;

// What stands at the start of an element's line in the structure view, as
// one object: its expand or collapse icon, its structure icon and its label
// item, each where the view shows it, drawn side by side on the baseline in
// that order. The items are the display's and the layout's; the elements of
// one state and one label share one head (PVStructureHeads), so that the
// view holds one record for all of them an element.
//
// A part counts as its own box used to: an item without extent (a missing
// picture, an empty label) takes no room and is never under a point.
class PVStructureHead : public PVLayoutObject {
public:
  using Parts = std::vector<const PVFormatInfo*>;

  explicit PVStructureHead(Parts parts);
  // The items in order, null where the display has none.
  const Parts& GetParts() const { return parts_; }

  // The extent at the display's own scale (one unit a pixel): the parts'
  // widths added, the tallest part's height.
  PVInt32 GetWidth() const override { return Width(1); }
  PVInt32 GetHeight() const override { return Height(1); }
  PVInt32 Width(PVInt32 xScale) const;
  PVInt32 Height(PVInt32 yScale) const;
  // Draws the parts into the rectangle the head takes, each at its own
  // extent with its bottom on the rectangle's bottom.
  void Draw(PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 height) const;
  // A hit on the head's box at x from its left edge names the part under
  // it, and the hit's x, y (from the head's top), width and height become
  // the part's; a hit beside the head at the line's edges (onBox false)
  // names the part on that side, the first left of it, the last right of it.
  // True for a head of one part (see PVInlineBox::NarrowHit).
  bool NarrowHit(PVHitInfo& hit, PVInt32 x, bool onBox, const PVDisplay& display) const;

private:
  // The parts that take room.
  std::vector<const PVLayoutObject*> shown_;
  Parts parts_;
};
