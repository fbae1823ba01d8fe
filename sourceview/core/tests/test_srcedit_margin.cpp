/*
 * Checks the text and width of the line number margin, and the counts of bookmarked lines and of
 * rows between two lines.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditmargin.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The number is padded with spaces to as many digits as the reference has: 7 against 120 gets two.
TEST(SrcEditMargin, LineNumbersAlignRightAndStayWhole) {
  struct Case {
    PVInt32 number, reference;
    std::u16string_view text;
  } cases[] = {
      {7, 120, u"  7"},
      {120, 120, u"120"},
      {1, 9, u"1"},
      {1234, 120, u"1234"},  // a stale count: the number is not cut
      {0, 5, u"0"},
  };
  for (const Case& c : cases) EXPECT_EQ(srcEditLineNumberText(c.number, c.reference), c.text) << c.number;
}

// The width is the digit count plus 2, times the character width: 100 lines give (3 + 2) * 8 = 40,
// and the largest 32-bit count gives 12 * 8 = 96.
TEST(SrcEditMargin, WidthGrowsWithTheDigitsOfTheLineCount) {
  struct Case {
    PVInt32 lines, width;
  } cases[] = {{1, 24}, {9, 24}, {10, 32}, {99, 32}, {100, 40}, {2147483647, 96}};
  for (const Case& c : cases) EXPECT_EQ(srcEditLineNumberMarginWidth(c.lines, 8), c.width) << c.lines;
}

TEST(SrcEditMargin, MarkedLinesAndRowsBetweenLines) {
  SrcEditBuffer buffer;
  const std::u16string_view text = u"a\r\nb\r\nc\r\nd";
  buffer.SetText(text.data(), text.size());
  buffer.LineAt(2)->flags |= SrcEditLine::kBookmarked;
  buffer.LineAt(4)->flags |= SrcEditLine::kBookmarked;
  EXPECT_EQ(srcEditCountMarkedLines(buffer), 2);

  buffer.LineAt(1)->rowCount = 3;
  buffer.LineAt(2)->rowCount = 2;  // lines 3 and 4 have no rows yet: one each
  // The end line is left out: 3 + 2 rows. With a null end the count runs through the last line, 2
  // + 1 + 1.
  EXPECT_EQ(srcEditCountRowsBetween(buffer.LineAt(1), buffer.LineAt(3)), 5);
  EXPECT_EQ(srcEditCountRowsBetween(buffer.LineAt(2), nullptr), 4);
  EXPECT_EQ(srcEditCountRowsBetween(buffer.LineAt(3), buffer.LineAt(1)), 2);  // `to` never comes
  EXPECT_EQ(srcEditCountRowsBetween(nullptr, buffer.LineAt(1)), 0);
}

}  // namespace
