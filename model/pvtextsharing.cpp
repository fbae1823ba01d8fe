/*
 * Lets a short text hold the same read-only block as an equal text met lately. Both entry points
 * hash the units, take the two-text set the hash selects and try ShareKept; on a miss the text
 * gets a shareable block of its own and Keep puts it in the set. Texts pushed out of a set collect
 * in retired_ and are released in batches. Where sharing cannot work, the text ends in a block
 * fitted to its units.
 */
#include "model/pvtextsharing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Four units at a time: the hash runs over every short text of the document.
std::uint32_t hashOf(const PVWChar* units, PVUInt32 n) {
  // The length goes into the seed. A text of 6 units then takes one word of four units and two
  // single units.
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ n;
  PVUInt32 i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, units + i, sizeof word);
    h = (h ^ word) * 0xFF51AFD7ED558CCDu;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ units[i]) * 0xC4CEB9FE1A85EC53u;
  h ^= h >> 32;
  return std::uint32_t(h);
}

bool sameUnits(const PVTextBuffer& a, const PVWChar* units, PVUInt32 n) {
  return a.GetLength() == n && std::equal(units, units + n, a.GetText());
}

}  // namespace

PVTextSharing::PVTextSharing() = default;
PVTextSharing::~PVTextSharing() = default;

PVTextSharing::Set* PVTextSharing::SetFor(std::uint32_t hash) {
  if (!sets_) sets_.reset(new (std::nothrow) Set[kSets]);
  return sets_ ? &sets_[hash % kSets] : nullptr;
}

bool PVTextSharing::ShareKept(Set& set, PVTextBuffer& text, const PVWChar* units, PVUInt32 n, std::uint32_t hash) {
  // The hash is compared first, so units are read only on a match. An empty slot never matches,
  // since n is at least 1 here.
  const bool recent = set.recentHash == hash && sameUnits(set.recent, units, n);
  if (!recent && !(set.olderHash == hash && sameUnits(set.older, units, n))) return false;
  // None when the block counts all it can: the older text equal to it then
  // counts as many (it is what the recent one replaced).
  if (!text.JoinShared(recent ? set.recent : set.older)) return false;
  if (!recent) {
    set.recent.Swap(set.older);
    std::swap(set.recentHash, set.olderHash);
  }
  return true;
}

void PVTextSharing::Keep(Set& set, const PVTextBuffer& text, std::uint32_t hash) {
  // The order matters: Retire leaves older empty, and the swap then leaves recent empty to take
  // the new text.
  Retire(set.older);
  set.older.Swap(set.recent);
  set.olderHash = set.recentHash;
  set.recent.CopyFrom(text);
  set.recentHash = hash;
}

void PVTextSharing::Retire(PVTextBuffer& kept) {
  if (kept.GetLength() == 0) return;
  // A full batch is released before the next slot is used, which keeps the index below
  // kRetiredBatch.
  if (retiredCount_ == kRetiredBatch) ReleaseRetired();
  retired_[retiredCount_++].Swap(kept);
}

void PVTextSharing::ReleaseRetired() {
  for (unsigned i = 0; i < retiredCount_; ++i) __builtin_prefetch(retired_[i].GetText(), 1);
  // The temporary takes over the retired text and drops its share when it is destroyed, leaving an
  // empty slot.
  for (unsigned i = 0; i < retiredCount_; ++i) PVTextBuffer().Swap(retired_[i]);
  retiredCount_ = 0;
}

void PVTextSharing::ShareOrFit(PVTextBuffer& text) {
  const PVUInt32 n = text.GetLength();
  const bool shareable = n != 0 && n <= PVTextBuffer::kMaxShared && !text.IsShared();
  const std::uint32_t hash = shareable ? hashOf(text.GetText(), n) : 0;
  Set* set = shareable ? SetFor(hash) : nullptr;
  if (!set) {
    text.FitToContent();
    return;
  }
  if (ShareKept(*set, text, text.GetText(), n, hash)) return;
  if (!text.MakeShared()) {
    text.FitToContent();
    return;
  }
  Keep(*set, text, hash);
}

void PVTextSharing::Place(PVTextBuffer& text, const PVWChar* units, PVUInt32 n) {
  const bool shareable = n != 0 && n <= PVTextBuffer::kMaxShared;
  const std::uint32_t hash = shareable ? hashOf(units, n) : 0;
  Set* set = shareable ? SetFor(hash) : nullptr;
  if (!set) {
    text.AssignExact(units, n);
    return;
  }
  if (ShareKept(*set, text, units, n, hash)) return;
  if (text.AssignShared(units, n)) {
    Keep(*set, text, hash);
    return;
  }
  text.AssignExact(units, n);
}
