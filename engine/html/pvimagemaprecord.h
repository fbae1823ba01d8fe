#pragma once

#include <optional>
#include <string>

// What the map editor hands to command 93: the map's name (USEMAP of a
// client-side map), the map file of a server-side one, and the MAP markup.
// The first text is the host's and is passed on untouched.
struct PVImageMapRecord {
  std::optional<std::u16string> first;
  std::optional<std::u16string> name;
  std::optional<std::u16string> file;
  std::optional<std::u16string> markup;
};
