#pragma once

#include "base/core/pvtypes.h"

class SrcEditCore;

// The caret-movement commands in the plain-text view, each bound to a
// movement primitive of the editor or its extending form (with Shift).
// False for an id that is not one of them; result is the primitive's code.
bool pvRunSourceMove(SrcEditCore& core, PVInt32 commandId, int* result = nullptr);
