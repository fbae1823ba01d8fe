#pragma once

#include "parser/instance/pvattrspec.h"

// The parser's state made ready for value checks and cleaned up after them:
// the inspector holds one while it confirms a value.
class PVAttrValueCheckScope {
public:
  PVAttrValueCheckScope();
  ~PVAttrValueCheckScope();
  PVAttrValueCheckScope(const PVAttrValueCheckScope&) = delete;
  PVAttrValueCheckScope& operator=(const PVAttrValueCheckScope&) = delete;
};

// Null when `value` is lexically valid for the declared type (codes of
// DeclaredValue; CDATA and unknown codes always pass), else the parser's
// message and the offset of the offending character in the value. List
// types are checked token by token. `flags` is reserved (0). The result
// stays valid until the next check.
const TokenCheckResult* sgmlCheckAttrValue(const PVWChar* value, PVInt32 declaredValue, PVInt32 flags,
                                           const PVWChar* attributeName);
