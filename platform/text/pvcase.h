#pragma once

#include "platform/text/pvwchar.h"

#include <string_view>

// Simple one-to-one case mapping, independent of the process locale: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic. Other characters map to themselves.
PVWChar pvToUpper(PVWChar c);
PVWChar pvToLower(PVWChar c);

// Whether two texts are equal when case is ignored (by the mapping above).
bool pvEqualNoCase(std::u16string_view a, std::u16string_view b);
