#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvlayoutblock.h"

#include <vector>

// Visits the children of a container block that meet one of the bands
// (apart, in order), each with its top; the block's top is at y. A band
// far down is reached from the child the container remembers when that
// lies above it and below the children passed (the place last asked
// about, where the lines were taken), not by counting every child above.
template <class Band, class Visit>
void pvForEachChildMeeting(PVLayoutBlock& block, PVInt32 y, const std::vector<Band>& bands, Visit visit) {
  auto* container = dynamic_cast<PVContainerBlock*>(&block);
  PVLayoutBlock* child = container ? container->FirstChild() : nullptr;
  if (!child) return;
  PVInt32 rememberedTop = 0;
  const PVLayoutBlock* remembered = container->RememberedChild(&rememberedTop);
  PVInt32 x = 0, top = y;
  container->GetChildOffset(child, &x, &top);
  rememberedTop += top;
  auto band = bands.begin();
  for (; child; child = child->next) {
    while (band != bands.end() && band->bottom <= top) ++band;
    if (band == bands.end()) return;
    if (remembered && rememberedTop > top && rememberedTop <= band->top) {
      child = const_cast<PVLayoutBlock*>(remembered);
      top = rememberedTop;
      remembered = nullptr;
    }
    const PVInt32 bottom = top + child->GetHeight();
    if (bottom > band->top) visit(*child, top);
    top = bottom;
  }
}
