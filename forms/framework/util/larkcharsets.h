#pragma once

#include <string_view>

// Character-set tests of the forms toolkit's input filters. Texts are 8-bit
// (Windows-1252, one byte a character).
bool LarkCharNotIn(char c, std::string_view set);
// No character of the text is in the set.
bool LarkContainsNoneOf(std::string_view text, std::string_view set);
