#include "layout/boxes/pvboxmemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Blocks of many sizes, the largest beyond what the slabs serve, keep what
// is written into them while the others are taken and given back; a freed
// block is handed out again for a record of its size.
TEST(BoxMemory, BlocksKeepTheirBytesAndFreedOnesAreReused) {
  const std::size_t sizes[] = {1, 8, 16, 17, 56, 100, 160, 500, 512, 513, 4096};
  std::vector<std::pair<unsigned char*, std::size_t>> blocks;
  for (int round = 0; round < 3000; ++round)  // some megabytes: across several slabs
    for (std::size_t size : sizes) {
      auto* block = static_cast<unsigned char*>(pvAllocBoxMemory(size));
      std::memset(block, int(blocks.size() % 251), size);
      blocks.emplace_back(block, size);
    }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto [block, size] = blocks[i];
    ASSERT_TRUE(std::all_of(block, block + size, [&](unsigned char c) { return c == i % 251; })) << "block " << i;
  }
  // No two blocks overlap.
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
  for (const auto& [block, size] : blocks) spans.emplace_back(std::uintptr_t(block), std::uintptr_t(block) + size);
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first);

  void* freed = blocks[3].first;  // 17 bytes: the 24-byte class
  pvFreeBoxMemory(freed, blocks[3].second);
  void* again = pvAllocBoxMemory(22);
  EXPECT_EQ(again, freed);
  blocks[3].first = static_cast<unsigned char*>(again);
  for (const auto& [block, size] : blocks) pvFreeBoxMemory(block, size);
  pvFreeBoxMemory(nullptr, 16);
}

// Sizes go by eight bytes: a record of 72 bytes takes 72, not 80, and every
// block is aligned to eight.
TEST(BoxMemory, SizesGoByEightBytes) {
  void* held = pvAllocBoxMemory(8);  // the memory keeps its lists meanwhile
  void* record = pvAllocBoxMemory(72);
  EXPECT_EQ(std::uintptr_t(record) % 8, 0u);
  pvFreeBoxMemory(record, 72);
  // A freed block of 72 bytes serves 65 to 72 bytes, never 80.
  void* larger = pvAllocBoxMemory(80);
  EXPECT_NE(larger, record);
  EXPECT_EQ(pvAllocBoxMemory(65), record);
  pvFreeBoxMemory(record, 65);
  EXPECT_EQ(pvAllocBoxMemory(72), record);
  pvFreeBoxMemory(record, 72);
  pvFreeBoxMemory(larger, 80);
  pvFreeBoxMemory(held, 8);
}

struct Counted : PVBoxMemory {
  virtual ~Counted() = default;
  int value = 1;
};

struct Larger : Counted {
  char payload[200] = {};
};

// A record freed through its base gives back the block of its own size.
TEST(BoxMemory, RecordsFreedThroughTheirBaseReturnTheirOwnSize) {
  // Another block stays out: the memory keeps its free lists meanwhile.
  void* held = pvAllocBoxMemory(16);
  Counted* larger = new Larger;
  static_cast<Larger*>(larger)->payload[199] = 'x';
  delete larger;
  void* reused = pvAllocBoxMemory(sizeof(Larger));
  EXPECT_EQ(reused, static_cast<void*>(larger));
  pvFreeBoxMemory(reused, sizeof(Larger));
  pvFreeBoxMemory(held, 16);

  std::vector<int, PVBoxAllocator<int>> numbers;
  for (int i = 0; i < 1000; ++i) numbers.push_back(i);  // grows past the slab sizes
  EXPECT_EQ(numbers[999], 999);
}

// Once every block is back, the next ones are cut from the start again, in
// the order they are asked for, over the slabs already made: a layout built
// after the last one was dropped lies in memory in its own order.
TEST(BoxMemory, AllBlocksBackStartsCuttingFromTheFirstSlabAgain) {
  std::vector<std::pair<void*, std::size_t>> first;
  for (int i = 0; i < 40000; ++i) {
    const std::size_t size = 16 + 16 * std::size_t(i % 20);
    first.emplace_back(pvAllocBoxMemory(size), size);
  }
  // Given back out of order, as a layout's records are.
  for (std::size_t i = 1; i < first.size(); i += 2) pvFreeBoxMemory(first[i].first, first[i].second);
  for (std::size_t i = 0; i < first.size(); i += 2) pvFreeBoxMemory(first[i].first, first[i].second);

  // Blocks taken from the free lists would come in the order they were
  // given back; cut afresh, they ascend but where one slab ends.
  std::vector<std::pair<void*, std::size_t>> second;
  for (const auto& [block, size] : first) second.emplace_back(pvAllocBoxMemory(size), size);
  int descents = 0;
  for (std::size_t i = 1; i < second.size(); ++i) descents += second[i].first < second[i - 1].first;
  EXPECT_LE(descents, 8);
  for (auto& [block, size] : second) std::memset(block, 0x5A, size);
  for (const auto& [block, size] : second) pvFreeBoxMemory(block, size);
}

// A thread started after another ended may find its thread-local memory at
// the ended one's address. A block of the ended thread freed there joins the
// new thread's lists without counting as its own: counted, it would bring
// the new thread's count to nothing and its next block would be cut over a
// record it still holds.
TEST(BoxMemory, BlocksOfAnEndedThreadNeverCountAsALaterThreadsOwn) {
  // The memory never hands a slab back, and an ended thread's slabs are
  // reached from nowhere: the leak checker is told not to count them.
  struct SlabsOutliveTheirThread {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
  };
  void* orphan = nullptr;
  std::thread([&] {
    SlabsOutliveTheirThread slabs;
    orphan = pvAllocBoxMemory(48);
  }).join();
  std::thread([&] {
    SlabsOutliveTheirThread slabs;
    auto* live = static_cast<unsigned char*>(pvAllocBoxMemory(48));
    std::memset(live, 0x5A, 48);
    pvFreeBoxMemory(orphan, 48);
    void* next = pvAllocBoxMemory(48);
    EXPECT_EQ(next, orphan);
    EXPECT_TRUE(std::all_of(live, live + 48, [](unsigned char c) { return c == 0x5A; }));
    pvFreeBoxMemory(next, 48);
    pvFreeBoxMemory(live, 48);
  }).join();
}

}  // namespace
