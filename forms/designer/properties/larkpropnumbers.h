#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number texts of the property dialog's edit box. A number is read from
// at most the first 31 characters: blanks or tabs, a sign, the number, and
// nothing after it but blanks or tabs. An empty text is no number.
std::optional<long long> LarkParsePropInteger(std::string_view text);
std::optional<double> LarkParsePropDouble(std::string_view text);
// A double as the dialog writes it: 15 significant digits.
std::string LarkFormatPropDouble(double value);
