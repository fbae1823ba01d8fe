#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The picture an import script saves after copying a range as a picture,
// taken from the object model's private picture slot: never from the
// system clipboard, which stays as the user left it.

// A decoded picture: rows from the top, three bytes (red, green, blue) a pixel.
struct PVRgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// Decodes a bitmap's bytes of a media type (PNG, JPEG, GIF, BMP); none when
// it cannot. The window system's decoder is installed by the server.
using PVPictureDecoder = std::optional<PVRgbPicture> (*)(const std::string& mediaType, const std::string& bytes);
void pvSetPictureDecoder(PVPictureDecoder decoder);

// The picture as a Windows bitmap file of 24 bits a pixel.
std::string pvBitmapFile(const PVRgbPicture& picture);

// Writes the slot's picture to the file, the slot emptied whatever happens:
// a bitmap under the name as given, a metafile (WMF, EMF) under the name
// its rule makes. The name written; none when the slot was empty or the
// picture could not be written.
std::optional<std::string> pvSavePictureSlot(const std::string& name);
