/*
 * Decides which construct a "<" opens, how far an entity reference reaches and where a pattern
 * occurs whatever its case. The functions keep no state: each takes the text with an index into
 * it, and the answer depends on nothing but those characters. The search builds on the same
 * case-blind comparison that recognises "<SCRIPT".
 */
#include "sourceview/colour/srceditmarkupsyntax.h"

#include "platform/text/pvcase.h"

#include <cwctype>

namespace {

bool isLetter(char16_t c) { return std::iswalpha(static_cast<wint_t>(c)) != 0; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }

}  // namespace

bool pvStartsWithNoCase(std::u16string_view text, std::size_t i, std::u16string_view pattern) {
  return i <= text.size() && text.size() - i >= pattern.size() && pvEqualNoCase(text.substr(i, pattern.size()), pattern);
}

std::optional<SrcEditMarkupStart> pvMarkupStartAt(std::u16string_view text, std::size_t i) {
  // Order matters: "<!" is a prefix of "<!--" and "<![", so testing it earlier would claim both. i
  // must not exceed the text's size, or substr throws.
  if (text.substr(i, 4) == u"<!--") return SrcEditMarkupStart{kStateComment, 4};
  if (text.substr(i, 2) == u"<%") return SrcEditMarkupStart{kStateServerBlock, 2};
  if (pvStartsWithNoCase(text, i, u"<SCRIPT")) return SrcEditMarkupStart{kStateScriptTag, 0};
  if (text.substr(i, 3) == u"<![") return SrcEditMarkupStart{kStateMarkedSection, 3};
  if (text.substr(i, 2) == u"<!") return SrcEditMarkupStart{kStateDeclaration, 2};
  const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
  if (isLetter(next) || next == u'/') return SrcEditMarkupStart{kStateTag, 1};
  if (next == u'\0' || isBlank(next)) return std::nullopt;
  return SrcEditMarkupStart{kStateOtherMarkup, 1};
}

std::size_t pvFindNoCase(std::u16string_view text, std::u16string_view pattern, std::size_t from) {
  if (pattern.empty()) return from;
  const char16_t lower = pvToLower(pattern[0]), upper = pvToUpper(pattern[0]);
  for (std::size_t i = from; i + pattern.size() <= text.size(); ++i)
    if ((text[i] == lower || text[i] == upper) && pvStartsWithNoCase(text, i, pattern)) return i;
  return std::u16string_view::npos;
}

std::size_t pvEntityRefLengthAt(std::u16string_view text, std::size_t i) {
  std::size_t j = i + 1;
  if (j < text.size() && text[j] == u'#') ++j;
  for (; j < text.size(); ++j) {
    const char16_t c = text[j];
    if (c == u';') return j + 1 - i;
    // A blank or a NUL ends the reference without being counted: "&lt x" gives 3, while "&#38;"
    // gives 5, its semicolon included.
    if (isBlank(c) || c == u'\0') return j - i;
    if (!(std::iswalnum(static_cast<wint_t>(c)) || c == u'-' || c == u'.' || c == u'_')) return 0;
  }
  return j - i;
}
