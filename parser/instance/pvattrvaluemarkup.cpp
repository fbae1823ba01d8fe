/*
 * Converts attribute values between the form a start tag writes and the characters it stands for.
 * Going to markup, it walks the expanded value, puts entity references back over the SDATA spans
 * and asks referenceFor about the other characters. Going to text, it stops at each "&" and tries
 * a numeric reference first, then, in XML, the predefined names. Neither direction keeps state
 * between calls.
 */
#include "parser/instance/pvattrvaluemarkup.h"

#include "model/writer/pvescapechar.h"

#include <optional>
#include <utility>

namespace {

// The reference a character of the value needs, or null.
const PVWChar* referenceFor(std::u16string_view text, std::size_t at, bool xml) {
  const PVWChar c = text[at];
  if (xml) {
    switch (c) {
      case u'&': return u"&amp;";
      case u'<': return u"&lt;";
      case u'\t': return u"&#9;";
      case u'\n': return u"&#10;";
      case u'\r': return u"&#13;";
      default: return nullptr;
    }
  }
  // In SGML "a & b" keeps its ampersand, while "a&b" becomes "a&#38;b" because a name could start
  // there. A final "&" has nothing to open and stays.
  if (c != u'&' || at + 1 >= text.size()) return nullptr;
  const PVWChar next = text[at + 1];
  return next == u'#' || pvMayStartSgmlName(next) ? u"&#38;" : nullptr;
}

struct Predefined {
  std::u16string_view reference;
  char16_t c;
};
constexpr Predefined kPredefined[] = {
    {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};

// The code point of "&#digits;" or "&#xhex;" at the start of the text, and
// the reference's length; nothing for another text or a value no
// character has.
std::optional<std::pair<char32_t, std::size_t>> characterReference(std::u16string_view text) {
  if (!text.starts_with(u"&#")) return std::nullopt;
  const bool hex = text.size() > 2 && text[2] == u'x';
  std::size_t i = hex ? 3 : 2;
  char32_t code = 0;
  const std::size_t first = i;
  for (; i < text.size() && text[i] != u';'; ++i) {
    const char16_t c = text[i];
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + char32_t(digit);
    // Testing after each digit keeps a long digit string from overflowing the 32-bit code.
    if (code > 0x10FFFF) return std::nullopt;
  }
  // Refuses a reference with no digits or no semicolon, and the codes zero and surrogates.
  if (i == first || i >= text.size() || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return std::pair{code, i + 1};
}

}  // namespace

std::u16string pvAttrValueAsText(std::u16string_view markup, bool xml) {
  std::u16string text;
  text.reserve(markup.size());
  for (std::size_t i = 0; i < markup.size();) {
    const std::u16string_view rest = markup.substr(i);
    if (markup[i] != u'&') {
      text.push_back(markup[i++]);
      continue;
    }
    if (const auto reference = characterReference(rest)) {
      const char32_t code = reference->first;
      // U+1F600 becomes the pair D83D DE00.
      if (code > 0xFFFF) {
        text.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
        text.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
      } else {
        text.push_back(char16_t(code));
      }
      i += reference->second;
      continue;
    }
    const Predefined* found = nullptr;
    for (const Predefined& entry : kPredefined)
      if (xml && rest.starts_with(entry.reference)) found = &entry;
    // An unrecognised reference gives up only its "&"; the rest follows as ordinary text. Output
    // is not scanned again, so in XML "&amp;lt;" yields "&lt;".
    text.push_back(found ? found->c : u'&');
    i += found ? found->reference.size() : 1;
  }
  return text;
}

std::u16string pvAttrValueAsMarkup(std::u16string_view expanded, std::span<const SdataSpan> sdata, bool xml) {
  std::u16string out;
  out.reserve(expanded.size());
  std::size_t nextSpan = 0;
  for (std::size_t i = 0; i < expanded.size();) {
    // Spans must come in ascending order, since nextSpan only moves forward. A span without an
    // entity name, or one running past the value, is not turned into a reference.
    if (nextSpan < sdata.size() && sdata[nextSpan].start == i && !sdata[nextSpan].entity.empty() &&
        i + sdata[nextSpan].length <= expanded.size()) {
      out.append(u"&").append(sdata[nextSpan].entity).push_back(u';');
      i += sdata[nextSpan++].length;
      continue;
    }
    while (nextSpan < sdata.size() && sdata[nextSpan].start < i) ++nextSpan;
    if (const PVWChar* reference = referenceFor(expanded, i, xml))
      out.append(reference);
    else
      out.push_back(expanded[i]);
    ++i;
  }
  return out;
}
