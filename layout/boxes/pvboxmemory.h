#pragma once

#include <cstddef>

// Memory for the many small records of a layout: the boxes of the box tree
// and of the lines. Blocks of a few sizes are cut from large slabs and kept
// for reuse when freed, so that building and dropping hundreds of thousands
// of records neither searches the general heap for each one nor scatters
// them through it. Freed blocks are reused, never handed back to the
// system. Blocks are aligned to eight bytes: no record kept there may ask
// for more.
void* pvAllocBoxMemory(std::size_t size);
void pvFreeBoxMemory(void* block, std::size_t size) noexcept;

// A base that gives a class and its subclasses the box memory (their
// destructors must be virtual, so that the freed size is the record's own).
struct PVBoxMemory {
  static void* operator new(std::size_t size) { return pvAllocBoxMemory(size); }
  static void operator delete(void* block, std::size_t size) noexcept { pvFreeBoxMemory(block, size); }
};

// A standard allocator over the box memory, for the small arrays a layout
// keeps by the hundred thousand (the lines of a block).
template <class T>
struct PVBoxAllocator {
  static_assert(alignof(T) <= 8, "box memory aligns to eight bytes");
  using value_type = T;
  PVBoxAllocator() = default;
  template <class U>
  PVBoxAllocator(const PVBoxAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(pvAllocBoxMemory(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { pvFreeBoxMemory(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const PVBoxAllocator<U>&) const noexcept {
    return true;
  }
};
