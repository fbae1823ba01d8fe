/*
 * Checks the source buffer's editing, searching and text output by comparing its linked lines with
 * expected strings that include the line-end characters. Positions are built from 1-based line
 * numbers and 0-based offsets, and an offset may lie past the line's end, in virtual space. Most
 * buffers here keep the default settings, whose line end is CR LF and whose tab size is 3, and the
 * expected texts depend on both. The later tests cover the line-number lookup under random edits,
 * the row table and the edit count.
 */
#include "base/memory/pvheap.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditlineends.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// Walks the list itself instead of asking for the whole text, so a test sees where the lines are
// divided and which break characters each one holds.
std::vector<std::u16string> linesOf(const SrcEditBuffer& buffer) {
  std::vector<std::u16string> lines;
  for (const SrcEditLine* line = buffer.GetFirstLine(); line; line = line->next) lines.emplace_back(line->text.View());
  return lines;
}

void setText(SrcEditBuffer& buffer, std::u16string_view text) { buffer.SetText(text.data(), text.size()); }

// The buffer hands over a heap text, which HeapText frees with pvFree. A null result becomes
// "<null>", so it fails a comparison instead of being read as a string. Type 0 asks for CR LF.
std::u16string textBetween(const SrcEditBuffer& buffer, SrcEditPos a, SrcEditPos b, PVInt32 type = 0) {
  const HeapText text(buffer.GetText(a, b, type));
  return text ? std::u16string(text.get()) : u"<null>";
}

// The offset is passed on unchecked, which lets tests name places in virtual space. The result
// holds a line pointer, so it has to be built anew after edits that may remove the line.
SrcEditPos at(const SrcEditBuffer& buffer, PVInt32 line, PVInt32 offset) { return {buffer.LineAt(line), offset}; }

// The breaks of the given text only divide it; the stored lines end in the buffer's own sequence.
// Thus "a\rb\n\rc" under CR LF gives two lines ending in CR LF and a last line without a break.
TEST(SrcEditBuffer, SplitsTextsIntoLinesCarryingTheBufferSequence) {
  struct Case {
    const char* what;
    std::u16string text;
    PVInt32 type;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"no break", u"abc", kLineEndCrLf, {u"abc"}},
      {"a final break makes no empty line", u"abc\r\n", kLineEndCrLf, {u"abc\r\n"}},
      {"empty text", u"", kLineEndCrLf, {u""}},
      {"CR then LF CR", u"a\rb\n\rc", kLineEndCrLf, {u"a\r\n", u"b\r\n", u"c"}},
      {"LF lines under LF", u"a\nb\n", kLineEndLf, {u"a\n", u"b\n"}},
      {"CR CR is two breaks", u"a\r\rb", kLineEndLf, {u"a\n", u"\n", u"b"}},
      {"LF LF is two breaks", u"a\n\nb", kLineEndCr, {u"a\r", u"\r", u"b"}},
      {"CR LF pairs", u"x\r\ny\r\n", kLineEndLfCr, {u"x\n\r", u"y\n\r"}},
      {"a lone break", u"\n", kLineEndLf, {u"\n"}},
  };
  for (const Case& c : cases) {
    SrcEditBuffer buffer;
    // The kind has to be set before the text, because the lines get their sequence while the text
    // is split.
    buffer.SetLineEndType(c.type);
    setText(buffer, c.text);
    EXPECT_EQ(linesOf(buffer), c.lines) << c.what;
    EXPECT_EQ(buffer.GetLineCount(), PVInt32(c.lines.size())) << c.what;
  }
}

// Lengths just below and at 10240, and one far above, must all stay one line, even with a blank at
// 5000 where a line could be divided. The text uses CR LF, the buffer's default, so WholeText can
// be compared with the input as it is.
TEST(SrcEditBuffer, KeepsLongLinesWhole) {
  for (const std::size_t length : {std::size_t(10239), std::size_t(10240), std::size_t(2'000'000)}) {
    std::u16string text(length, u'a');
    text[5000] = u' ';
    text += u"\r\nnext";
    SrcEditBuffer buffer;
    EXPECT_EQ(buffer.SetText(text.data(), text.size()), 0) << length;
    ASSERT_EQ(buffer.GetLineCount(), 2) << length;
    EXPECT_EQ(buffer.GetFirstLine()->GetTextLength(), PVInt32(length));
    EXPECT_EQ(buffer.WholeText(), text) << length;
  }
}

