/*
 * Checks the chunked array against a plain vector that receives the same edits, and checks that
 * its flat view keeps up with writes. ExpectSame reads the array by index, by iterator and through
 * contiguous(), so a disagreement between these paths shows up as well.
 */
#include "script/textblock/srchunkedarray.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

void ExpectSame(const SRChunkedArray<int>& array, const std::vector<int>& model) {
  ASSERT_EQ(array.size(), model.size());
  for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(array[i], model[i]) << i;
  const std::vector<int> iterated(array.begin(), array.end());
  ASSERT_EQ(iterated, model);
  const std::span<const int> flat = array.contiguous();
  ASSERT_EQ(std::vector<int>(flat.begin(), flat.end()), model);
}

// Inserts and deletes of every size, from one element to many chunks'
// worth, anywhere: the array reads back as a plain vector given the same edits.
TEST(ChunkedArray, AgreesWithAVectorUnderRandomEdits) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 random(122);
  const auto pick = [&](std::size_t upTo) { return std::uniform_int_distribution<std::size_t>(0, upTo)(random); };
  SRChunkedArray<int> array;
  std::vector<int> model;
  int next = 0;
  for (int step = 0; step < 600; ++step) {
    const std::size_t size = model.size();
    const std::size_t pos = pick(size);
    // Every 25th step may move up to 20000 elements; the others stay within 40.
    const std::size_t n = pick(step % 25 == 0 ? 20000 : 40);
    // Inserts about two times in three, and whenever fewer than 100 elements are left, so erasing
    // has something to work on.
    if (pick(2) > 0 || size < 100) {
      std::vector<int> values(n);
      for (int& value : values) value = next++;
      array.insert(pos, values);
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(pos), values.begin(), values.end());
    } else if (step % 3 == 0) {
      // Negative fill values can't be confused with the counted ones, which start at 0 and rise.
      array.insert(pos, n, -step);
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(pos), n, -step);
    } else {
      const std::size_t count = std::min(n, size - pos);
      array.erase(pos, count);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(pos),
                  model.begin() + static_cast<std::ptrdiff_t>(pos + count));
    }
    if (step % 20 == 0) {
      // A fatal assertion leaves only the helper, so this wrapper is what stops the test.
      ASSERT_NO_FATAL_FAILURE(ExpectSame(array, model)) << "step " << step;
    }
  }
  ASSERT_NO_FATAL_FAILURE(ExpectSame(array, model));
  array.erase(0, array.size());
  EXPECT_TRUE(array.empty());
  array.insert(0, 3, 7);
  ASSERT_NO_FATAL_FAILURE(ExpectSame(array, {7, 7, 7})) << "usable again after emptying";
}

TEST(ChunkedArray, ContiguousCopyFollowsWrites) {
  SRChunkedArray<int> array;
  array.insert(0, 10000, 1);
  // Reading the flat view before the write means a stale copy would be caught below.
  EXPECT_EQ(array.contiguous()[9999], 1);
  array[9999] = 2;
  array.erase(0, 1);
  EXPECT_EQ(array.contiguous().size(), 9999u);
  // The 2 written at 9999 moves down one place when the first element is erased.
  EXPECT_EQ(array.contiguous()[9998], 2);
}

}  // namespace
