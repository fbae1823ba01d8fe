/*
 * Packs an asset's drop text and origin behind this process's drag token and unpacks them on the
 * drop side. Both functions must agree on the layout: token, origin word and text, parted by line
 * feeds.
 */
#include "assets/drop/pvfxdragdata.h"

#include "panes/inspector/pvattrdrop.h"

namespace {

constexpr std::u16string_view kLocal = u"local";
constexpr std::u16string_view kRemote = u"remote";

}  // namespace

std::u16string pvFxAssetDragData(std::u16string_view dropText, PVFxDropOrigin origin) {
  const std::u16string_view kind = origin == PVFxDropOrigin::kLocalFolder ? kLocal : kRemote;
  return pvAttrDragToken() + u"\n" + std::u16string(kind) + u"\n" + std::u16string(dropText);
}

std::optional<PVFxAssetDrag> pvReadFxAssetDrag(std::u16string_view data) {
  const std::optional<std::u16string> own = pvOwnAttrDragText(data);
  if (!own) return std::nullopt;
  // Only the first line feed separates, so the text may hold more: "local\na\nb" gives the local
  // origin and the text "a\nb".
  const std::size_t lineEnd = own->find(u'\n');
  if (lineEnd == std::u16string::npos) return std::nullopt;
  const std::u16string_view kind = std::u16string_view(*own).substr(0, lineEnd);
  if (kind != kLocal && kind != kRemote) return std::nullopt;
  return PVFxAssetDrag{own->substr(lineEnd + 1), kind == kLocal ? PVFxDropOrigin::kLocalFolder : PVFxDropOrigin::kRemoteFolder};
}
