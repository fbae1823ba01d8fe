#pragma once

#include "base/core/pvtypes.h"

// Percent escapes of URL parts. The part indexes: 0 scheme, 1 host, 2 port,
// 3 path, 4 query, 5 fragment.
inline constexpr int kUrlPartScheme = 0;
inline constexpr int kUrlPartHost = 1;
inline constexpr int kUrlPartPort = 2;
inline constexpr int kUrlPartPath = 3;
inline constexpr int kUrlPartQuery = 4;
inline constexpr int kUrlPartFragment = 5;

// A new heap string: every character that is not printable, or is in the
// class that must be escaped ("<>{}[]#%|\^`", the double quote and the
// space) or in extra, becomes "%" and two upper-case hex digits. Characters
// above U+00FF stay, a "%" with two hex digits stays, and "|" stays in a
// path. Null for a null text.
PVWChar* pvEscapeUrlPart(const PVWChar* text, int part, const PVWChar* extra);

// Decodes every "%" and two hex digits in place. An escaped separator ("/"
// or "\") stays escaped, and bytes that form a UTF-8 sequence become its
// character, others the Latin-1 one. False, with the text partly decoded,
// for a "%" without two hex digits and for "%00", which would cut the text.
bool pvUnescapeInPlace(PVWChar* text);
