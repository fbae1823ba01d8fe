#pragma once

#include "base/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

// Typed getters of configuration variables. The active customization package
// is asked first, then the configuration library (getrc, with its ${name}
// expansion). Before the library is initialised the getters answer as if
// nothing were set: pvGetIniString gives null, the others their default.

// Where the active customization package answers for the variables it sets.
class PVIniValueSource {
public:
  virtual ~PVIniValueSource() = default;
  // The package's value of the variable; none when it does not set it.
  virtual std::optional<std::u16string> FindValue(std::u16string_view name) const = 0;
};

// Makes the source the one asked first (not owned; null: none).
void pvSetIniValueSource(const PVIniValueSource* source);

// A new string that the caller frees, or null when the variable is not set
// and there is no default.
PVWChar* pvGetIniString(const PVWChar* name, const PVWChar* defaultValue);
// The value's leading integer (no digits: 0), clamped into minimum..maximum;
// an unset variable gives the default, clamped the same way.
int pvGetIniInt(const PVWChar* name, int defaultValue, int minimum, int maximum);
// "YES", "TRUE" (any case) or "1" is true, "NO", "FALSE" (any case) or "0"
// false; anything else gives the default.
bool pvGetIniBool(const PVWChar* name, bool defaultValue);
