#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

class PVEntityTable;

// "&" + the character-entity map's name for the code + ";" when the document
// declares that entity (any entity table may be null: the name is then
// taken as it stands); null otherwise. Process-wide reference buffer.
const PVWChar* charEntityRefFor(PVInt32 code, const PVEntityTable* table);

// The replacement text of one character of escaped character data in an
// output encoding (codes of PVTextEncoder), or null when the character is
// written as it is. A character above U+FFFF is passed whole, never as its
// surrogates. The text lies in the process-wide reference buffer.
const PVWChar* pvEscapeChar(PVInt32 codePoint, PVInt32 encodingCode, const PVEntityTable* table);

// Whether text[at] is the ">" of a "]]>", which closes a CDATA or marked
// section: written as it stands it would end a section early, or one that
// was never opened.
inline bool pvClosesSection(std::u16string_view text, std::size_t at) {
  return text[at] == u'>' && at >= 2 && text[at - 1] == u']' && text[at - 2] == u']';
}

// Whether an SGML name may start with the character: letters, and (a
// declaration may add name characters) "_", ":" and every character above
// ASCII, to be safe.
bool pvMayStartSgmlName(PVWChar c);

// The same for SGML character data, where the entities an XML writer uses
// may mean something else (a DTD can declare "lt" as SDATA): the character at
// text[at] (code point codePoint) stays a character unless what follows it
// would make it open markup ("<" before a name start, "/", "!", "?" or ">";
// "&" before a name start or "#") or it would close a marked section (">"
// after "]]"). Then, and where the encoding cannot carry it, it becomes a
// decimal character reference, which every SGML declaration reads as the
// character. What follows the text is not known: a "<" or "&" at its end is
// a reference. Null when the character is written as it is.
const PVWChar* pvEscapeSgmlChar(std::u16string_view text, std::size_t at, PVInt32 codePoint,
                                PVInt32 encodingCode);
