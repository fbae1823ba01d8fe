/*
 * Stores the properties in a vector searched from the front, with at most one entry for a name
 * because Set removes the old one first.
 */
#include "shell/docroad/pvcustomproperties.h"

#include <algorithm>

void PVCustomProperties::Set(std::u16string_view name, std::u16string_view value) {
  // A replaced property therefore moves to the end of the list.
  Remove(name);
  entries_.emplace_back(name, value);
}

std::optional<std::u16string> PVCustomProperties::Find(std::u16string_view name) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void PVCustomProperties::Remove(std::u16string_view name) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.first == name; });
}
