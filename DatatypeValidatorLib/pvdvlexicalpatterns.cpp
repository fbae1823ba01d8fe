/*
 * Holds the pattern texts and decides whether a value fits one. Patterns are told apart by their
 * text, so an equal copy takes the same route. The name-like patterns share the any pattern's text
 * and so accept everything at once.
 */
#include "DatatypeValidatorLib/pvdvlexicalpatterns.h"

#include "DatatypeValidatorLib/regex/pvdvregex.h"

#include <algorithm>

namespace {
constexpr const PVWChar* kAny = u"^.*$";
}

const PVDvStringRef gDvPatternAny(kAny);
const PVDvStringRef gDvPatternInteger(u"^([+\\-])?[0-9]+$");
const PVDvStringRef gDvPatternUnsigned(u"^(\\+)?[0-9]+$");
// The three alternatives take "1.5", "5." and ".5" in turn, so a point needs a digit on at least
// one side and a lone "." fails.
const PVDvStringRef gDvPatternDecimal(u"^([+\\-])?(([0-9]+\\.[0-9]+)|([0-9]+\\.?)|(\\.?[0-9]+))$");
const PVDvStringRef gDvPatternReal(
    u"^(([+\\-])?(([0-9]+\\.[0-9]+)|([0-9]+\\.?)|(\\.?[0-9]+))([Ee]([+\\-])?[0-9]+)?|(\\+?INF)|(-INF)|(NaN))$");
const PVDvStringRef gDvPatternUri(u"^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\\?([^#]*))?(#(.*))?$");
const PVDvStringRef gDvPatternNCName(kAny);
const PVDvStringRef gDvPatternQName(kAny);
const PVDvStringRef gDvPatternNmtoken(kAny);
const PVDvStringRef gDvPatternName(kAny);

namespace {

// An optional sign of the given ones, then one or more ASCII digits.
bool IsSignedDigits(std::u16string_view text, std::u16string_view signs) {
  // Only one sign is dropped: "+5" passes, while "+" leaves nothing and "+-5" leaves "-5", so both
  // fail.
  if (!text.empty() && signs.find(text.front()) != std::u16string_view::npos) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

bool pvDvMatchesLexicalPattern(const PVDvString& pattern, std::u16string_view text) {
  const std::u16string_view form = pattern.View();
  if (form == gDvPatternAny.View()) return true;
  if (form == gDvPatternInteger.View()) return IsSignedDigits(text, u"+-");
  if (form == gDvPatternUnsigned.View()) return IsSignedDigits(text, u"+");
  return PVDvRegex::Lexical(pattern).Matches(text);
}
