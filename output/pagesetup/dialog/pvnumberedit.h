#pragma once

#include <string_view>

// The rule of the paper size page's width and height fields: only digits,
// backspace and a decimal point get through, the point only while the
// field holds none.
bool numberEditLetsThrough(std::string_view fieldText, char32_t typed);
