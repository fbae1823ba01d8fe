/*
 * Maps integer handles to pointers through reusable slots. A handle packs a slot's index in the
 * low bits and its generation above them; releasing raises the generation, so old handles stop
 * matching. One mutex guards each table, but not the objects its pointers lead to.
 */
#include "javabridge/handles/pvhandletable.h"

namespace {
constexpr std::uint32_t handleBits(std::uint32_t index, std::uint32_t generation) {
  return (generation << PVHandleTable::kIndexBits) | index;
}
}  // namespace

PVHandleTable::Handle PVHandleTable::Add(void* pointer) {
  if (!pointer) return 0;
  std::lock_guard lock(mutex_);
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    // The last slot has index kIndexMask; beyond that the index would spill into the generation
    // bits, so 0 is returned.
    if (slots_.size() > kIndexMask) return 0;
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.pointer = pointer;
  ++count_;
  return static_cast<Handle>(handleBits(index, slot.generation));
}

// The caller must hold mutex_.
const PVHandleTable::Slot* PVHandleTable::SlotOf(Handle handle) const {
  const auto bits = static_cast<std::uint32_t>(handle);
  const std::uint32_t index = bits & kIndexMask;
  if (handle <= 0 || index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[index];
  if (!slot.pointer || slot.generation != bits >> kIndexBits) return nullptr;
  return &slot;
}

void* PVHandleTable::Find(Handle handle) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = SlotOf(handle);
  return slot ? slot->pointer : nullptr;
}

void* PVHandleTable::Take(Handle handle) {
  std::lock_guard lock(mutex_);
  const Slot* found = SlotOf(handle);
  if (!found) return nullptr;
  const auto index = static_cast<std::uint32_t>(handle) & kIndexMask;
  Slot& slot = slots_[index];
  void* pointer = slot.pointer;
  slot.pointer = nullptr;
  // A slot whose generations are used up is retired rather than starting
  // over, so that a handle once released never names anything again.
  if (++slot.generation < kGenerationLimit) free_.push_back(index);
  --count_;
  return pointer;
}

std::size_t PVHandleTable::Count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

// Each kind counts separately, so the same number can be live in two tables.
PVHandleTable& pvVariantHandles() {
  static PVHandleTable table;
  return table;
}

PVHandleTable& pvDispatchHandles() {
  static PVHandleTable table;
  return table;
}

PVHandleTable& pvUnknownHandles() {
  static PVHandleTable table;
  return table;
}
