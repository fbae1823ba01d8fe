#pragma once

#include <optional>
#include <string>
#include <string_view>

// The numbers of a page set-up's texts.

// The mark the dialog shows after a length in inches.
inline constexpr char kInchMark = '"';

// The text without leading and trailing white space.
void trimBlanks(std::string& text);

// The number at the start of the text, leading blanks skipped; none when
// the text does not start with one.
std::optional<double> leadingNumber(std::string_view text);
// The value with that many decimals, a point as the separator whatever the locale.
std::string fixedDecimals(double value, int decimals);

// The unit a setting is kept in, bare.
enum class LengthUnit { kInches, kPoints };

// A length read from a sheet as the setting keeps it: its leading run of
// digits and points, converted to the setting's unit from in, cm, mm, pt or
// pc (in any letter case); a value that does not start with a digit or a
// point stays whole. None for any other unit.
std::optional<std::string> settingFromLength(std::string_view value, LengthUnit unit);
