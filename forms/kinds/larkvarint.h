#pragma once

#include "base/core/pvtypes.h"

class CVarGet;

// A variable's value as an integer: Boolean, unsigned and signed 32-bit
// variables answer theirs, others 0.
PVInt32 LarkReadVarInt(const CVarGet& variable);
// Sets a Boolean, unsigned or signed 32-bit variable; others stay as they are.
void LarkWriteVarInt(CVarGet& variable, PVInt32 value);
// A variable's value as a double: a double variable's, else its integer's.
double LarkReadVarDouble(const CVarGet& variable);
// Sets a double variable, or an integer one to the value rounded.
void LarkWriteVarDouble(CVarGet& variable, double value);
