/*
 * Readies the parser's state for value checks and delegates each to findBadToken, counting
 * positions from 0 and requiring a single token of non-list types.
 */
#include "parser/instance/pvattrvaluecheck.h"

#include "parser/input/pvparserstate.h"

PVAttrValueCheckScope::PVAttrValueCheckScope() { sgmlInitParser(1); }

PVAttrValueCheckScope::~PVAttrValueCheckScope() { sgmlCleanupParser(); }

const TokenCheckResult* sgmlCheckAttrValue(const PVWChar* value, PVInt32 declaredValue, PVInt32 /*flags*/,
                                           const PVWChar* attributeName) {
  return findBadToken(value, declaredValue, 0, attributeName, true);
}
