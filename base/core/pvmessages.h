#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>

// The text of a message number from the resource catalog, cached for the life
// of the process; never null. A number without a text gives the empty text and
// is not cached, so a later call looks again.
const PVWChar* pvLoadMessage(PVUInt16 number);

// The number of cached texts.
std::size_t pvCachedMessageCount();
