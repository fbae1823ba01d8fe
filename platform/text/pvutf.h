#pragma once

#include "platform/text/pvwchar.h"

#include <cstddef>
#include <string>
#include <string_view>

// Conversions between the program's UTF-16 text and the UTF-8 of the system's
// narrow interfaces (file names, environment, standard streams).

// Ill-formed input (a lone surrogate, a bad UTF-8 sequence) becomes U+FFFD.
std::string pvToUtf8(std::u16string_view text);
std::u16string pvFromUtf8(std::string_view text);

// Writes a code point as one UTF-16 unit or a surrogate pair at `out`, which
// has room for two; the number of units written.
inline std::size_t pvPutUtf16(char32_t c, PVWChar* out) {
  if (c < 0x10000) {
    out[0] = static_cast<PVWChar>(c);
    return 1;
  }
  out[0] = static_cast<PVWChar>(0xD7C0 + (c >> 10));
  out[1] = static_cast<PVWChar>(0xDC00 | (c & 0x3FF));
  return 2;
}

// The code point at text[i], a surrogate pair taken whole; i moves past it.
// A lone half of a pair is given as it stands.
inline char32_t pvNextCodePoint(std::u16string_view text, std::size_t& i) {
  const char32_t c = text[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
    return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  return c;
}

// Appends a code point as one UTF-16 unit or a surrogate pair.
void pvAppendUtf16(std::u16string& out, char32_t c);

// Length of a terminated UTF-16 string; 0 for null.
std::size_t pvU16Length(const PVWChar* text);

// A view of a terminated UTF-16 string; empty for null.
inline std::u16string_view pvU16View(const PVWChar* text) {
  return text ? std::u16string_view(text, pvU16Length(text)) : std::u16string_view();
}
