/*
 * Checks PVBitSet through its public calls: the word count for a number of bits, single bits on
 * both sides of the 32-bit word border, insertion, resizing and copying. GetHighest is checked
 * beside the bits, with -1 for a set that has none.
 */
#include "model/storage/pvbitset.h"

#include <gtest/gtest.h>

namespace {

TEST(BitSet, WordCount) {
  const struct {
    PVInt32 bits;
    PVInt32 words;
  } rows[] = {{0, 1}, {1, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}, {101, 4}};
  for (const auto& row : rows) EXPECT_EQ(PVBitSet::WordCount(row.bits), row.words) << row.bits;
}

TEST(BitSet, InlineAndHeapBitsAreIndependent) {
  PVBitSet set;
  EXPECT_EQ(set.GetHighest(), -1);
  EXPECT_FALSE(set.Test(0));
  set.Set(0);
  EXPECT_TRUE(set.Test(0));
  EXPECT_FALSE(set.Test(32));
  set.Set(32);
  set.ClearBit(0);
  EXPECT_FALSE(set.Test(0));
  EXPECT_TRUE(set.Test(32));
  EXPECT_EQ(set.GetHighest(), 32);
}

TEST(BitSet, SettingAFarBitLeavesTheRestClear) {
  PVBitSet set;
  set.Set(100);
  EXPECT_EQ(set.GetHighest(), 100);
  for (PVInt32 b = 0; b < 100; ++b) ASSERT_FALSE(set.Test(b)) << b;
  EXPECT_TRUE(set.Test(100));
  EXPECT_FALSE(set.Test(101));
  EXPECT_FALSE(set.Test(-1));
}

TEST(BitSet, InsertAtMovesLaterBitsUp) {
  PVBitSet set;
  set.Set(3);
  set.Set(31);
  set.Set(5);
  set.ClearBit(31);
  set.Set(31);  // highest stays 31
  // Bits 3, 5 and 31 become 3, 6 and 32; the place opened at 4 comes up set, though bit 4 was
  // clear before.
  set.InsertAt(4);
  EXPECT_EQ(set.GetHighest(), 32);
  EXPECT_TRUE(set.Test(3));
  EXPECT_TRUE(set.Test(4));
  EXPECT_FALSE(set.Test(5));
  EXPECT_TRUE(set.Test(6));
  EXPECT_TRUE(set.Test(32));
  EXPECT_FALSE(set.Test(31));
}

TEST(BitSet, ShrinkingForgetsBitsAndReturnsToTheInlineWord) {
  PVBitSet set;
  set.Set(10);
  set.Set(70);
  set.Resize(20);
  EXPECT_TRUE(set.Test(10));
  EXPECT_FALSE(set.Test(70));
  set.Set(15);
  // Bit 15 shares its word with bit 10, so dropping whole words is not enough: the cut must clear
  // bits inside the word.
  set.Resize(12);
  set.Resize(80);  // bits 13-80 come back clear
  EXPECT_FALSE(set.Test(15));
  EXPECT_FALSE(set.Test(70));
  EXPECT_TRUE(set.Test(10));

  PVBitSet copy(set);
  set.Clear();
  EXPECT_EQ(set.GetHighest(), -1);
  EXPECT_FALSE(set.Test(10));
  EXPECT_TRUE(copy.Test(10));
  // Negative sizes and positions leave the empty set empty.
  set.Resize(-5);
  set.Set(-3);
  set.InsertAt(-1);
  EXPECT_EQ(set.GetHighest(), -1);
}

}  // namespace
