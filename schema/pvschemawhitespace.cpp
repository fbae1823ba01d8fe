/*
 * Maps the whiteSpace facet to a kind and rewrites a value by that kind, in one pass over its
 * characters.
 */
#include "schema/pvschemawhitespace.h"

namespace {

// Other Unicode spaces, such as the no-break space, are ordinary characters here.
bool IsXmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

}  // namespace

PVSchemaWhiteSpace pvSchemaWhiteSpaceOf(std::u16string_view facetValue) {
  if (facetValue == u"preserve") return PVSchemaWhiteSpace::kPreserve;
  if (facetValue == u"replace") return PVSchemaWhiteSpace::kReplace;
  return PVSchemaWhiteSpace::kCollapse;
}

std::u16string pvSchemaNormalizeWhiteSpace(std::u16string_view value, PVSchemaWhiteSpace kind) {
  std::u16string result;
  result.reserve(value.size());
  if (kind == PVSchemaWhiteSpace::kPreserve) return result.assign(value);
  if (kind == PVSchemaWhiteSpace::kReplace) {
    for (const char16_t c : value) result.push_back(IsXmlSpace(c) ? u' ' : c);
    return result;
  }
  bool pendingSpace = false;
  for (const char16_t c : value) {
    if (IsXmlSpace(c)) {
      // The space is only noted, and written when another character follows. Leading space is not
      // noted, as the result is still empty, and trailing space is never written: " a \t b " gives
      // "a b".
      pendingSpace = !result.empty();
      continue;
    }
    if (pendingSpace) result.push_back(u' ');
    pendingSpace = false;
    result.push_back(c);
  }
  return result;
}
