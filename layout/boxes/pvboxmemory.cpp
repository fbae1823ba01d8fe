#include "layout/boxes/pvboxmemory.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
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

// Records of the layout hold nothing aligned beyond eight bytes, and most
// of their sizes are multiples of eight but not of sixteen: a grain of
// eight keeps a 72-byte record in 72 bytes, where sixteen gave it 80.
constexpr std::size_t kGrain = 8;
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

// The head of every slab: the serial of the thread memory that cut it and
// the slab it made next. A serial, not the memory's address: a thread
// started after another ended may find its thread-local memory at the
// ended one's address, and must not count that one's blocks as its own.
struct SlabHead {
  std::uint64_t owner;
  char* next;
};

std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> serials{0};
  return ++serials;
}
// The slab's first block starts after its head.
constexpr std::size_t kHeadBytes = 16;
static_assert(sizeof(SlabHead) <= kHeadBytes, "a slab's head fits before its first block");

SlabHead& headOf(const void* block) {
  return *reinterpret_cast<SlabHead*>(std::uintptr_t(block) & ~std::uintptr_t(kSlabBytes - 1));
}

// One thread's blocks: a free list per size class and the rest of the slab
// being cut. The slabs stay chained in the order they were made. When the
// last block the thread cut is given back (a layout dropped whole), the
// free lists are forgotten and cutting starts again at the first slab: the
// next layout lies in memory in the order it is built, where the free
// lists would scatter it. A block freed on another thread joins that
// thread's lists, but only a thread's own blocks count: its owner keeps it
// counted out, and the thread that took it forgets it when it starts
// again. Free blocks and the uncut rest are poisoned under the address
// sanitizer, so that a use after free is still caught. Trivially
// destructible, so that records freed while the process ends find it.
struct BoxMemory {
  FreeBlock* free[kClasses] = {};
  char* cut = nullptr;
  char* end = nullptr;
  char* firstSlab = nullptr;
  char* slab = nullptr;  // the slab being cut
  std::size_t blocksOut = 0;
  // Given with the first slab (0 names no memory), so that the thread-local
  // memory needs no initialiser that runs.
  std::uint64_t serial = 0;

  void* Take(std::size_t size) {
    const std::size_t rounded = roundedSize(size);
    FreeBlock*& list = free[rounded / kGrain - 1];
    if (FreeBlock* block = list) {
      PV_UNPOISON(block, rounded);
      list = block->next;
      if (headOf(block).owner == serial) ++blocksOut;
      // Freed blocks lie anywhere: the link of the next one is fetched
      // now, while this block is filled, not when the next record asks.
      __builtin_prefetch(list, 1);
      return block;
    }
    if (std::size_t(end - cut) < rounded) NextSlab();
    void* block = cut;
    PV_UNPOISON(block, rounded);
    cut += rounded;
    ++blocksOut;
    return block;
  }

  void Give(void* block, std::size_t size) noexcept {
    const std::size_t rounded = roundedSize(size);
    FreeBlock*& list = free[rounded / kGrain - 1];
    const bool own = headOf(block).owner == serial;
    list = new (block) FreeBlock{list};
    PV_POISON(block, rounded);
    if (own && --blocksOut == 0) StartAgain();
  }

  void StartAgain() noexcept {
    std::fill(std::begin(free), std::end(free), nullptr);
    Cut(firstSlab);
  }

  // The rest of the old slab is too small for the size asked; it stays
  // unused. A slab cut before is taken again before a new one is made.
  void NextSlab() {
    if (slab && headOf(slab).next) {
      Cut(headOf(slab).next);
      return;
    }
    char* made = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kSlabBytes)));
    adviseHugePages(made);
    if (!serial) serial = nextSerial();
    new (made) SlabHead{serial, nullptr};
    (slab ? headOf(slab).next : firstSlab) = made;
    Cut(made);
  }

  // Cutting begins after the slab's head.
  void Cut(char* from) noexcept {
    slab = from;
    cut = from + kHeadBytes;
    end = from + kSlabBytes;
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
