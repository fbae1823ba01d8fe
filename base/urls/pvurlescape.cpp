/*
 * Turns URL characters into percent escapes and back. pvEscapeUrlPart and pvUnescapeInPlace check
 * for null and wrap pvurl::escape and pvurl::unescape, which the site lookup and the URL parser
 * call directly. Decoding works on bytes: one from 0x80 up is first tried as the start of a UTF-8
 * sequence and only then taken as a single Latin-1 character.
 */
#include "base/urls/pvurlescape.h"

#include "base/urls/pvurlinternal.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvutf.h"

#include <algorithm>

namespace pvurl {
namespace {

constexpr View kMustEscape = u" <>{}[]#\"%|\\^`";

bool isPrintable(PVWChar c) { return (c > 0x20 && c < 0x7F) || (c > 0xA0 && c <= 0xFF); }

int hexValue(PVWChar c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The byte of "%xy" at i, or -1.
int escapedByte(View text, std::size_t i) {
  // Two characters must follow the "%". The size test comes first because decodeUtf8 may ask for a
  // position past the end when a sequence is cut short.
  if (i + 2 >= text.size() || text[i] != u'%') return -1;
  const int high = hexValue(text[i + 1]);
  const int low = hexValue(text[i + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// A UTF-8 sequence of escaped bytes starting with lead at i: its character
// and the number of text characters it takes, or 0 when it is none.
std::size_t decodeUtf8(View text, std::size_t i, int lead, char32_t& code) {
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4) return 0;
  // The mask keeps the payload bits of the lead byte, 5, 4 or 3 for lengths 2, 3 and 4. For
  // "%C3%A9" the lead gives 3, the next byte adds 0x29, and (3 << 6) | 0x29 is U+00E9, with 6
  // characters taken.
  code = char32_t(lead & (0x3F >> (length - 1)));
  for (int k = 1; k < length; ++k) {
    const std::size_t at = i + 3 * std::size_t(k);
    const int byte = escapedByte(text, at);
    if (byte < 0x80 || byte > 0xBF) return 0;
    code = (code << 6) | char32_t(byte & 0x3F);
  }
  // The least code for each length rules out overlong forms: "%E0%80%AF" would give 0x2F, an
  // escaped "/" in disguise, and is refused because 0x2F is below 0x800.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return 3 * std::size_t(length);
}

}  // namespace

bool isHexDigit(PVWChar c) { return hexValue(c) >= 0; }

Text escape(View text, int part, View extra) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  Text out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVWChar c = text[i];
    // An escape already present is kept, so "a%20b" does not become "a%2520b".
    const bool keep = c > 0xFF ||
                      (isPrintable(c) && kMustEscape.find(c) == View::npos && extra.find(c) == View::npos) ||
                      (c == u'%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) ||
                      (c == u'|' && part == kUrlPartPath);
    if (keep) {
      out += c;
      continue;
    }
    out += u'%';
    out += PVWChar(kHex[(c >> 4) & 0xF]);
    out += PVWChar(kHex[c & 0xF]);
  }
  return out;
}

bool unescape(Text& text) {
  if (text.find(u'%') == Text::npos) return true;
  Text out;
  out.reserve(text.size());
  bool ok = true;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u'%') {
      out += text[i++];
      continue;
    }
    const int byte = escapedByte(text, i);
    if (byte <= 0) {  // no two hex digits, or the NUL that would end the text early
      ok = false;
      break;
    }
    if (byte == 0x2F || byte == 0x5C) {  // never turn an escaped separator into one
      out.append(text, i, 3);
      i += 3;
      continue;
    }
    char32_t code = 0;
    if (const std::size_t taken = byte >= 0x80 ? decodeUtf8(text, i, byte, code) : 0) {
      pvAppendUtf16(out, code);
      i += taken;
      continue;
    }
    out += PVWChar(byte);
    i += 3;
  }
  // The bad escape and what follows it stay as written: "a%20b%zz" becomes "a b%zz".
  if (!ok) out.append(text, i, Text::npos);
  text = std::move(out);
  return ok;
}

}  // namespace pvurl

PVWChar* pvEscapeUrlPart(const PVWChar* text, int part, const PVWChar* extra) {
  if (!text) return nullptr;
  return pvurl::heapCopy(pvurl::escape(text, part, pvurl::viewOf(extra)));
}

bool pvUnescapeInPlace(PVWChar* text) {
  if (!text) return false;
  pvurl::Text decoded(text);
  const bool ok = pvurl::unescape(decoded);
  std::copy(decoded.begin(), decoded.end(), text);  // never longer than the text
  // The terminator fits because an escape of three characters never yields more than one.
  text[decoded.size()] = u'\0';
  return ok;
}
