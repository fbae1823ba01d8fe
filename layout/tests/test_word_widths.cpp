// The width table of one font: texts that share prefixes or differ only in
// length stay apart, through the table's growth and after it is cleared.
#include "layout/lines/pvwordwidths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string WordOf(int n) {
  // Words of one to four units from a small alphabet: many share a prefix.
  std::u16string word;
  do {
    word += PVWChar(u'a' + n % 7);
    n /= 7;
  } while (n > 0);
  return word;
}

TEST(WordWidths, KeepsEveryTextApartThroughGrowth) {
  PVWordWidths widths;
  constexpr int kWords = 2000;
  for (int n = 0; n < kWords; ++n) widths.Add(WordOf(n), n + 1);
  EXPECT_EQ(widths.Size(), std::size_t(kWords));
  for (int n = 0; n < kWords; ++n) {
    PVInt32 width = 0;
    ASSERT_TRUE(widths.Find(WordOf(n), width)) << n;
    EXPECT_EQ(width, n + 1);
  }
  PVInt32 width = 0;
  EXPECT_FALSE(widths.Find(u"abcdefg", width));
  EXPECT_FALSE(widths.Find(u"", width));
  widths.Clear();
  EXPECT_EQ(widths.Size(), 0u);
  EXPECT_FALSE(widths.Find(WordOf(3), width));
  widths.Add(WordOf(3), 9);
  ASSERT_TRUE(widths.Find(WordOf(3), width));
  EXPECT_EQ(width, 9);
}

}  // namespace
