#include "parser/pvidvalues.h"

#include "model/pvunitshash.h"

#include <algorithm>

namespace {

std::size_t hashOf(std::u16string_view value) { return pvHashUnits(value.data(), value.size()); }

}  // namespace

std::u16string_view PVIdValues::Keep(std::u16string_view value) {
  if (value.empty()) return {};
  if (value.size() > kBlockUnits) {
    auto own = std::make_unique_for_overwrite<PVWChar[]>(value.size());
    std::copy(value.begin(), value.end(), own.get());
    const std::u16string_view kept(own.get(), value.size());
    blocks_.insert(blocks_.begin(), std::move(own));  // the newest block stays last
    return kept;
  }
  if (value.size() > blockLeft_) {
    blocks_.push_back(std::make_unique_for_overwrite<PVWChar[]>(kBlockUnits));
    blockLeft_ = kBlockUnits;
  }
  PVWChar* at = blocks_.back().get() + (kBlockUnits - blockLeft_);
  std::copy(value.begin(), value.end(), at);
  blockLeft_ -= value.size();
  return {at, value.size()};
}

std::pair<PVIdValues::Entry*, bool> PVIdValues::Add(std::u16string_view value, bool referencedOnly, ElementId element) {
  // At most half the index is taken, so that searches stay short.
  if (2 * (entries_.size() + 1) > index_.size()) Grow();
  const std::size_t mask = index_.size() - 1;
  std::size_t i = hashOf(value) & mask;
  for (; index_[i]; i = (i + 1) & mask) {
    Entry& entry = entries_[index_[i] - 1];
    if (entry.value == value) return {&entry, false};
  }
  entries_.push_back(Entry{Keep(value), element, referencedOnly});
  index_[i] = PVUInt32(entries_.size());
  return {&entries_.back(), true};
}

void PVIdValues::Grow() {
  std::vector<PVUInt32> index(std::max<std::size_t>(64, 2 * index_.size()), 0);
  const std::size_t mask = index.size() - 1;
  for (std::size_t n = 0; n < entries_.size(); ++n) {
    std::size_t i = hashOf(entries_[n].value) & mask;
    while (index[i]) i = (i + 1) & mask;
    index[i] = PVUInt32(n + 1);
  }
  index_.swap(index);
}

void PVIdValues::Clear() {
  entries_.clear();
  entries_.shrink_to_fit();
  index_ = {};
  blocks_.clear();
  blockLeft_ = 0;
}