// A break typed as a character would leave a line end inside a line, so it is refused with
// kSrcEditBreakCharacter (0x6200) and the lines stay as they were. SplitLine is the way to add a
// break.
TEST(SrcEditBuffer, RefusesLineBreaksAsCharacters) {
  SrcEditBuffer buffer;
  setText(buffer, u"ab\r\ncd");
  for (const PVWChar c : {u'\r', u'\n'}) {
    EXPECT_EQ(buffer.InsertChar(at(buffer, 1, 1), c), 0x6200);
    EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"ab\r\n", u"cd"}));
  }
}

// Typing past the end first fills the gap, with tabs as far as whole tab stops are crossed and
// spaces for the rest. With tab size 4, "abcd" and offset 10, a tab leads from 4 to 8 and two
// spaces to 10. With tab size 8, "ab" and offset 5, the next stop is beyond the target, so three
// spaces are used. The filling goes before the line's break.
TEST(SrcEditBuffer, FillsVirtualSpaceBeforeTyping) {
  struct Case {
    const char* what;
    bool useTabs;
    PVInt32 tabSize;
    std::u16string line;
    PVInt32 offset;
    std::u16string result;
  } cases[] = {
      {"spaces without tabs", false, 4, u"abcd\r\n", 10, u"abcd      x\r\n"},
      {"one tab and two spaces", true, 4, u"abcd\r\n", 10, u"abcd\t  x\r\n"},
      {"within one tab stop only spaces", true, 8, u"ab\r\n", 5, u"ab   x\r\n"},
      {"two tab stops crossed", true, 4, u"a\r\n", 9, u"a\t\t x\r\n"},
      {"at the end nothing is filled", true, 4, u"abcd\r\n", 4, u"abcdx\r\n"},
      {"the last line without a break keeps none", false, 4, u"ab", 4, u"ab  x"},
  };
  for (const Case& c : cases) {
    SrcEditSettings settings;
    settings.useTabs = c.useTabs;
    settings.tabSize = c.tabSize;
    SrcEditBuffer buffer(nullptr, settings);
    setText(buffer, c.line);
    EXPECT_EQ(buffer.InsertChar(at(buffer, 1, c.offset), u'x'), 0) << c.what;
    EXPECT_EQ(buffer.GetFirstLine()->text, c.result) << c.what;
    EXPECT_TRUE(buffer.GetModified()) << c.what;
  }
}

// With false as the last argument the character replaces the one at the offset: X takes the place
// of b. Offset 3 is the end of the visible text, where Y is added and the break is kept instead of
// being overwritten.
TEST(SrcEditBuffer, OverwritesWithinTheLineAndExtendsAtItsEnd) {
  SrcEditBuffer buffer;
  setText(buffer, u"abc\r\nd");
  EXPECT_EQ(buffer.InsertChar(at(buffer, 1, 1), u'X', false), 0);
  EXPECT_EQ(buffer.InsertChar(at(buffer, 1, 3), u'Y', false), 0);
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"aXcY\r\n", u"d"}));
}

TEST(SrcEditBuffer, DeletesRangesWithinAndAcrossLines) {
  struct Case {
    const char* what;
    PVInt32 fromLine, fromOffset, toLine, toOffset;
    int result;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"over three lines", 1, 2, 3, 1, 0, {u"onhree\r\n", u"four"}},
      {"within a line", 2, 0, 2, 2, 0, {u"one\r\n", u"o\r\n", u"three\r\n", u"four"}},
      {"from a line end to the next line's start", 1, 3, 2, 0, 0, {u"onetwo\r\n", u"three\r\n", u"four"}},
      {"an empty range", 2, 1, 2, 1, 25006, {u"one\r\n", u"two\r\n", u"three\r\n", u"four"}},
      {"past the end of the last line", 3, 0, 4, 9, 0, {u"one\r\n", u"two\r\n", u""}},
  };
  for (const Case& c : cases) {
    SrcEditBuffer buffer;
    setText(buffer, u"one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(buffer.DeleteRange(at(buffer, c.fromLine, c.fromOffset), at(buffer, c.toLine, c.toOffset)), c.result)
        << c.what;
    EXPECT_EQ(linesOf(buffer), c.lines) << c.what;
    EXPECT_EQ(buffer.GetLineCount(), PVInt32(c.lines.size())) << c.what;
  }
}

