#pragma once

#include "base/core/pvtypes.h"
#include "model/storage/pvnodearena.h"
#include "model/storage/pvnodelink.h"
#include "model/storage/pvnumberedpointers.h"

#include <cstddef>
#include <cstdint>

class PVNode;

// A value for each of the few nodes that have one, kept beside the nodes
// rather than in a field of every node, by node: open addressing with linear
// probing over an array of slots that grows by half, so a look-up costs a hash and,
// mostly, one cache line, and setting a value allocates nothing until the
// table grows. An erase moves the entries after it back, leaving no markers
// that would lengthen later searches. A slot is eight bytes: the node's link
// number (pvnodelink.h) and the value's, which names a value in the first
// 8 GB of the node arena, as node storage is (on a multiple of 4), by half
// its offset there (even) and any other by its place in a list of such
// values (odd).
class PVNodeSideTable {
public:
  // The table grows before more than maxLoadPercent of its slots are taken:
  // a lower load shortens the searches, a higher one saves memory.
  explicit PVNodeSideTable(unsigned maxLoadPercent) : maxLoadPercent_(maxLoadPercent) {}
  PVNodeSideTable(const PVNodeSideTable&) = delete;
  PVNodeSideTable& operator=(const PVNodeSideTable&) = delete;
  ~PVNodeSideTable();

  // Only asked for nodes that are in the table.
  void* Find(const PVNode* node) const { return ValueOf(slots_[SlotOf(KeyOf(node))].value); }
  void Prefetch(const PVNode* node) const;
  void Set(const PVNode* node, void* value);
  void Erase(const PVNode* node);

private:
  struct Slot {
    PVUInt32 node = 0;  // 0: free
    PVUInt32 value = 0;
  };

  static PVUInt32 KeyOf(const PVNode* node) { return PVNodeLink::NumberOf(node); }
  // 0, a free slot's, is null (no value lies at the arena's start).
  void* ValueOf(PVUInt32 value) const {
    if (value & 1) return otherValues_[value >> 1];
    return value ? reinterpret_cast<void*>(pvnodearena::gBase + (std::uintptr_t(value) << 1)) : nullptr;
  }
  PVUInt32 NumberOfValue(void* value);
  void ReleaseValue(PVUInt32 value) noexcept;

  std::size_t Capacity() const { return capacity_; }
  std::size_t Next(std::size_t i) const { return i + 1 == capacity_ ? 0 : i + 1; }
  // How far slot i lies after slot `from`, round the end of the array.
  std::size_t Distance(std::size_t from, std::size_t i) const { return i >= from ? i - from : i + capacity_ - from; }
  std::size_t Home(PVUInt32 key) const;
  // The key's slot, or the empty one where it would go.
  std::size_t SlotOf(PVUInt32 key) const {
    std::size_t i = Home(key);
    while (slots_[i].node && slots_[i].node != key) i = Next(i);
    return i;
  }
  void Grow();

  Slot* slots_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t count_ = 0;
  unsigned maxLoadPercent_;
  // Values outside the arena by their place (odd numbers).
  PVNumberedPointers<void> otherValues_;
};
