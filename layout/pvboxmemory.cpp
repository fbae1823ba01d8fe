#include "layout/pvboxmemory.h"

#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PV_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define PV_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define PV_POISON(block, size) ((void)(block), (void)(size))
#define PV_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kClasses = kLargest / kGrain;
// One huge page of the processor: a slab aligned to it and marked for huge
// pages costs one page fault where 4 KB pages cost 512, and first touches
// of fresh layout memory were a large share of a big document's layout.
constexpr std::size_t kSlabBytes = 2 * 1024 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

std::size_t roundedSize(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

// Advice only: where the system keeps huge pages off, the slab still works
// with small ones.
void adviseHugePages(void* slab) {
#if defined(MADV_HUGEPAGE)
  madvise(slab, kSlabBytes, MADV_HUGEPAGE);
#else
  (void)slab;
#endif
}

// One thread's blocks: a free list per size class and the rest of the slab
// being cut. Each slab begins with a link to the one before, so that every
// slab stays reachable. A block freed on another thread joins that
// thread's lists. Free blocks and the uncut rest are poisoned under the
// address sanitizer, so that a use after free is still caught.
struct BoxMemory {
  FreeBlock* free[kClasses] = {};
  char* cut = nullptr;
  char* end = nullptr;
  void* lastSlab = nullptr;

  void* Take(std::size_t size) {
    const std::size_t rounded = roundedSize(size);
    FreeBlock*& list = free[rounded / kGrain - 1];
    if (FreeBlock* block = list) {
      PV_UNPOISON(block, rounded);
      list = block->next;
      // Freed blocks lie anywhere: the link of the next one is fetched
      // now, while this block is filled, not when the next record asks.
      __builtin_prefetch(list, 1);
      return block;
    }
    if (std::size_t(end - cut) < rounded) NewSlab();
    void* block = cut;
    PV_UNPOISON(block, rounded);
    cut += rounded;
    return block;
  }

  void Give(void* block, std::size_t size) noexcept {
    const std::size_t rounded = roundedSize(size);
    FreeBlock*& list = free[rounded / kGrain - 1];
    list = new (block) FreeBlock{list};
    PV_POISON(block, rounded);
  }

  // The rest of the old slab is too small for the size asked; it stays unused.
  void NewSlab() {
    char* slab = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kSlabBytes)));
    adviseHugePages(slab);
    *reinterpret_cast<void**>(slab) = lastSlab;
    lastSlab = slab;
    cut = slab + kGrain;
    end = slab + kSlabBytes;
    PV_POISON(cut, std::size_t(end - cut));
  }
};

BoxMemory& memory() {
  thread_local BoxMemory boxes;
  return boxes;
}

}  // namespace

void* pvAllocBoxMemory(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  return memory().Take(size);
}

void pvFreeBoxMemory(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block, size);
    return;
  }
  memory().Give(block, size);
}
