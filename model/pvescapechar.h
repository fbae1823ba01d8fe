#pragma once

#include "base/pvtypes.h"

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
