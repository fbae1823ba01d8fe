#include "script/textblock/srtextblockedit.h"
#include "textblock_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextBlockLayout, TabsRunToTheNextStop) {
  struct Case {
    std::u16string_view text;
    int index;
    int x;
  };
  const Case cases[] = {
      {u"a\tb", 2, 32}, {u"abcd\te", 5, 64}, {u"\tb", 1, 32}, {u"abc\td", 4, 32}, {u"a\t\tb", 3, 64},
  };
  for (const Case& c : cases) {
    EightUnitBlock block(c.text);
    EXPECT_EQ(block.Chars()[c.index].x, c.x) << c.index;
  }
}

TEST(TextBlockLayout, BreaksSitAtTheEndOfTheirLine) {
  EightUnitBlock block(u"ab\r\n\r\nc");
  EXPECT_EQ(block.Chars()[2].x, 16);
  EXPECT_EQ(block.Chars()[3].x, 16);
  EXPECT_EQ(block.Chars()[4].x, 0) << "an empty line's break";
  EXPECT_EQ(block.LineTop(2), 32);
  EXPECT_EQ(block.m_cy, 48);
  EXPECT_EQ(block.m_cx, 16);
}

TEST(TextBlockLayout, LineRight) {
  struct Case {
    std::u16string_view text;
    int line;
    int right;
  };
  const Case cases[] = {
      {u"ab ", 0, 24},          // the last character of the text counts
      {u"ab \r\nc", 0, 24},     // a line ending in a break ends at its CR
      {u"", 0, 0},
      {u"abc\r\n", 1, 0},       // an empty last line ends where it starts
      {u"a\tb\r\nx", 0, 40},
  };
  for (const Case& c : cases) {
    EightUnitBlock block(c.text);
    EXPECT_EQ(block.LineRight(c.line), c.right) << c.line;
  }
}

TEST(TextBlockLayout, PosFromCharPlacesTheCaretBeforeAPosition) {
  EightUnitBlock block(u"ab\r\ncd\r\n");
  struct Case {
    int pos;
    SRPoint at;
  };
  const Case cases[] = {{0, {0, 0}}, {2, {16, 0}}, {4, {0, 16}}, {6, {16, 16}}, {8, {0, 32}}, {99, {0, 32}}};
  for (const Case& c : cases) EXPECT_EQ(block.PosFromChar(c.pos), c.at) << c.pos;
}

TEST(TextBlockLayout, HitTestFindsTheNearestPosition) {
  EightUnitBlock block(u"abc\r\nde");
  struct Case {
    int x, y;
    int pos;
  };
  const Case cases[] = {
      {5, 3, 1},     // right half of "a": after it
      {3, 3, 0},     // left half: before it
      {4, 3, 0},     // the middle: before it
      {13, 15, 2},
      {-5, 2, 0},
      {500, 2, 3},   // past the line's end: before its break
      {9, 16, 6},    // second line
      {500, 20, 7},
      {5, -1, 0},
      {5, 32, 7},    // below the last line: the length, whatever x
      {0, 900, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(block.HitTest(c.x, c.y), c.pos) << c.x << "," << c.y;
}

TEST(TextBlockLayout, SelectionFromTheEndOfALineToTheStartOfTheNextButOne) {
  EightUnitBlock block(u"ab\r\ncdef\r\ngh");
  block.SetSel(2, 10);
  const std::vector<SRRect> expected = {{16, 0, 24, 16}, {0, 16, 40, 32}};
  EXPECT_EQ(block.SelectionRects({0, 0, 1000, 1000}), expected);
}

TEST(TextBlockLayout, SelectionScrolledRightPastAShortLine) {
  EightUnitBlock block(u"ab\r\ncdefgh\r\nijklmn");
  block.SetSel(0, 16);
  const std::vector<SRRect> expected = {{0, 16, 26, 32}, {0, 32, 2, 48}};
  EXPECT_EQ(block.SelectionRects({30, 0, 100, 100}), expected);
  const std::vector<SRRect> below = {{0, 0, 26, 16}, {0, 16, 2, 32}};
  EXPECT_EQ(block.SelectionRects({30, 16, 100, 100}), below) << "moved by the clip's top";
  EXPECT_TRUE(block.SelectionRects({0, 48, 100, 100}).empty());
}

}  // namespace
