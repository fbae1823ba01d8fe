/*
 * Works out a buffer's encoding lazily: the getters and Decode go through DetectOnce, which runs
 * Detect the first time after SetBuffer. Detect tries the UTF-8 mark, then for even lengths the
 * UTF-16 marks and the two virtual hints, and last a full UTF-8 check. The style sheet and XML
 * classes replace only the hints. GetDecodedLength does not decode, so it gives 0 until Decode has
 * run.
 */
#include "base/encoding/pvencodingsniffer.h"

#include "base/encoding/pvcharcodec.h"

#include <algorithm>

namespace {

// Whether the buffer begins with the five ASCII characters of a word in
// UTF-16 of the given order (and holds more than those 10 bytes).
bool startsWithUtf16(const PVUInt8* bytes, std::size_t count, const char (&word)[6], bool bigEndian) {
  if (count <= 10) return false;
  for (std::size_t i = 0; i < 5; ++i) {
    // In little-endian order the low byte comes first, so "@" is 40 00; big-endian swaps the two
    // offsets for 00 40.
    const PVUInt8 low = bytes[2 * i + (bigEndian ? 1 : 0)];
    const PVUInt8 high = bytes[2 * i + (bigEndian ? 0 : 1)];
    if (high != 0 || low != static_cast<PVUInt8>(word[i])) return false;
  }
  return true;
}

// Whether any byte at the offsets first, first + 2, first + 4 of the first
// six bytes is zero.
bool zeroAmongFirstSix(const PVUInt8* bytes, std::size_t count, std::size_t first) {
  const std::size_t n = std::min<std::size_t>(count, 6);
  for (std::size_t i = first; i < n; i += 2)
    if (bytes[i] == 0) return true;
  return false;
}

}  // namespace

void PVEncodingSniffer::SetBuffer(const PVUInt8* bytes, std::size_t count) {
  bytes_ = bytes;
  // A null buffer counts as empty, so Detect reads no byte whatever count was passed.
  count_ = bytes ? count : 0;
  encoding_ = PVFileEncoding::SingleByte;
  hasBOM_ = false;
  fitsInByte_ = true;
  done_ = false;
  decodedLength_ = 0;
}

bool PVEncodingSniffer::LooksLittleEndian(const PVUInt8* bytes, std::size_t count) const {
  // The high byte of a Latin letter is zero in UTF-16: "a" is 61 00 in little-endian order, with
  // the zero at an odd offset, and 00 61 in big-endian, with it at an even one.
  return zeroAmongFirstSix(bytes, count, 1);
}

bool PVEncodingSniffer::LooksBigEndian(const PVUInt8* bytes, std::size_t count) const {
  return zeroAmongFirstSix(bytes, count, 0);
}

void PVEncodingSniffer::Detect() {
  done_ = true;
  std::size_t utf8Start = 0;
  const bool utf8Mark = count_ >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF;
  if (utf8Mark) {
    // The check starts behind the mark, whose own three-byte sequence would clear both pureAscii
    // and fitsInByte_.
    utf8Start = 3;
  } else if (count_ >= 2 && count_ % 2 == 0) {
    // Only even lengths get here, as UTF-16 text is made of two-byte units.
    bool decided = true;
    if (bytes_[0] == 0xFF && bytes_[1] == 0xFE) {
      encoding_ = PVFileEncoding::Utf16LE;
      hasBOM_ = true;
    } else if (bytes_[0] == 0xFE && bytes_[1] == 0xFF) {
      encoding_ = PVFileEncoding::Utf16BE;
      hasBOM_ = true;
    } else if (LooksLittleEndian(bytes_, count_)) {
      encoding_ = PVFileEncoding::Utf16LE;
    } else if (LooksBigEndian(bytes_, count_)) {
      encoding_ = PVFileEncoding::Utf16BE;
    } else {
      decided = false;
    }
    if (decided) {
      const std::size_t firstUnit = hasBOM_ ? 2 : 0;
      // The high byte is at offset 1 of a little-endian unit and at 0 of a big-endian one. A mark
      // moves both by 2, so that its own FE is not counted.
      fitsInByte_ = HighBytesAreZero(firstUnit + (encoding_ == PVFileEncoding::Utf16LE ? 1 : 0));
      return;
    }
  }
  bool pureAscii = true;
  if (!CheckUtf8(utf8Start, pureAscii)) {
    encoding_ = PVFileEncoding::SingleByte;
    hasBOM_ = false;
    // CheckUtf8 may have cleared the flag before it met the bad byte, so it is set again.
    fitsInByte_ = true;
    return;
  }
  hasBOM_ = utf8Mark;
  // Pure ASCII without a mark reads the same in both encodings and is reported as SingleByte.
  encoding_ = utf8Mark || !pureAscii ? PVFileEncoding::Utf8 : PVFileEncoding::SingleByte;
}

bool PVEncodingSniffer::HighBytesAreZero(std::size_t firstHigh) const {
  for (std::size_t i = firstHigh; i < count_; i += 2)
    if (bytes_[i] != 0) return false;
  return true;
}

bool PVEncodingSniffer::CheckUtf8(std::size_t start, bool& pureAscii) {
  for (std::size_t i = start; i < count_;) {
    const int trail = pvUtf8TrailingBytes(bytes_[i]);
    // A sequence cut off by the end of the buffer fails too: with C3 as the last byte, i + 1
    // equals count_.
    if (trail < 0 || i + static_cast<std::size_t>(trail) >= count_) return false;
    for (int k = 1; k <= trail; ++k)
      if ((bytes_[i + k] & 0xC0) != 0x80) return false;
    if (trail > 0) pureAscii = false;
    // Lead bytes C2 and C3 cover U+0080 to U+00FF and have bits 2 to 4 clear. C4 begins at U+0100,
    // and C4 & 1C is 04, so the flag drops.
    if (trail >= 2 || (trail == 1 && (bytes_[i] & 0x1C) != 0)) fitsInByte_ = false;
    i += static_cast<std::size_t>(trail) + 1;
  }
  return true;
}

void PVEncodingSniffer::DetectOnce() {
  if (!done_) Detect();
}

PVFileEncoding PVEncodingSniffer::GetEncoding() {
  DetectOnce();
  return encoding_;
}

bool PVEncodingSniffer::HasBOM() {
  DetectOnce();
  return hasBOM_;
}

bool PVEncodingSniffer::FitsInByte() {
  DetectOnce();
  return fitsInByte_;
}

PVWChar* PVEncodingSniffer::Decode() {
  DetectOnce();
  const PVCharCodec* codec = pvFindCodec(encoding_);
  if (!codec) return nullptr;
  return codec->DecodeAll(bytes_ ? bytes_ : reinterpret_cast<const PVUInt8*>(""), count_, hasBOM_,
                          &decodedLength_);
}

bool PVCssEncodingSniffer::LooksLittleEndian(const PVUInt8* bytes, std::size_t count) const {
  return startsWithUtf16(bytes, count, "@char", false);
}

bool PVCssEncodingSniffer::LooksBigEndian(const PVUInt8* bytes, std::size_t count) const {
  return startsWithUtf16(bytes, count, "@char", true);
}

bool PVXmlEncodingSniffer::LooksLittleEndian(const PVUInt8* bytes, std::size_t count) const {
  return startsWithUtf16(bytes, count, "<?xml", false);
}

bool PVXmlEncodingSniffer::LooksBigEndian(const PVUInt8* bytes, std::size_t count) const {
  return startsWithUtf16(bytes, count, "<?xml", true);
}
