/*
 * Lets equal short texts share one read-only block, found by hash among recently seen texts. A set
 * keeps two of them, the recent and the older: a hit joins the kept block, a miss puts the text in
 * a shared block and keeps that, pushing the older out into a batch whose shares are dropped
 * together. A text that cannot be shared gets a block of exactly its size.
 */
#include "model/storage/pvtextsharing.h"

#include "model/storage/pvunitshash.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

bool sameUnits(const PVTextBuffer& a, const PVWChar* units, PVUInt32 n) {
  return a.GetLength() == n && std::equal(units, units + n, a.GetText());
}

}  // namespace

PVTextSharing::PVTextSharing() = default;
PVTextSharing::~PVTextSharing() = default;

PVTextSharing::Set* PVTextSharing::SetFor(std::uint32_t hash) {
  // Without memory the caller falls back to an unshared block, and the next call tries again.
  if (!sets_) sets_.reset(new (std::nothrow) Set[kSets]);
  return sets_ ? &sets_[hash % kSets] : nullptr;
}

// Inlined into both callers: it runs for most texts of a document.
[[gnu::always_inline]] inline bool PVTextSharing::ShareKept(Set& set, PVTextBuffer& text, const PVWChar* units,
                                                           PVUInt32 n, std::uint32_t hash) {
  const bool recent = set.recentHash == hash && sameUnits(set.recent, units, n);
  if (!recent && !(set.olderHash == hash && sameUnits(set.older, units, n))) return false;
  // None when the block counts all it can: the older text equal to it then
  // counts as many (it is what the recent one replaced).
  if (!text.JoinShared(recent ? set.recent : set.older)) return false;
  // The units are not read from here on: ShareOrFit passes those of the text's own block, which
  // JoinShared has freed. An older text that was hit becomes the recent one, so the next Keep
  // pushes out the other.
  if (!recent) {
    set.recent.Swap(set.older);
    std::swap(set.recentHash, set.olderHash);
  }
  return true;
}

// The text must be shared already, so that CopyFrom adds a holder instead of copying units.
void PVTextSharing::Keep(Set& set, const PVTextBuffer& text, std::uint32_t hash) {
  Retire(set.older);
  set.older.Swap(set.recent);
  set.olderHash = set.recentHash;
  set.recent.CopyFrom(text);
  set.recentHash = hash;
}

void PVTextSharing::Retire(PVTextBuffer& kept) {
  if (kept.IsEmpty()) return;
  if (retiredCount_ == kRetiredBatch) ReleaseRetired();
  // Slots from retiredCount_ on are empty, so the swap leaves kept empty.
  retired_[retiredCount_++].Swap(kept);
}

void PVTextSharing::ReleaseRetired() {
  // Dropping a share writes the count in front of the text, so the blocks are fetched for writing
  // first.
  for (unsigned i = 0; i < retiredCount_; ++i) __builtin_prefetch(retired_[i].GetText(), 1);
  // The temporary takes the share, and its destructor drops it.
  for (unsigned i = 0; i < retiredCount_; ++i) PVTextBuffer().Swap(retired_[i]);
  retiredCount_ = 0;
}

void PVTextSharing::ShareOrFit(PVTextBuffer& text) {
  const PVUInt32 n = text.GetLength();
  const bool shareable = n != 0 && n <= PVTextBuffer::kMaxShared && !text.IsShared();
  const std::uint32_t hash = shareable ? pvHashUnits(text.GetText(), n) : 0;
  Set* set = shareable ? SetFor(hash) : nullptr;
  if (!set) {
    // A text already shared also comes here and stays as it is.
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
  const std::uint32_t hash = shareable ? pvHashUnits(units, n) : 0;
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
