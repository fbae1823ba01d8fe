#pragma once

#include "parser/pvparsertypes.h"

// The markup declarations of a DTD as far as a document's own subsets need
// them: DOCTYPE with its internal subset and external identifier, ELEMENT,
// ATTLIST, ENTITY and NOTATION. Marked sections, comments and processing
// instructions between them are read by the prolog reader.

// Reads a DOCTYPE declaration when one comes; false when none.
bool parseDoctype();
// Declarations until the terminator: ']' (93) or -2 for the end of the
// current entity; returns the character that ended them.
PVInt32 parseDeclarationsUntil(PVInt32 terminator);
// Reads the external subset named by a document type entity.
void readExternalSubset(PVEntityDef* doctype);
