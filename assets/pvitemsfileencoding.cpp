/*
 * Chooses the encoding in which an XML text is to be written and makes its declaration agree with
 * it. Text up to U+00FF becomes single-byte ISO-8859-1, anything beyond makes the whole text
 * UTF-16LE. A declaration that already fits is kept, a wrong encoding name is replaced, and a
 * missing one is added only where a reader would need it. The caller must write the returned text
 * in the returned encoding, as the two belong together.
 */
#include "assets/pvitemsfileencoding.h"

#include "platform/text/pvcase.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr std::u16string_view kLatin1 = u"ISO-8859-1";
constexpr std::u16string_view kUtf16 = u"UTF-16";

struct Span {
  std::size_t start = 0, length = 0;
};

// Where the pseudo-attribute's value stands inside the declaration.
std::optional<Span> pseudoAttributeValue(std::u16string_view declaration, std::u16string_view name) {
  // A hit counts only when "=" and a quote follow, with blanks allowed between; otherwise the
  // search goes on one character further, past a name that merely occurs inside another value.
  for (std::size_t at = declaration.find(name); at != std::u16string_view::npos; at = declaration.find(name, at + 1)) {
    std::size_t i = at + name.size();
    while (i < declaration.size() && declaration[i] == u' ') ++i;
    if (i >= declaration.size() || declaration[i] != u'=') continue;
    ++i;
    while (i < declaration.size() && declaration[i] == u' ') ++i;
    if (i >= declaration.size() || (declaration[i] != u'"' && declaration[i] != u'\'')) continue;
    const std::size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::u16string_view::npos) return std::nullopt;
    // The span leaves out the quotes: in <?xml version="1.0"?> the version starts at 15 and is 3
    // long.
    return Span{i + 1, close - i - 1};
  }
  return std::nullopt;
}

bool readsAsLatin1(std::u16string_view name) {
  return pvEqualNoCase(name, kLatin1) || pvEqualNoCase(name, u"ISO_8859-1") || pvEqualNoCase(name, u"latin1") ||
         pvEqualNoCase(name, u"ISO-LATIN-1") || pvEqualNoCase(name, u"l1");
}

// An encoding in which ASCII bytes stand for themselves.
bool readsAsciiBytes(std::u16string_view name) {
  // Compared as prefixes, so "UTF-16LE" and "UCS-2" are caught too.
  for (std::u16string_view wide : {u"UTF-16", u"UTF16", u"UCS", u"UTF-32", u"UTF32", u"EBCDIC", u"IBM0", u"CP037"})
    if (name.size() >= wide.size() && pvEqualNoCase(name.substr(0, wide.size()), wide)) return false;
  return true;
}

// A pure ASCII text may keep "UTF-8", since its bytes are the same in both; one "é" makes that
// name wrong, and it is replaced. For UTF-16 output only the plain name fits, so "UTF-16LE" is
// replaced too.
bool declarationFits(std::u16string_view declared, PVFileEncoding written, bool beyondAscii) {
  if (written != PVFileEncoding::SingleByte) return pvEqualNoCase(declared, kUtf16);
  return readsAsLatin1(declared) || (!beyondAscii && readsAsciiBytes(declared));
}

}  // namespace

PVItemsFileText pvItemsFileText(std::u16string text) {
  PVItemsFileText out;
  // A single character such as "€" (U+20AC) decides for the whole text.
  const bool beyondLatin1 = std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
  const bool beyondAscii = std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0x7F; });
  out.encoding = beyondLatin1 ? PVFileEncoding::Utf16LE : PVFileEncoding::SingleByte;
  const std::u16string_view name = beyondLatin1 ? kUtf16 : kLatin1;

  const std::size_t declarationEnd = text.starts_with(u"<?xml") ? text.find(u"?>") : std::u16string::npos;
  if (declarationEnd == std::u16string::npos) {
    // Without a declaration a file is read as UTF-8, or by its mark.
    if (!beyondLatin1 && beyondAscii)
      text.insert(0, u"<?xml version=\"1.0\" encoding=\"" + std::u16string(kLatin1) + u"\"?>\r\n");
    out.text = std::move(text);
    return out;
  }
  const std::u16string_view declaration = std::u16string_view(text).substr(0, declarationEnd);
  if (const std::optional<Span> value = pseudoAttributeValue(declaration, u"encoding")) {
    // declaration is a view into text, so it is read before the replacement and not used after it.
    if (!declarationFits(declaration.substr(value->start, value->length), out.encoding, beyondAscii))
      text.replace(value->start, value->length, name);
  } else if (!beyondLatin1 && beyondAscii) {
    // The encoding declaration follows the version.
    std::size_t at = declarationEnd;
    // One past the closing quote: 15 + 3 + 1 = 19 in <?xml version="1.0"?>, which puts the
    // encoding before a "standalone" that may follow. Without a version it goes right before "?>".
    if (const std::optional<Span> version = pseudoAttributeValue(declaration, u"version"))
      at = version->start + version->length + 1;
    text.insert(at, u" encoding=\"" + std::u16string(kLatin1) + u"\"");
  }
  out.text = std::move(text);
  return out;
}
