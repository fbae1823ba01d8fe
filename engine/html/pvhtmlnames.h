#pragma once

#include <array>
#include <string_view>

// The inline elements of HTML, in the order the HTML tools list their ids.
inline constexpr std::array<std::u16string_view, 21> kHtmlInlineNames = {
    u"A", u"IMG", u"BR", u"NOBR", u"WBR", u"EM", u"STRONG", u"CODE", u"SAMP", u"KBD", u"VAR",
    u"CITE", u"DFN", u"BLINK", u"TT", u"B", u"I", u"U", u"FONT", u"SUB", u"SUP"};
