/*
 * Tests measuring, wrapping and row iteration together, on a fixed font of 6 pixels a character,
 * so that each expected width is a multiple of 6 except where a tab steps to a multiple of 8. The
 * fixture builds the column table before each test, and its RowsOf helper turns the row lengths
 * that FillRows stores back into strings. The iterator test at the end needs a real buffer,
 * because the iterator follows the links between lines.
 */
#include "layout/fonts/pvfixedfontcache.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/layout/srceditmeasure.h"
#include "sourceview/layout/srceditrowiter.h"
#include "sourceview/layout/srceditwrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 6 pixels wide; tab stops every 8 pixels.
class Rows : public ::testing::Test {
protected:
  // A table width unlike the 6-pixel characters shows whether a tab was measured from the table or
  // from the font.
  void SetUp() override { columns_.Build(8); }
  PVFixedFontCache font_{12};
  SrcEditColumnTable columns_;
  SrcEditTextMeasurer measurer_{font_, columns_};

  // Lays out a single line and cuts the text again by the stored lengths. A markupState of 1
  // starts the line in plain text.
  std::vector<std::u16string> RowsOf(const std::u16string& text, PVInt32 kind, PVInt32 width, bool dontWrapInTags,
                                     PVInt32 markupState = 1) {
    SrcEditLine line;
    line.text.Assign(text);
    line.markupState = markupState;
    SrcEditWrapper wrapper;
    wrapper.SetWrapKind(kind);
    wrapper.SetParameters(width);
    wrapper.SetDontWrapInTags(dontWrapInTags);
    const PVInt32 count = wrapper.FillRows(line, measurer_);
    std::vector<std::u16string> rows;
    PVInt32 start = 0;
    for (PVInt32 i = 0; i < line.rows.Size(); ++i) {
      rows.push_back(text.substr(std::size_t(start), std::size_t(line.rows.Length(i))));
      start += line.rows.Length(i);
    }
    // A line with no rows in the table must still report a count of 1.
    EXPECT_EQ(count, std::max<PVInt32>(1, PVInt32(rows.size())));
    return rows;
  }
};

TEST_F(Rows, FindCharactersFromX) {
  struct Case {
    PVInt32 x, mode, index, width;
  } cases[] = {
      {9, 0, 2, 12},  // halfway between one and two characters: the later
      {9, 1, 1, 6},
      {8, 0, 1, 6},
      {10, 0, 2, 12},
      {12, 0, 2, 12},  // an exact width
      {12, 1, 2, 12},
      {0, 0, 0, 0},
      {-5, 1, 0, 0},
      {18, 1, 3, 18},
      {500, 0, 3, 18},
  };
  for (const Case& c : cases) {
    // Starts at -1, which is not among the expected widths, so a call that leaves x unset fails.
    PVInt32 x = -1;
    EXPECT_EQ(measurer_.CharIndexFromX(u"abc", 3, c.x, c.mode, &x), c.index) << c.x << " mode " << c.mode;
    EXPECT_EQ(x, c.width) << c.x << " mode " << c.mode;
  }
}

TEST_F(Rows, TabsAdvanceToTheNextTabStop) {
  EXPECT_EQ(measurer_.TabWidth(), 8);
  EXPECT_EQ(measurer_.TextWidth(u"a\tb", 3), 14);  // a to 6, the tab to 8, b to 14
  EXPECT_EQ(measurer_.TextWidth(u"\t\t", 2), 16);
  // The tab takes 2 pixels, from 6 to 8, and b takes 6.
  EXPECT_EQ(measurer_.RangeWidth(u"a\tb", 1, 3), 8);
  const auto pieces = measurer_.TabbedPieces(u"a\t\tbc", 5, 100);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].right, 106);
  EXPECT_TRUE(pieces[1].tabs);
  EXPECT_EQ(pieces[1].right, 100 + 16);  // from 106 (T - 2 past the stop): two tabs to the second stop
  EXPECT_EQ(pieces[2].left, 116);
  EXPECT_EQ(pieces[2].right, 128);

  struct Case {
    // In order: a positive first value wins; the second is used when the first is 0; a count of 1
    // rules the second out; two zeros give the space; a space of 0 gives 7; a negative first value
    // skips the second.
    PVInt32 first, second, count, space, width;
  } cases[] = {{5, 9, 3, 6, 5}, {0, 8, 10, 6, 8}, {0, 8, 1, 6, 6}, {0, 0, 10, 6, 6}, {0, 0, 10, 0, 7}, {-1, 9, 0, -2, 7}};
  for (const Case& c : cases) EXPECT_EQ(pvTabWidth(c.first, c.second, c.count, c.space), c.width);
  EXPECT_EQ(pvVisibleMarkChar(u'\t'), 182);
  EXPECT_EQ(pvVisibleMarkChar(u' '), 183);
  EXPECT_EQ(pvVisibleMarkChar(u'x'), u'x');
}

