/*
 * Escapes text for markup and tests names. The three escape functions differ only in the flags
 * they pass to one shared loop.
 */
#include "output/sheets/pvxmltext.h"

namespace {

std::u16string escaped(std::u16string_view text, bool quotes, bool apostrophes, bool braces) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    // The output is not scanned again, so an ampersand added here stays single, while an entity
    // already in the input has its ampersand escaped.
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += quotes ? u"&quot;" : u"\""; break;
      case u'\'': out += apostrophes ? u"&apos;" : u"'"; break;
      case u'{': out += braces ? u"{{" : u"{"; break;
      case u'}': out += braces ? u"}}" : u"}"; break;
      default: out += c;
    }
  }
  return out;
}

bool isNameStart(char16_t c) {
  // Surrogate units lie outside these ranges, so a name with a character above U+FFFF is refused.
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD);
}

bool isNameChar(char16_t c) {
  return isNameStart(c) || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

}  // namespace

std::u16string escapeAttribute(std::u16string_view text) { return escaped(text, true, true, false); }
// The single quote stays, so the value belongs between double quotes. A literal {x} becomes {{x}},
// which XSLT outputs as {x} instead of evaluating it.
std::u16string escapeAttributeValueTemplate(std::u16string_view text) { return escaped(text, true, false, true); }
std::u16string escapeText(std::u16string_view text) { return escaped(text, false, false, false); }

bool isPlainXmlName(std::u16string_view text) {
  if (text.empty() || !isNameStart(text.front())) return false;
  for (const char16_t c : text.substr(1))
    if (!isNameChar(c)) return false;
  return true;
}
