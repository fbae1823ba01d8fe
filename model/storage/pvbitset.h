#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <vector>

// A growable set of small integers held as bits: bit b lives in word b / 32
// under mask 1 << (b mod 32). Up to index 31 the bits stay in one word inside
// the object, beyond that in a heap array. Negative indexes are never in the set.
class PVBitSet : public PVObject {
public:
  PVBitSet() = default;
  PVBitSet* Clone() const override { return new PVBitSet(*this); }

  // Words that hold n bits: 1 up to 32 bits, else n / 32 rounded up.
  static PVInt32 WordCount(PVInt32 n);

  PVInt32 GetHighest() const { return highest_; }
  bool Test(PVInt32 b) const;
  // Grows the set when b lies beyond it (InsertAt), then sets the bit.
  void Set(PVInt32 b);
  void ClearBit(PVInt32 b);
  // Beyond the set: grows to index b with the new bits clear. Within it: the
  // set grows by one and the bits from b up move up by one. Then sets bit b.
  void InsertAt(PVInt32 b);
  // The highest index becomes n (-1 empties the set); new bits are clear.
  void Resize(PVInt32 n);
  void Clear();

private:
  PVUInt32* Words() { return heap_.empty() ? &inline_ : heap_.data(); }
  const PVUInt32* Words() const { return heap_.empty() ? &inline_ : heap_.data(); }
  void Grow(PVInt32 words);
  void Shrink(PVInt32 words);
  void ClearAboveHighest();

  PVInt32 highest_ = -1;
  PVUInt32 inline_ = 0;
  std::vector<PVUInt32> heap_;  // empty while the bits fit the inline word
};
