/*
 * Converts between UTF-16 and UTF-8 one code point at a time: a decoder reads a char32_t from one
 * form and an appender writes it in the other. Both loops leave the index to the decoder, which
 * consumes at least one unit per call, so they end on any input. Ill-formed input gives U+FFFD,
 * not an error.
 */
#include "platform/text/pvutf.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; advances i past it.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
  // Read without a bounds check, so i must be below text.size() on entry.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int trail;
  char32_t c;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) { trail = 1; c = lead & 0x1F; minimum = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { trail = 2; c = lead & 0x0F; minimum = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { trail = 3; c = lead & 0x07; minimum = 0x10000; }
  else return kReplacement;
  for (int k = 0; k < trail; ++k) {
    if (i >= text.size()) return kReplacement;
    const auto b = static_cast<unsigned char>(text[i]);
    // The byte that breaks the sequence is not consumed and is decoded next as a lead: C3 41 gives
    // U+FFFD, then "A".
    if ((b & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (b & 0x3F);
    ++i;
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. The whole sequence is
  // already consumed here, so it yields a single U+FFFD.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

}  // namespace

std::string pvToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = pvNextCodePoint(text, i);
    // pvNextCodePoint hands back a lone surrogate unchanged, and appendUtf8 would encode it as
    // three ill-formed bytes.
    appendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
  }
  return out;
}

std::u16string pvFromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) pvAppendUtf16(out, decodeUtf8(text, i));
  return out;
}

std::size_t pvU16Length(const PVWChar* text) {
  if (!text) return 0;
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

void pvAppendUtf16(std::u16string& out, char32_t c) {
  PVWChar units[2];
  out.append(units, pvPutUtf16(c, units));
}
