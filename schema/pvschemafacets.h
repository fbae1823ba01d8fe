#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// Facet numbers: the index of a facet's value and fixed flag in an atomic
// type, and the order in which its facets go into a validator.
inline constexpr PVInt32 kPVSchemaFacetLength = 0;
inline constexpr PVInt32 kPVSchemaFacetMinLength = 1;
inline constexpr PVInt32 kPVSchemaFacetMaxLength = 2;
inline constexpr PVInt32 kPVSchemaFacetPattern = 3;
inline constexpr PVInt32 kPVSchemaFacetEnumeration = 4;
inline constexpr PVInt32 kPVSchemaFacetWhiteSpace = 5;
inline constexpr PVInt32 kPVSchemaFacetMaxInclusive = 6;
inline constexpr PVInt32 kPVSchemaFacetMaxExclusive = 7;
inline constexpr PVInt32 kPVSchemaFacetMinInclusive = 8;
inline constexpr PVInt32 kPVSchemaFacetMinExclusive = 9;
inline constexpr PVInt32 kPVSchemaFacetTotalDigits = 10;
inline constexpr PVInt32 kPVSchemaFacetFractionDigits = 11;
// The number of facets, and the number of any name that is not a facet's.
inline constexpr PVInt32 kPVSchemaFacetCount = 12;

// The facet's name; empty for a number outside 0 to 11.
std::u16string_view pvSchemaFacetName(PVInt32 number);
// The number of the facet of that name (case-sensitive), else 12.
PVInt32 pvSchemaFacetNumber(std::u16string_view name);
// Every facet but pattern and enumeration can be fixed.
bool pvSchemaFacetCanBeFixed(PVInt32 number);
