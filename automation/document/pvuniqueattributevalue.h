#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVDocEditor;

// A value of the attribute that no element of the editor's document holds
// (compared without case): the prefix alone when start is 0 or less, else
// the prefix followed by start, then by each next number; none when `tries`
// numbers are all taken. The document's values are read once.
std::optional<std::u16string> pvUniqueAttributeValue(const PVDocEditor& editor, std::u16string_view attribute,
                                                     std::u16string_view prefix, long start, long tries);
