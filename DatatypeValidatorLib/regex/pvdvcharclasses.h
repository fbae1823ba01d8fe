#pragma once

#include "DatatypeValidatorLib/regex/pvdvcodepointset.h"

#include <string_view>

// The character classes of XML Schema's regular expressions, as code point
// sets built on first use. Null for a name the Recommendation does not know.

// A general category ("L", "Lu", ... "Cn") as \p{...} names it.
const PVDvCodePointSet* pvDvCategoryClass(std::u16string_view name);
// A Unicode block by its name without spaces ("BasicLatin"), as \p{Is...}.
const PVDvCodePointSet* pvDvBlockClass(std::u16string_view name);
// The multi-character escape \s \S \i \I \c \C \d \D \w \W by its letter.
const PVDvCodePointSet* pvDvEscapeClass(char32_t letter);
// What "." matches: all but line feed and carriage return.
const PVDvCodePointSet& pvDvWildcardClass();
