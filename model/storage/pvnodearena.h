#pragma once

#include <cstddef>
#include <cstdint>

// One stretch of address space, reserved at the first request, that the node
// pool's blocks come from, so that a link between nodes can name a node by
// its offset in the stretch in 32 bits (pvnodelink.h). Only blocks in use
// take memory. Where the system refuses the reservation, or the stretch is
// full, blocks come from the heap and their nodes are named another way.
namespace pvnodearena {

constexpr std::size_t kBlockSize = 2 * 1024 * 1024;
// The most a link's 32 bits can reach at a granule of 4 bytes.
constexpr std::size_t kMostBytes = std::size_t(1) << 34;

// The stretch; both stay 0 until it is reserved, so that no address is in it.
inline std::uintptr_t gBase = 0;
inline std::size_t gBytes = 0;

inline bool Holds(const void* address) {
  return std::uintptr_t(address) - gBase < gBytes;
}

// A block of kBlockSize bytes aligned to its size, from the stretch when it
// has room and from the heap otherwise, and when asked marked for huge pages
// (advice only: where the system keeps them off, the block works with small
// pages); null when memory runs out.
void* NewBlock(bool hugePages) noexcept;
// Gives back a block NewBlock made; a block of the stretch gives its memory
// back to the system and waits for the next request.
void FreeBlock(void* block) noexcept;
// Makes the block of the stretch that NewBlock hands out next ready ahead,
// marked for huge pages and faulted in on a helper thread
// (pvpagefaulter.h), for a caller that knows it is going to need it soon.
// Does nothing where a given-back block is waiting, the stretch is full or
// the block is ready already.
void PrepareNextBlock() noexcept;

}  // namespace pvnodearena
