#pragma once

#include "base/pvpackedpointer.h"

#include <cstddef>

class PVNode;

// A value for each of the few nodes that have one, kept beside the nodes
// rather than in a field of every node, by node address: open addressing
// with linear probing over a power-of-two array of slots, so a look-up costs
// a hash of the address and, mostly, one cache line, and setting a value
// allocates nothing until the table grows. An erase moves the entries after
// it back, leaving no markers that would lengthen later searches. Slots hold
// packed addresses (12 bytes each).
class PVNodeSideTable {
public:
  // The table grows before more than maxLoadPercent of its slots are taken:
  // a lower load shortens the searches, a higher one saves memory.
  explicit PVNodeSideTable(unsigned maxLoadPercent) : maxLoadPercent_(maxLoadPercent) {}
  PVNodeSideTable(const PVNodeSideTable&) = delete;
  PVNodeSideTable& operator=(const PVNodeSideTable&) = delete;
  ~PVNodeSideTable();

  // Only asked for nodes that are in the table.
  void* Find(const PVNode* node) const { return slots_[SlotOf(node)].value; }
  void Prefetch(const PVNode* node) const;
  void Set(const PVNode* node, void* value);
  void Erase(const PVNode* node);

private:
  struct Slot {
    PVPackedPointer<const PVNode> node;
    PVPackedPointer<void> value;
  };

  std::size_t Capacity() const { return slots_ ? mask_ + 1 : 0; }
  std::size_t Next(std::size_t i) const { return (i + 1) & mask_; }
  std::size_t Home(const PVNode* node) const;
  // The node's slot, or the empty one where it would go.
  std::size_t SlotOf(const PVNode* node) const {
    std::size_t i = Home(node);
    while (slots_[i].node && slots_[i].node != node) i = Next(i);
    return i;
  }
  void Grow();

  Slot* slots_ = nullptr;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  unsigned maxLoadPercent_;
};
