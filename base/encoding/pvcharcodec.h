#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/core/pvtypes.h"

#include <cstddef>

// Turns the bytes of a whole text in one file encoding into UTF-16 and UTF-16
// back into bytes. There is one codec per encoding, found with pvFindCodec;
// codecs hold no state and live for the whole process.
class PVCharCodec {
public:
  virtual ~PVCharCodec() = default;

  PVFileEncoding GetEncoding() const { return encoding_; }

  // A new terminated heap string (pvFree) with the text of the bytes, its
  // length in *length (which may be null). With hasBOM the byte-order mark at
  // the start is skipped. Raises the out-of-memory failure.
  virtual PVWChar* DecodeAll(const PVUInt8* bytes, std::size_t count, bool hasBOM,
                             std::size_t* length) const = 0;
  // Encodes characters from the cursor into out..outEnd, advancing the cursor
  // past the characters written; a character whose bytes do not all fit is
  // left for the next call. Returns the bytes written.
  virtual std::size_t Encode(const PVWChar*& cursor, const PVWChar* end, PVUInt8* out,
                             PVUInt8* outEnd) const = 0;
  // As Encode for up to 512 bytes of 8-bit text, each byte taken as the
  // character of the same value.
  std::size_t EncodeNarrow(const char*& cursor, const char* end, PVUInt8* out, PVUInt8* outEnd) const;

protected:
  explicit PVCharCodec(PVFileEncoding encoding) : encoding_(encoding) {}

private:
  PVFileEncoding encoding_;
};

// The codec of an encoding, or null for a value that has none.
const PVCharCodec* pvFindCodec(PVFileEncoding encoding);

// The number of trailing bytes that a UTF-8 lead byte announces (the 5- and
// 6-byte forms included), or -1 for a byte that cannot lead a sequence.
int pvUtf8TrailingBytes(PVUInt8 lead);

// UTF-8 to UTF-16: the number of units the bytes give, stored into out when it
// is not null (at most outCapacity units; no terminator). Bytes that are not
// UTF-8 become U+FFFD, one for each byte that starts no sequence.
std::size_t pvUtf8ToUtf16(const PVUInt8* bytes, std::size_t count, PVWChar* out, std::size_t outCapacity);
// UTF-16 to UTF-8 as the UTF-8 codec's Encode.
std::size_t pvUtf16ToUtf8(const PVWChar*& cursor, const PVWChar* end, PVUInt8* out, PVUInt8* outEnd);
// Swaps the two bytes of each unit in place.
void pvSwapBytes16(PVWChar* units, std::size_t count);
// Whether any of the characters is above U+00FF.
bool pvHasWideChars(std::size_t count, const PVWChar* chars);
