#pragma once

#include <string>
#include <string_view>

// What a simple type does with the white space of a value before checking it.
enum class PVSchemaWhiteSpace { kPreserve, kReplace, kCollapse };

// The whiteSpace facet's value text as a kind; collapse for any other text.
PVSchemaWhiteSpace pvSchemaWhiteSpaceOf(std::u16string_view facetValue);

// Replace turns every tab, line feed and carriage return into a space;
// collapse then also drops leading and trailing spaces and joins runs of them.
std::u16string pvSchemaNormalizeWhiteSpace(std::u16string_view value, PVSchemaWhiteSpace kind);
