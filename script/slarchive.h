#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The class library's archive form that modules and forms are stored in:
// numbers little-endian, strings as a length-prefixed run of characters.
//
// A string is written as UTF-16: the byte 0xFF and the 16-bit marker 0xFFFE,
// then the length in characters (one byte below 0xFF; else 0xFF and 16 bits
// below 0xFFFE; else 0xFF, 0xFFFF and 32 bits), then the characters without a
// terminator. Without the marker the characters are 8-bit.
//
// Forms store their texts as 8-bit (Windows-1252) strings: the same length
// prefix without the marker, then the bytes.

class CSLArchiveWriter {
public:
  void WriteUInt8(PVUInt8 value) { bytes_.push_back(value); }
  void WriteUInt16(PVUInt16 value);
  void WriteUInt32(PVUInt32 value);
  void WriteDouble(double value);
  void WriteBytes(std::span<const PVUInt8> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void WriteString(std::u16string_view text);
  // The bytes as an 8-bit string.
  void WriteString8(std::string_view bytes);
  // A reference to a class by its name: the new-class tag 0xFFFF, the 16-bit
  // schema, the 16-bit length and the 8-bit characters of the name; a class
  // written before in this archive as the back-reference 0x8000 | its index
  // (from 1, in the order first written).
  //
  // One counter numbers the classes and the objects of an archive in the
  // order they first appear, from 1; an index above 0x7FFE is written as
  // 0x7FFF and a 32-bit reference.
  void WriteClassReference(std::string_view className, PVUInt16 schema);
  // A new object stored by its class: the class reference, then the object
  // takes the next number. Its own record follows.
  void WriteObjectClass(std::string_view className, PVUInt16 schema);

  const std::vector<PVUInt8>& Bytes() const { return bytes_; }

private:
  void WriteLength(std::size_t length);

  std::vector<PVUInt8> bytes_;
  std::vector<std::pair<std::string, PVUInt32>> classes_;  // each with its number, in the order first written
  PVUInt32 count_ = 0;  // the last number given to a class or an object
};

// A class reference as CSLArchiveReader reads it: the null reference has
// an empty name.
struct SLArchiveClass {
  std::string name;
  PVUInt16 schema = 0;
};

// Reads what CSLArchiveWriter writes, and 8-bit strings of older archives
// (each byte widened to the character of the same code). Every length and
// count is checked against the bytes left before anything is allocated: an
// archive that ends early or promises more than it holds raises the I/O
// failure (read, end of data or damaged data) with the archive's name.
class CSLArchiveReader {
public:
  explicit CSLArchiveReader(std::span<const PVUInt8> bytes, std::u16string name = {})
      : bytes_(bytes), name_(std::move(name)) {}

  PVUInt8 ReadUInt8();
  PVUInt16 ReadUInt16();
  PVUInt32 ReadUInt32();
  double ReadDouble();
  std::u16string ReadString();
  // A string as 8-bit bytes: an 8-bit one as stored, a UTF-16 one in
  // Windows-1252 ("?" for a character that code page lacks).
  std::string ReadString8();
  // How many strings ReadString8 gave with a "?" for a character they held.
  std::size_t NarrowedStrings() const { return narrowed_; }
  // The next count bytes, checked against the bytes left before anything is taken.
  std::span<const PVUInt8> ReadBytes(std::size_t count);
  // A 32-bit count of records that take at least minRecordBytes each.
  PVUInt32 ReadCount(std::size_t minRecordBytes);
  // The name of a class reference as the writer writes it; empty for the
  // null tag 0. A back-reference to no class read before is damaged data.
  std::string ReadClassReference();
  // The class of a new object as WriteObjectClass writes it, the object
  // counted; the null reference has an empty name. A reference to an object
  // read before is damaged data (every stored object has one owner), as is
  // a class name of 64 characters or more.
  SLArchiveClass ReadObjectClass();
  // The name of the class the last reference named; empty when it was the
  // null reference, an object's or could not be read.
  const std::string& LastClassName() const { return lastClass_; }

  // Raises the archive's I/O failure of reading with the detail (PVIOFailure::Detail).
  [[noreturn]] void Throw(PVInt32 detail) const;

  std::size_t Remaining() const { return bytes_.size() - position_; }
  std::size_t Position() const { return position_; }
  // Moves the read position back by count bytes (to the start at most).
  void StepBack(std::size_t count) { position_ -= count < position_ ? count : position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  // The smallest stored string: the empty 8-bit one, a single length byte.
  static constexpr std::size_t kMinStringBytes = 1;

private:
  // The length of a string and whether its characters are UTF-16.
  std::size_t ReadLength(bool& wide);
  // The next count bytes; raises the end-of-data failure when fewer are left.
  const PVUInt8* Take(std::size_t count);

  // A reference's class, or null for the null reference and for an object read before.
  const SLArchiveClass* ReadReference(bool& objectReference);

  std::span<const PVUInt8> bytes_;
  std::size_t position_ = 0;
  std::u16string name_;
  std::vector<std::pair<SLArchiveClass, PVUInt32>> classes_;  // each with its number, in the order first read
  PVUInt32 count_ = 0;  // the last number given to a class or an object
  std::string lastClass_;
  std::size_t narrowed_ = 0;
};
