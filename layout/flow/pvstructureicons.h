#pragma once

#include "layout/display/pvlayoutdisplay.h"

#include <array>
#include <memory>

class PVIconItem;
class PVImage;

// The icons of the structure view: the expand and collapse boxes, room of
// their size beside leaves, and the pictures of open and closed containers
// and of leaves. The pictures are the program's (Icons/Structure under the
// data folder), loaded by each structure view so that they go with its
// window; an icon whose picture is missing has no extent.
class PVStructureIcons {
public:
  enum Picture { kPlus, kMinus, kOpen, kClosed, kLeaf, kPictureCount };

  PVStructureIcons();
  ~PVStructureIcons();
  PVIconItem* Get(PVStructureIcon icon) const;

private:
  const PVImage* PictureOf(Picture which) const { return pictures_[std::size_t(which)].get(); }

  std::array<std::unique_ptr<PVImage>, kPictureCount> pictures_;  // the items borrow them
  std::array<std::unique_ptr<PVIconItem>, 7> items_;
};
