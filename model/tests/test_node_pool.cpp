#include "model/storage/pvnodepool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

TEST(NodePool, CellsOfAClassAreReusedAndDistinct) {
  PVNodePool pool;
  void* a = pool.Alloc(94);  // class of 96 bytes
  void* b = pool.Alloc(96);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 96);  // no header between them
  pool.Free(a, 94);
  EXPECT_EQ(pool.Alloc(93), a);  // the same class gets the freed cell back
  EXPECT_NE(pool.Alloc(40), a);  // another class does not
}

TEST(NodePool, CellsOfFourMoreThanEightComeInPairsAndKeepTheRestOnEight) {
  PVNodePool pool;
  auto* first = static_cast<char*>(pool.Alloc(19));  // class of 20 bytes
  auto* second = static_cast<char*>(pool.Alloc(20));
  auto* node = static_cast<char*>(pool.Alloc(40));
  EXPECT_EQ(second - first, 20);  // the other half of the pair
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 8, 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node) % 8, 0u);
  EXPECT_EQ(node - first, 40);
  pool.Free(second, 20);
  pool.Free(first, 20);
  EXPECT_EQ(pool.Alloc(17), first);  // freed cells of 4 more than 8 are reused, unaligned links and all
  EXPECT_EQ(pool.Alloc(18), second);
  EXPECT_EQ(pool.Alloc(1), node + 40);  // the smallest class holds a link: 8 bytes
  EXPECT_EQ(pool.Alloc(8), node + 48);
}

// With and without the next block made ready ahead while the cells are
// carved (its pages faulted in on the helper thread meanwhile).
TEST(NodePool, ManyCellsSpanBlocksWithoutOverlap) {
  for (const bool forecast : {false, true}) {
    SCOPED_TRACE(forecast ? "expecting more" : "carving alone");
    PVNodePool pool;
    std::vector<char*> cells;
    std::set<char*> seen;
    constexpr std::size_t kWanted = 5 * PVNodePool::kBlockSize / 2;  // into a third block
    std::size_t total = 0;
    for (int i = 0; total < kWanted; ++i) {
      if (forecast && i % 1000 == 0) pool.ExpectMore(kWanted - total);
      const std::size_t size = 8 + 4 * std::size_t(i % 64);
      auto* cell = static_cast<char*>(pool.Alloc(size));
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(cell) % (size % 8 ? 4 : 8), 0u);
      std::memset(cell, i & 0xFF, size);
      EXPECT_TRUE(seen.insert(cell).second);
      cells.push_back(cell);
      total += size;
    }
    EXPECT_GE(pool.Carved(), total);
    // What was asked, give or take the other halves of pairs and the ends of blocks.
    EXPECT_LT(pool.Carved(), total + 64 * PVNodePool::kLargest);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::size_t size = 8 + 4 * (i % 64);
      EXPECT_EQ(static_cast<unsigned char>(cells[i][size - 1]), i & 0xFF);  // nothing overwrote it
      pool.Free(cells[i], size);
    }
  }
}

TEST(NodePool, ReallocKeepsContentsAcrossClassesAndTheHeap) {
  PVNodePool pool;
  auto* text = static_cast<char*>(pool.Alloc(16));
  std::memcpy(text, "0123456789abcdef", 16);
  char* const before = text;
  text = static_cast<char*>(pool.Realloc(text, 16, 14));  // same class of 16: stays
  EXPECT_EQ(text, before);
  text = static_cast<char*>(pool.Realloc(text, 14, 20));
  text = static_cast<char*>(pool.Realloc(text, 20, 200));
  EXPECT_EQ(std::memcmp(text, "0123456789abcd", 14), 0);
  constexpr std::size_t kHeap = PVNodePool::kLargest + 100;
  text = static_cast<char*>(pool.Realloc(text, 200, kHeap));  // to the heap
  EXPECT_EQ(std::memcmp(text, "0123456789abcd", 14), 0);
  text = static_cast<char*>(pool.Realloc(text, kHeap, 2 * kHeap));
  constexpr std::size_t kMapped = PVNodePool::kMappedBytes + 100;
  text = static_cast<char*>(pool.Realloc(text, 2 * kHeap, kMapped));  // to pages of its own
  ASSERT_NE(text, nullptr);
  text[kMapped - 1] = 'z';
  text = static_cast<char*>(pool.Realloc(text, kMapped, 5 * kMapped));  // remapped
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text[kMapped - 1], 'z');
  text[5 * kMapped - 1] = 'y';
  text = static_cast<char*>(pool.Realloc(text, 5 * kMapped, 2 * kHeap));  // back to the heap
  EXPECT_EQ(std::memcmp(text, "0123456789abcd", 14), 0);
  text = static_cast<char*>(pool.Realloc(text, 2 * kHeap, 10));  // back into the pool
  EXPECT_EQ(std::memcmp(text, "0123456789", 10), 0);
  pool.Free(text, 10);
}
