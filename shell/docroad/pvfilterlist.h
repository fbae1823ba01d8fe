#pragma once

#include <string>
#include <string_view>
#include <vector>

// File-type filters of the open and save dialogs. The dialogs' own form is a
// terminated list: description, pattern, description, pattern ..., each
// ending with a NUL, and an empty string at the end. The toolkit's form is
// the same pairs joined with "|".
struct PVFilterEntry {
  std::u16string description;
  std::u16string pattern;  // ";"-separated patterns

  bool operator==(const PVFilterEntry&) const = default;
};

inline constexpr char16_t kFilterTerminator = u'\0';

// The pairs of a terminated list; a trailing unpaired description is dropped.
std::vector<PVFilterEntry> pvSplitFilterList(std::u16string_view list);
// The toolkit's wildcard text of the pairs.
std::u16string pvFilterWildcard(const std::vector<PVFilterEntry>& entries);
