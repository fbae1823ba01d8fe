#pragma once

#include <span>
#include <string>
#include <string_view>

// The entry of a list the font and leader dialogs select at start: the
// first that starts with the value (ignoring case), or else with the
// fallback; -1 when neither does. An empty value finds none: it came from
// a sheet that did not say, and the fallback is shown for it.
int entryStartingWith(std::span<const std::string> entries, std::string_view value, std::string_view fallback);
int entryStartingWith(std::span<const std::string_view> entries, std::string_view value, std::string_view fallback);

// The colour list's entry for a colour name, or else for the fallback.
int colorEntryFor(std::string_view name, std::string_view fallback);
