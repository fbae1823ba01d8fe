#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

// Typed getters of configuration variables. The active customization package
// is asked first, then the configuration library (getrc, with its ${name}
// expansion). Before the library is initialised the getters answer as if
// nothing were set in the files: every getter gives its default from the
// first call, so that settings read during start-up never come back null.

// Where the active customization package answers for the variables it sets.
class PVIniValueSource {
public:
  virtual ~PVIniValueSource() = default;
  // The package's value of the variable; none when it does not set it.
  virtual std::optional<std::u16string> FindValue(std::u16string_view name) const = 0;
};

// Makes the source the one asked first (not owned; null: none).
void pvSetIniValueSource(const PVIniValueSource* source);
// Whether the source in force sets the variable to a non-empty value: such a
// setting is fixed, and the author cannot change it.
bool pvIsIniValueFixed(std::u16string_view name);

// A new string that the caller frees, or null when the variable is not set
// and there is no default.
PVWChar* pvGetIniString(const PVWChar* name, const PVWChar* defaultValue);
// The value's leading integer (no digits: 0), clamped into minimum..maximum;
// an unset variable gives the default, clamped the same way.
int pvGetIniInt(const PVWChar* name, int defaultValue, int minimum, int maximum);
// "YES", "TRUE" (any case) or "1" is true, "NO", "FALSE" (any case) or "0"
// false; anything else gives the default.
bool pvGetIniBool(const PVWChar* name, bool defaultValue);

// Lists. A numbered list keeps one item per variable, name_0001, name_0002,
// ...; the first missing or empty variable ends it. An array is the
// ";"-separated value of one variable, its items trimmed as pvListItem does.

// The items of a numbered list joined with ";", a copy of the default when
// the first variable is unset, or null; the empty text when the first one is empty.
PVWChar* pvGetIniList(const PVWChar* name, const PVWChar* defaultValue);
// Stores each ";"-separated piece of the text in the numbered variables from
// 1, then an empty variable after them; a null text stores only an empty first.
void pvSetIniList(const PVWChar* name, const PVWChar* text);
// A null-terminated array of new strings (free with pvFreeIniArray), or null
// when the variable is unset and there is no default.
PVWChar** pvGetIniArray(const PVWChar* name, const PVWChar* defaultValue);
// Stores the items of a null-terminated array joined with ";", however long.
void pvSetIniArray(const PVWChar* name, const PVWChar* const* items);
void pvFreeIniArray(PVWChar** items);
