/*
 * Converts whole byte buffers to terminated UTF-16 text and writes UTF-16 back piecewise into
 * buffers the caller provides. Each codec pairs the two directions for its encoding; the UTF-8
 * work sits in free functions built on one sequence reader and one unit writer. Decoding allocates
 * its result, while encoding moves the caller's cursor, so a caller repeats it with fresh room
 * until the cursor reaches the end. What cannot be represented is replaced, by U+FFFD when
 * decoding UTF-8 and by a question mark in single-byte output.
 */
#include "base/encoding/pvcharcodec.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvwcs.h"

#include <algorithm>

namespace {

constexpr PVWChar kReplacement = 0xFFFD;
constexpr std::size_t kNarrowChunk = 512;

bool isHighSurrogate(PVWChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(PVWChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One UTF-8 sequence at bytes[i]: its value (U+FFFD for a byte that starts no
// sequence or is followed by a byte that cannot continue it) and the bytes it
// takes. False when the sequence runs past the end.
bool nextUtf8(const PVUInt8* bytes, std::size_t count, std::size_t i, PVUInt32& value, std::size_t& used) {
  const int trail = pvUtf8TrailingBytes(bytes[i]);
  used = 1;
  if (trail < 0) {
    value = kReplacement;
    return true;
  }
  if (i + static_cast<std::size_t>(trail) >= count) return false;
  // The shift keeps the payload bits of the lead: 0x1F for one trailing byte, 0x0F for two, 0x07
  // for three. E2 82 AC gives 2, then 0x82, then 0x20AC.
  value = trail == 0 ? bytes[i] : bytes[i] & (0x7Fu >> (trail + 1));
  for (int k = 1; k <= trail; ++k) {
    const PVUInt8 b = bytes[i + k];
    if ((b & 0xC0) != 0x80) {
      // used is still 1 here, so only the lead is consumed and the byte after it is read again: C3
      // 41 gives U+FFFD and then A.
      value = kReplacement;
      return true;
    }
    value = (value << 6) | (b & 0x3F);
  }
  used = static_cast<std::size_t>(trail) + 1;
  return true;
}

// Stores the units of a value at out (when not null); returns how many.
std::size_t putUtf16(PVUInt32 value, PVWChar* out) {
  if (value > 0x10FFFF) value = kReplacement;
  if (value < 0x10000) {
    if (out) out[0] = static_cast<PVWChar>(value);
    return 1;
  }
  if (out) {
    // U+1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D give D83D, the low ten bits
    // 0x200 give DE00.
    out[0] = static_cast<PVWChar>(0xD800 + ((value - 0x10000) >> 10));
    out[1] = static_cast<PVWChar>(0xDC00 + ((value - 0x10000) & 0x3FF));
  }
  return 2;
}

// The codecs store a terminator at text[length], so the block needs room for length + 1 units.
PVWChar* allocText(std::size_t length) { return pvCheckAlloc(pvWcsAlloc(length)); }

class PVSingleByteCodec final : public PVCharCodec {
public:
  PVSingleByteCodec() : PVCharCodec(PVFileEncoding::SingleByte) {}

  PVWChar* DecodeAll(const PVUInt8* bytes, std::size_t count, bool, std::size_t* length) const override {
    PVWChar* text = allocText(count);
    std::copy_n(bytes, count, text);
    text[count] = 0;
    if (length) *length = count;
    return text;
  }

  std::size_t Encode(const PVWChar*& cursor, const PVWChar* end, PVUInt8* out,
                     PVUInt8* outEnd) const override {
    PVUInt8* p = out;
    for (; cursor < end && p < outEnd; ++cursor) *p++ = *cursor < 0x100 ? static_cast<PVUInt8>(*cursor) : '?';
    return static_cast<std::size_t>(p - out);
  }
};

class PVUtf8Codec final : public PVCharCodec {
public:
  PVUtf8Codec() : PVCharCodec(PVFileEncoding::Utf8) {}

  PVWChar* DecodeAll(const PVUInt8* bytes, std::size_t count, bool hasBOM, std::size_t* length) const override {
    if (hasBOM && count >= 3) {
      bytes += 3;
      count -= 3;
    }
    // The first pass only counts and the second fills exactly that many units, so both must see
    // the same bytes, after the mark is skipped.
    const std::size_t units = pvUtf8ToUtf16(bytes, count, nullptr, 0);
    PVWChar* text = allocText(units);
    pvUtf8ToUtf16(bytes, count, text, units);
    text[units] = 0;
    if (length) *length = units;
    return text;
  }

  std::size_t Encode(const PVWChar*& cursor, const PVWChar* end, PVUInt8* out,
                     PVUInt8* outEnd) const override {
    return pvUtf16ToUtf8(cursor, end, out, outEnd);
  }
};

class PVUtf16Codec final : public PVCharCodec {
public:
  explicit PVUtf16Codec(bool swapBytes)
      : PVCharCodec(swapBytes ? PVFileEncoding::Utf16BE : PVFileEncoding::Utf16LE), swap_(swapBytes) {}

  PVWChar* DecodeAll(const PVUInt8* bytes, std::size_t count, bool hasBOM, std::size_t* length) const override {
    // Halving drops an odd last byte, and the test for units > 0 keeps the decrement from wrapping
    // on empty input.
    std::size_t units = count / 2;
    if (hasBOM && units > 0) {
      bytes += 2;
      --units;
    }
    PVWChar* text = allocText(units);
    for (std::size_t i = 0; i < units; ++i) {
      const PVUInt8 first = bytes[2 * i];
      const PVUInt8 second = bytes[2 * i + 1];
      text[i] = swap_ ? static_cast<PVWChar>(first << 8 | second) : static_cast<PVWChar>(second << 8 | first);
    }
    text[units] = 0;
    if (length) *length = units;
    return text;
  }

  std::size_t Encode(const PVWChar*& cursor, const PVWChar* end, PVUInt8* out,
                     PVUInt8* outEnd) const override {
    PVUInt8* p = out;
    // A single free byte stays unused. Units go out one at a time, so a surrogate pair can be
    // split between two calls.
    for (; cursor < end && outEnd - p >= 2; ++cursor) {
      const PVUInt8 low = static_cast<PVUInt8>(*cursor & 0xFF);
      const PVUInt8 high = static_cast<PVUInt8>(*cursor >> 8);
      *p++ = swap_ ? high : low;
      *p++ = swap_ ? low : high;
    }
    return static_cast<std::size_t>(p - out);
  }

private:
  bool swap_;  // big-endian: high byte first
};

}  // namespace

std::size_t PVCharCodec::EncodeNarrow(const char*& cursor, const char* end, PVUInt8* out,
                                      PVUInt8* outEnd) const {
  PVWChar wide[kNarrowChunk];
  // cursor must not be past end, because the cast would turn a negative difference into a huge
  // count.
  const std::size_t n = std::min<std::size_t>(kNarrowChunk, static_cast<std::size_t>(end - cursor));
  // Going through unsigned char keeps 0xE9 as 0x00E9; where char is signed, it would otherwise be
  // extended to 0xFFE9.
  for (std::size_t i = 0; i < n; ++i) wide[i] = static_cast<unsigned char>(cursor[i]);
  const PVWChar* w = wide;
  const std::size_t written = Encode(w, wide + n, out, outEnd);
  // One wide unit stands for one narrow byte, so the distance w moved is also right for the
  // caller's cursor.
  cursor += w - wide;
  return written;
}

// The codecs are never destroyed, so a look-up made while the process exits
// still finds them.
const PVCharCodec* pvFindCodec(PVFileEncoding encoding) {
  static const PVCharCodec* const codecs[] = {new PVSingleByteCodec, new PVUtf8Codec, new PVUtf16Codec(false),
                                              new PVUtf16Codec(true)};
  for (const PVCharCodec* codec : codecs)
    if (codec->GetEncoding() == encoding) return codec;
  return nullptr;
}

int pvUtf8TrailingBytes(PVUInt8 lead) {
  if (lead < 0x80) return 0;
  if (lead < 0xC0) return -1;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  if (lead < 0xFC) return 4;
  if (lead < 0xFE) return 5;
  return -1;
}

std::size_t pvUtf8ToUtf16(const PVUInt8* bytes, std::size_t count, PVWChar* out, std::size_t outCapacity) {
  std::size_t units = 0;
  std::size_t i = 0;
  PVUInt32 value;
  std::size_t used;
  while (i < count && nextUtf8(bytes, count, i, value, used)) {
    const std::size_t need = putUtf16(value, nullptr);
    if (out) {
      // Room is checked for the whole character, so a surrogate pair is never cut at the capacity.
      if (units + need > outCapacity) break;
      putUtf16(value, out + units);
    }
    units += need;
    i += used;
  }
  return units;
}

std::size_t pvUtf16ToUtf8(const PVWChar*& cursor, const PVWChar* end, PVUInt8* out, PVUInt8* outEnd) {
  PVUInt8* p = out;
  while (cursor < end) {
    PVUInt32 cp = *cursor;
    std::size_t units = 1;
    // Both halves must lie before end to be joined, so text passed in ranges must not be divided
    // between them.
    if (isHighSurrogate(cursor[0]) && cursor + 1 < end && isLowSurrogate(cursor[1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (cursor[1] - 0xDC00);
      units = 2;
    }
    const std::size_t length = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    // Stops before any byte of the character is written, with the cursor still on it.
    if (static_cast<std::size_t>(outEnd - p) < length) break;
    if (length == 1) {
      *p++ = static_cast<PVUInt8>(cp);
    } else {
      static constexpr PVUInt8 kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
      *p++ = static_cast<PVUInt8>(kLeadMarks[length] | (cp >> (6 * (length - 1))));
      // For U+20AC the lead is E2, then the loop emits 82 and AC, six bits at a time from the top.
      for (std::size_t k = length - 1; k > 0; --k) *p++ = static_cast<PVUInt8>(0x80 | ((cp >> (6 * (k - 1))) & 0x3F));
    }
    cursor += units;
  }
  return static_cast<std::size_t>(p - out);
}

void pvSwapBytes16(PVWChar* units, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) units[i] = static_cast<PVWChar>(units[i] << 8 | units[i] >> 8);
}

// These are the characters that the single-byte codec would write as question marks.
bool pvHasWideChars(std::size_t count, const PVWChar* chars) {
  return std::any_of(chars, chars + count, [](PVWChar c) { return c > 0xFF; });
}
