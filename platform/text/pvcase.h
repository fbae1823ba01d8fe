#pragma once

#include "platform/text/pvwchar.h"

// Simple one-to-one case mapping, independent of the process locale: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic. Other characters map to themselves.
PVWChar pvToUpper(PVWChar c);
PVWChar pvToLower(PVWChar c);
