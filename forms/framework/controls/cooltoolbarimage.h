#pragma once

#include "base/core/pvtypes.h"

#include <span>

// The image of a tool bar's strip that shows the command id: the items are
// the bar's command ids in order, separators (0) taking no image; -1 when
// the id is 0 or no item has it.
int CoolToolBarImageIndex(std::span<const int> items, PVInt32 id);
