#pragma once

#include "base/core/pvtypes.h"

#include <string>

// What a picture file's header declares, read before any pixel is decoded
// so that a picture too large to hold is refused before anything is
// allocated for it.
struct PVImageHeader {
  enum class Format { kUnknown, kPng, kGif, kJpeg, kBmp, kTiff, kXpm };
  Format format = Format::kUnknown;
  PVUInt32 width = 0;
  PVUInt32 height = 0;
};

// The largest picture the program loads: a side of at most 30000 pixels and
// at most 64 million pixels in all.
inline constexpr PVUInt32 kMaxImageSide = 30000;
inline constexpr PVUInt64 kMaxImagePixels = 64ull * 1024 * 1024;
bool pvIsSaneImageSize(PVUInt32 width, PVUInt32 height);

// Reads the header of the file into out; answers a load error code
// (pvimage::kNoError when the header was read and its size is sane).
PVInt32 pvReadImageHeader(const std::u16string& fileName, PVImageHeader& out);
