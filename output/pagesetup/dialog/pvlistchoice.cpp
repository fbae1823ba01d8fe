#include "output/pagesetup/dialog/pvlistchoice.h"

#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/pvtextcase.h"

namespace {

template <class Entry>
int firstStartingWith(std::span<const Entry> entries, std::string_view start) {
  if (start.empty()) return -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (startsWithNoCase(entries[i], start)) return int(i);
  return -1;
}

template <class Entry>
int startingWithOrFallback(std::span<const Entry> entries, std::string_view value, std::string_view fallback) {
  const int entry = firstStartingWith(entries, value);
  return entry >= 0 ? entry : firstStartingWith(entries, fallback);
}

}  // namespace

int entryStartingWith(std::span<const std::string> entries, std::string_view value, std::string_view fallback) {
  return startingWithOrFallback(entries, value, fallback);
}

int entryStartingWith(std::span<const std::string_view> entries, std::string_view value, std::string_view fallback) {
  return startingWithOrFallback(entries, value, fallback);
}

int colorEntryFor(std::string_view name, std::string_view fallback) {
  const int entry = CColorTable::IndexOf(name);
  return entry >= 0 ? entry : CColorTable::IndexOf(fallback);
}
