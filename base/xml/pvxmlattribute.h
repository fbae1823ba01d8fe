#pragma once

#include "base/core/pvtypes.h"
#include "base/xml/pvxmlvalue.h"

#include <string>

// One attribute of a light XML element. The value has its references
// decoded; quote is the character that delimited it in the file (a double
// quote, an apostrophe, or 0 for a value without quotes).
struct PVXmlAttribute {
  std::u16string name;
  PVXmlValue value;
  PVWChar quote = u'"';
  bool hasValue = false;  // false for a bare name such as an HTML flag

  const PVWChar* GetValue() const { return hasValue ? value.text.c_str() : nullptr; }
};
