#pragma once

#include <string>
#include <string_view>

// Text put into markup the HTML tools build: "&", "<" and the double quote
// of an attribute value written as references, so that a value taken from a
// file name or typed by the author never ends the value or the tag.
std::u16string pvEscapeAttributeValue(std::u16string_view value);
// Element content: "&", "<" and ">" written as references.
std::u16string pvEscapeContentText(std::u16string_view text);
// The references pvEscapeContentText and pvEscapeAttributeValue write
// ("&amp;", "&lt;", "&gt;", "&quot;") read back; any other text unchanged.
std::u16string pvUnescapeContentText(std::u16string_view text);
