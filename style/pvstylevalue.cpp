/*
 * Parses the text of a style value into a number with a unit, a keyword or the adopt-current mark,
 * and supplies helpers that collapse, trim and skip whitespace. Parsing stores its result in the
 * object and reports success or the kind of error; the flags tell how much the text spelled out.
 */
#include "style/pvstylevalue.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "style/pvunits.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr PVUInt16 kLineSpacingMessages[] = {3770, 3771, 3772};
constexpr PVUInt16 kAdoptCurrentMessage = 3773;
constexpr std::size_t kUnitWordLimit = 10;

bool isBlank(PVWChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

// Longer words match on their start alone, so "doubled" matches "double". A text shorter than six
// characters matches only a word of the same length.
bool sixCharactersMatch(std::u16string_view text, std::u16string_view word) {
  return pvEqualNoCase(text.substr(0, 6), word.substr(0, 6));
}

}  // namespace

// 1. Kind 0, value 0, no flags; leading space skipped.
// 2. The line-spacing property takes its three keywords (first six characters).
// 3. A sign is refused unless its flag allows it, and turns percent off; it
//    stays part of the number.
// 4. With kAllowAdoptCurrent, the first letter of the adopt-current word.
// 5. An empty rest is kind 0, value 0.
// 6. A number, then optionally a unit word of at most ten characters.
PVStyleValue::Result PVStyleValue::ParseText(std::u16string_view text, unsigned flags) {
  flags_ = 0;
  // Reset first, so a parse that fails leaves 0 and not the result of an earlier one.
  Set(0, kUnitPixel);
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  if (propertyId_ == kLineSpacingProperty) {
    for (int k = 0; k < 3; ++k)
      if (sixCharactersMatch(text, pvU16View(pvLoadMessage(kLineSpacingMessages[k])))) {
        Set(k, kKeyword);
        return kParsed;
      }
  }
  bool percentAllowed = (flags & kAllowPercent) != 0;
  PVUInt16 sign = 0;
  if ((flags & (kAllowPlus | kAllowMinus)) && !text.empty()) {
    if (text.front() == u'+') {
      if (!(flags & kAllowPlus)) return kBadSyntax;
      sign = kPlusGiven;
    } else if (text.front() == u'-') {
      if (!(flags & kAllowMinus)) return kBadSyntax;
      sign = kMinusGiven;
    }
    // With percent off, "+50%" ends as kBadUnit even under kAllowPercent.
    if (sign) percentAllowed = false;
  }
  if ((flags & kAllowAdoptCurrent) && !text.empty()) {
    const std::u16string_view word = pvU16View(pvLoadMessage(kAdoptCurrentMessage));
    if (!word.empty() && pvToLower(text.front()) == pvToLower(word.front())) {
      Set(0, kAdoptCurrent);
      return kParsed;
    }
  }
  // Set only now, so keyword and adopt-current results carry no sign flag.
  flags_ = sign;
  if (text.empty()) return kParsed;

  std::string ascii;
  // One character in, one out: the offset where strtof stops is therefore valid in the original
  // text too. The '?' ends the number.
  for (PVWChar c : text) ascii += c < 128 ? char(c) : '?';
  char* end = nullptr;
  // An 'e' without digits after it is no exponent, so "2em" reads as 2 and leaves "em" as the
  // unit.
  const float number = std::strtof(ascii.c_str(), &end);
  if (end == ascii.c_str()) return kBadSyntax;
  std::size_t at = std::size_t(end - ascii.c_str());
  while (at < text.size() && isBlank(text[at])) ++at;
  std::u16string word;
  while (at < text.size() && !isBlank(text[at]) && word.size() < kUnitWordLimit) word += text[at++];
  if (word.empty()) {
    Set(number, kUnitPixel);
    // Without kUnitGiven, a caller can tell "12" from "12px", though both are pixels.
    flags_ |= kNumberGiven;
    return kParsed;
  }
  const PVUnit unit = pvUnitFromName(word);
  if (unit == kUnitUnknown || (unit == kUnitPercent && !percentAllowed)) return kBadUnit;
  Set(number, unit);
  flags_ |= kUnitGiven | kNumberGiven;
  return kParsed;
}

std::u16string PVStyleValue::ToText() const {
  if (kind_ == kString) return string_;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%g (kind %d)", value_, int(kind_));
  return pvFromUtf8(buffer);
}

std::u16string pvCollapseWhitespace(std::u16string_view text) {
  std::u16string out;
  bool pending = false;
  for (PVWChar c : text) {
    if (isBlank(c)) {
      // A run of blanks becomes a space only when another character follows, and none is owed
      // before the first one: "  a \n b " gives "a b".
      pending = !out.empty();
      continue;
    }
    if (pending) out += u' ';
    pending = false;
    out += c;
  }
  return out;
}

// Returns how many characters were cut: 2 for "ab" followed by a space and a tab.
std::size_t pvTrimTrailingWhitespace(std::u16string& text) {
  std::size_t removed = 0;
  while (!text.empty() && isBlank(text.back())) {
    text.pop_back();
    ++removed;
  }
  return removed;
}

// The terminating zero is not blank, so the loop stops there at the latest; null comes back as
// null.
const PVWChar* pvSkipWhitespace(const PVWChar* text) {
  while (text && isBlank(*text)) ++text;
  return text;
}
