#include "script/textblock/srformatcache.h"
#include "script/textblock/srparaformat.h"
#include "script/textblock/srtextblockedit.h"
#include "textblock_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stops before the sentinel entry, so a block of n lines gives n starts.
std::vector<int> lineStarts(const CSRTextBlock& block) {
  std::vector<int> starts;
  for (int i = 0; i < block.GetLineCount(); ++i) starts.push_back(block.Lines()[i].start);
  return starts;
}

TEST(TextBlock, StartsEmptyWithTheDefaultFormat) {
  CSRTextBlockEdit block;
  EXPECT_EQ(block.Length(), 0);
  EXPECT_EQ(block.GetLineCount(), 1);
  EXPECT_FALSE(block.m_bChanged);
  EXPECT_EQ(block.TabSize(), 4);
  EXPECT_EQ(std::u16string_view(block.Typing().m_cf.szFaceName), u"Courier New");
  EXPECT_EQ(block.Typing().m_cf.yHeight, 180);
  EXPECT_EQ(block.Typing().m_cf.dwMask, 0xF800000Fu);
  EXPECT_EQ(block.Typing().m_cf.dwEffects, CFE_AUTOCOLOR);
  // 180 twips at 15 to the unit make a height of 12, and the width checked below is half of that.
  EXPECT_EQ(block.Typing().m_nHeight, 12);
  EXPECT_EQ(block.CharWidth(), 6);
  EXPECT_EQ(block.Lines()[0].height, 12);
}

TEST(TextBlock, InsertingABreakMakesTwoParagraphs) {
  CSRTextBlock block;
  EXPECT_EQ(block.Insert(0, u"a\r\nb"), 4);
  EXPECT_EQ(block.Length(), 4);
  EXPECT_EQ(block.GetLineCount(), 2);
  EXPECT_EQ(lineStarts(block), (std::vector<int>{0, 3}));
  EXPECT_EQ(block.Paras()[1].start, 3);
  // Both tables hold one entry beyond GetLineCount(). Its start is the text length, here 4, so the
  // end of a paragraph can be read as the start of the next, even for the last one.
  EXPECT_EQ(block.Paras()[2].start, 4) << "sentinel";
  EXPECT_EQ(block.Lines()[2].para, 2) << "sentinel";
  EXPECT_TRUE(block.m_bChanged);
}

TEST(TextBlock, EveryKindOfBreakEntersAsCrLf) {
  struct Case {
    std::u16string_view text;
    std::u16string_view stored;
    std::vector<int> starts;
  };
  // In the third case the CR LF pair stays one break and the lone LF after it becomes a second, so
  // the lines start at 0, 3 and 5. In the last, a single CR is stored as two units and leaves an
  // empty second line that starts at the text length, 2.
  const Case cases[] = {
      {u"a\nb\nc", u"a\r\nb\r\nc", {0, 3, 6}},
      {u"a\rb", u"a\r\nb", {0, 3}},
      {u"a\r\n\nb", u"a\r\n\r\nb", {0, 3, 5}},
      {u"\r", u"\r\n", {0, 2}},
  };
  for (const Case& c : cases) {
    CSRTextBlock block;
    // Insert returns the units stored, not those passed in: "a\nb\nc" has 5 and gives 7. A caller
    // that moves a caret past inserted text needs the stored count.
    EXPECT_EQ(block.Insert(0, c.text), static_cast<int>(c.stored.size()));
    EXPECT_EQ(block.Text(), c.stored);
    EXPECT_EQ(lineStarts(block), c.starts);
  }
}

TEST(TextBlock, EmptyEditsChangeNothing) {
  CSRTextBlock block;
  block.Insert(0, u"abc");
  // The setup insert has set the flag, so it is cleared to let the last check see the effect of
  // the empty edits alone.
  block.m_bChanged = false;
  EXPECT_EQ(block.Insert(1, u""), 0);
  EXPECT_EQ(block.Delete(1, 0), 0);
  EXPECT_EQ(block.Text(), u"abc");
  EXPECT_FALSE(block.m_bChanged);
}

