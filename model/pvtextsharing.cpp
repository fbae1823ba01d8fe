#include "model/pvtextsharing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>

namespace {

// Four units at a time: the hash runs over every short text of the document.
std::uint32_t hashOf(const PVWChar* units, PVUInt32 n) {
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

PVTextSharing::Set* PVTextSharing::SetFor(const PVWChar* units, PVUInt32 n) {
  if (!sets_) sets_.reset(new (std::nothrow) Set[kSets]);
  return sets_ ? &sets_[hashOf(units, n) % kSets] : nullptr;
}

bool PVTextSharing::ShareKept(Set& set, PVTextBuffer& text, const PVWChar* units, PVUInt32 n) {
  for (PVTextBuffer* kept : {&set.recent, &set.older}) {
    if (!sameUnits(*kept, units, n)) continue;
    // A copy of its own when the block counts all it can: the older text
    // equal to it then counts as many (it is what the recent one replaced).
    text.CopyFrom(*kept);
    if (!text.IsShared()) return false;
    if (kept == &set.older) set.recent.Swap(set.older);
    return true;
  }
  return false;
}

void PVTextSharing::Keep(Set& set, const PVTextBuffer& text) {
  set.older.Swap(set.recent);
  set.recent.CopyFrom(text);
}

void PVTextSharing::ShareOrFit(PVTextBuffer& text) {
  const PVUInt32 n = text.GetLength();
  Set* set = n == 0 || n > PVTextBuffer::kMaxShared || text.IsShared() ? nullptr : SetFor(text.GetText(), n);
  if (!set) {
    text.FitToContent();
    return;
  }
  if (ShareKept(*set, text, text.GetText(), n)) return;
  if (!text.MakeShared()) {
    text.FitToContent();
    return;
  }
  Keep(*set, text);
}

void PVTextSharing::Place(PVTextBuffer& text, const PVWChar* units, PVUInt32 n) {
  Set* set = n == 0 || n > PVTextBuffer::kMaxShared ? nullptr : SetFor(units, n);
  if (!set) {
    text.AssignExact(units, n);
    return;
  }
  if (ShareKept(*set, text, units, n)) return;
  // The text is still empty, or holds a copy that a full block left it.
  const bool own = text.GetLength() != 0;
  if (own ? text.MakeShared() : text.AssignShared(units, n)) {
    Keep(*set, text);
    return;
  }
  if (own)
    text.FitToContent();
  else
    text.AssignExact(units, n);
}
