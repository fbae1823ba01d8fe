#pragma once

#include <string_view>

// Whether a new attribute may have the name: an XML Name with at most one
// colon, neither first nor last, so that the document written with it reads
// back. A refused name shows message 63716 (warning icon).
bool pvCheckAttrName(std::u16string_view name);
// The same without the message.
bool pvIsDeclarableAttrName(std::u16string_view name);
