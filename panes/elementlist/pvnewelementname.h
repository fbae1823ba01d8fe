#pragma once

#include <string_view>

// Whether a new element type may have the name: an XML Name (with at most
// one inner colon), so that the document written with it reads back. Empty
// names are refused too; the dialog tells the two apart.
bool pvIsValidNewElementName(std::u16string_view name);
