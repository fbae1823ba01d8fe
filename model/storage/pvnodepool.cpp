#include "model/storage/pvnodepool.h"

#include "model/storage/pvnodearena.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PV_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PV_NODE_POOL 0
#endif
#endif
#ifndef PV_NODE_POOL
#define PV_NODE_POOL 1
#endif

namespace {

std::size_t pagesFor(std::size_t bytes) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

void* PVNodePool::AllocLarge(std::size_t size) noexcept {
  if (size < kMappedBytes) return std::malloc(size);
  void* cell = mmap(nullptr, pagesFor(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return cell == MAP_FAILED ? nullptr : cell;
}

void PVNodePool::FreeLarge(void* cell, std::size_t size) noexcept {
  if (size < kMappedBytes)
    std::free(cell);
  else
    munmap(cell, pagesFor(size));
}

void* PVNodePool::ReallocLarge(void* cell, std::size_t oldSize, std::size_t newSize) noexcept {
  if (oldSize < kMappedBytes && newSize < kMappedBytes) return std::realloc(cell, newSize);
  if (oldSize >= kMappedBytes && newSize >= kMappedBytes) {
    void* moved = mremap(cell, pagesFor(oldSize), pagesFor(newSize), MREMAP_MAYMOVE);
    return moved == MAP_FAILED ? nullptr : moved;
  }
  void* moved = AllocLarge(newSize);
  if (!moved) return nullptr;
  std::memcpy(moved, cell, std::min(oldSize, newSize));
  FreeLarge(cell, oldSize);
  return moved;
}

PVNodePool::~PVNodePool() {
  while (blocks_) {
    Block* next = blocks_->next;
    pvnodearena::FreeBlock(blocks_);
    blocks_ = next;
  }
}

void* PVNodePool::Alloc(std::size_t size) noexcept {
  if (size > kLargest) return AllocLarge(size);
  const std::size_t cls = ClassOf(std::max<std::size_t>(size, 1));
  if (FreeCell* cell = free_[cls]) {
    FreeCell* next = NextOf(cell);
    free_[cls] = next;
    // Cells freed long ago are cold: the next one of the class is fetched
    // now, so that taking it does not wait for memory.
    __builtin_prefetch(next, 1);
    return cell;
  }
  const std::size_t bytes = cls * kGranule;
  if (bytes % kAlignment == 0) return Carve(bytes);
  // A pair of cells off 8 bytes: one is returned, the other waits on the list.
  auto* pair = static_cast<char*>(Carve(2 * bytes));
  if (pair) Push(pair + bytes, cls);
  return pair;
}

// `bytes` (a multiple of kAlignment) from the newest block, or a new one.
void* PVNodePool::Carve(std::size_t bytes) noexcept {
  if (left_ < bytes) {
    // The rest of the old block (smaller than the request) serves its own size later.
    while (left_ >= sizeof(FreeCell*)) {
      const std::size_t piece = std::min(left_, kLargest);
      Push(bump_, ClassOf(piece));
      bump_ += piece;
      left_ -= piece;
    }
    // The first block takes small pages, so that a process whose documents
    // are small keeps no whole huge page resident for them.
    auto* block = static_cast<Block*>(pvnodearena::NewBlock(blocks_ != nullptr));
    if (!block) return nullptr;
    block->next = blocks_;
    blocks_ = block;
    ++blockCount_;
    bump_ = reinterpret_cast<char*>(block) + kAlignment;
    left_ = kBlockSize - kAlignment;
  }
  void* cell = bump_;
  bump_ += bytes;
  left_ -= bytes;
  return cell;
}

void PVNodePool::ExpectMore(std::size_t bytes) noexcept {
  // An estimate just past the rest would often fault in a block that is
  // never used, and keep it resident.
  constexpr std::size_t kMargin = kBlockSize / 8;
  if (blocks_ && bytes > left_ + kMargin) pvnodearena::PrepareNextBlock();
}

void PVNodePool::Free(void* cell, std::size_t size) noexcept {
  if (!cell) return;
  if (size > kLargest) {
    FreeLarge(cell, size);
    return;
  }
  Push(cell, ClassOf(std::max<std::size_t>(size, 1)));
}

void* PVNodePool::Realloc(void* cell, std::size_t oldSize, std::size_t newSize) noexcept {
  if (!cell) return Alloc(newSize);
  if (oldSize > kLargest && newSize > kLargest) return ReallocLarge(cell, oldSize, newSize);
  if (oldSize <= kLargest && newSize <= kLargest && ClassOf(oldSize) == ClassOf(newSize)) return cell;
  void* moved = Alloc(newSize);
  if (!moved) return nullptr;
  std::memcpy(moved, cell, std::min(oldSize, newSize));
  Free(cell, oldSize);
  return moved;
}

#if PV_NODE_POOL

namespace {

// Never destroyed: nodes of process-wide objects may outlive every static.
PVNodePool& pool() {
  static PVNodePool* thePool = new PVNodePool;
  return *thePool;
}

}  // namespace

void* pvAllocNode(std::size_t size) noexcept { return pool().Alloc(size); }
void pvFreeNode(void* node, std::size_t size) noexcept { pool().Free(node, size); }
void* pvReallocNodeBlock(void* block, std::size_t oldSize, std::size_t newSize) noexcept {
  return pool().Realloc(block, oldSize, newSize);
}
std::size_t pvNodeBytesCarved() noexcept { return pool().Carved(); }
void pvExpectNodeBytes(std::size_t bytes) noexcept { pool().ExpectMore(bytes); }

#else

void* pvAllocNode(std::size_t size) noexcept { return std::malloc(std::max<std::size_t>(size, 1)); }
void pvFreeNode(void* node, std::size_t) noexcept { std::free(node); }
void* pvReallocNodeBlock(void* block, std::size_t, std::size_t newSize) noexcept {
  return std::realloc(block, std::max<std::size_t>(newSize, 1));
}
std::size_t pvNodeBytesCarved() noexcept { return 0; }
void pvExpectNodeBytes(std::size_t) noexcept {}

#endif