// Offset 2 is the end of "ab", where only the break follows. Deleting there gives
// kSrcEditPastLineEnd (25014), so a break cannot be removed as a character; JoinLines does that.
TEST(SrcEditBuffer, DeletesCharactersOnlyBeforeTheVisibleEnd) {
  SrcEditBuffer buffer;
  setText(buffer, u"ab\r\ncd");
  EXPECT_EQ(buffer.DeleteChar(at(buffer, 1, 2)), 25014);
  EXPECT_EQ(buffer.DeleteChars(at(buffer, 1, 2), 1), 25014);
  EXPECT_EQ(buffer.DeleteChars(at(buffer, 1, 1), 5), 0);  // beyond the end is ignored for counts above 1
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"a\r\n", u"cd"}));
}

// The steps build on each other, so the line numbers used later depend on the splits made before.
TEST(SrcEditBuffer, SplitsAndJoinsLines) {
  SrcEditBuffer buffer;
  setText(buffer, u"abcd\r\nef");
  EXPECT_EQ(buffer.SplitLine(at(buffer, 1, 2)), 0);
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"ab\r\n", u"cd\r\n", u"ef"}));
  EXPECT_EQ(buffer.SplitLine(at(buffer, 3, 5)), 0);  // beyond the end of the last line
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"ab\r\n", u"cd\r\n", u"ef\r\n", u""}));
  EXPECT_EQ(buffer.JoinLines(at(buffer, 4, 0)), 25005);
  // "ab" ends at 2, so a tab leads to the stop at 3 and one space to 4, and then "cd" follows.
  EXPECT_EQ(buffer.JoinLines(at(buffer, 1, 4)), 0);  // virtual space is filled first (tab size 3)
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"ab\t cd\r\n", u"ef\r\n", u""}));
  EXPECT_EQ(buffer.GetLineCount(), 3);
}

// Breaks in the inserted text become the buffer's CR LF, and the rest of the split line follows
// the last inserted piece. The virtual-space cases use tab size 3: from 3 to 5 no stop is crossed,
// so two spaces are filled, while from 3 to 7 a tab reaches 6 and one space reaches 7.
TEST(SrcEditBuffer, InsertsTextsWithBreaks) {
  struct Case {
    const char* what;
    std::u16string text;
    PVInt32 offset;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"one line", u"XY", 1, {u"aXYbc\r\n", u"d"}},
      {"two lines, LF given", u"X\nY", 1, {u"aX\r\n", u"Ybc\r\n", u"d"}},
      {"ending with a break", u"X\n", 0, {u"X\r\n", u"abc\r\n", u"d"}},
      {"empty", u"", 2, {u"abc\r\n", u"d"}},
      {"in virtual space, no tab stop crossed", u"Z", 5, {u"abc  Z\r\n", u"d"}},
      {"in virtual space over a tab stop", u"Z", 7, {u"abc\t Z\r\n", u"d"}},
  };
  for (const Case& c : cases) {
    SrcEditBuffer buffer;
    setText(buffer, u"abc\r\nd");
    EXPECT_EQ(buffer.InsertText(at(buffer, 1, c.offset), c.text.data(), c.text.size()), 0) << c.what;
    EXPECT_EQ(linesOf(buffer), c.lines) << c.what;
    EXPECT_EQ(buffer.GetLineCount(), PVInt32(c.lines.size())) << c.what;
  }
}

// The second text continues the unfinished last line, so "b" and "c\n" become "bc\n". Its final
// break adds no empty line.
TEST(SrcEditBuffer, AppendsToTheLastLine) {
  SrcEditBuffer buffer;
  buffer.Clear();
  const std::u16string first = u"a\nb", second = u"c\nd\n";
  buffer.AppendText(first.data(), first.size());
  EXPECT_EQ(buffer.GetLineEndType(), kLineEndLf);  // taken from the text of an empty buffer
  buffer.AppendText(second.data(), second.size());
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"a\n", u"bc\n", u"d\n"}));
}

// The lines hold LF, but a range is given with the line ends asked for, CR LF when none are named.
// GetWholeText keeps the buffer's own, hence the length 4 + 4 + 5 = 13.
TEST(SrcEditBuffer, GivesTextsWithTheAskedLineEnds) {
  SrcEditBuffer buffer;
  buffer.SetLineEndType(kLineEndLf);
  setText(buffer, u"one\ntwo\nthree");
  EXPECT_EQ(textBetween(buffer, at(buffer, 1, 1), at(buffer, 3, 2)), u"ne\r\ntwo\r\nth");
  EXPECT_EQ(textBetween(buffer, at(buffer, 1, 1), at(buffer, 3, 2), kLineEndLf), u"ne\ntwo\nth");
  EXPECT_EQ(textBetween(buffer, at(buffer, 2, 1), at(buffer, 2, 3)), u"wo");
  // Both ends lie past "three", which gives an empty text and not a null one.
  EXPECT_EQ(textBetween(buffer, at(buffer, 3, 9), at(buffer, 3, 12)), u"");
  std::size_t length = 0;
  const HeapText whole(buffer.GetWholeText(&length));
  EXPECT_EQ(std::u16string(whole.get()), u"one\ntwo\nthree");
  EXPECT_EQ(length, 13u);
}

