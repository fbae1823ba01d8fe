#include "model/pvnodepool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

TEST(NodePool, CellsOfAClassAreReusedAndDistinct) {
  PVNodePool pool;
  void* a = pool.Alloc(90);  // class of 96 bytes
  void* b = pool.Alloc(96);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 96);  // no header between them
  pool.Free(a, 90);
  EXPECT_EQ(pool.Alloc(89), a);  // the same class gets the freed cell back
  EXPECT_NE(pool.Alloc(40), a);  // another class does not
}

TEST(NodePool, ManyCellsSpanBlocksWithoutOverlap) {
  PVNodePool pool;
  std::vector<char*> cells;
  std::set<char*> seen;
  std::size_t total = 0;
  for (int i = 0; total < 5 * PVNodePool::kBlockSize / 2; ++i) {  // into a third block
    const std::size_t size = 8 + 8 * std::size_t(i % 32);
    auto* cell = static_cast<char*>(pool.Alloc(size));
    ASSERT_NE(cell, nullptr);
    std::memset(cell, i & 0xFF, size);
    EXPECT_TRUE(seen.insert(cell).second);
    cells.push_back(cell);
    total += size;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t size = 8 + 8 * (i % 32);
    EXPECT_EQ(static_cast<unsigned char>(cells[i][size - 1]), i & 0xFF);  // nothing overwrote it
    pool.Free(cells[i], size);
  }
}

TEST(NodePool, ReallocKeepsContentsAcrossClassesAndTheHeap) {
  PVNodePool pool;
  auto* text = static_cast<char*>(pool.Alloc(16));
  std::memcpy(text, "0123456789abcdef", 16);
  text = static_cast<char*>(pool.Realloc(text, 16, 20));  // same class of 24: stays
  text = static_cast<char*>(pool.Realloc(text, 20, 200));
  EXPECT_EQ(std::memcmp(text, "0123456789abcdef", 16), 0);
  constexpr std::size_t kHeap = PVNodePool::kLargest + 100;
  text = static_cast<char*>(pool.Realloc(text, 200, kHeap));  // to the heap
  EXPECT_EQ(std::memcmp(text, "0123456789abcdef", 16), 0);
  text = static_cast<char*>(pool.Realloc(text, kHeap, 2 * kHeap));
  text = static_cast<char*>(pool.Realloc(text, 2 * kHeap, 10));  // back into the pool
  EXPECT_EQ(std::memcmp(text, "0123456789", 10), 0);
  pool.Free(text, 10);
}