TEST(TextBlock, DeletePositionsAndCountsAreClampedAndBreaksGoWhole) {
  struct Case {
    int pos, n;
    std::u16string_view left;
    int lines;
  };
  // In "ab\r\ncd" the CR is at 2 and the LF at 3. A count of -1 runs to the end of the text, and
  // 100 is cut to what is left. Deleting 2 from position 1 would end at 3, inside the break, so
  // the end moves on to 4 and "acd" remains.
  const Case cases[] = {
      {2, -1, u"ab", 1},
      {1, 100, u"a", 1},
      {2, 2, u"abcd", 1},
      {3, 1, u"abcd", 1},  // from between the CR and LF: the whole break goes
      {1, 2, u"acd", 1},   // up to between them: the LF goes too
      {4, 1, u"ab\r\nd", 2},
  };
  for (const Case& c : cases) {
    CSRTextBlock block;
    block.Insert(0, u"ab\r\ncd");
    block.Delete(c.pos, c.n);
    EXPECT_EQ(block.Text(), c.left) << c.pos << "," << c.n;
    EXPECT_EQ(block.GetLineCount(), c.lines) << c.pos << "," << c.n;
    // The character table has one entry for a stored unit, so it must shrink along with the text.
    EXPECT_EQ(block.Chars().size(), c.left.size());
  }
}

TEST(TextBlock, InsertBetweenCrAndLfGoesAfterTheBreak) {
  CSRTextBlock block;
  block.Insert(0, u"a\r\nb");
  // Position 2 lies between the CR and the LF and moves on to 3. Storing "x" at 2 would split the
  // pair, which the line and paragraph tables count as one break.
  block.Insert(2, u"x");
  EXPECT_EQ(block.Text(), u"a\r\nxb");
}

TEST(TextBlockDeathTest, PositionsPastTheTextAssertInDebugBuildsAndAreClampedOtherwise) {
  CSRTextBlock block;
  block.Insert(0, u"ab");
  // Where asserts are active, the statement runs and dies in a child process, leaving this block
  // at "ab". With NDEBUG it runs here and does change the block.
  EXPECT_DEBUG_DEATH(block.Insert(99, u"!"), "pos");
  EXPECT_DEBUG_DEATH(block.Delete(-3, 1), "pos");
#ifdef NDEBUG
  // Insert takes 99 as 2, giving "ab!", then Delete takes -3 as 0 and removes the "a". The text is
  // therefore known only in builds where both calls ran in this process.
  EXPECT_EQ(block.Text(), u"b!");
#endif
}

TEST(TextBlock, DeleteAcrossABreakMergesAndLaysOutAtOnceEvenInABatch) {
  EightUnitBlock block(u"ab\r\ncd\r\nef");
  block.BeginBatch();
  EXPECT_EQ(block.Delete(1, 4), 4);  // "b", the break, "c"
  EXPECT_EQ(block.Text(), u"ad\r\nef");
  EXPECT_EQ(lineStarts(block), (std::vector<int>{0, 4}));
  EXPECT_EQ(block.Lines()[1].para, 1);
  // "d" is now the second character, one cell of 8 from the left. The batch is still open, so a
  // merge of paragraphs doesn't wait for EndBatch as plain inserts do.
  EXPECT_EQ(block.Chars()[1].x, 8) << "laid out inside the batch";
  block.EndBatch();
}

TEST(TextBlock, InsertsInABatchAreLaidOutAtItsEnd) {
  EightUnitBlock block;
  block.BeginBatch();
  block.Insert(0, u"xy");
  // Batches nest: the inner EndBatch leaves the layout pending and the outer one carries it out.
  // The text is then "abxy", with "y" at 3 * 8 = 24 and a width of 4 * 8 = 32.
  block.BeginBatch();
  block.Insert(0, u"ab");
  block.EndBatch();
  EXPECT_EQ(block.Chars()[3].x, 0) << "still waiting";
  block.EndBatch();
  EXPECT_EQ(block.Chars()[3].x, 24);
  EXPECT_EQ(block.m_cx, 32);
}

