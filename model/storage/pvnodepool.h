#pragma once

#include "model/storage/pvnodearena.h"

#include <cstddef>

// The storage of document nodes and their texts: size classes of 4 bytes,
// carved from large blocks and kept on free lists for reuse, so that a node
// or a text up to a paragraph's costs its own size and no heap header or
// rounding, in memory faulted in a huge page at a time. A cell whose size
// is a multiple of 8 lies on a multiple of 8, as anything that needs it
// (a node, a pointer) has such a size; the others, the texts and value
// blocks of 4 more, are carved two at a time so that the rest stays on 8. The
// caller gives the size back when it frees (blocks carry no header). Blocks
// stay with the pool for later nodes. Each block is one huge page of the
// processor from the node arena (pvnodearena.h), aligned to it and, from the
// second block on, marked for huge pages, so that a large tree is faulted in
// 2 MB at a time where 4 KB pages cost 512 faults, while a small one does not
// hold a whole huge page. A larger request goes to the heap, and from
// kMappedBytes on to pages mapped for it alone, so that the one text that
// grows all through a long parse (the content of an element of very many
// children) moves by remapping and leaves no holes in the heap behind it.
// The model runs on one thread: the pool takes no lock.
class PVNodePool {
public:
  static constexpr std::size_t kGranule = 4;
  static constexpr std::size_t kAlignment = 8;
  static constexpr std::size_t kLargest = 2048;  // larger requests go to the heap
  static constexpr std::size_t kMappedBytes = 64 * 1024;
  static constexpr std::size_t kBlockSize = pvnodearena::kBlockSize;

  PVNodePool() = default;
  PVNodePool(const PVNodePool&) = delete;
  PVNodePool& operator=(const PVNodePool&) = delete;
  ~PVNodePool();  // gives the blocks back: every cell must be free by then

  void* Alloc(std::size_t size) noexcept;  // null when memory runs out
  void Free(void* cell, std::size_t size) noexcept;
  // The cell moved to one of newSize bytes, contents kept up to the smaller
  // size; null, with the old cell intact, when memory runs out.
  void* Realloc(void* cell, std::size_t oldSize, std::size_t newSize) noexcept;
  // The bytes carved from blocks so far (cells given back and reused count once).
  std::size_t Carved() const { return blockCount_ * kBlockSize - left_; }
  // The caller is going to carve about `bytes` more soon: where the newest
  // block cannot hold them, by a margin, the next one is made ready ahead
  // (pvnodearena.h), so that its pages are faulted in beside the caller.
  void ExpectMore(std::size_t bytes) noexcept;

private:
  struct FreeCell {
    FreeCell* next;
  };
  struct Block {
    Block* next;
  };
  // The smallest class holds a free list's link.
  static std::size_t ClassOf(std::size_t size) {
    return size <= sizeof(FreeCell*) ? sizeof(FreeCell*) / kGranule : (size + kGranule - 1) / kGranule;
  }
  void* Carve(std::size_t bytes) noexcept;
  // The links of cells on 4 bytes are read and written unaligned.
  static FreeCell* NextOf(const FreeCell* cell) {
    FreeCell* next;
    __builtin_memcpy(&next, cell, sizeof next);
    return next;
  }
  void Push(void* cell, std::size_t cls) noexcept {
    __builtin_memcpy(cell, &free_[cls], sizeof(FreeCell*));
    free_[cls] = static_cast<FreeCell*>(cell);
  }
  // Requests above kLargest.
  static void* AllocLarge(std::size_t size) noexcept;
  static void FreeLarge(void* cell, std::size_t size) noexcept;
  static void* ReallocLarge(void* cell, std::size_t oldSize, std::size_t newSize) noexcept;

  FreeCell* free_[kLargest / kGranule + 1] = {};
  Block* blocks_ = nullptr;
  std::size_t blockCount_ = 0;
  char* bump_ = nullptr;  // unused rest of the newest block
  std::size_t left_ = 0;
};

// The process's nodes and texts. Under the address sanitizer they come from
// the ordinary heap instead, so that misuse of freed nodes is still caught.
void* pvAllocNode(std::size_t size) noexcept;
void pvFreeNode(void* node, std::size_t size) noexcept;
void* pvReallocNodeBlock(void* block, std::size_t oldSize, std::size_t newSize) noexcept;
// The process pool's Carved and ExpectMore (no-ops without the pool).
std::size_t pvNodeBytesCarved() noexcept;
void pvExpectNodeBytes(std::size_t bytes) noexcept;
