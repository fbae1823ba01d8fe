#pragma once

#include "layout/pvlayoutdisplay.h"

#include <array>
#include <memory>

class PVIconItem;

// The icons of the structure view: the expand and collapse boxes, room of
// their size beside leaves, and the pictures of open and closed containers
// and of leaves. The pictures are the program's (Icons/Structure under the
// data folder), loaded once; an icon whose picture is missing has no extent.
class PVStructureIcons {
public:
  PVStructureIcons();
  ~PVStructureIcons();
  PVIconItem* Get(PVStructureIcon icon) const;

private:
  std::array<std::unique_ptr<PVIconItem>, 7> items_;
};
