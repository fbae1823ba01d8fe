#pragma once

#include "base/pvtypes.h"
#include "parser/pvparsertypes.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

// The ID values met in a document instance, each with the element that
// holds it or, while only IDREFs have named it, the first that refers to
// it. A large document has tens of thousands of IDs, all kept until the end
// of the parse, so the table holds no allocation for each: the values lie
// one after the other in blocks that never move, the entries in a deque,
// and a power-of-two index of entry numbers finds them by hash.
class PVIdValues {
public:
  struct Entry {
    std::u16string_view value;
    ElementId element;
    bool referencedOnly;  // an IDREF came before its ID
  };

  // The entry of the value, and whether it is new (then holding the given fields).
  std::pair<Entry*, bool> Add(std::u16string_view value, bool referencedOnly, ElementId element);
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const Entry& entry : entries_) visit(entry);
  }
  void Clear();

private:
  static constexpr std::size_t kBlockUnits = 16 * 1024;
  std::u16string_view Keep(std::u16string_view value);
  void Grow();

  std::deque<Entry> entries_;
  std::vector<PVUInt32> index_;  // entry number + 1; 0 is free
  std::vector<std::unique_ptr<PVWChar[]>> blocks_;
  std::size_t blockLeft_ = 0;  // units still free in the newest block
};
