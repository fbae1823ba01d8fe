#pragma once

#include "assets/drop/pvfxdrop.h"

#include <optional>
#include <string>
#include <string_view>

// The private drag format of asset items: this process's drag token, the
// folder kind the item came from and its drop text. A document display runs
// the text only for data with this process's token.
inline constexpr char kFxAssetDragFormat[] = "application/x-quenta-asset-drag";

// The data of an asset drag this process starts.
std::u16string pvFxAssetDragData(std::u16string_view dropText, PVFxDropOrigin origin);

struct PVFxAssetDrag {
  std::u16string text;
  PVFxDropOrigin origin = PVFxDropOrigin::kRemoteFolder;
};
// None when the data is not from a drag of this process.
std::optional<PVFxAssetDrag> pvReadFxAssetDrag(std::u16string_view data);
