#pragma once

#include "base/core/pvtypes.h"

// What the user does with a scroll bar of the design window.
enum class LarkScrollAction { Top, Bottom, LineUp, LineDown, PageUp, PageDown, Thumb };

// The device scroll position along one axis after the action: a line
// or a client page on from the position, or the thumb's place, held
// between 0 and the total size less the client size.
PVInt32 LarkScrollTarget(LarkScrollAction action, PVInt32 position, PVInt32 thumb, PVInt32 client, PVInt32 total,
                         PVInt32 line);
