#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>

// String literals of the macro language of recording, VBScript or JScript.

// Whether the macro language is "vbscript" in any letter case; every other
// language gets the JScript forms.
bool pvMacroLangIsVBScript();

// Double quote, ampersand, "<", ">" and the control characters but tab
// (line feed and carriage return among them).
bool pvIsVBSpecial(PVWChar c);
// Double quote, backslash, the control characters but tab, and the line and
// paragraph separators U+2028 and U+2029, which end a JScript line.
bool pvIsJSSpecial(PVWChar c);
// The number of characters for which the test holds; 0 for a null text.
std::size_t pvCountChars(const PVWChar* text, bool (*test)(PVWChar));

// Write the text as a literal into output, which holds capacity characters
// with the terminator, and return the terminator's position. When the literal
// does not fit, output is left empty (if it has room at all) and the result is null.
// Unquoted, the result is the inside of a literal, for the caller to put
// between double quotes.
//
// JScript: \n, \r, \" and \\ escapes, \uXXXX for the other special
// characters. VBScript: each special character closes the literal and joins
// its replacement with "+" (chr(n) with its code, "<" and ">" as
// one-character literals); quoted, a text that begins or ends with one has no
// empty literal at that end. A replayed statement so never holds a character
// that would end its literal or line.
PVWChar* pvScriptQuoteJS(PVWChar* output, std::size_t capacity, const PVWChar* text, bool quoted);
PVWChar* pvScriptQuoteVB(PVWChar* output, std::size_t capacity, const PVWChar* text, bool quoted);

// The text as a literal of the macro language in a new heap string that the
// caller frees with pvFree; null for a null text. Raises the out-of-memory
// failure when the string cannot be had.
PVWChar* pvScriptStringLiteral(const PVWChar* text, bool quoted);

// A heap copy of a statement text; raises the out-of-memory failure when it cannot be had.
PVWChar* pvScriptHeapText(std::u16string_view text);
