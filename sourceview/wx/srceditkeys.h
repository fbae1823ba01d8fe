#pragma once

#include "base/core/pvtypes.h"
#include "platform/win/pvvirtualkeys.h"

#include <optional>

// The window command of a key of the source editor (accelerator table 101):
// the moves 25034 to 25068 and the Edit menu's ids; none for a key the
// table does not hold, which then types or goes on to the frame.
std::optional<PVInt32> srcEditCommandForKey(const PVKeyStroke& stroke);
