#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The lexical rules of the string-derived types, on UTF-16 texts (a
// surrogate pair is one character).

// No tab, line feed or carriage return.
bool pvDvIsNormalizedString(std::u16string_view text);
// Normalized, and no blank at either end or after another blank (the empty
// text is a token).
bool pvDvIsToken(std::u16string_view text);
// A name start character, then name characters.
bool pvDvIsName(std::u16string_view text);
// A name without a colon.
bool pvDvIsNCName(std::u16string_view text);
// An NCName, or two joined by one colon.
bool pvDvIsQName(std::u16string_view text);

// The octets that hexBinary and base64Binary texts encode; none when the text
// is not of the type's lexical form.
std::optional<std::size_t> pvDvHexBinaryOctets(std::u16string_view text);
// Base64 as XML Schema writes it: groups of four characters of the base64
// alphabet with the closing "=" padding, single blanks between characters
// allowed.
std::optional<std::size_t> pvDvBase64Octets(std::u16string_view text);
