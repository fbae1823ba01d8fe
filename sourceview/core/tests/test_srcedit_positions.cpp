/*
 * Checks the helpers that compare, order and rank positions, detect line and text ends, and
 * measure leading white space. The expected values fix the edge rules that callers meet: equal
 * positions count as in order, offsets may lie beyond the end of a line, and null lines or buffers
 * give false or 0.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/tests/srceditsampletext.h"
#include "sourceview/core/srceditindent.h"
#include "sourceview/core/srceditpositions.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(SrcEditPositions, OrderFollowsTheLineListAndOffsets) {
  const SrcEditSampleText text(u"one\r\ntwo\r\nthree");
  struct Case {
    const char* what;
    SrcEditPos a, b;
    bool notAfter;
  } cases[] = {
      {"equal positions", text.At(2, 1), text.At(2, 1), true},
      {"same line, later offset", text.At(2, 1), text.At(2, 3), true},
      {"same line, earlier offset", text.At(2, 3), text.At(2, 1), false},
      {"later line, smaller offset", text.At(1, 3), text.At(3, 0), true},
      {"earlier line", text.At(3, 0), text.At(1, 3), false},
      {"virtual space beyond the end", text.At(1, 2), text.At(1, 40), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(srcEditIsNotAfter(c.a, c.b), c.notAfter) << c.what;
    // Ordering swaps its arguments in place, so it works on copies and the table entries stay as
    // the reference for the check below.
    SrcEditPos a = c.a, b = c.b;
    srcEditOrderPositions(a, b);
    EXPECT_TRUE(srcEditIsNotAfter(a, b)) << c.what;
    EXPECT_EQ(a, c.notAfter ? c.a : c.b) << c.what;
  }
}

// Ties go by place in the array, so the ranks are a permutation of 0 to 3. The first position has
// two earlier ones, (1, 0) and (2, 1), hence rank 2, and its equal gets 3.
TEST(SrcEditPositions, RanksCountEarlierPositionsAndEqualOnesByTheirOrder) {
  const SrcEditSampleText text(u"one\r\ntwo\r\nthree");
  const SrcEditPos positions[4] = {text.At(3, 2), text.At(1, 0), text.At(3, 2), text.At(2, 1)};
  PVInt32 ranks[4];
  srcEditRankPositions(positions, ranks);
  EXPECT_EQ(ranks[0], 2);
  EXPECT_EQ(ranks[1], 0);
  EXPECT_EQ(ranks[2], 3);  // equal to the first one, given after it
  EXPECT_EQ(ranks[3], 1);
}

// The line end is the offset before the break, and any offset past it counts too. The text end
// asks in addition for the last line, so offset 2 of the first line is not enough.
TEST(SrcEditPositions, LineAndTextEndsIgnoreTheLineBreak) {
  const SrcEditSampleText text(u"ab\r\ncd");
  const SrcEditLine* first = text.buffer.LineAt(1);
  const SrcEditLine* last = text.buffer.LineAt(2);
  EXPECT_FALSE(srcEditIsAtLineEnd(first, 1));
  EXPECT_TRUE(srcEditIsAtLineEnd(first, 2));
  EXPECT_TRUE(srcEditIsAtLineEnd(first, 9));
  EXPECT_FALSE(srcEditIsAtTextEnd(first, 2));
  EXPECT_TRUE(srcEditIsAtTextEnd(last, 2));
  EXPECT_FALSE(srcEditIsAtLineEnd(nullptr, 0));
  EXPECT_FALSE(srcEditIsAtTextEnd(nullptr, 0));
}

TEST(SrcEditPositions, FirstNonBlankSkipsSpacesAndTabsBeforeTheBreak) {
  struct Case {
    std::u16string_view text;
    bool found;
    PVInt32 offset;
  } cases[] = {
      {u"\t  <para>", true, 3},
      {u"x", true, 0},
      {u"", false, -1},
      {u" \t \r\nnext", false, -1},  // only blanks before the break
  };
  for (const Case& c : cases) {
    const SrcEditSampleText text(c.text);
    // Preset so that the check below shows that a failed search leaves the offset alone.
    PVInt32 offset = -1;
    EXPECT_EQ(srcEditFirstNonBlank(text.buffer.LineAt(1), offset), c.found) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(offset, c.offset);
  }
}

// Both buffers hold the same text, so only the identity of the line can tell them apart, not its
// content or number.
TEST(SrcEditPositions, LinesOfAnotherBufferAreNotInTheBuffer) {
  const SrcEditSampleText text(u"a\r\nb"), other(u"a\r\nb");
  EXPECT_TRUE(srcEditIsLineInBuffer(text.buffer, text.buffer.LineAt(2)));
  EXPECT_FALSE(srcEditIsLineInBuffer(text.buffer, other.buffer.LineAt(2)));
  EXPECT_FALSE(srcEditIsLineInBuffer(text.buffer, nullptr));
}

// Tabs run to the next multiple of 4, so two spaces and a tab make 4, not 6. Column -1 measures
// the whole indentation, while column 2 stops after the tab and one space, 4 + 1 = 5.
TEST(SrcEditIndent, WidthOfTheLeadingWhiteSpaceWithTabsExpanded) {
  SrcEditSampleText text(u"\t  <x>\r\n  \t<y>\r\nz");
  text.buffer.SetTabSize(4);
  struct Case {
    const char* what;
    PVInt32 line, column, width;
  } cases[] = {
      {"a tab and two spaces", 1, -1, 6},
      {"counted over the first two characters", 1, 2, 5},
      {"two spaces and a tab", 2, -1, 4},
      {"no indentation", 3, -1, 0},
      {"beyond the end means the last line", 99, -1, 0},
      {"column 0", 1, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(srcEditGetIndentWidth(&text.buffer, c.line, c.column), c.width) << c.what;
  EXPECT_EQ(srcEditGetIndentWidth(nullptr, 1, -1), 0);
}

}  // namespace
