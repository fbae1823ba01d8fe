/*
 * Hands out heap blocks and records each address in a locked set, so that a free can tell its own
 * blocks from others. The free functions at the end go through whichever allocator is current and
 * cope with there being none.
 */
#include "base/memory/pvtaskalloc.h"

#include "base/memory/pvheap.h"

#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {

// Blocks may be freed by a hosted server on a thread of its own, hence the lock.
class HeapTaskAllocator : public PVTaskAllocator {
public:
  void* Alloc(std::size_t size) override {
    void* block = pvMalloc(size);
    if (!block) return nullptr;
    std::lock_guard lock(mutex_);
    try {
      blocks_.insert(block);
    } catch (...) {
      // A block missing from the set could not be freed through Free, so it is given back at once.
      pvFree(block);
      return nullptr;
    }
    return block;
  }

  bool DidAlloc(const void* block) const override {
    std::lock_guard lock(mutex_);
    return blocks_.contains(block);
  }

  void Free(void* block) override {
    {
      std::lock_guard lock(mutex_);
      // The address leaves the set before the memory is freed. In the other order another thread
      // could be given the same address and have its new entry erased.
      if (blocks_.erase(block) == 0) return;
    }
    pvFree(block);
  }

private:
  mutable std::mutex mutex_;
  std::unordered_set<const void*> blocks_;
};

HeapTaskAllocator& heapAllocator() {
  static HeapTaskAllocator allocator;
  return allocator;
}

// Reached through a function so that it is set before any static constructor asks.
PVTaskAllocator*& currentAllocator() {
  static PVTaskAllocator* allocator = &heapAllocator();
  return allocator;
}

}  // namespace

PVTaskAllocator* pvGetTaskAllocator() { return currentAllocator(); }

PVTaskAllocator* pvSetTaskAllocator(PVTaskAllocator* allocator) {
  PVTaskAllocator* previous = currentAllocator();
  currentAllocator() = allocator;
  return previous;
}

void* pvTaskAllocZeroed(std::size_t size) {
  PVTaskAllocator* allocator = pvGetTaskAllocator();
  if (!allocator) return nullptr;
  void* block = allocator->Alloc(size);
  if (block) std::memset(block, 0, size);
  return block;
}

void pvTaskFree(void* block) {
  PVTaskAllocator* allocator = pvGetTaskAllocator();
  // The current allocator is asked, so a block from one replaced since is left alone unless the
  // new one claims it.
  if (block && allocator && allocator->DidAlloc(block)) allocator->Free(block);
}
