#pragma once

#include "base/core/pvtypes.h"

class CVarGet;

// A variable's value as an integer: Boolean, unsigned and signed 32-bit
// variables answer theirs, others 0.
PVInt32 LarkReadVarInt(const CVarGet& variable);
// Sets a Boolean, unsigned or signed 32-bit variable; others stay as they are.
void LarkWriteVarInt(CVarGet& variable, PVInt32 value);
