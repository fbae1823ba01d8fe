#include "layout/boxes/pvpointertable.h"

#include <algorithm>

namespace {

constexpr std::size_t kSmallest = 64;

// Fuller than seven in eight and the probes grow long; the array grows by a
// quarter, not twice over, so that a large table stays mostly full.
bool tooFull(std::size_t count, std::size_t capacity) { return count * 8 > capacity * 7; }
bool tooEmpty(std::size_t count, std::size_t capacity) { return capacity > kSmallest && count * 4 < capacity; }
std::size_t grown(std::size_t capacity) { return capacity ? capacity + capacity / 4 : kSmallest; }

}  // namespace

std::size_t PVPointerTable::Home(const void* key) const {
  // Fibonacci hashing, the product's high bits scaled to the capacity:
  // every bit of the address reaches them (the low three are zero for
  // aligned objects).
  const std::uint64_t mixed = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
  return std::size_t((static_cast<unsigned __int128>(mixed) * capacity_) >> 64);
}

std::size_t PVPointerTable::SlotOf(const void* key) const {
  std::size_t slot = Home(key);
  while (slots_[slot].key && slots_[slot].key != key) slot = Next(slot);
  return slot;
}

void* PVPointerTable::Find(const void* key) const {
  if (!count_ || !key) return nullptr;
  return slots_[SlotOf(key)].value;
}

void PVPointerTable::Set(const void* key, void* value) {
  if (!key) return;
  if (!value) {
    if (!count_) return;
    const std::size_t slot = SlotOf(key);
    if (!slots_[slot].key) return;
    Erase(slot);
    if (tooEmpty(count_, capacity_)) Resize(std::max(kSmallest, capacity_ / 2));
    return;
  }
  if (!capacity_ || tooFull(count_ + 1, capacity_)) Resize(grown(capacity_));
  Slot& slot = slots_[SlotOf(key)];
  if (!slot.key) ++count_;
  slot = {key, value};
}

// Linear probing without tombstones: the entries after the emptied slot
// that would no longer be found from their home move back into it.
void PVPointerTable::Erase(std::size_t slot) {
  slots_[slot] = {};
  --count_;
  for (std::size_t next = Next(slot); slots_[next].key; next = Next(next)) {
    const std::size_t home = Home(slots_[next].key);
    // The entry stays unless its home lies cyclically outside (slot, next].
    const bool reachable = slot < next ? (home > slot && home <= next) : (home > slot || home <= next);
    if (reachable) continue;
    slots_[slot] = slots_[next];
    slots_[next] = {};
    slot = next;
  }
}

void PVPointerTable::Resize(std::size_t capacity) {
  std::unique_ptr<Slot[]> old = std::move(slots_);
  const std::size_t oldCapacity = capacity_;
  slots_ = std::make_unique<Slot[]>(capacity);
  capacity_ = capacity;
  for (std::size_t i = 0; i < oldCapacity; ++i)
    if (old[i].key) slots_[SlotOf(old[i].key)] = old[i];
}