// Detection looks at the first break alone, while conversion rewrites them all whatever their
// kinds. In "a\r\rb" the two CR are separate breaks, so under CR LF the text grows from 4 to 6
// characters.
TEST(SrcEditBuffer, ConvertsAndDetectsLineEnds) {
  struct Case {
    std::u16string text;
    PVInt32 detected;
    PVInt32 target;
    std::u16string converted;
  } cases[] = {
      {u"a\r\nb\rc\nd\n\re", kLineEndCrLf, kLineEndLf, u"a\nb\nc\nd\ne"},
      {u"a\n\rb", kLineEndLfCr, kLineEndCrLf, u"a\r\nb"},
      {u"a\nb", kLineEndLf, kLineEndCr, u"a\rb"},
      {u"a\r\rb", kLineEndCr, kLineEndCrLf, u"a\r\n\r\nb"},
      {u"plain", -1, kLineEndLf, u"plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pvDetectLineEndType(c.text), c.detected);
    // The text must come from pvMalloc, since the converter may reallocate it and change the
    // pointer. Two bytes a character are asked for, with one more character for the terminator.
    PVWChar* heap = static_cast<PVWChar*>(pvMalloc((c.text.size() + 1) * 2));
    std::copy(c.text.begin(), c.text.end(), heap);
    heap[c.text.size()] = 0;
    const std::size_t length = pvConvertLineEnds(heap, c.text.size(), c.target);
    EXPECT_EQ(std::u16string(heap, length), c.converted);
    EXPECT_EQ(heap[length], 0);
    pvFree(heap);
  }
}

// In "a\n\rb\rc\n" the pair, the CR and the final LF make three breaks. The first line is 1 long
// and the last is 0, because nothing follows the final break.
TEST(SrcEditBuffer, MeasuresFirstAndLastLines) {
  struct Case {
    const PVWChar* text;
    int result;
    PVInt32 breaks, first, last;
  } cases[] = {
      {u"ab\r\ncde", 0, 1, 2, 3},
      {u"", 0, 0, 0, 0},
      {u"abc", 0, 0, 3, 3},
      {u"a\n\rb\rc\n", 0, 3, 1, 0},
      {nullptr, -1, 7, 7, 7},
  };
  for (const Case& c : cases) {
    // The 7 marks outputs that were not written: a null text returns -1 and must leave all three
    // as they were.
    PVInt32 breaks = 7, first = 7, last = 7;
    EXPECT_EQ(pvFirstLineLength(c.text, &breaks, &first, &last), c.result);
    EXPECT_EQ(breaks, c.breaks);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}

TEST(SrcEditBuffer, ExpandsTabsAndCountsColumns) {
  SrcEditBuffer buffer;
  setText(buffer, u"\tab\tc\r\nxyz\r\n12345\t!");
  EXPECT_EQ(buffer.ColumnOf(buffer.LineAt(1), 4), 6);  // tab size 3: tab to 3, a, b, tab to 6
  EXPECT_EQ(buffer.ColumnOf(buffer.LineAt(1), 11), 13);  // the line end and virtual space count 1 a character
  EXPECT_EQ(buffer.ExpandTabs(4), 3);
  EXPECT_EQ(linesOf(buffer), (std::vector<std::u16string>{u"    ab  c\r\n", u"xyz\r\n", u"12345   !"}));
  EXPECT_EQ(buffer.ExpandTabs(4), 0);
}

TEST(SrcEditBuffer, FindsTextAndEnds) {
  SrcEditBuffer buffer;
  setText(buffer, u"one\r\ntwo two\r\nthree");
  SrcEditPos start, end;
  ASSERT_TRUE(buffer.FindFirst(u"two", start, end));
  EXPECT_EQ(start, at(buffer, 2, 0));
  EXPECT_EQ(end, at(buffer, 2, 3));
  EXPECT_FALSE(buffer.FindFirst(u"four", start, end));
  EXPECT_EQ(buffer.FirstPos(), at(buffer, 1, 0));
  EXPECT_EQ(buffer.LastPos(), at(buffer, 3, 5));
  EXPECT_EQ(buffer.LineAt(99), buffer.LineAt(3));
}

// Line numbers asked near the last one asked cost little; they must stay
// right whatever the edits did to the lines before and after.
TEST(SrcEditBuffer, KeepsLineNumbersRightThroughEdits) {
  SrcEditBuffer buffer;
  std::u16string text;
  for (int i = 0; i < 200; ++i) text += u"line\r\n";
  setText(buffer, text);
  // The fixed seed makes the edits the same in each run, so a failing step can be repeated.
  std::mt19937 random(85);
  for (int step = 0; step < 600; ++step) {
    const PVInt32 count = buffer.GetLineCount();
    const PVInt32 number = PVInt32(random() % count) + 1;
    SrcEditLine* line = buffer.LineAt(number);
    // The results are not checked, since some edits are refused, such as a join on the last line.
    // Splitting and joining change the count by one, the range deletion and the insertion by two,
    // so the buffer neither empties nor grows steadily.
    switch (random() % 4) {
      case 0: buffer.SplitLine({line, PVInt32(random() % 6)}); break;
      case 1: buffer.JoinLines({line, 2}); break;
      case 2:
        if (number + 2 <= count) buffer.DeleteRange({line, 1}, {buffer.LineAt(number + 2), 1});
        break;
      case 3: buffer.InsertText({line, 1}, u"a\nb\nc", 5); break;
    }
    // The count the buffer keeps is compared with one taken from the list itself.
    ASSERT_EQ(buffer.GetLineCount(), SrcEditBuffer::LineCount(buffer.GetFirstLine())) << step;
    const PVInt32 probe = PVInt32(random() % buffer.GetLineCount()) + 1;
    // Walking from the first line gives an answer that owes nothing to the buffer's lookup, which
    // is then tested in both directions.
    SrcEditLine* walked = buffer.GetFirstLine();
    for (PVInt32 i = 1; i < probe; ++i) walked = walked->next;
    ASSERT_EQ(buffer.LineNumberOf(walked), probe) << step;
    ASSERT_EQ(buffer.LineAt(probe), walked) << step;
  }
}

TEST(SrcEditRowTable, MovesToTheHeapAtTheThirdRowAndBack) {
  SrcEditRowTable table;
  table.Append(70000, 420000, 1);
  table.Append(2, 12, 0);
  EXPECT_TRUE(table.IsInline());
  // Adds rows 2 to 8, and the first of them no longer fits in place. The last has v = 9, hence
  // width 54 and state 9 % 5 = 4. The checks on row 0 show that earlier rows survive the move,
  // with values too large for 16 bits.
  for (PVInt32 v = 3; v <= 9; ++v) table.Append(v, 6 * v, v % 5);
  EXPECT_FALSE(table.IsInline());
  ASSERT_EQ(table.Size(), 9);
  EXPECT_EQ(table.Length(0), 70000);
  EXPECT_EQ(table.Width(0), 420000);
  EXPECT_EQ(table.State(0), 1);
  EXPECT_EQ(table.Length(8), 9);
  EXPECT_EQ(table.Width(8), 54);
  EXPECT_EQ(table.State(8), 4);
  table.Clear();
  EXPECT_TRUE(table.IsInline());
  EXPECT_EQ(table.Size(), 0);
}

// What reads the text (the tag at the caret) knows when to read it again.
TEST(SrcEditBuffer, EveryChangeOfTheTextRaisesTheEditCountAndSavingDoesNot) {
  SrcEditBuffer buffer;
  setText(buffer, u"ab\ncd");
  PVUInt32 count = buffer.GetEditCount();
  // Compares with the count seen at the previous call and then remembers the new one, so each call
  // answers only for what happened in between.
  const auto changed = [&] {
    const bool raised = buffer.GetEditCount() != count;
    count = buffer.GetEditCount();
    return raised;
  };
  ASSERT_EQ(buffer.InsertString(at(buffer, 1, 1), u"x", true), kSrcEditOk);
  EXPECT_TRUE(changed());
  ASSERT_EQ(buffer.DeleteRange(at(buffer, 1, 0), at(buffer, 2, 1)), kSrcEditOk);
  EXPECT_TRUE(changed());
  buffer.SetModified(false);
  EXPECT_FALSE(changed());
  setText(buffer, u"ab\ncd");
  EXPECT_TRUE(changed());
}

}  // namespace
