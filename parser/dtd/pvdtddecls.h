#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parser/input/pvparsertypes.h"

// The markup declarations of a DTD as far as a document's own subsets need
// them: DOCTYPE with its internal subset and external identifier, ELEMENT,
// ATTLIST, ENTITY and NOTATION. Marked sections, comments and processing
// instructions between them are read by the prolog reader.

// Reads a DOCTYPE declaration when one comes; false when none.
bool parseDoctype();
// Declarations until the terminator: ']' (93) or -2 for the end of the
// current entity; returns the character that ended them.
PVInt32 parseDeclarationsUntil(PVInt32 terminator);
// A name group "(a|b|c)" at the input: names folded per the flag, any
// connectors and parameter-entity references between them; a name given
// twice is reported (75) and kept once.
std::vector<std::u16string> parseNameGroup(bool fold);
// Checks a formal public identifier (ISO 8879 10.2): owner, "//", public
// text class (the expected one unless null), description, "//" and the
// language or designating sequence, optionally "//" and a display version.
// A malformed identifier is fatal 90.
void parseFormalPublicId(std::u16string_view literal, const PVWChar* expectedClass);
// A USEMAP declaration in the document instance ("<!USEMAP map>" or
// "<!USEMAP #EMPTY>"): the map in force for the current element. False,
// with nothing read, when no USEMAP declaration comes.
bool readUsemapInInstance();
// Reads the external subset named by a document type entity.
void readExternalSubset(PVEntityDef* doctype);
