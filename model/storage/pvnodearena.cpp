#include "model/storage/pvnodearena.h"

#include "model/storage/pvpagefaulter.h"

#include <algorithm>
#include <cstdlib>

#include <sys/mman.h>
#include <sys/resource.h>

namespace pvnodearena {

namespace {

struct FreeBlockCell {
  FreeBlockCell* next;
};

bool gTried = false;
std::size_t gUsed = 0;      // blocks handed out from the start, in bytes
std::size_t gPrepared = 0;  // the stretch is accessible up to here (PrepareNextBlock)
FreeBlockCell* gFreeBlocks = nullptr;

// The most to ask for: under a limit on the address space, a quarter of it,
// so that the heap keeps the room it had before nodes came from here.
std::size_t mostToReserve() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMostBytes;
  return std::min<std::size_t>(kMostBytes, (limit.rlim_cur / 4) & ~(kBlockSize - 1));
}

// Reserves the largest stretch the system grants, halving the request down
// to 16 MB, aligned to a block. It is reserved inaccessible, so that it
// commits no memory until a block is handed out, even where the system
// counts every writable page. The first block is never handed out: an
// offset of 0 then names no node.
void reserve() {
  gTried = true;
  for (std::size_t bytes = mostToReserve(); bytes >= 8 * kBlockSize; bytes /= 2) {
    void* start = mmap(nullptr, bytes + kBlockSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED) continue;
    const std::uintptr_t aligned = (std::uintptr_t(start) + kBlockSize - 1) & ~(kBlockSize - 1);
    gBase = aligned;
    gBytes = bytes;
    gUsed = kBlockSize;
    return;
  }
}


// The block, marked for huge pages when asked.
void* marked(void* block, bool hugePages) noexcept {
#if defined(MADV_HUGEPAGE)
  if (block && hugePages) madvise(block, kBlockSize, MADV_HUGEPAGE);
#else
  (void)hugePages;
#endif
  return block;
}

}  // namespace

void* NewBlock(bool hugePages) noexcept {
  if (!gTried) reserve();
  if (FreeBlockCell* cell = gFreeBlocks) {
    gFreeBlocks = cell->next;
    return marked(cell, hugePages);
  }
  if (gUsed < gBytes) {
    void* block = reinterpret_cast<void*>(gBase + gUsed);
    const bool prepared = gUsed < gPrepared;  // made ready ahead, and marked then
    if (prepared || mprotect(block, kBlockSize, PROT_READ | PROT_WRITE) == 0) {
      gUsed += kBlockSize;
      return prepared ? block : marked(block, hugePages);
    }
  }
  return marked(std::aligned_alloc(kBlockSize, kBlockSize), hugePages);
}

void FreeBlock(void* block) noexcept {
  if (!Holds(block)) {
    std::free(block);
    return;
  }
  madvise(block, kBlockSize, MADV_DONTNEED);
  auto* cell = static_cast<FreeBlockCell*>(block);
  cell->next = gFreeBlocks;
  gFreeBlocks = cell;
}

void PrepareNextBlock() noexcept {
  if (gFreeBlocks || gUsed == 0 || gUsed >= gBytes || gPrepared > gUsed) return;
  void* block = reinterpret_cast<void*>(gBase + gUsed);
  if (mprotect(block, kBlockSize, PROT_READ | PROT_WRITE) != 0) return;
  marked(block, true);
  gPrepared = gUsed + kBlockSize;
  pvFaultInAhead(block, kBlockSize);
}

}  // namespace pvnodearena
