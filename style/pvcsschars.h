#pragma once

#include "base/core/pvtypes.h"

// Character classes of style-sheet text. Both layers of the style-sheet
// reader use the same fixed sets, whatever the process locale says.

// "a"-"z", "A"-"Z", "_" and every code from 128 up to and including 0x10FFFF.
bool isCssNameStart(char32_t c);
// A name start, "0"-"9" or "-".
bool isCssNameChar(char32_t c);
// The five white-space characters of the scanning functions: space, CR, LF, TAB, FF.
inline bool isCssSpace(char32_t c) { return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t' || c == u'\f'; }
// The parser's white space: the five, and the other characters of Unicode's
// fixed White_Space set that fit in one UTF-16 unit (VT, NEL, no-break
// space, the Ogham mark, the typographic spaces U+2000-U+200A, the line and
// paragraph separators, U+202F, U+205F and the ideographic space).
bool isCssParserSpace(char32_t c);
inline bool isCssHexDigit(char32_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
int cssHexDigitValue(char32_t c);
