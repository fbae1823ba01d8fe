#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// A hash of n 16-bit units, four at a time, for the tables that find equal
// texts and values again while a document is built (pvtextsharing.h,
// pvattrelement.h). The units are read as bytes, so that any record of
// 16-bit fields can be hashed as it lies.
inline std::uint32_t pvHashUnits(const void* units, std::size_t n, std::uint64_t seed = 0) {
  const auto* bytes = static_cast<const unsigned char*>(units);
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ n ^ seed;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, bytes + 2 * i, sizeof word);
    h = (h ^ word) * 0xFF51AFD7ED558CCDu;
    h ^= h >> 29;
  }
  for (; i < n; ++i) {
    PVUInt16 unit;
    std::memcpy(&unit, bytes + 2 * i, sizeof unit);
    h = (h ^ unit) * 0xC4CEB9FE1A85EC53u;
  }
  h ^= h >> 32;
  return std::uint32_t(h);
}
