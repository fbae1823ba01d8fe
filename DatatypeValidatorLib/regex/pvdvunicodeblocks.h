#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>

struct PVDvUnicodeBlock {
  const PVWChar* name;
  char32_t first;
  char32_t last;
};

// One row per range; a name may have more than one.
extern const PVDvUnicodeBlock gDvUnicodeBlocks[];
extern const std::size_t gDvUnicodeBlockCount;
