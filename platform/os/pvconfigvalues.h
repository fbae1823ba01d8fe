#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's configuration variables as the platform's layers and the
// component servers read them. The configuration library lives above the
// platform (base/pvrc) and hands its readers in once it is in use; until
// then every variable has its default.

// The variable's leading integer clamped into minimum..maximum; an unset
// variable gives the default, clamped the same way.
using PVConfigIntReader = int (*)(const char16_t* name, int defaultValue, int minimum, int maximum);

// Makes the reader the one in force (null: none).
void pvSetConfigIntReader(PVConfigIntReader reader);

// The variable through the reader in force; without one, the default clamped.
int pvConfigInt(const char16_t* name, int defaultValue, int minimum, int maximum);

// A variable's text as the configuration holds it.
using PVConfigLookup = std::optional<std::u16string> (*)(std::u16string_view name);
void pvSetConfigLookup(PVConfigLookup lookup);
// None when no look-up is installed or the variable is not set.
std::optional<std::u16string> pvLookUpConfig(std::u16string_view name);
