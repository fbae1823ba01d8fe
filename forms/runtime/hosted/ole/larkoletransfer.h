#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CLarkOb;

// What a copy offers and a paste or a drop takes, in the formats the form
// views know: their private format (form objects), text and a picture (a
// device-independent bitmap from its header on). The toolkit's clipboard
// and drop target convert to and from it. While a drag is under way only
// the formats are known: the values are empty until the drop.
struct LarkTransferData {
  std::optional<std::vector<PVUInt8>> objects;
  std::optional<std::u16string> text;
  std::optional<std::vector<PVUInt8>> dib;
};

// The name the form views' private format is registered under.
inline constexpr std::string_view kLarkPrivateFormatName = "Larkmoor++ for MFC";

// The private format: a 16-bit count, then one object record per object
// (clones, their anchor use cleared), class records shared in the block.
std::vector<PVUInt8> LarkSaveObjects(std::span<CLarkOb* const> objects);
// The objects of a private-format block, each new and owned by the caller.
// The block comes from outside: a count the block does not hold, or a
// record that cannot be read, gives no objects at all.
std::vector<CLarkOb*> LarkReadObjects(std::span<const PVUInt8> block);
// The count a private-format block begins with; 0 when it is too short to hold one.
std::size_t LarkObjectCount(std::span<const PVUInt8> block);

// The BMP file image of a device-independent bitmap: a file header whose
// bits start after the 40-byte header and the colour table, then the
// header, colour table and bits as given. Empty when the data is shorter
// than its header says or the header is not a 40-byte one.
std::vector<PVUInt8> LarkDibFileImage(std::span<const PVUInt8> dib);
