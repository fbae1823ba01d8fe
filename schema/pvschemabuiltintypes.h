#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

class PVSchemaGrammar;

// The number of built-in simple types; their built-in indexes are 0 to 44.
inline constexpr PVInt32 kPVSchemaBuiltInCount = 45;

// The XML Schema name of a built-in index; empty outside 0 to 44.
std::u16string_view pvSchemaBuiltInName(PVInt32 builtInIndex);
// Appends the any type and the 45 built-in simple types to the grammar of
// the XML Schema namespace: type position = built-in index + 1. The three
// built-in lists follow their item types.
void pvSchemaAddBuiltInTypes(PVSchemaGrammar& grammar);
