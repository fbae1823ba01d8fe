#pragma once

#include <utility>
#include <vector>

// A set of Unicode code points as sorted, disjoint, non-adjacent ranges, with
// the set arithmetic that character classes need.
class PVDvCodePointSet {
public:
  using Range = std::pair<char32_t, char32_t>;  // first, last (inclusive)
  static constexpr char32_t kLast = 0x10FFFF;

  PVDvCodePointSet() = default;
  static PVDvCodePointSet Of(char32_t first, char32_t last);

  void Add(char32_t first, char32_t last);
  void Add(const PVDvCodePointSet& other);
  PVDvCodePointSet Complement() const;
  PVDvCodePointSet Minus(const PVDvCodePointSet& other) const;
  bool Contains(char32_t c) const;
  bool IsEmpty() const { return ranges_.empty(); }
  const std::vector<Range>& Ranges() const { return ranges_; }

private:
  std::vector<Range> ranges_;
};
