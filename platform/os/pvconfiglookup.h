#pragma once

#include <optional>
#include <string>
#include <string_view>

// The configuration variables of the process, for code that the program's
// configuration library is not linked into (component servers): the
// program installs the look-up when it reads its configuration.
using PVConfigLookup = std::optional<std::u16string> (*)(std::u16string_view name);
void pvSetConfigLookup(PVConfigLookup lookup);
// None when no look-up is installed or the variable is not set.
std::optional<std::u16string> pvLookUpConfig(std::u16string_view name);
