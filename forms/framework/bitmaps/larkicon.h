#pragma once

#include "forms/framework/draw/larkdc.h"

#include <span>

// Icon files, read by the bitmap itself: the entry of 32 x 32 pixels (or
// the one nearest that size) with its colours and the opacity its AND mask
// or alpha channel gives. Entries held as PNG are left to the picture
// readers.
bool LarkIsIconFile(std::span<const PVUInt8> bytes);
// False when the directory or the chosen entry does not fit the file.
bool LarkReadIcon(std::span<const PVUInt8> bytes, LarkPixels& out);
