#pragma once

#include <algorithm>
#include <string_view>

// The characters the printer gives a meaning of its own.
inline constexpr char16_t kPrettyMarker = 0x0001;  // a caller's mark (a selection end), passed through
inline constexpr char16_t kPrettyIndent = 0x0002;  // one indentation level, expanded by the last pass

inline bool pvPrettyIsBreak(char16_t c) { return c == u'\n' || c == u'\r'; }
inline bool pvPrettyIsBlank(char16_t c) { return c == u' ' || c == u'\t' || pvPrettyIsBreak(c); }
// White space as the collapsing sees it: blanks and the two markers.
inline bool pvPrettyIsSpace(char16_t c) { return pvPrettyIsBlank(c) || c == kPrettyMarker || c == kPrettyIndent; }
inline bool pvPrettyIsQuote(char16_t c) { return c == u'"' || c == u'\''; }

// A character that may begin a tag name after "<": an ASCII or Latin-1
// letter, or any character above U+00FF.
inline bool pvPrettyIsNameStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c > 0xFF;
}

inline bool pvPrettyStartsWith(std::u16string_view text, std::size_t at, std::u16string_view prefix) {
  return text.substr(std::min(at, text.size()), prefix.size()) == prefix;
}

// Whether a markup token starts at the "<" at the position.
bool pvPrettyIsMarkupStart(std::u16string_view text, std::size_t at);

// The number of line breaks in the text, a CR LF or LF CR pair counting once.
int pvPrettyCountBreaks(std::u16string_view text);

// The line break of the text: its first CR or LF, with the other one of the
// two when it comes next; empty when it has none.
std::u16string_view pvPrettyDetectBreak(std::u16string_view text);
