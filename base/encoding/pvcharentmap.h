#pragma once

#include "base/core/pvtypes.h"

// Reading the character-entity map (charentmap.xml): "charent" elements
// under a top-level "charents", each with an "entname" child followed by a
// "hex" (or else "unicode-hex") child holding the code in hexadecimal. The
// entries feed the table of base/pvcharrefs.h.

// Builds the table from the map's file; a missing or unreadable file (or no
// path) gives an empty table. False, with the table left unset (the next
// look-up tries again), when the text is not a map.
bool loadCharEntityMap();
// The file loadCharEntityMap reads (the configuration variable
// undocumented_char_ent_map, set by whoever reads the configuration);
// setting it unsets the table so that the next look-up reads the new file.
void pvSetCharEntityMapPath(const PVWChar* path);
// The table from the text of a map: what loadCharEntityMap does with the file.
bool pvLoadCharEntityMapText(const PVWChar* text);
