/*
 * Maps facet numbers to names and back through one table. A name's position is its number, so the
 * table must keep the order of the kPVSchemaFacet constants.
 */
#include "schema/pvschemafacets.h"

namespace {

constexpr std::u16string_view kFacetNames[kPVSchemaFacetCount] = {
    u"length",       u"minLength",    u"maxLength",    u"pattern",      u"enumeration", u"whiteSpace",
    u"maxInclusive", u"maxExclusive", u"minInclusive", u"minExclusive", u"totalDigits", u"fractionDigits",
};

}  // namespace

std::u16string_view pvSchemaFacetName(PVInt32 number) {
  return number >= 0 && number < kPVSchemaFacetCount ? kFacetNames[number] : std::u16string_view();
}

PVInt32 pvSchemaFacetNumber(std::u16string_view name) {
  for (PVInt32 number = 0; number < kPVSchemaFacetCount; ++number) {
    if (kFacetNames[number] == name) return number;
  }
  // An unknown name gives 12, which pvSchemaFacetName turns into an empty name.
  return kPVSchemaFacetCount;
}

// The range is not checked, so 12 also gives true.
bool pvSchemaFacetCanBeFixed(PVInt32 number) {
  return number != kPVSchemaFacetPattern && number != kPVSchemaFacetEnumeration;
}
