#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>

class PVStream;

// Writes characters to a stream in a document's output encoding. The codes
// are those of the document's encoding declaration; codes 1 to 3 and any
// other value are single bytes.
class PVTextEncoder {
public:
  enum Code : PVInt32 {
    kUsAscii = 1,
    kIso8859_1 = 2,
    kEightBit = 3,  // the 8-bit set that also uses 0x80-0x9F
    kUtf8 = 4,
    kUtf16LE = 5,
    kUtf16BE = 6,
  };

  // The stream is not owned.
  PVTextEncoder(PVInt32 code, PVStream& stream) : code_(code), stream_(stream) {}

  PVInt32 GetCode() const { return code_; }
  bool IsUnicode() const { return code_ == kUtf8 || code_ == kUtf16LE || code_ == kUtf16BE; }

  // In the Unicode codes, characters 0x80-0x9F are taken as the Windows-1252
  // characters those bytes stand for, a NUL is written as "?", and a
  // surrogate pair is one character. In the others, a wide-text stream gets
  // the characters unchanged and a byte stream one byte per character below
  // U+0100 and "?" for the rest.
  void WriteChars(const PVWChar* chars, std::size_t count);
  // One character; a negative value writes nothing, and a value above
  // U+10FFFF is written as U+FFFD.
  void WriteCodePoint(PVInt32 codePoint);
  // U+FEFF in the Unicode codes; nothing in the others.
  void WriteBOM();

private:
  void WriteByte(PVUInt32 byte);
  // Writes the ASCII characters from `from` on as UTF-8 in one stream call;
  // the index after the last one written.
  std::size_t WriteAsciiRun(const PVWChar* chars, std::size_t count, std::size_t from);
  void WriteUnit16(PVUInt32 unit);

  PVInt32 code_;
  PVStream& stream_;
};

// The Windows-1252 character of a code 0x80-0x9F, or the code itself when
// that table gives it none (and for any other code).
PVUInt32 pvWindows1252ToUnicode(PVUInt32 code);

// The Windows-1252 byte of a character: the character itself below U+0100
// (except the codes 0x80-0x9F that table gives characters), the byte of one
// of those characters, else "?".
PVUInt32 pvUnicodeToWindows1252(PVUInt32 character);
