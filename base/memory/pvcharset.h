#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <string_view>

// A set of UTF-16 code units: one bit per unit, so that membership is one byte
// load and one mask test.
class PVCharSet {
public:
  PVCharSet() { Clear(); }

  void Clear();
  // Adding a member that is already present changes nothing.
  void Add(PVWChar c);
  void Add(std::u16string_view members);

  bool Contains(PVWChar c) const { return (bits_[c >> 3] & kMasks[c & 7]) != 0; }
  bool IsEmpty() const { return count_ == 0; }
  PVUInt32 Count() const { return count_; }

private:
  static constexpr std::array<PVUInt8, 8> kMasks = {1, 2, 4, 8, 16, 32, 64, 128};
  std::array<PVUInt8, 65536 / 8> bits_;
  PVUInt32 count_ = 0;
};

// The characters allowed before, at and after a position. An empty previous or
// next set sets no condition.
struct PVCharRule {
  PVCharSet previous;
  PVCharSet current;
  PVCharSet next;
};
