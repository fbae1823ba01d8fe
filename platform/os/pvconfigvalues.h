#pragma once

// The program's configuration variables as the platform's layers read them.
// The configuration library lives above the platform (base/pvrc) and hands
// its reader in once it is in use; until then every variable has its default.

// The variable's leading integer clamped into minimum..maximum; an unset
// variable gives the default, clamped the same way.
using PVConfigIntReader = int (*)(const char16_t* name, int defaultValue, int minimum, int maximum);

// Makes the reader the one in force (null: none).
void pvSetConfigIntReader(PVConfigIntReader reader);

// The variable through the reader in force; without one, the default clamped.
int pvConfigInt(const char16_t* name, int defaultValue, int minimum, int maximum);
