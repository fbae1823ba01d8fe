#pragma once

#include "base/core/pvtypes.h"
#include "parser/input/pvparsertypes.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

// The ID values met in a document instance, each with the element that
// holds it or, while only IDREFs have named it, the first that refers to
// it. A large document has tens of thousands of IDs, all kept until the end
// of the parse, so the table holds no allocation for each and little beside
// the units: each value lies after its length (one unit, two from 32,768
// units on) in blocks that never move, an entry names it by its place there
// in four bytes, the entries lie in a deque, and a power-of-two index of
// entry numbers finds them by hash.
class PVIdValues {
public:
  struct Entry {
    PVUInt32 value;  // its place in the blocks (ValueOf)
    ElementId element;
    bool referencedOnly;  // an IDREF came before its ID
  };

  // The entry of the value, and whether it is new (then holding the given fields).
  std::pair<Entry*, bool> Add(std::u16string_view value, bool referencedOnly, ElementId element);
  std::u16string_view ValueOf(const Entry& entry) const;
  // Visits each entry as (value, entry).
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const Entry& entry : entries_) visit(ValueOf(entry), entry);
  }
  void Clear();

private:
  // A place is a block's number and an offset in it.
  static constexpr unsigned kOffsetBits = 14;
  static constexpr std::size_t kBlockUnits = std::size_t(1) << kOffsetBits;
  static constexpr std::size_t kMostBlocks = std::size_t(1) << (32 - kOffsetBits);
  // The longest value a length in two units can give.
  static constexpr std::size_t kMostUnits = 0x7FFFFFFF;
  PVUInt32 Keep(std::u16string_view value);
  // The number of a new block of that many units.
  std::size_t NewBlock(std::size_t units);
  void Grow();

  std::deque<Entry> entries_;
  std::vector<PVUInt32> index_;  // entry number + 1; 0 is free
  std::vector<std::unique_ptr<PVWChar[]>> blocks_;
  std::size_t fillBlock_ = 0;            // the block that short values go into
  std::size_t fillUsed_ = kBlockUnits;   // its units taken (none: full)
};
