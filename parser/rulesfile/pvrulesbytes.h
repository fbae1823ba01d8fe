#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "parser/input/pvparsertypes.h"

class PVStringSpace;

// Byte-level helpers of the compiled rules file. Records are stored byte for
// byte, so the file format is the little-endian layout of the records.
static_assert(std::endian::native == std::endian::little, "rules files are little-endian");

// The bytes of a rules file as it is being written.
class PVRulesWriter {
public:
  std::size_t Position() const { return bytes_.size(); }
  void PutBytes(const void* data, std::size_t count);
  void PutU16(PVUInt16 value) { PutBytes(&value, sizeof value); }
  void PutU32(PVUInt32 value) { PutBytes(&value, sizeof value); }
  // Overwrites four bytes already written.
  void PatchU32(std::size_t at, PVUInt32 value);

  // A section block: 32-bit byte length, then the bytes; returns where the
  // length was written.
  std::size_t PutBlock(const void* data, std::size_t byteCount);
  template <class T>
  std::size_t PutVector(const std::vector<T>& values) {
    return PutBlock(values.data(), values.size() * sizeof(T));
  }
  std::size_t PutStringSpace(const PVStringSpace& space);

  const std::vector<PVUInt8>& Bytes() const { return bytes_; }

private:
  std::vector<PVUInt8> bytes_;
};

// Raised for any count, offset or length that does not fit the file.
struct PVRulesDamage {
  const char* section;  // the section being read
};

// Reads a rules file held in memory; every read is checked against the end.
class PVRulesReader {
public:
  PVRulesReader(std::span<const PVUInt8> bytes, const char* section) : bytes_(bytes), section_(section) {}

  std::size_t Size() const { return bytes_.size(); }
  void SetSection(const char* section) { section_ = section; }
  const char* Section() const { return section_; }
  [[noreturn]] void Damaged() const { throw PVRulesDamage{section_}; }
  void Require(bool condition) const {
    if (!condition) Damaged();
  }

  void Seek(std::size_t offset) {
    Require(offset <= bytes_.size());
    at_ = offset;
  }
  std::size_t Tell() const { return at_; }
  std::span<const PVUInt8> Take(std::size_t count);
  PVUInt16 U16();
  PVUInt32 U32();

  // A section block's bytes at the current position (length, then bytes).
  std::span<const PVUInt8> Block() { return Take(U32()); }
  // A block of fixed-size records: its length must be a whole number of them.
  template <class T>
  std::vector<T> Records() {
    std::span<const PVUInt8> block = Block();
    Require(block.size() % sizeof(T) == 0);
    std::vector<T> out(block.size() / sizeof(T));
    if (!out.empty()) std::memcpy(out.data(), block.data(), block.size());
    return out;
  }
  // A string space block; its units must start and end with the terminator
  // so that no string runs past its end.
  void StringSpace(PVStringSpace* space);

private:
  std::span<const PVUInt8> bytes_;
  std::size_t at_ = 0;
  const char* section_;
};

// True when `count` consecutive strings from `offset` all lie inside the space.
bool stringsFit(const PVStringSpace& space, PVUInt32 offset, PVUInt32 count);
// True when a value below 0 ends the list that starts at `start`.
bool listEndsInside(const std::vector<PVInt16>& list, PVInt32 start);
