/*
 * Builds and parses length-prefixed frames with byte shifts, so the layout does not depend on the
 * machine's byte order. A writer collects the payload and Frame puts the header before it; on the
 * receiving side pvFramePayloadLength checks the header and a reader then walks the payload. A
 * failed read sticks, so callers can chain reads and test only the outcome.
 */
#include "platform/instance/pvframing.h"

#include <cstring>

void PVFrameWriter::PutUInt16(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PVFrameWriter::PutUInt32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PVFrameWriter::PutUInt64(std::uint64_t value) {
  PutUInt32(static_cast<std::uint32_t>(value));
  PutUInt32(static_cast<std::uint32_t>(value >> 32));
}

// An empty string still takes four bytes, its zero count.
void PVFrameWriter::PutString(std::u16string_view text) {
  PutUInt32(static_cast<std::uint32_t>(text.size()));
  for (char16_t unit : text) PutUInt16(unit);
}

void PVFrameWriter::PutBytes(const void* bytes, std::size_t size) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  bytes_.insert(bytes_.end(), at, at + size);
}

// `magic` must hold at least four characters, as four bytes are copied whatever its size. The
// length leaves out the header: 3 payload bytes give a length of 3 and a frame of 11.
std::vector<std::uint8_t> PVFrameWriter::Frame(std::string_view magic) const {
  PVFrameWriter header;
  header.PutBytes(magic.data(), 4);
  header.PutUInt32(static_cast<std::uint32_t>(bytes_.size()));
  std::vector<std::uint8_t> frame = header.bytes_;
  frame.insert(frame.end(), bytes_.begin(), bytes_.end());
  return frame;
}

// Compares with the bytes left instead of computing at_ + size, which a huge size would carry out
// of the buffer. It does not advance; the caller does.
bool PVFrameReader::Take(std::size_t size) {
  if (!ok_ || static_cast<std::size_t>(end_ - at_) < size) return ok_ = false;
  return true;
}

bool PVFrameReader::ReadByte(std::uint8_t& value) {
  if (!Take(1)) return false;
  value = *at_++;
  return true;
}

bool PVFrameReader::ReadUInt16(std::uint16_t& value) {
  if (!Take(2)) return false;
  value = static_cast<std::uint16_t>(at_[0] | at_[1] << 8);
  at_ += 2;
  return true;
}

bool PVFrameReader::ReadUInt32(std::uint32_t& value) {
  if (!Take(4)) return false;
  value = static_cast<std::uint32_t>(at_[0]) | static_cast<std::uint32_t>(at_[1]) << 8 |
          static_cast<std::uint32_t>(at_[2]) << 16 | static_cast<std::uint32_t>(at_[3]) << 24;
  at_ += 4;
  return true;
}

bool PVFrameReader::ReadUInt64(std::uint64_t& value) {
  std::uint32_t low = 0, high = 0;
  if (!ReadUInt32(low) || !ReadUInt32(high)) return false;
  value = static_cast<std::uint64_t>(high) << 32 | low;
  return true;
}

bool PVFrameReader::ReadFlag(bool& flag) {
  if (!Take(1) || *at_ > 1) return ok_ = false;
  flag = *at_++ == 1;
  return true;
}

bool PVFrameReader::ReadString(std::u16string& text) {
  std::uint32_t units = 0;
  // Checked before the resize, so an announced count cannot allocate more than the payload could
  // fill. Halving Left() avoids overflow in units * 2: with 10 bytes left, 5 units pass and 6
  // fail.
  if (!ReadUInt32(units) || Left() / 2 < units) return ok_ = false;
  text.resize(units);
  for (char16_t& unit : text) {
    std::uint16_t value = 0;
    ReadUInt16(value);
    unit = static_cast<char16_t>(value);
  }
  return true;
}

bool PVFrameReader::ReadBytes(void* bytes, std::size_t size) {
  if (!Take(size)) return false;
  std::memcpy(bytes, at_, size);
  at_ += size;
  return true;
}

std::optional<std::size_t> pvFramePayloadLength(const std::uint8_t* header, std::size_t size, std::string_view magic,
                                                std::size_t frameLimit) {
  if (size < kFrameHeaderSize || std::memcmp(header, magic.data(), 4) != 0) return std::nullopt;
  std::uint32_t length = 0;
  PVFrameReader(header + 4, 4).ReadUInt32(length);
  // `frameLimit` must be at least 8, since the subtraction is unsigned.
  if (length > frameLimit - kFrameHeaderSize) return std::nullopt;
  return length;
}