TEST(TextBlock, CopyTextNeedsRoomForTheTerminator) {
  CSRTextBlock block;
  block.Insert(0, u"hello");
  struct Case {
    int size, start, n;
    bool copied;
    std::u16string_view text;
  };
  // Three characters need a buffer of 4, so size 3 is refused and 4 is enough. A count of -1 or 99
  // copies up to the end of the text. Having nothing to copy, whether from a count of 0 or a start
  // at the text length, also answers false.
  const Case cases[] = {
      {10, 1, 3, true, u"ell"},   {10, 2, -1, true, u"llo"}, {10, 3, 99, true, u"lo"},
      {3, 0, 3, false, u""},      {4, 0, 3, true, u"hel"},   {10, 5, 1, false, u""},
      {10, 0, 0, false, u""},
  };
  for (const Case& c : cases) {
    // The leading '?' shows that a refused copy still writes a terminator: without one the text
    // read back would be "?" and not empty.
    char16_t buf[10] = {u'?'};
    EXPECT_EQ(block.CopyText(buf, c.size, c.start, c.n), c.copied) << c.start;
    EXPECT_EQ(std::u16string_view(buf), c.text) << c.start;
  }
}

TEST(TextBlock, AttributeAtTakesTheCharacterBeforeExceptAtALineStart) {
  CSRTextBlock block;
  block.Insert(0, u"ab\r\ncd");
  CHARFORMATW bold = SRMakeCharFormat();
  bold.dwMask = CFM_BOLD;
  bold.dwEffects = CFE_BOLD;
  ASSERT_TRUE(block.SetCharFormat(0, 1, bold));
  ASSERT_TRUE(block.SetCharFormat(4, 1, bold));
  const CSRTextAttr* boldAttr = block.Chars()[0].attr;
  const CSRTextAttr* plainAttr = block.Chars()[1].attr;
  ASSERT_NE(boldAttr, plainAttr);
  // Comparing pointers checks more than equal formats: two separate calls that lead to the same
  // format must end up with one shared attribute object.
  EXPECT_EQ(block.Chars()[4].attr, boldAttr) << "shared";
  EXPECT_EQ(block.AttributeAt(0), boldAttr);
  EXPECT_EQ(block.AttributeAt(1), boldAttr);
  // Position 2 follows the plain "b" at 1. Position 4 starts a line, so it takes the bold "c" at 4
  // and not the LF before it. Position 6, the end of the text, answers the typing attribute
  // itself.
  EXPECT_EQ(block.AttributeAt(2), plainAttr);
  EXPECT_EQ(block.AttributeAt(4), boldAttr);
  EXPECT_EQ(block.AttributeAt(6), &block.Typing());
}

TEST(TextBlock, FormatsWithoutAMaskAnswerFalseAndChangeNothing) {
  CSRTextBlockEdit block;
  block.Insert(0, u"abc");
  const CSRTextAttr* before = block.Chars()[0].attr;
  CHARFORMATW none = SRMakeCharFormat();
  // The effect is set but the mask stays 0, and the mask decides which members apply, so there is
  // nothing to change.
  none.dwEffects = CFE_BOLD;
  EXPECT_FALSE(block.SetCharFormat(0, 3, none));
  block.SetSel(0, 3);
  EXPECT_FALSE(block.SetSelectionCharFormat(none));
  PARAFORMAT noPara{};
  EXPECT_FALSE(block.SetParaFormat(0, 3, noPara));
  EXPECT_EQ(block.Chars()[0].attr, before);
}

TEST(TextBlock, TheFirstTabStopSetsTheTabSize) {
  struct Case {
    int count;
    int twips;
    int tabSize;
  };
  // 1440 twips are 96 units, or 12 cells of 8, and 720 are 6 cells. With a count of 0 the stop is
  // ignored, and 60 twips are 4 units, less than one cell, so both keep the default of 4.
  const Case cases[] = {{1, 1440, 12}, {1, 720, 6}, {0, 1440, 4}, {1, 60, 4}};
  for (const Case& c : cases) {
    EightUnitBlock block;
    PARAFORMAT pf{};
    pf.cbSize = sizeof pf;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = static_cast<std::int16_t>(c.count);
    pf.rgxTabs[0] = c.twips;
    // A second stop with an outsized value shows that it has no influence on the tab size.
    pf.rgxTabs[1] = 99999;
    EXPECT_TRUE(block.SetParaFormat(0, 0, pf));
    EXPECT_EQ(block.TabSize(), c.tabSize) << c.twips;
  }
}

