#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Length-checked frames of the program's local sockets: four bytes of magic,
// the payload's length (32-bit little-endian), the payload. Numbers in a
// payload are little-endian; a string is its length in UTF-16 units (32-bit)
// and the units (16-bit each).
inline constexpr std::size_t kFrameHeaderSize = 8;

class PVFrameWriter {
public:
  void PutByte(std::uint8_t value) { bytes_.push_back(value); }
  void PutUInt16(std::uint16_t value);
  void PutUInt32(std::uint32_t value);
  void PutUInt64(std::uint64_t value);
  void PutString(std::u16string_view text);
  void PutBytes(const void* bytes, std::size_t size);

  const std::vector<std::uint8_t>& Payload() const { return bytes_; }
  // The header for `magic` (four characters) followed by the payload.
  std::vector<std::uint8_t> Frame(std::string_view magic) const;

private:
  std::vector<std::uint8_t> bytes_;
};

// Reads a payload front to back; a read past its end fails, and so does
// every read after it.
class PVFrameReader {
public:
  PVFrameReader(const std::uint8_t* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}
  explicit PVFrameReader(const std::vector<std::uint8_t>& payload) : PVFrameReader(payload.data(), payload.size()) {}

  bool ReadByte(std::uint8_t& value);
  bool ReadUInt16(std::uint16_t& value);
  bool ReadUInt32(std::uint32_t& value);
  bool ReadUInt64(std::uint64_t& value);
  // A byte that must be 0 or 1.
  bool ReadFlag(bool& flag);
  bool ReadString(std::u16string& text);
  bool ReadBytes(void* bytes, std::size_t size);
  std::size_t Left() const { return ok_ ? static_cast<std::size_t>(end_ - at_) : 0; }
  bool AtEnd() const { return ok_ && at_ == end_; }

private:
  bool Take(std::size_t size);

  const std::uint8_t* at_;
  const std::uint8_t* end_;
  bool ok_ = true;
};

// The payload's length from a frame's header; nothing when the header does
// not carry `magic` or the whole frame would be larger than `frameLimit`.
std::optional<std::size_t> pvFramePayloadLength(const std::uint8_t* header, std::size_t size, std::string_view magic,
                                                std::size_t frameLimit);
