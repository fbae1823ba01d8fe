#pragma once

#include "base/core/pvtypes.h"

// The encodings of the program's own text files (configuration files, style
// sheets, side files). Each has a codec (pvcharcodec.h).
enum class PVFileEncoding : PVInt32 {
  SingleByte = 0,  // one byte per character, the byte value is the character (ISO-8859-1); no mark
  Utf8 = 1,        // mark EF BB BF
  Utf16LE = 2,     // mark FF FE
  Utf16BE = 3,     // mark FE FF
};
