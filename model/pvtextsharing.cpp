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

bool sameUnits(const PVTextBuffer& a, const PVTextBuffer& b) {
  return a.GetLength() == b.GetLength() && std::equal(a.GetText(), a.GetText() + a.GetLength(), b.GetText());
}

}  // namespace

PVTextSharing::PVTextSharing() = default;
PVTextSharing::~PVTextSharing() = default;

void PVTextSharing::ShareOrFit(PVTextBuffer& text) {
  const PVUInt32 n = text.GetLength();
  if (n == 0 || n > PVTextBuffer::kMaxShared || text.IsShared()) {
    text.FitToContent();
    return;
  }
  if (!sets_) sets_.reset(new (std::nothrow) Set[kSets]);
  if (!sets_) {
    text.FitToContent();
    return;
  }
  Set& set = sets_[hashOf(text.GetText(), n) % kSets];
  for (PVTextBuffer* kept : {&set.recent, &set.older}) {
    if (!sameUnits(*kept, text)) continue;
    text.CopyFrom(*kept);  // a copy of its own when the block counts all it can
    if (!text.IsShared()) continue;
    if (kept == &set.older) set.recent.Swap(set.older);
    return;
  }
  if (!text.MakeShared()) {
    text.FitToContent();
    return;
  }
  set.older.Swap(set.recent);
  set.recent.CopyFrom(text);
}
