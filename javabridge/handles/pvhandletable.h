#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// The handles that Java objects keep in their int fields. A handle names a
// slot of one table by its index, with the slot's generation in the high
// bits, so that a handle Java forged or kept after its release names
// nothing: Find and Take answer null for it, and no int is ever used as an
// address. 0 is never a handle. Safe to use from several threads.
class PVHandleTable {
public:
  using Handle = std::int32_t;

  PVHandleTable() = default;
  PVHandleTable(const PVHandleTable&) = delete;
  PVHandleTable& operator=(const PVHandleTable&) = delete;

  // A new handle for a non-null pointer; 0 when the table is full (after
  // about two thousand million handles, a slot being retired once its
  // generations are used up).
  Handle Add(void* pointer);
  // What the handle names, or null.
  void* Find(Handle handle) const;
  // Removes the handle and gives what it named, or null.
  void* Take(Handle handle);
  std::size_t Count() const;

  // Slots a table holds at most, and the bits of the generation.
  static constexpr int kIndexBits = 20;
  static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
  static constexpr std::uint32_t kGenerationLimit = 1u << (31 - kIndexBits);

private:
  struct Slot {
    void* pointer = nullptr;
    std::uint32_t generation = 1;
  };
  const Slot* SlotOf(Handle handle) const;

  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t count_ = 0;
};

// The tables of the process: VARIANTs, IDispatch and IUnknown pointers.
PVHandleTable& pvVariantHandles();
PVHandleTable& pvDispatchHandles();
PVHandleTable& pvUnknownHandles();