TEST(TextBlock, AFontChangeLaysTheParagraphsOutAgain) {
  CSRTextBlock block;
  block.Insert(0, u"ab");
  EXPECT_EQ(block.Chars()[1].x, 6);
  // The text is already in the block, so the new default format has to lay out existing paragraphs
  // again and not just apply to later inserts.
  UseEightUnitCells(block);
  EXPECT_EQ(block.Chars()[1].x, 8);
  EXPECT_EQ(block.Lines()[0].height, 16);
  EXPECT_EQ(block.m_cy, 16);
}

TEST(TextBlock, ResetEmptiesTheTextAndRestoresTheDefaults) {
  EightUnitBlock block(u"one\r\ntwo");
  block.SetSel(1, 2);
  block.Reset();
  EXPECT_EQ(block.Length(), 0);
  EXPECT_EQ(block.GetLineCount(), 1);
  EXPECT_EQ(block.Anchor(), 0);
  EXPECT_EQ(block.Active(), 0);
  EXPECT_EQ(block.Typing().m_cf.yHeight, 180);
  EXPECT_EQ(block.Paras()[0].format, block.Paras()[1].format);
  // The empty block's single paragraph and the sentinel hold the same format object, hence two
  // references. Any other count would mean that Reset kept or lost one.
  EXPECT_EQ(block.Paras()[0].format->m_nRefs, 2);
}

TEST(TextBlockSelection, SetSelClampsBothEnds) {
  struct Case {
    int anchor, active, wantAnchor, wantActive;
  };
  // An active end of -1 means the end of the text, 3 here, while an anchor of -2 becomes 0. Values
  // past the text are cut to its length.
  const Case cases[] = {{5, -1, 3, 3}, {-2, 1, 0, 1}, {2, 9, 2, 3}, {1, -1, 1, 3}};
  for (const Case& c : cases) {
    CSRTextBlockEdit block;
    block.Insert(0, u"abc");
    block.SetSel(c.anchor, c.active);
    int a = 0;
    int b = 0;
    block.GetSel(a, b);
    EXPECT_EQ(a, c.wantAnchor) << c.anchor << "," << c.active;
    EXPECT_EQ(b, c.wantActive) << c.anchor << "," << c.active;
  }
}

TEST(TextBlockSelection, GetSelOrdersOnRequestAndDeleteSelectionPlacesTheCaret) {
  EightUnitBlock block(u"abcdef");
  block.SetSel(4, 1);
  int a = 0;
  int b = 0;
  EXPECT_TRUE(block.GetSel(a, b));
  EXPECT_EQ(a, 4);
  // Without the third argument GetSel gives the anchor and then the active end, here 4 and 1. With
  // it the smaller comes first, as code that works on a range needs.
  block.GetSel(a, b, true);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);
  EXPECT_TRUE(block.DeleteSelection());
  EXPECT_EQ(block.Text(), u"aef");
  EXPECT_EQ(block.Active(), 1);
  EXPECT_EQ(block.Caret(), (SRPoint{8, 0}));
  EXPECT_FALSE(block.DeleteSelection());
}

