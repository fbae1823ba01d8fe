#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

#include <wx/bitmap.h>

// The width of square images: as wide as their strip is high.
inline constexpr int kCoolSquareImages = 0;

// The images of a picture strip, each imageWidth pixels wide and as high as
// the strip, left to right; pixels of the mask colour (a COLORREF) are
// transparent unless the picture has its own transparency. None when the
// file does not load or the width is negative.
std::vector<wxBitmap> CoolWxLoadImageStrip(const std::string& path, int imageWidth, PVUInt32 mask);
