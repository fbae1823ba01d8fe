#pragma once

#include <string>
#include <string_view>

// The CDATA sections that hold a macro's script, as the text of the light
// XML tree's markup nodes (between "<" and ">").

// "![CDATA[" CR LF script "]]". A "]]>" inside the script would end the
// section early and leave the file ill-formed, so each one is split across
// two sections ("]]" ends one, "]]><![CDATA[>" starts the next); reading the
// contents back joins them.
std::u16string pvMacroCDataMarkup(std::u16string_view script);
// The content of a CDATA markup text; the empty text for other markup.
std::u16string_view pvCDataContent(std::u16string_view markup);