TEST(TextBlockSelection, CharacterStepsTreatABreakAsOne) {
  CSRTextBlockEdit block;
  block.Insert(0, u"a\r\nb");
  struct Case {
    int pos, left, right;
  };
  // From 1, before the CR, a step right lands on 3, and a step left from 3 returns to 1, so the
  // caret doesn't stop at 2. At either end of the text the position stays put.
  const Case cases[] = {{0, 0, 1}, {1, 0, 3}, {3, 1, 4}, {4, 3, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(block.CharLeft(c.pos), c.left) << c.pos;
    EXPECT_EQ(block.CharRight(c.pos), c.right) << c.pos;
  }
}

TEST(TextBlockSelection, WordSteps) {
  struct Case {
    std::u16string_view text;
    int pos, left, right;
  };
  // A step right passes the rest of a word and the blanks behind it: from 1 in "foo  bar" it
  // reaches 5. A step left passes blanks first and then the word. Underscores and digits belong to
  // words, and a break is passed like blanks, so 2 in "ab\r\ncd" leads to 4.
  const Case cases[] = {
      {u"foo  bar", 8, 5, 8},  {u"  foo", 2, 0, 5},     {u"  foo", 0, 0, 2},
      {u"foo  bar", 1, 0, 5},  {u"a_b1 c", 2, 0, 5},    {u"x = y", 2, 0, 4},
      {u"ab\r\ncd", 2, 0, 4},
  };
  for (const Case& c : cases) {
    CSRTextBlockEdit block;
    block.Insert(0, c.text);
    EXPECT_EQ(block.WordLeft(c.pos), c.left) << std::string(c.text.begin(), c.text.end()) << c.pos;
    EXPECT_EQ(block.WordRight(c.pos), c.right) << std::string(c.text.begin(), c.text.end()) << c.pos;
  }
}

TEST(TextBlockSelection, SelectWordAndParagraph) {
  struct Case {
    int anchorFirst;  // -1: no earlier selection
    int pos;
    bool paragraph;
    int anchor, active;
  };
  // "foo + bar" CR LF "baz"
  const Case cases[] = {
      {-1, 1, false, 0, 3},   // inside a word
      {-1, 3, false, 0, 3},   // just after a word: that word
      {-1, 4, false, 4, 5},   // a non-word after a non-word: that one character
      {-1, 9, false, 6, 9},
      {-1, 9, false, 6, 9},
      {-1, 12, false, 11, 14},
      {5, 7, false, 5, 9},    // extending forward to the word's end
      {5, 1, false, 5, 0},    // extending backward to the word's start
      {-1, 2, true, 0, 11},   // the paragraph with its break
      {-1, 12, true, 11, 14},
      {12, 1, true, 12, 0},
      {1, 12, true, 1, 14},
  };
  for (const Case& c : cases) {
    CSRTextBlockEdit block;
    block.Insert(0, u"foo + bar\r\nbaz");
    const bool extend = c.anchorFirst >= 0;
    if (extend) block.SetSel(c.anchorFirst, c.anchorFirst);
    if (c.paragraph) {
      block.SelectParagraph(c.pos, extend);
    } else {
      // When extending, the anchor stays and the active end goes to the far side of the word: 5 to
      // 7 ends at 9, 5 to 1 ends at 0.
      block.SelectWord(c.pos, extend);
    }
    EXPECT_EQ(block.Anchor(), c.anchor) << c.pos;
    EXPECT_EQ(block.Active(), c.active) << c.pos;
  }
}

TEST(TextBlockSelection, LineOfAndLineStart) {
  CSRTextBlockEdit block;
  block.Insert(0, u"ab\r\ncd\r\nef");
  block.SetSel(9, 5);
  EXPECT_EQ(block.LineOf(), 1);
  EXPECT_EQ(block.LineOf(9), 2);
  EXPECT_EQ(block.LineOf(3), 0) << "a break belongs to the line it ends";
  EXPECT_EQ(block.LineStart(), 4);
  EXPECT_EQ(block.LineStart(2), 8);
  // A line number past the last gives the text length, 10.
  EXPECT_EQ(block.LineStart(9), 10);
}

TEST(TextBlockSelection, TheTypingAttributeFollowsTheCaret) {
  CSRTextBlockEdit block;
  block.Insert(0, u"ab");
  CHARFORMATW red = SRMakeCharFormat();
  red.dwMask = CFM_COLOR;
  red.crTextColor = 0xFF;
  block.SetCharFormat(0, 1, red);
  // The caret stands after the red "a", so the typing attribute takes its colour from there and
  // the "x" inserted next becomes red as well.
  block.SetSel(1, 1);
  EXPECT_EQ(block.Typing().m_cf.crTextColor, 0xFFu);
  block.Insert(1, u"x");
  EXPECT_EQ(block.Chars()[1].attr, block.Chars()[0].attr) << "typed text takes the shared format";
}

}  // namespace
