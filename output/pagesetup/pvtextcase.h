#pragma once

#include <string_view>

// Comparisons of the page set-up's texts that ignore the letter case of
// ASCII letters, as its names and entries are compared.
bool equalNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view start);
bool containsNoCase(std::string_view text, std::string_view part);
