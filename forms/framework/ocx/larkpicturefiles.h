#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string_view>
#include <vector>

// The picture files a control's picture property is set from. Each loader
// refuses a path of four characters or fewer and one without its
// extensions (in any case), and answers the file as the picture keeps it.
struct LarkPictureFile {
  PVInt16 type = 0;  // a picture type: 1 bitmap, 2 metafile, 3 icon
  std::vector<PVUInt8> bytes;
  PVUInt32 width = 0;  // pixels
  PVUInt32 height = 0;
};

// A .bmp or .dib file that the bitmap reader reads.
std::optional<LarkPictureFile> LarkLoadBitmapFile(std::string_view path);
// A .wmf file: a standard metafile as it stands, or a placeable one (its
// first 32 bits the key 0x9AC6CDD7) as the standard metafile after its
// 22-byte header. Only the key is tested. Metafiles are kept, not drawn.
std::optional<LarkPictureFile> LarkLoadMetafileFile(std::string_view path);
// A .ico or .cur file with an icon directory of at least one image.
std::optional<LarkPictureFile> LarkLoadCursorFile(std::string_view path);
// The metafile's extent, in pixels at 96 an inch of 1000 HIMETRIC.
inline constexpr PVUInt32 kLarkMetafileExtent = 38;
