#pragma once

#include <string>
#include <string_view>

// A header or footer text between its editing form, with the field tokens
// ("[$Page#]", "[$Date]" ...), and its XSL-FO form: markup with the special
// characters escaped and the fields as elements ("<fo:page-number/>",
// "<xsl:value-of select="$Date"/>"). "[$Author]" has no markup and stays
// text. Tokens are matched with their letter case.
namespace FoTextConverter {

// The markup of an editing text.
std::string ToFo(std::string_view text);
// An editing text back from markup held as characters.
std::string FromFo(std::string_view text);

}  // namespace FoTextConverter
