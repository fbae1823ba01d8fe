/*
 * Loads the structure view's pictures and builds the icon items over them, once, in the
 * constructor; Get then just looks an item up. Pictures come first because PictureOf hands the
 * items bare pointers into pictures_, which has to outlive them.
 */
#include "layout/flow/pvstructureicons.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/formats/pvimageloader.h"
#include "layout/flow/pviconitems.h"
#include "style/pvstyle.h"

namespace {

// Sub-kinds of the container and leaf pictures.
constexpr PVInt32 kContainerPicture = 14;
constexpr PVInt32 kLeafPicture = 13;

// In the order of the Picture enum, whose values index this table and pictures_ alike.
constexpr const char16_t* kFiles[PVStructureIcons::kPictureCount] = {
    u"Icons/Structure/plus.png", u"Icons/Structure/minus.png", u"Icons/Structure/open.png",
    u"Icons/Structure/closed.png", u"Icons/Structure/leaf.png"};

}  // namespace

PVStructureIcons::PVStructureIcons() {
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const std::unique_ptr<PVWChar, PVFreeDeleter> path(pvPrependPvdir(kFiles[i]));
    if (path) pictures_[i] = pvImageLoader().Load(path.get());
  }
  auto plus = std::make_unique<PVKind15PictureItem>(PictureOf(kPlus), true);
  // Takes the plus item's address before the move below empties plus; the item itself stays where
  // it is, owned by items_.
  items_[kIconLeaf] = std::make_unique<PVPlaceholderItem>(plus.get());
  items_[kIconPlus] = std::move(plus);
  items_[kIconMinus] = std::make_unique<PVKind15PictureItem>(PictureOf(kMinus), true);
  items_[kIconExpandedContainer] = std::make_unique<PVPictureItem>(PictureOf(kOpen), true, kContainerPicture);
  items_[kIconCollapsed] = std::make_unique<PVPictureItem>(PictureOf(kClosed), true, kContainerPicture);
  items_[kIconExpandedLeaf] = std::make_unique<PVPictureItem>(PictureOf(kLeaf), true, kLeafPicture);
  items_[kIconCollapsedLeaf] = std::make_unique<PVPictureItem>(PictureOf(kLeaf), true, kLeafPicture);
}

PVStructureIcons::~PVStructureIcons() = default;

PVIconItem* PVStructureIcons::Get(PVStructureIcon icon) const {
  // A value outside the array gives null.
  const auto index = std::size_t(icon);
  return index < items_.size() ? items_[index].get() : nullptr;
}
