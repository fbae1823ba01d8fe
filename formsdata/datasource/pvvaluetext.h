#pragma once

#include "platform/com/pvvariant.h"

#include <string>
#include <string_view>

// A column value as the data source hands it out: numbers, dates, texts
// and truth values written out, other kinds named by their type.
std::u16string pvVariantToText(const VARIANT& value);

// "&" to "&amp;", then "<" to "&lt;", then ">" to "&gt;".
std::u16string pvEscapeMarkup(std::u16string_view text);
// The same, written onto the end of `to`.
void pvAppendEscapedMarkup(std::u16string& to, std::u16string_view text);

// A field's value as CurrentValue and column readers give it: empty for a
// null value, else its text escaped.
std::u16string pvFieldText(const VARIANT& value);
