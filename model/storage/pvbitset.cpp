/*
 * Stores one bit per index from 0 to highest_, in either the inline word or the heap array. Resize
 * and Clear alone decide which storage is used, and the rest reaches it through Words(). Out of
 * range, Test gives false and ClearBit does nothing.
 */
#include "model/storage/pvbitset.h"

namespace {

PVUInt32 Mask(PVInt32 b) { return PVUInt32(1) << (b % 32); }

}  // namespace

PVInt32 PVBitSet::WordCount(PVInt32 n) { return n <= 32 ? 1 : (n + 31) / 32; }

bool PVBitSet::Test(PVInt32 b) const {
  if (b < 0 || b > highest_) return false;
  return (Words()[b / 32] & Mask(b)) != 0;
}

void PVBitSet::Set(PVInt32 b) {
  if (b < 0) return;
  if (b > highest_) {
    InsertAt(b);
    return;
  }
  Words()[b / 32] |= Mask(b);
}

void PVBitSet::ClearBit(PVInt32 b) {
  if (b < 0 || b > highest_) return;
  Words()[b / 32] &= ~Mask(b);
}

void PVBitSet::InsertAt(PVInt32 b) {
  if (b < 0) return;
  if (b > highest_) {
    Resize(b);
  } else {
    const PVInt32 old = highest_;
    Resize(old + 1);
    // Top down, so that each bit is copied before its place is overwritten: inserting at 1 into
    // {1, 3} gives {1, 2, 4}.
    for (PVInt32 i = old; i >= b; --i) {
      if (Test(i)) {
        Words()[(i + 1) / 32] |= Mask(i + 1);
      } else {
        Words()[(i + 1) / 32] &= ~Mask(i + 1);
      }
    }
  }
  Words()[b / 32] |= Mask(b);
}

void PVBitSet::Resize(PVInt32 n) {
  if (n < 0) {
    Clear();
    return;
  }
  const PVInt32 old = highest_;
  const PVInt32 have = heap_.empty() ? 1 : PVInt32(heap_.size());
  // n is an index, not a count: 31 still fits one word, 32 needs two.
  const PVInt32 need = WordCount(n + 1);
  if (need > have) Grow(need);
  if (need < have) Shrink(need);
  highest_ = n;
  // Reads highest_, so it must come after the assignment.
  if (n < old) ClearAboveHighest();
}

void PVBitSet::Clear() {
  heap_.clear();
  heap_.shrink_to_fit();
  inline_ = 0;
  highest_ = -1;
}

void PVBitSet::Grow(PVInt32 words) {
  if (heap_.empty()) {
    heap_.assign(std::size_t(words), 0);
    heap_[0] = inline_;
    inline_ = 0;
  } else {
    heap_.resize(std::size_t(words), 0);
  }
}

void PVBitSet::Shrink(PVInt32 words) {
  if (words <= 1) {
    inline_ = heap_[0];
    heap_.clear();
    heap_.shrink_to_fit();
  } else {
    heap_.resize(std::size_t(words));
  }
}

// Bits above the highest index stay clear, so that growing the set again
// never brings old bits back.
void PVBitSet::ClearAboveHighest() {
  const PVInt32 word = highest_ / 32;
  const PVInt32 used = highest_ % 32 + 1;
  // With highest_ at 33, used is 2 and the mask 3; a full word is skipped, as a shift by 32 is
  // undefined.
  if (used < 32) Words()[word] &= (PVUInt32(1) << used) - 1;
}
