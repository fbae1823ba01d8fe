#pragma once

#include <cstddef>

#include "base/core/pvtypes.h"
#include "parser/instance/pvshortrefs.h"

class PVRulesReader;
class PVRulesWriter;

// The ShortRefs section of a compiled rules file (header slot 8): the
// short-reference maps and their associations with element types, which the
// parser needs in the instance. A block of: a 32-bit count of maps, each a
// name, a 32-bit count of entries and each entry's delimiter and entity
// name; then a 32-bit count of associations, each an element type name and
// a map name (empty for #EMPTY). A string is a 32-bit count of UTF-16 units
// and the units. Files without maps have slot 8 at 0, as files written
// before the section existed do, and read as files without maps.

// Writes the maps in force; 0 (nothing written) when there are none.
std::size_t writeShortRefSection(PVRulesWriter& out);
void readShortRefSection(PVRulesReader& in, PVUInt32 offset, PVShortRefTables* tables);
