#pragma once

#include <cstdint>
#include <cstring>

// Fields of a request block: little-endian integers at byte offsets, and
// addresses held in 32 bits (the caller's memory lies below 4 GB).
namespace sv::block {

inline std::uint16_t u16(const void* block, std::size_t offset) {
  std::uint16_t value;
  std::memcpy(&value, static_cast<const std::uint8_t*>(block) + offset, 2);
  return value;
}
inline std::uint32_t u32(const void* block, std::size_t offset) {
  std::uint32_t value;
  std::memcpy(&value, static_cast<const std::uint8_t*>(block) + offset, 4);
  return value;
}
inline void set16(void* block, std::size_t offset, std::uint16_t value) {
  std::memcpy(static_cast<std::uint8_t*>(block) + offset, &value, 2);
}
inline void set32(void* block, std::size_t offset, std::uint32_t value) {
  std::memcpy(static_cast<std::uint8_t*>(block) + offset, &value, 4);
}
template <typename T>
T* address(const void* block, std::size_t offset) {
  return reinterpret_cast<T*>(std::uintptr_t(u32(block, offset)));
}
// The 32-bit form of an address below 4 GB (0 for a null one).
inline std::uint32_t low(const void* pointer) { return std::uint32_t(reinterpret_cast<std::uintptr_t>(pointer)); }
inline bool isLow(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer) <= 0xFFFFFFFFu; }

// A two-letter code in one 16-bit word, the first letter in the low byte.
constexpr std::uint16_t twoLetters(char first, char second) {
  return std::uint16_t(std::uint8_t(first) | std::uint8_t(second) << 8);
}

}  // namespace sv::block
