#pragma once

#include "script/textblock/srrichformats.h"

#include <wx/colour.h>

// A stored colour (0x00BBGGRR) as the toolkit's.
inline wxColour SRToWxColour(SRColorRef colour) {
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