TEST_F(Rows, BuildsTheColumnTableOnce) {
  SrcEditColumnTable table;
  EXPECT_TRUE(table.Build(8));
  // 10240 / 8 entries.
  EXPECT_EQ(table.Count(), 1280);
  EXPECT_EQ(table.Positions()[3], 24);
  // The same width again keeps the table and returns false; freeing it with -1 returns true.
  EXPECT_FALSE(table.Build(8));
  EXPECT_TRUE(table.Build(-1));
  EXPECT_EQ(table.Count(), 0);
}

// In the comment case at 48 pixels, "<!-- " is 30 wide and "one " would make it 54, so the row
// breaks; "one two " is exactly 48 and fits. In the last case "a b " is 24 and "-->" would reach
// 42, so it opens a new row, where "--> c" fills exactly 30.
TEST_F(Rows, CutLinesByTheWrapKind) {
  struct Case {
    const char* what;
    PVInt32 kind;
    PVInt32 width;
    bool dontWrapInTags;
    std::u16string text;
    std::vector<std::u16string> rows;
    // Only the last two cases set this, to begin inside a tag (2) or a comment (3).
    PVInt32 markupState = 1;
  } cases[] = {
      {"no wrap", 0, 30, false, u"abcdefghijkl\r\n", {u"abcdefghijkl"}},
      {"no wrap, an empty line", 0, 30, false, u"\r\n", {}},
      {"at the width", 1, 30, false, u"abcdefghijkl\r\n", {u"abcde", u"fghij", u"kl"}},
      {"at the width, narrower than a character", 1, 3, false, u"abc", {u"a", u"b", u"c"}},
      {"markup: a word longer than the width", 2, 30, false, u"ab abcdefghij cd", {u"ab ", u"abcdefghij ", u"cd"}},
      {"markup: tags break at blanks", 2, 60, false, u"<para id=\"x y z\" role='a'>text</para>",
       {u"<para ", u"id=\"x y z\" ", u"role='a'>", u"text", u"</para>"}},
      {"markup: tags kept whole", 2, 60, true, u"<para id=\"x y z\" role='a'>text</para>",
       {u"<para id=\"x y z\" role='a'>", u"text", u"</para>"}},
      {"markup: a comment breaks after blanks", 2, 48, false, u"<!-- one two three -->",
       {u"<!-- ", u"one two ", u"three ", u"-->"}},
      {"markup: a tag open from the line before", 2, 30, false, u"b='1 2'> x", {u"b='1 2'> ", u"x"}, 2},
      {"markup: a comment open from the line before", 2, 30, false, u"a b --> c", {u"a b ", u"--> c"}, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowsOf(c.text, c.kind, c.width, c.dontWrapInTags, c.markupState), c.rows) << c.what;
}

// 20000 characters of 6 pixels make 120000, more than a 16-bit width could hold. The wrapper is
// left at its initial kind, so the line stays one row.
TEST_F(Rows, KeepWidthsOfVeryLongLines) {
  SrcEditLine line;
  line.text.Assign(std::u16string(20000, u'x'));
  SrcEditWrapper wrapper;
  EXPECT_EQ(wrapper.FillRows(line, measurer_), 1);
  EXPECT_EQ(line.rows.Width(0), 120000);
  EXPECT_EQ(line.rows.Length(0), 20000);
}

TEST_F(Rows, TheIteratorMovesOverRowsOfLines) {
  SrcEditBuffer buffer;
  // At 30 pixels these three lines give 3, 1 and 2 rows, six in all. The middle line is empty and
  // still counts as a row.
  const std::u16string text = u"abcdefghijkl\r\n\r\nabcdefg";
  buffer.SetText(text.data(), text.size());
  SrcEditWrapper wrapper;
  wrapper.SetWrapKind(1);
  wrapper.SetParameters(30);
  for (SrcEditLine* line = buffer.GetFirstLine(); line; line = line->next) wrapper.FillRows(*line, measurer_);
  EXPECT_EQ(buffer.LineAt(1)->rowCount, 3);
  EXPECT_FALSE(buffer.LineAt(1)->rows.IsInline());  // the third row moved the table to the heap
  EXPECT_EQ(buffer.LineAt(2)->rowCount, 1);

  SrcEditRowIter row(buffer.GetFirstLine(), 0);
  EXPECT_TRUE(row.IsFirst());
  EXPECT_EQ(row.Advance(2), 2);
  // Two rows of 5 characters come before "kl", which also puts its x offset at 2 * 30 = 60.
  EXPECT_EQ(row.RowStart(), 10);
  EXPECT_EQ(row.RowLength(), 2);
  EXPECT_EQ(row.RowOffsetX(), 60);
  EXPECT_EQ(std::u16string(row.RowText(), 2), u"kl");
  EXPECT_EQ(row.Advance(2), 2);
  EXPECT_EQ(row.Line(), buffer.LineAt(3));
  EXPECT_EQ(row.RowNumber(), 5);
  // One row is left, so the move stops after 1. The way back from row 6 to row 1 is -5, however
  // large the request.
  EXPECT_EQ(row.Advance(10), 1);
  EXPECT_TRUE(row.IsLast());
  EXPECT_EQ(row.RowNumber(), 6);
  EXPECT_EQ(row.Advance(-100), -5);
  EXPECT_TRUE(row.IsFirst());
  EXPECT_EQ(SrcEditRowIter().RowNumber(), -1);
}

}  // namespace
