#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <string_view>

// The lexical patterns of the value kinds, in the regex engine's own syntax,
// matched against a whole value. Signs are "+" and "-" only, and digits are
// the ASCII ones. The name-like kinds take any text here; their own checks
// come later.
extern const PVDvStringRef gDvPatternAny;
extern const PVDvStringRef gDvPatternInteger;
extern const PVDvStringRef gDvPatternUnsigned;
extern const PVDvStringRef gDvPatternDecimal;
extern const PVDvStringRef gDvPatternReal;
extern const PVDvStringRef gDvPatternUri;
extern const PVDvStringRef gDvPatternNCName;
extern const PVDvStringRef gDvPatternQName;
extern const PVDvStringRef gDvPatternNmtoken;
extern const PVDvStringRef gDvPatternName;

// Whether the whole text matches one of the patterns above. Any text and
// the integer forms, the commonest by far, are read without the regex engine.
bool pvDvMatchesLexicalPattern(const PVDvString& pattern, std::u16string_view text);
