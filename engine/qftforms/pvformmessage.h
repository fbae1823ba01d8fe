#pragma once

#include "platform/text/pvwchar.h"

#include <optional>
#include <string>
#include <string_view>

// The text of the validation message the author last went to: a form run
// for the element focuses the field of the attribute it names, then forgets it.
void pvSetLastMessage(const PVWChar* text);
const std::optional<std::u16string>& pvLastMessage();

// The name after the first "attribute " of the text, up to the first blank,
// "!", ",", "." or "?", or to the end; none without one.
std::optional<std::u16string> pvAttributeFromMessage(std::u16string_view text);
