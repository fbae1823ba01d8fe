/*
 * Builds the seven icon items of the structure view and hands them out by index. The pictures sit
 * in one static array filled when the first object is constructed, so all objects share them,
 * while each object owns its own items. The items receive bare picture pointers, which may be
 * null.
 */
#include "layout/pvstructureicons.h"

#include "base/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/pvimageloader.h"
#include "layout/pviconitems.h"
#include "style/pvstyle.h"

namespace {

// Sub-kinds of the container and leaf pictures.
constexpr PVInt32 kContainerPicture = 14;
constexpr PVInt32 kLeafPicture = 13;

enum Picture { kPlus, kMinus, kOpen, kClosed, kLeaf, kPictureCount };
// Indexed by Picture, so the order here must follow the enumerators.
constexpr const char16_t* kFiles[kPictureCount] = {u"Icons/Structure/plus.png", u"Icons/Structure/minus.png",
                                                   u"Icons/Structure/open.png", u"Icons/Structure/closed.png",
                                                   u"Icons/Structure/leaf.png"};

// The pictures of the whole program, loaded at first use.
const PVImage* pictureOf(Picture which) {
  static const std::array<std::unique_ptr<PVImage>, kPictureCount> pictures = [] {
    std::array<std::unique_ptr<PVImage>, kPictureCount> loaded;
    for (int i = 0; i < kPictureCount; ++i) {
      const std::unique_ptr<PVWChar, PVFreeDeleter> path(pvPrependPvdir(kFiles[i]));
      // A path that cannot be built leaves a null slot. The static is filled only once, so a
      // picture that failed to load is not tried again.
      if (path) loaded[std::size_t(i)] = pvImageLoader().Load(path.get());
    }
    return loaded;
  }();
  return pictures[std::size_t(which)].get();
}

}  // namespace

PVStructureIcons::PVStructureIcons() {
  auto plus = std::make_unique<PVKind15PictureItem>(pictureOf(kPlus), true);
  // The placeholder needs the plus item's address, so it is made before the move below empties the
  // local pointer; the item itself stays where it is.
  items_[kIconLeaf] = std::make_unique<PVPlaceholderItem>(plus.get());
  items_[kIconPlus] = std::move(plus);
  items_[kIconMinus] = std::make_unique<PVKind15PictureItem>(pictureOf(kMinus), true);
  items_[kIconExpandedContainer] = std::make_unique<PVPictureItem>(pictureOf(kOpen), true, kContainerPicture);
  items_[kIconCollapsed] = std::make_unique<PVPictureItem>(pictureOf(kClosed), true, kContainerPicture);
  items_[kIconExpandedLeaf] = std::make_unique<PVPictureItem>(pictureOf(kLeaf), true, kLeafPicture);
  items_[kIconCollapsedLeaf] = std::make_unique<PVPictureItem>(pictureOf(kLeaf), true, kLeafPicture);
}

PVStructureIcons::~PVStructureIcons() = default;

PVIconItem* PVStructureIcons::Get(PVStructureIcon icon) const {
  // The unsigned index lets one comparison reject values past the end and negative ones, which
  // turn into huge numbers.
  const auto index = std::size_t(icon);
  return index < items_.size() ? items_[index].get() : nullptr;
}
