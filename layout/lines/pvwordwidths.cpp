/*
 * Finds the width stored for a text by hashing it, probing a power-of-two table and comparing
 * against one shared character buffer. Entries hold offsets into that buffer, not pointers, so
 * they stay good when it grows. Adding leaves at least half the entries free, which is what lets a
 * probe for an absent text end.
 */
#include "layout/lines/pvwordwidths.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kFirstCapacity = 256;

}  // namespace

PVUInt32 PVWordWidths::Hash(std::u16string_view text) {
  // Four code units at a time, multiplied in, and folded at the end so that
  // the low bits that pick the entry depend on every unit.
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = text.size();
  std::size_t i = 0;
  for (; i + 4 <= text.size(); i += 4) {
    std::uint64_t units;
    std::memcpy(&units, text.data() + i, sizeof units);
    h = (h ^ units) * kMultiplier;
  }
  // Up to three units are left over: 10 units make two rounds of four and two of one.
  for (; i < text.size(); ++i) h = (h ^ text[i]) * kMultiplier;
  return PVUInt32(h ^ (h >> 29) ^ (h >> 45));
}

// Answers the matching entry or the first free one, wrapping past the end; the table must not be
// empty.
std::size_t PVWordWidths::FindEntry(std::u16string_view text, PVUInt32 hash) const {
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& e = entries_[i];
    if (e.length == 0) return i;
    if (e.hash == hash && e.length == text.size() &&
        std::equal(text.begin(), text.end(), chars_.begin() + std::ptrdiff_t(e.offset)))
      return i;
  }
}

bool PVWordWidths::Find(std::u16string_view text, PVInt32& width) const {
  if (entries_.empty() || text.empty()) return false;
  const Entry& e = entries_[FindEntry(text, Hash(text))];
  if (e.length == 0) return false;
  width = e.width;
  return true;
}

void PVWordWidths::Add(std::u16string_view text, PVInt32 width) {
  if (text.empty()) return;
  // Growing moves entries, so it comes before the lookup: with 256 entries, the 129th text doubles
  // the table.
  if (2 * (size_ + 1) > entries_.size()) Grow();
  const PVUInt32 hash = Hash(text);
  Entry& e = entries_[FindEntry(text, hash)];
  e = {hash, PVUInt32(chars_.size()), PVUInt32(text.size()), width};
  chars_.insert(chars_.end(), text.begin(), text.end());
  ++size_;
}

void PVWordWidths::Grow() {
  std::vector<Entry> old(std::max(kFirstCapacity, 2 * entries_.size()));
  old.swap(entries_);
  const std::size_t mask = entries_.size() - 1;
  for (const Entry& e : old) {
    if (e.length == 0) continue;
    // Kept texts are distinct, so the stored hash is enough to place them again.
    std::size_t i = e.hash & mask;
    while (entries_[i].length != 0) i = (i + 1) & mask;
    entries_[i] = e;
  }
}

void PVWordWidths::Clear() {
  entries_.clear();
  chars_.clear();
  size_ = 0;
}
