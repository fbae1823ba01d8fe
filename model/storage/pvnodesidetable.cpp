#include "model/storage/pvnodesidetable.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace {

// A large array is aligned to a huge page of the processor and marked for
// huge pages: look-ups land anywhere in it, and with 4 KB pages most of
// them would miss the address cache as well as the data cache.
constexpr std::size_t kHugePage = 2 * 1024 * 1024;

std::size_t alignmentFor(std::size_t bytes) { return bytes >= kHugePage ? kHugePage : __STDCPP_DEFAULT_NEW_ALIGNMENT__; }

}  // namespace

PVNodeSideTable::~PVNodeSideTable() {
  if (slots_) ::operator delete(slots_, std::align_val_t(alignmentFor(Capacity() * sizeof(Slot))));
}

PVUInt32 PVNodeSideTable::NumberOfValue(void* value) {
  constexpr std::size_t kMostHalved = std::size_t(1) << 33;  // half of it fits 32 bits
  const std::uintptr_t offset = std::uintptr_t(value) - pvnodearena::gBase;
  if (offset < std::min(pvnodearena::gBytes, kMostHalved) && offset % 4 == 0) return PVUInt32(offset >> 1);
  if (!value) return 0;
  return 2 * otherValues_.Add(value) + 1;
}

void PVNodeSideTable::ReleaseValue(PVUInt32 value) noexcept {
  if (value & 1) otherValues_.Release(value >> 1);
}

void PVNodeSideTable::Prefetch(const PVNode* node) const {
  if (slots_) __builtin_prefetch(&slots_[Home(KeyOf(node))]);
}

void PVNodeSideTable::Set(const PVNode* node, void* value) {
  // Replacing a node's value takes no new slot, so only a new node can grow
  // the table (and fail); the value's number is taken first, so that a
  // failure leaves the table as it was.
  const PVUInt32 key = KeyOf(node);
  const PVUInt32 number = NumberOfValue(value);
  std::size_t i = slots_ ? SlotOf(key) : 0;
  if (!slots_ || !slots_[i].node) {
    if (100 * (count_ + 1) > maxLoadPercent_ * Capacity()) {
      try {
        Grow();
      } catch (...) {
        ReleaseValue(number);
        throw;
      }
      i = SlotOf(key);
    }
    slots_[i].node = key;
    ++count_;
  } else {
    ReleaseValue(slots_[i].value);
  }
  slots_[i].value = number;
}

void PVNodeSideTable::Erase(const PVNode* node) {
  if (!slots_) return;
  std::size_t hole = SlotOf(KeyOf(node));
  if (!slots_[hole].node) return;
  ReleaseValue(slots_[hole].value);
  for (std::size_t i = Next(hole); slots_[i].node; i = Next(i)) {
    // An entry may fill the hole when the hole lies between its home slot
    // and where it stands.
    if (Distance(Home(slots_[i].node), i) < Distance(hole, i)) continue;
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole] = Slot{};
  --count_;
}

// The key's bits mixed (as in MurmurHash3's finalizer): nodes lie at
// regular strides, which a bare multiplication would map to runs of
// neighbouring slots. The hash, read as a fraction of 2^64, scales to the
// capacity, which need not be a power of two.
std::size_t PVNodeSideTable::Home(PVUInt32 key) const {
  std::uint64_t h = key;
  h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
  h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return std::size_t((static_cast<unsigned __int128>(h) * capacity_) >> 64);
}

void PVNodeSideTable::Grow() {
  const std::size_t oldCapacity = Capacity();
  Slot* old = slots_;
  // Growing by half keeps the load between two thirds of the limit and the
  // limit, where doubling would let it fall to half of it.
  const std::size_t capacity = old ? oldCapacity + oldCapacity / 2 : 64;
  const std::size_t bytes = capacity * sizeof(Slot);
  const std::size_t alignment = alignmentFor(bytes);
  void* memory = ::operator new(bytes, std::align_val_t(alignment));
#if defined(MADV_HUGEPAGE)
  if (alignment == kHugePage) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  slots_ = static_cast<Slot*>(memory);
  std::uninitialized_value_construct_n(slots_, capacity);
  capacity_ = capacity;
  for (std::size_t i = 0; i < oldCapacity; ++i)
    if (old[i].node) slots_[SlotOf(old[i].node)] = old[i];
  if (old) ::operator delete(old, std::align_val_t(alignmentFor(oldCapacity * sizeof(Slot))));
}
