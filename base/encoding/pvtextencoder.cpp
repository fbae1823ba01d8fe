/*
 * Turns UTF-16 text into the output encoding and hands it to the stream. Outside the Unicode codes
 * WriteChars copies or narrows the units directly; in them it joins surrogate pairs, maps single
 * units and passes each code point to WriteCodePoint, while ASCII runs in UTF-8 go out in blocks.
 * Nothing is remembered between calls, so both halves of a pair must arrive in one WriteChars call
 * to be joined.
 */
#include "base/encoding/pvtextencoder.h"

#include "base/streams/pvstream.h"
#include "platform/text/pvwindows1252.h"

namespace {

constexpr PVInt32 kMaxCodePoint = 0x10FFFF;
constexpr PVInt32 kReplacement = 0xFFFD;

bool isHighSurrogate(PVWChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(PVWChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

PVUInt32 pvWindows1252ToUnicode(PVUInt32 code) { return pvWindows1252Char(code); }

PVUInt32 pvUnicodeToWindows1252(PVUInt32 character) { return pvWindows1252Byte(character); }

void PVTextEncoder::WriteByte(PVUInt32 byte) { stream_.WriteValue(static_cast<PVUInt8>(byte)); }

void PVTextEncoder::WriteUnit16(PVUInt32 unit) {
  const PVUInt32 low = unit & 0xFF;
  const PVUInt32 high = (unit >> 8) & 0xFF;
  // U+20AC goes out as AC 20 in little-endian order and as 20 AC in big-endian.
  WriteByte(code_ == kUtf16LE ? low : high);
  WriteByte(code_ == kUtf16LE ? high : low);
}

void PVTextEncoder::WriteCodePoint(PVInt32 codePoint) {
  if (codePoint < 0) return;
  if (codePoint > kMaxCodePoint) codePoint = kReplacement;
  const auto cp = static_cast<PVUInt32>(codePoint);
  if (code_ == kUtf8) {
    if (cp < 0x80) {
      WriteByte(cp);
    } else if (cp < 0x800) {
      // For U+00E9 the upper bits are 3, giving C3, and the low six bits are 29, giving A9.
      WriteByte(0xC0 | (cp >> 6));
      WriteByte(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      WriteByte(0xE0 | (cp >> 12));
      WriteByte(0x80 | ((cp >> 6) & 0x3F));
      WriteByte(0x80 | (cp & 0x3F));
    } else {
      WriteByte(0xF0 | (cp >> 18));
      WriteByte(0x80 | ((cp >> 12) & 0x3F));
      WriteByte(0x80 | ((cp >> 6) & 0x3F));
      WriteByte(0x80 | (cp & 0x3F));
    }
    return;
  }
  if (code_ == kUtf16LE || code_ == kUtf16BE) {
    if (cp < 0x10000) {
      WriteUnit16(cp);
    } else {
      // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset in the same addition:
      // U+1F600 gives 0x7D + 0xD7C0 = 0xD83D, then 0xDE00.
      WriteUnit16((cp >> 10) + 0xD7C0);
      WriteUnit16(0xDC00 | (cp & 0x3FF));
    }
    return;
  }
  if (stream_.IsWideText()) {
    PVWChar units[2];
    std::size_t n = 1;
    if (cp < 0x10000) {
      units[0] = static_cast<PVWChar>(cp);
    } else {
      units[0] = static_cast<PVWChar>((cp >> 10) + 0xD7C0);
      units[1] = static_cast<PVWChar>(0xDC00 | (cp & 0x3FF));
      n = 2;
    }
    stream_.WriteArray(units, n);
    return;
  }
  WriteByte(cp < 0x100 ? cp : '?');
}

void PVTextEncoder::WriteChars(const PVWChar* chars, std::size_t count) {
  if (!IsUnicode()) {
    if (stream_.IsWideText()) {
      stream_.WriteArray(chars, count);
      return;
    }
    for (std::size_t i = 0; i < count; ++i) WriteByte(chars[i] < 0x100 ? chars[i] : '?');
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (code_ == kUtf8 && chars[i] > 0 && chars[i] < 0x80) {
      // The run returns the index after its last character, and the loop's own ++i follows, hence
      // the - 1. The character at i is ASCII, so the run is never empty.
      i = WriteAsciiRun(chars, count, i) - 1;
      continue;
    }
    PVUInt32 cp = chars[i];
    if (isHighSurrogate(chars[i]) && i + 1 < count && isLowSurrogate(chars[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[i + 1] - 0xDC00u);
      ++i;
    } else if (cp == 0) {
      cp = '?';
    } else {
      cp = pvWindows1252ToUnicode(cp);
    }
    WriteCodePoint(static_cast<PVInt32>(cp));
  }
}

std::size_t PVTextEncoder::WriteAsciiRun(const PVWChar* chars, std::size_t count, std::size_t from) {
  PVUInt8 bytes[512];
  std::size_t n = 0;
  std::size_t i = from;
  // A NUL ends the run because WriteChars replaces it. A full buffer ends it too, and the caller
  // then starts another run at the returned index.
  for (; i < count && n < sizeof bytes && chars[i] > 0 && chars[i] < 0x80; ++i) bytes[n++] = static_cast<PVUInt8>(chars[i]);
  stream_.WriteArray(bytes, n);
  return i;
}

void PVTextEncoder::WriteBOM() {
  if (IsUnicode()) WriteCodePoint(0xFEFF);
}
