#pragma once

#include "base/core/pvtypes.h"

#include <string>

// The transparent colour index (0 to 255) of the graphic control extension
// that precedes a GIF file's first image, or -1 when there is none or the
// file cannot be read. A read failure sets the load error code
// (pvimage::kNotAnImage for a file that is not a GIF, else kBadImage); a
// file read without failure leaves it alone.
PVInt32 pvReadGifTransparentIndex(const std::u16string& fileName);
