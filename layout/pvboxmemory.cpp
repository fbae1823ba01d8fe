#include "layout/pvboxmemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)

void* pvAllocBoxMemory(std::size_t size) { return ::operator new(size); }

void pvFreeBoxMemory(void* block, std::size_t size) noexcept { ::operator delete(block, size); }

#else

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlabBytes = 256 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// One thread's blocks: a free list per size class and the rest of the slab
// being cut. A block freed on another thread joins that thread's lists.
struct BoxMemory {
  FreeBlock* free[kClasses] = {};
  char* cut = nullptr;
  char* end = nullptr;

  void* Take(std::size_t size) {
    const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
    FreeBlock*& list = free[rounded / kGrain - 1];
    if (FreeBlock* block = list) {
      list = block->next;
      return block;
    }
    if (std::size_t(end - cut) < rounded) {
      // The rest of the old slab is too small for this size; it stays unused.
      cut = static_cast<char*>(::operator new(kSlabBytes));
      end = cut + kSlabBytes;
    }
    void* block = cut;
    cut += rounded;
    return block;
  }

  void Give(void* block, std::size_t size) noexcept {
    FreeBlock*& list = free[(size + kGrain - 1) / kGrain - 1];
    list = new (block) FreeBlock{list};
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

#endif
