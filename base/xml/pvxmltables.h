#pragma once

#include "base/core/pvtypes.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The fixed tables of the light XML tree: the names of characters that the
// writer writes as references, and the element names the reader treats
// specially (compared ignoring case).

// The reference name of a character below 256 ("amp", "nbsp", "#1" ...), or
// the empty view when the character is written as it stands.
std::u16string_view pvXmlReferenceName(PVWChar c);
// The character a named reference stands for: the first character, in code
// order, whose name begins with the given one (a complete name too when
// prefixOk is false). Names beginning with "#" are not looked up; numeric
// references are read apart.
std::optional<PVWChar> pvXmlReferenceChar(std::u16string_view name, bool prefixOk);

// Elements that never have an end tag (BR, IMG, ...).
bool pvXmlIsEmptyElementName(std::u16string_view name);
// Elements whose content is raw text (SCRIPT, STYLE).
bool pvXmlIsRawTextName(std::u16string_view name);
// Elements of the page structure, which get no ordinal.
bool pvXmlIsStructureName(std::u16string_view name);
