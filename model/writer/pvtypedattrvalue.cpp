/*
 * Turns typed attribute text into the markup that is stored for it. pvStoredAttrValue runs the XML
 * escaping only for XML and the quote step for both kinds of document.
 */
#include "model/writer/pvtypedattrvalue.h"

#include "model/nodes/pvxmlnames.h"

namespace {

bool isDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(char16_t c) { return isDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool startsXmlName(char16_t c) { return isXmlNameStart(c) || (c >= 0xD800 && c <= 0xDBFF); }

// Whether text[at] (an "&") begins "&name;", "&#digits;" or "&#xhex;".
bool beginsReference(std::u16string_view text, std::size_t at) {
  std::size_t i = at + 1;
  // Moves the shared index over the accepted characters and demands at least one, so "&#x;" is no
  // reference.
  const auto runOf = [&](auto accepts) {
    const std::size_t first = i;
    while (i < text.size() && accepts(text[i])) ++i;
    return i > first;
  };
  bool body = false;
  if (i < text.size() && text[i] == u'#') {
    ++i;
    // Only a small x opens the hexadecimal form; "&#X41;" fails the digit test and its ampersand
    // is escaped.
    if (i < text.size() && text[i] == u'x') {
      ++i;
      body = runOf(isHexDigit);
    } else {
      body = runOf(isDecimalDigit);
    }
  } else if (i < text.size() && startsXmlName(text[i])) {
    body = runOf([](char16_t c) { return pvIsXmlNameChar(c); });
  }
  return body && i < text.size() && text[i] == u';';
}

}  // namespace

// Typed R&D <x> is stored as R&amp;D &lt;x>, while &a; stays as typed. Only the form of a
// reference counts; its name is not looked up.
std::u16string pvTypedXmlAttrValue(std::u16string_view typed) {
  std::u16string stored;
  stored.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == u'<') stored += u"&lt;";
    else if (typed[i] == u'&' && !beginsReference(typed, i)) stored += u"&amp;";
    else stored += typed[i];
  }
  return stored;
}

std::u16string pvAttrValueWithQuotesResolved(std::u16string_view value) {
  if (value.find(u'"') == std::u16string_view::npos || value.find(u'\'') == std::u16string_view::npos)
    return std::u16string(value);
  std::u16string resolved;
  // Apostrophes stay, so the result can stand between double quotes: a"b'c becomes a&quot;b'c.
  for (char16_t c : value) {
    if (c == u'"') resolved += u"&quot;";
    else resolved += c;
  }
  return resolved;
}

std::u16string pvStoredAttrValue(std::u16string_view typed, bool xml) {
  return pvAttrValueWithQuotesResolved(xml ? pvTypedXmlAttrValue(typed) : std::u16string(typed));
}
