#pragma once

#include "platform/text/pvwchar.h"

#include <string_view>

// Simple one-to-one case mapping, independent of the process locale: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic. Other characters map to themselves.
PVWChar pvToUpperBeyondAscii(PVWChar c);
// ASCII, by far the most common case, maps in line.
inline PVWChar pvToUpper(PVWChar c) {
  if (c < 0x80) return c >= u'a' && c <= u'z' ? PVWChar(c - 0x20) : c;
  return pvToUpperBeyondAscii(c);
}
PVWChar pvToLower(PVWChar c);

// Whether two texts are equal when case is ignored (by the mapping above).
bool pvEqualNoCase(std::u16string_view a, std::u16string_view b);
