#pragma once

#include "platform/text/pvcase.h"
#include "platform/text/pvwchar.h"

#include <string>
#include <string_view>

// Character tests of the script library, the same under every process locale.

inline bool slIsDigit(PVWChar c) { return c >= u'0' && c <= u'9'; }
inline bool slIsHexDigit(PVWChar c) {
  return slIsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// ASCII letters and the letters that have a case in the program's case mapping.
inline bool slIsLetter(PVWChar c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  return pvToUpper(c) != c || pvToLower(c) != c;
}
inline bool slIsAlnum(PVWChar c) { return slIsLetter(c) || slIsDigit(c); }
inline bool slIsBlank(PVWChar c) { return c == u' ' || c == u'\t'; }

// The text upper-cased by the program's case mapping.
inline std::u16string slUpper(std::u16string_view text) {
  std::u16string upper(text);
  for (PVWChar& c : upper) c = pvToUpper(c);
  return upper;
}

// Compares as the runtime's case-blind comparison does: both sides folded to
// lower case, then by code unit. Negative, 0 or positive.
int slCompareNoCase(std::u16string_view a, std::u16string_view b);
// Whether the text starts with the word, case ignored.
bool slStartsWithNoCase(std::u16string_view text, std::u16string_view word);
