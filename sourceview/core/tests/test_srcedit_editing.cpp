/*
 * Runs text insertion, line limits and indentation on small sample texts and compares the
 * resulting line list and caret with the expected ones. The edits change both the buffer and the
 * caret handed to them, so each inserting case builds a fresh sample. Expected positions are
 * looked up after the edit, against the lines as they then stand.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditediting.h"
#include "sourceview/core/tests/srceditsampletext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the linked list and copies each line with its break, so expected lines other than the last
// end in CR LF.
std::vector<std::u16string> linesOf(const SrcEditBuffer& buffer) {
  std::vector<std::u16string> lines;
  for (const SrcEditLine* line = buffer.GetFirstLine(); line; line = line->next) lines.emplace_back(line->text.View());
  return lines;
}

TEST(SrcEditEditing, InsertedTextSplitsAtEveryBreakKindAndTheCaretFollowsIt) {
  struct Case {
    const char* what;
    std::u16string text;
    std::vector<std::u16string> lines;
    PVInt32 caretLine, caretOffset;
  } cases[] = {
      {"no break", u"abc", {u"helabclo\r\n", u"end"}, 1, 6},
      {"CR LF", u"a\r\nbc", {u"hela\r\n", u"bclo\r\n", u"end"}, 2, 2},
      {"LF as the clipboard gives it", u"a\nbc", {u"hela\r\n", u"bclo\r\n", u"end"}, 2, 2},
      {"lone CR", u"a\rbc", {u"hela\r\n", u"bclo\r\n", u"end"}, 2, 2},
      {"LF CR", u"a\n\rbc", {u"hela\r\n", u"bclo\r\n", u"end"}, 2, 2},
      {"two breaks, ending with one", u"x\ny\n", {u"helx\r\n", u"y\r\n", u"lo\r\n", u"end"}, 3, 0},
  };
  for (const Case& c : cases) {
    SrcEditSampleText sample(u"hello\r\nend");
    SrcEditPos caret = sample.At(1, 3);
    ASSERT_EQ(srcEditInsertTextAtCaret(sample.buffer, caret, c.text), kSrcEditOk) << c.what;
    EXPECT_EQ(linesOf(sample.buffer), c.lines) << c.what;
    EXPECT_EQ(caret, sample.At(c.caretLine, c.caretOffset)) << c.what;
  }
}

TEST(SrcEditEditing, OneLineInsertionsStopShortOfTheLineLimit) {
  struct Case {
    PVInt32 length;
    // A line must stay below the limit after an insertion: limit - 4 plus 3 characters gives limit
    // - 1 and passes, limit - 3 plus 3 reaches the limit and is refused with text and caret
    // unchanged.
    int result;
  } cases[] = {{kSrcEditLineLimit - 4, kSrcEditOk}, {kSrcEditLineLimit - 3, kSrcEditLineTooLong}};
  for (const Case& c : cases) {
    const std::u16string line(std::size_t(c.length), u'x');
    SrcEditSampleText sample(line);
    SrcEditPos caret = sample.At(1, 5);
    EXPECT_EQ(srcEditInsertTextAtCaret(sample.buffer, caret, u"abc"), c.result) << c.length;
    EXPECT_EQ(sample.buffer.LineAt(1)->Length(), c.result ? c.length : c.length + 3);
    EXPECT_EQ(caret.offset, c.result ? 5 : 8);
  }
  const std::u16string full(std::size_t(kSrcEditLineLimit), u'x'), almost(std::size_t(kSrcEditLineLimit - 1), u'x');
  const SrcEditSampleText fullLine(full), almostFull(almost);
  // The check for one character is looser by one: a line of limit - 1 still has room, a line at
  // the limit has none.
  EXPECT_EQ(srcEditCheckRoomForChar(fullLine.At(1, 0)), kSrcEditLineTooLong);
  EXPECT_EQ(srcEditCheckRoomForChar(almostFull.At(1, 0)), kSrcEditOk);
}

// The width is divided by the character width 8 and rounded down to columns, then filled with tabs
// of 4. So 48 is 6 columns, a tab and two spaces, and 12 is one column.
TEST(SrcEditEditing, AutoIndentRebuildsTheWidthWithTabsOrSpaces) {
  struct Case {
    PVInt32 width;
    bool useTabs;
    std::u16string indentation;
  } cases[] = {
      {48, true, u"\t  "}, {48, false, u"      "}, {64, true, u"\t\t"}, {0, true, u""}, {12, false, u" "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(srcEditIndentationFor(c.width, 8, 4, c.useTabs), c.indentation) << c.width << ' ' << c.useTabs;
}

TEST(SrcEditEditing, OutdentRecordsWhatEachLineLost) {
  SrcEditSampleText sample(u"   a\r\n\tb\r\n      c\r\nd\r\ne");
  std::vector<PVInt32> widths;
  SrcEditPos caret;
  // The range ends at offset 0 of line 4: line 4 stays as it is.
  EXPECT_EQ(srcEditIndentLines(sample.buffer, sample.At(4, 0), sample.At(1, 2), true, 4, widths, caret), kSrcEditOk);
  // The first entry is the number of lines handled. Then comes one entry per line: the count of
  // spaces removed, or -1 for a tab.
  EXPECT_EQ(widths, (std::vector<PVInt32>{3, 3, -1, 4}));
  EXPECT_EQ(linesOf(sample.buffer), (std::vector<std::u16string>{u"a\r\n", u"b\r\n", u"  c\r\n", u"d\r\n", u"e"}));
  EXPECT_EQ(caret, sample.At(4, 0));
}

TEST(SrcEditEditing, IndentToTheEndOfTheTextLeavesTheCaretOnTheLastLine) {
  SrcEditSampleText sample(u"a\r\nb\r\nc");
  std::vector<PVInt32> widths;
  SrcEditPos caret;
  EXPECT_EQ(srcEditIndentLines(sample.buffer, sample.At(2, 0), sample.At(3, 1), false, 4, widths, caret), kSrcEditOk);
  // Indenting records the line count alone, with no entry per line.
  EXPECT_EQ(widths, (std::vector<PVInt32>{2}));
  EXPECT_EQ(linesOf(sample.buffer), (std::vector<std::u16string>{u"a\r\n", u"\tb\r\n", u"\tc"}));
  EXPECT_EQ(caret, sample.At(3, 0));
}

}  // namespace
