/*
 * Decides whether UTF-16 texts have the form of the string-derived and binary types. The name
 * rules share one walk over code points and differ only in the predicates they pass in, while the
 * binary rules return the octet count and use an empty optional for a malformed text. Nothing is
 * kept between calls.
 */
#include "DatatypeValidatorLib/lexical/pvdvlexicalrules.h"

#include "base/xml/pvxmlnamechars.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

bool IsLineBreakOrTab(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }

// Every character after the first satisfies rest, the first satisfies first.
template <class First, class Rest>
bool AllCodePoints(std::u16string_view text, First first, Rest rest) {
  // This also refuses a QName with nothing before or after its colon.
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    // Taken before pvNextCodePoint, which moves i past the character it reads.
    const bool atStart = i == 0;
    const char32_t c = pvNextCodePoint(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) return false;  // half a surrogate pair
    if (!(atStart ? first(PVInt32(c)) : rest(PVInt32(c)))) return false;
  }
  return true;
}

bool IsNameStart(PVInt32 c) { return isXmlNameStart(c); }
bool IsNameChar(PVInt32 c) { return isXmlNameChar(c); }
bool IsNCNameStart(PVInt32 c) { return isXmlLetter(c) || c == u'_'; }
bool IsNCNameChar(PVInt32 c) { return c != u':' && isXmlNameChar(c); }

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The value of a base64 character, or -1.
int Base64Digit(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

}  // namespace

bool pvDvIsNormalizedString(std::u16string_view text) {
  for (const char16_t c : text)
    if (IsLineBreakOrTab(c)) return false;
  return true;
}

bool pvDvIsToken(std::u16string_view text) {
  // Returning here keeps front() and back() below from being called on an empty text, which is
  // undefined.
  if (text.empty()) return true;
  if (!pvDvIsNormalizedString(text) || text.front() == u' ' || text.back() == u' ') return false;
  return text.find(u"  ") == std::u16string_view::npos;
}

bool pvDvIsName(std::u16string_view text) { return AllCodePoints(text, IsNameStart, IsNameChar); }

bool pvDvIsNCName(std::u16string_view text) { return AllCodePoints(text, IsNCNameStart, IsNCNameChar); }

bool pvDvIsQName(std::u16string_view text) {
  // Splitting at the first colon is enough: in "a:b:c" the second part is "b:c", and IsNCNameChar
  // refuses its colon.
  const std::size_t colon = text.find(u':');
  if (colon == std::u16string_view::npos) return pvDvIsNCName(text);
  return pvDvIsNCName(text.substr(0, colon)) && pvDvIsNCName(text.substr(colon + 1));
}

// Empty text gives 0 octets, which is a result and not a failure, so test the optional and not the
// number.
std::optional<std::size_t> pvDvHexBinaryOctets(std::u16string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  for (const char16_t c : text)
    if (HexDigit(c) < 0) return std::nullopt;
  return text.size() / 2;
}

std::optional<std::size_t> pvDvBase64Octets(std::u16string_view text) {
  std::u16string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u' ') {
      digits += text[i];
      continue;
    }
    // A blank stands alone between two characters.
    if (i == 0 || i + 1 == text.size() || text[i + 1] == u' ') return std::nullopt;
  }
  if (digits.size() % 4 != 0) return std::nullopt;
  // Only a closing "=" or "==" counts as padding. In "A===" the padding is 2, and the "=" left at
  // index 1 fails the digit check.
  const std::size_t padding = digits.ends_with(u"==") ? 2 : digits.ends_with(u"=") ? 1 : 0;
  for (std::size_t i = 0; i + padding < digits.size(); ++i)
    if (Base64Digit(digits[i]) < 0) return std::nullopt;
  if (padding > 0) {
    // The bits that the padding leaves over are zero.
    const int last = Base64Digit(digits[digits.size() - padding - 1]);
    // One "=" leaves 18 - 16 = 2 spare bits, two leave 12 - 8 = 4. "QQ==" passes, as Q is 16 and
    // its low four bits are zero, and gives 3 - 2 = 1 octet; "QR==" fails, as R is 17.
    if (last & (padding == 1 ? 0x03 : 0x0F)) return std::nullopt;
  }
  return digits.size() / 4 * 3 - padding;
}
