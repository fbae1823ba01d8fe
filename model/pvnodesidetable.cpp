#include "model/pvnodesidetable.h"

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

void PVNodeSideTable::Prefetch(const PVNode* node) const {
  if (slots_) __builtin_prefetch(&slots_[Home(node)]);
}

void PVNodeSideTable::Set(const PVNode* node, void* value) {
  // Replacing a node's value takes no new slot, so only a new node can grow
  // the table (and fail).
  std::size_t i = slots_ ? SlotOf(node) : 0;
  if (!slots_ || !slots_[i].node) {
    if (100 * (count_ + 1) > maxLoadPercent_ * Capacity()) {
      Grow();
      i = SlotOf(node);
    }
    slots_[i].node = node;
    ++count_;
  }
  slots_[i].value = value;
}

void PVNodeSideTable::Erase(const PVNode* node) {
  if (!slots_) return;
  std::size_t hole = SlotOf(node);
  if (!slots_[hole].node) return;
  for (std::size_t i = Next(hole); slots_[i].node; i = Next(i)) {
    // An entry may fill the hole when the hole lies between its home slot
    // and where it stands.
    if (((i - Home(slots_[i].node)) & mask_) < ((i - hole) & mask_)) continue;
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole] = Slot{};
  --count_;
}

// The address's bits mixed (as in MurmurHash3's finalizer): nodes lie at
// regular strides, which a bare multiplication would map to runs of
// neighbouring slots.
std::size_t PVNodeSideTable::Home(const PVNode* node) const {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(node);
  h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
  h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
  return std::size_t(h ^ (h >> 33)) & mask_;
}

void PVNodeSideTable::Grow() {
  const std::size_t oldCapacity = Capacity();
  Slot* old = slots_;
  const std::size_t capacity = old ? 2 * oldCapacity : 64;
  const std::size_t bytes = capacity * sizeof(Slot);
  const std::size_t alignment = alignmentFor(bytes);
  void* memory = ::operator new(bytes, std::align_val_t(alignment));
#if defined(MADV_HUGEPAGE)
  if (alignment == kHugePage) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  slots_ = static_cast<Slot*>(memory);
  std::uninitialized_value_construct_n(slots_, capacity);
  mask_ = capacity - 1;
  for (std::size_t i = 0; i < oldCapacity; ++i)
    if (old[i].node) slots_[SlotOf(old[i].node)] = old[i];
  if (old) ::operator delete(old, std::align_val_t(alignmentFor(oldCapacity * sizeof(Slot))));
}
