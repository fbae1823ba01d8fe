/*
 * Stores each distinct ID value once and finds it by hash. Add probes the index slot by slot from
 * the value's hash and, at a free slot, has Keep copy the units into a block; ValueOf reads them
 * back from the entry's place. Grow hashes the stored units again, since no hash is kept.
 */
#include "parser/instance/pvidvalues.h"

#include "model/storage/pvunitshash.h"

#include <algorithm>
#include <new>

static_assert(sizeof(PVIdValues::Entry) == 8);

namespace {

std::size_t hashOf(std::u16string_view value) { return pvHashUnits(value.data(), value.size()); }

}  // namespace

std::size_t PVIdValues::NewBlock(std::size_t units) {
  if (blocks_.size() == kMostBlocks) throw std::bad_alloc();
  blocks_.push_back(std::make_unique_for_overwrite<PVWChar[]>(units));
  return blocks_.size() - 1;
}

PVUInt32 PVIdValues::Keep(std::u16string_view value) {
  if (value.size() > kMostUnits) throw std::bad_alloc();
  const std::size_t lengthUnits = value.size() < 0x8000 ? 1 : 2;
  const std::size_t units = lengthUnits + value.size();
  std::size_t block = 0;
  std::size_t offset = 0;
  // A value that with its length exceeds 16,384 units starts at offset 0 of its own block; the
  // fill block stays in use.
  if (units > kBlockUnits) {
    block = NewBlock(units);  // a value of its own
  } else {
    if (units > kBlockUnits - fillUsed_) {
      fillBlock_ = NewBlock(kBlockUnits);
      fillUsed_ = 0;
    }
    block = fillBlock_;
    offset = fillUsed_;
    fillUsed_ += units;
  }
  PVWChar* at = blocks_[block].get() + offset;
  // A length of 70,000 (0x11170) is written as 0x8001, 0x1170; the top bit tells ValueOf to read a
  // second unit.
  if (lengthUnits == 1) {
    *at++ = PVWChar(value.size());
  } else {
    *at++ = PVWChar(0x8000 | (value.size() >> 16));
    *at++ = PVWChar(value.size() & 0xFFFF);
  }
  std::copy(value.begin(), value.end(), at);
  // Block 3, offset 5 gives 3 * 16,384 + 5 = 49,157.
  return PVUInt32(block << kOffsetBits | offset);
}

std::u16string_view PVIdValues::ValueOf(const Entry& entry) const {
  const PVWChar* at = blocks_[entry.value >> kOffsetBits].get() + (entry.value & (kBlockUnits - 1));
  std::size_t length = *at++;
  if (length & 0x8000) length = (length & 0x7FFF) << 16 | *at++;
  return {at, length};
}

std::pair<PVIdValues::Entry*, bool> PVIdValues::Add(std::u16string_view value, bool referencedOnly, ElementId element) {
  // At most half the index is taken, so that searches stay short.
  if (2 * (entries_.size() + 1) > index_.size()) Grow();
  const std::size_t mask = index_.size() - 1;
  std::size_t i = hashOf(value) & mask;
  for (; index_[i]; i = (i + 1) & mask) {
    Entry& entry = entries_[index_[i] - 1];
    if (ValueOf(entry) == value) return {&entry, false};
  }
  entries_.push_back(Entry{Keep(value), element, referencedOnly});
  index_[i] = PVUInt32(entries_.size());
  return {&entries_.back(), true};
}

// With 64 slots, the 33rd entry doubles the index to 128, as 66 exceeds 64.
void PVIdValues::Grow() {
  std::vector<PVUInt32> index(std::max<std::size_t>(64, 2 * index_.size()), 0);
  const std::size_t mask = index.size() - 1;
  for (std::size_t n = 0; n < entries_.size(); ++n) {
    std::size_t i = hashOf(ValueOf(entries_[n])) & mask;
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
  fillBlock_ = 0;
  // Counts as full, so that the next short value gets a new block instead of going into one just
  // freed.
  fillUsed_ = kBlockUnits;
}
