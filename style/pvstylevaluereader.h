#pragma once

#include "style/pvstylepropvalue.h"

#include <memory>
#include <string_view>

// The declaration reader: turns the text of a declaration into typed
// property values. Every reader fails by giving null (or nothing); the
// texts are the normalised texts of the style-sheet parser.

// The value of a property number for a text; null when the text is not
// accepted or the number makes no value of its own (10 to 14).
std::unique_ptr<PVStylePropValue> createStyleValue(int property, std::u16string_view text);
// The same by property name (without regard to case); null for a name not
// in the property table.
std::unique_ptr<PVStylePropValue> createStyleValueByName(std::u16string_view name, std::u16string_view text);
// Appends the values of one declaration: "background" gives
// background-color, "list-style" list-style-type, "margin" and "border" are
// expanded into their parts, any other name gives its own value.
void expandStyleDeclaration(std::u16string_view name, std::u16string_view text, PVStylePropArray& values);
