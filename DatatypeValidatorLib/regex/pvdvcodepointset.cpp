/*
 * Keeps code points as sorted inclusive ranges and does set arithmetic on them. Add is where
 * ranges get merged, so it sets up the order and the gaps that the searches and walks rely on.
 * Complement and Minus append directly, because walking sorted input gives sorted output.
 */
#include "DatatypeValidatorLib/regex/pvdvcodepointset.h"

#include <algorithm>

PVDvCodePointSet PVDvCodePointSet::Of(char32_t first, char32_t last) {
  PVDvCodePointSet set;
  set.Add(first, last);
  return set;
}

void PVDvCodePointSet::Add(char32_t first, char32_t last) {
  if (first > last) return;
  // The ranges that overlap or touch [first, last] merge into one.
  auto begin = std::lower_bound(ranges_.begin(), ranges_.end(), first,
                                [](const Range& r, char32_t c) { return r.second + 1 < c; });
  // Adding 5-9 to {1-4, 12-20} starts at 1-4, since 4 + 1 is not below 5, and stops before 12,
  // which leaves {1-9, 12-20}.
  auto end = begin;
  while (end != ranges_.end() && end->first <= last + 1) {
    first = std::min(first, end->first);
    last = std::max(last, end->second);
    ++end;
  }
  begin = ranges_.erase(begin, end);
  ranges_.insert(begin, Range(first, last));
}

void PVDvCodePointSet::Add(const PVDvCodePointSet& other) {
  for (const Range& r : other.ranges_) Add(r.first, r.second);
}

PVDvCodePointSet PVDvCodePointSet::Complement() const {
  PVDvCodePointSet result;
  char32_t next = 0;
  for (const Range& r : ranges_) {
    if (r.first > next) result.ranges_.emplace_back(next, r.first - 1);
    next = r.second + 1;
  }
  // A last range that ends at kLast leaves next at kLast + 1, so no tail is added.
  if (next <= kLast) result.ranges_.emplace_back(next, kLast);
  return result;
}

PVDvCodePointSet PVDvCodePointSet::Minus(const PVDvCodePointSet& other) const {
  // Subtracting is done as intersecting with the complement.
  const PVDvCodePointSet keep = other.Complement();
  PVDvCodePointSet result;
  auto k = keep.ranges_.begin();
  for (const Range& r : ranges_) {
    while (k != keep.ranges_.end() && k->second < r.first) ++k;
    // j scans ahead while k stays, because one kept range may span several of this set's ranges.
    for (auto j = k; j != keep.ranges_.end() && j->first <= r.second; ++j)
      result.ranges_.emplace_back(std::max(r.first, j->first), std::min(r.second, j->second));
  }
  return result;
}

bool PVDvCodePointSet::Contains(char32_t c) const {
  auto it = std::lower_bound(ranges_.begin(), ranges_.end(), c,
                             [](const Range& r, char32_t x) { return r.second < x; });
  return it != ranges_.end() && it->first <= c;
}
