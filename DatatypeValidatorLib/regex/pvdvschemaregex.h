#pragma once

#include <optional>
#include <string>
#include <string_view>

// Translates a regular expression of XML Schema into the regex engine's Perl
// syntax, with the Recommendation's meaning: "^" and "$" are ordinary
// characters, \i \c \d \w \s and "." are XML Schema's classes, \p{IsX} names a
// Unicode block and [a-z-[aeiou]] subtracts. Every character of the result is
// ASCII: characters are written as \x{...} and classes as code point ranges.
// None when the text is not such an expression.
std::optional<std::string> pvDvTranslateSchemaRegex(std::u16string_view pattern);
