/*
 * Checks the core's caret moves, selections, edits, searches, layout and notifications without a
 * real window. Most tests open a short text, place the caret or a selection by 1-based line and
 * 0-based offset, run one operation, and compare its result code, the text and the caret. A result
 * of 0 means the call was carried out; the codes from 25003 up come back where it was refused, and
 * the caret and text are then expected unchanged. Tables of cases reopen the text when a case
 * could disturb the next one.
 */
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/tests/srceditcorefixture.h"
#include "sourceview/core/srceditfindsettings.h"
#include "sourceview/core/srceditsearch.h"
#include "sourceview/layout/srceditmeasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::u16string kThreeLines = u"abc\r\nde\r\nfghij";

// Runs each plain move once from a given place, both where it can go and where it is at its limit.
// The two sides differ at the text's ends: left at the start returns 25008, while right at the end
// returns 0 and the caret simply stays.
TEST_F(EditorCore, PrimitivesMoveOrRefuse) {
  using Move = int (SrcEditCore::*)();
  struct Case {
    const char* name;
    PVInt32 line, offset;
    Move move;
    int result;
    PVInt32 toLine, toOffset;
  };
  const Case cases[] = {
      {"left within a line", 1, 2, &SrcEditCore::MoveLeft, 0, 1, 1},
      {"left to the previous line's end", 2, 0, &SrcEditCore::MoveLeft, 0, 1, 3},
      {"left at the text start", 1, 0, &SrcEditCore::MoveLeft, 25008, 1, 0},
      {"right within a line", 1, 1, &SrcEditCore::MoveRight, 0, 1, 2},
      {"right to the next line", 1, 3, &SrcEditCore::MoveRight, 0, 2, 0},
      {"right at the text end stays", 3, 5, &SrcEditCore::MoveRight, 0, 3, 5},
      {"up into a shorter row", 3, 4, &SrcEditCore::MoveUp, 0, 2, 2},
      {"up on the first row", 1, 2, &SrcEditCore::MoveUp, 25008, 1, 2},
      {"down", 1, 1, &SrcEditCore::MoveDown, 0, 2, 1},
      {"down on the last row", 3, 1, &SrcEditCore::MoveDown, 25005, 3, 1},
      {"home", 3, 4, &SrcEditCore::MoveHome, 0, 3, 0},
      {"home at x 0", 3, 0, &SrcEditCore::MoveHome, 25086, 3, 0},
      {"end", 1, 1, &SrcEditCore::MoveEnd, 0, 1, 3},
      {"end at the row end", 1, 3, &SrcEditCore::MoveEnd, 25085, 1, 3},
      {"text start", 3, 2, &SrcEditCore::MoveTextStart, 0, 1, 0},
      {"text start when there", 1, 0, &SrcEditCore::MoveTextStart, 25008, 1, 0},
      {"text end", 1, 1, &SrcEditCore::MoveTextEnd, 0, 3, 5},
      {"text end when there", 3, 5, &SrcEditCore::MoveTextEnd, 25005, 3, 5},
      {"page up on the first row", 1, 1, &SrcEditCore::MovePageUp, 25008, 1, 1},
      {"page down on the last row", 3, 1, &SrcEditCore::MovePageDown, 25005, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kThreeLines);
    PutCaret(c.line, c.offset);
    // unique_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
    EXPECT_EQ((core_.get()->*c.move)(), c.result);
    EXPECT_EQ(Caret(), std::make_pair(c.toLine, c.toOffset));
    // Holds for refused moves as well: a plain move does not leave a selection behind in either
    // case.
    EXPECT_FALSE(core_->Selection().IsActive());
  }
}

TEST_F(EditorCore, StickyXSurvivesAShorterRowAndOtherMovesForgetIt) {
  Open(u"abcdefghijklmnopqrst\r\nab\r\nabcdefghijklmnopqrst\r\nabcdefghijklmnopqrst");
  PutCaret(4, 17);
  // Measured from the start of the text, without the 20 pixels of margin: 17 characters of 6
  // pixels are 102.
  ASSERT_EQ(core_->CaretX(), 17 * kCharWidth);
  ASSERT_EQ(core_->MoveUp(), 0);
  ASSERT_EQ(core_->MoveUp(), 0);
  EXPECT_EQ(Caret(), std::make_pair(2, 2));
  ASSERT_EQ(core_->MoveUp(), 0);
  EXPECT_EQ(Caret(), std::make_pair(1, 17));

  PutCaret(3, 17);
  ASSERT_EQ(core_->MoveUp(), 0);
  ASSERT_EQ(core_->MoveLeft(), 0);
  ASSERT_EQ(core_->MoveUp(), 0);
  EXPECT_EQ(Caret(), std::make_pair(1, 1));
}

std::u16string NumberedLines(int count) {
  std::u16string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? u"\r\n" : u"") + std::u16string(u"line ") + char16_t(u'A' + i);
  return text;
}

// A page step is one row less than the page, so a row of the old view stays visible. It moves the
// top and the caret by the same amount, and the top stays within the text.
TEST_F(EditorCore, PagesAndTextEndKeepTheViewOnTheText) {
  Open(NumberedLines(10), 4);
  EXPECT_EQ(core_->MoveTextEnd(), 0);
  EXPECT_EQ(core_->CaretRowNumber(), 10);
  // The caret's row 10 becomes the last of the four visible ones: 10 - 4 + 1 = 7.
  EXPECT_EQ(core_->TopRowNumber(), 7);

  // A page of 4 rows steps by 3: the top goes from 7 to 4 and the caret from 10 to 7.
  ASSERT_EQ(core_->MovePageUp(), 0);
  EXPECT_EQ(core_->TopRowNumber(), 4);
  EXPECT_EQ(core_->CaretRowNumber(), 7);

  Open(NumberedLines(10), 6);
  PutCaret(5, 0);
  ASSERT_EQ(core_->TopRowNumber(), 1);
  // With the top already at row 1 there is nothing to page over. The call still returns 0 and the
  // caret keeps row 5; only a caret on the first row gets 25008.
  EXPECT_EQ(core_->MovePageUp(), 0);
  EXPECT_EQ(core_->TopRowNumber(), 1);
  EXPECT_EQ(core_->CaretRowNumber(), 5);

  // Six rows step by 5: the caret goes from 5 to 10 and the top from 1 to 6.
  EXPECT_EQ(core_->MovePageDown(), 0);
  EXPECT_EQ(core_->CaretRowNumber(), 10);
  EXPECT_EQ(core_->TopRowNumber(), 6);
}

// The fourth step takes the caret to row 5, one past a page of four. The checks ask only that this
// row be visible and that the top has moved, and leave open how far the view scrolls.
TEST_F(EditorCore, MovingDownPastThePageScrollsTheView) {
  Open(NumberedLines(10), 4);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(core_->MoveDown(), 0);
  EXPECT_EQ(core_->CaretRowNumber(), 5);
  EXPECT_GT(core_->TopRowNumber(), 1);
  EXPECT_LE(core_->TopRowNumber(), 5);
  EXPECT_GT(core_->TopRowNumber() + 4, 5);
}

TEST_F(EditorCore, ExtendingMovesTheEndAndKeepsTheAnchor) {
  Open(kThreeLines);
  PutCaret(2, 1);
  ASSERT_EQ(core_->ExtendRight(), 0);
  ASSERT_EQ(core_->ExtendDown(), 0);
  EXPECT_TRUE(core_->Selection().IsActive());
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{2, 1, 3, 2}));

  // The moving end is now before the anchor. GetSelection reports the range in reading order, so
  // the anchor shows up as its second end and has to be checked separately.
  ASSERT_EQ(core_->ExtendTextStart(), 0);
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{1, 0, 2, 1}));
  EXPECT_EQ(core_->Selection().Current().anchor.offset, 1);

  // Back to the anchor: no selection is left.
  ASSERT_EQ(core_->ExtendDown(), 0);
  ASSERT_EQ(core_->ExtendRight(), 0);
  EXPECT_FALSE(core_->Selection().IsActive());
}

// An extension that cannot move returns the same code as the plain move. It must not leave an
// active selection of no length, since commands that need a selection ask for an active one.
TEST_F(EditorCore, ARefusedExtensionLeavesNoSelection) {
  using Extend = int (SrcEditCore::*)();
  struct Case {
    const char* name;
    PVInt32 line, offset;
    Extend extend;
    int result;
  };
  const Case cases[] = {
      {"left", 1, 0, &SrcEditCore::ExtendLeft, 25008},       {"up", 1, 2, &SrcEditCore::ExtendUp, 25008},
      {"down", 3, 2, &SrcEditCore::ExtendDown, 25005},       {"home", 2, 0, &SrcEditCore::ExtendHome, 25086},
      {"end", 2, 2, &SrcEditCore::ExtendEnd, 25085},         {"page up", 1, 1, &SrcEditCore::ExtendPageUp, 25008},
      {"page down", 3, 1, &SrcEditCore::ExtendPageDown, 25005}, {"start", 1, 0, &SrcEditCore::ExtendTextStart, 25008},
      {"end of text", 3, 5, &SrcEditCore::ExtendTextEnd, 25005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kThreeLines);
    PutCaret(c.line, c.offset);
    EXPECT_EQ((core_.get()->*c.extend)(), c.result);
    EXPECT_FALSE(core_->Selection().IsActive());
    EXPECT_EQ(Caret(), std::make_pair(c.line, c.offset));
  }
}

// The text starts at x 20 and boundaries lie 6 pixels apart, so those around the third character
// are at 32 and 38. A click at 34 is nearer the first and gives offset 2; one at 36 gives offset
// 3. Points outside the text go to the nearest row and offset that exist.
TEST_F(EditorCore, MoveToPointFindsTheNearestBoundaryBelowTheTop) {
  Open(kThreeLines);
  struct Case {
    PVInt32 x, y, line, offset;
  };
  const Case cases[] = {
      {20 + 2 * kCharWidth + 2, 1, 1, 2},  // nearer the left edge
      {20 + 2 * kCharWidth + 4, 1, 1, 3},  // nearer the right edge
      {5, kLineHeight + 3, 2, 0},          // in the margin
      {290, 2 * kLineHeight, 3, 5},        // beyond the row's end
      {40, 19 * kLineHeight, 3, 3},        // below the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    core_->MoveToPoint(c.x, c.y);
    EXPECT_EQ(Caret(), std::make_pair(c.line, c.offset));
  }
}

TEST_F(EditorCore, SetSelectionAndGetSelection) {
  Open(kThreeLines);
  core_->SetSelection({3, 2, 1, 1});
  EXPECT_TRUE(core_->Selection().IsActive());
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{1, 1, 3, 2}));
  EXPECT_EQ(Caret(), std::make_pair(1, 1));

  core_->SetSelection({9, 1, 9, 1});
  EXPECT_FALSE(core_->Selection().IsActive());
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{3, 1, 3, 1}));
}

// Without a selection the deletion is refused with 25009 and the text stays whole. After
// everything is deleted the buffer still has one empty line, so the caret has a row to stand on.
TEST_F(EditorCore, SelectAllThenDeleteLeavesOneEmptyLine) {
  Open(kThreeLines);
  EXPECT_EQ(core_->DeleteSelection(), 25009);
  EXPECT_EQ(buffer_->WholeText(), kThreeLines);

  core_->SelectAll();
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{1, 0, 3, 5}));
  EXPECT_EQ(core_->DeleteSelection(), 0);
  EXPECT_EQ(buffer_->WholeText(), u"");
  EXPECT_EQ(core_->RowCount(), 1);
  EXPECT_FALSE(core_->Selection().IsActive());
  EXPECT_EQ(Caret(), std::make_pair(1, 0));
}

TEST_F(EditorCore, DeletingASelectionAcrossLines) {
  Open(kThreeLines);
  core_->SetSelection({3, 2, 1, 1});
  EXPECT_EQ(core_->DeleteSelection(), 0);
  EXPECT_EQ(buffer_->WholeText(), u"ahij");
  EXPECT_EQ(core_->RowCount(), 1);
  EXPECT_EQ(Caret(), std::make_pair(1, 1));
  EXPECT_EQ(core_->DeleteSelection(), 25009);
}

TEST_F(EditorCore, WordMovesCrossLines) {
  using Move = int (SrcEditCore::*)();
  struct Case {
    const char* name;
    PVInt32 line, offset;
    Move move;
    int result;
    PVInt32 toLine, toOffset;
  };
  // A tag counts as one word: offset 8 is the "<" of "<b>". Going right from the last word of a
  // line stops at the start of the blank line below, but going left from "three" passes over that
  // line and lands on the tag.
  const Case cases[] = {
      {"right to the next word", 1, 0, &SrcEditCore::MoveWordRight, 0, 1, 4},
      {"right onto a tag", 1, 4, &SrcEditCore::MoveWordRight, 0, 1, 8},
      {"right past the last word to a blank line", 1, 9, &SrcEditCore::MoveWordRight, 0, 2, 0},
      {"right to the next line's first word", 2, 1, &SrcEditCore::MoveWordRight, 0, 3, 2},
      {"right within the last line", 3, 6, &SrcEditCore::MoveWordRight, 0, 3, 8},
      {"right past the last word of the text", 3, 9, &SrcEditCore::MoveWordRight, 0, 3, 12},
      {"right at the text end", 3, 12, &SrcEditCore::MoveWordRight, 25005, 3, 12},
      {"left to the word start", 1, 6, &SrcEditCore::MoveWordLeft, 0, 1, 4},
      {"left over empty lines", 3, 2, &SrcEditCore::MoveWordLeft, 0, 1, 8},
      {"left at the first word", 1, 2, &SrcEditCore::MoveWordLeft, 0, 1, 0},
      {"left at the text start", 1, 0, &SrcEditCore::MoveWordLeft, 25008, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(u"one two <b>\r\n   \r\n  three four");
    PutCaret(c.line, c.offset);
    EXPECT_EQ((core_.get()->*c.move)(), c.result);
    EXPECT_EQ(Caret(), std::make_pair(c.toLine, c.toOffset));
  }
  // Extending by words ends the selection too once it is back at its anchor: offset 0 to 4 and
  // back to 0.
  Open(u"one two");
  ASSERT_EQ(core_->ExtendWordRight(), 0);
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{1, 0, 1, 4}));
  ASSERT_EQ(core_->ExtendWordLeft(), 0);
  EXPECT_FALSE(core_->Selection().IsActive());
}

// Whichever line break comes in, CR LF, LF or CR, the text reads back with CR LF. The caret ends
// up after the last inserted character, which is offset 0 of a new line when the inserted text
// ends in a break.
TEST_F(EditorCore, InsertedTextLeavesTheCaretAfterIt) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string result;
    PVInt32 line, offset;
  };
  const Case cases[] = {
      {"one run", u"xyz", u"abcxyz\r\nde\r\nfghij", 1, 6},
      {"CR LF", u"x\r\nyz", u"abcx\r\nyz\r\nde\r\nfghij", 2, 2},
      {"LF alone", u"x\nyz", u"abcx\r\nyz\r\nde\r\nfghij", 2, 2},
      {"CR alone, text ending in a break", u"x\r", u"abcx\r\n\r\nde\r\nfghij", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kThreeLines);
    PutCaret(1, 3);
    EXPECT_EQ(core_->InsertText(c.text), 0);
    EXPECT_EQ(buffer_->WholeText(), c.result);
    EXPECT_EQ(Caret(), std::make_pair(c.line, c.offset));
    // Wrapping is off, so rows and lines must agree; a difference would mean that the layout
    // missed the lines an insertion added.
    EXPECT_EQ(core_->RowCount(), buffer_->GetLineCount());
  }
}

// The first part types over a selection across three lines; the rest tries the length limit of a
// line, where a refused insertion must leave the text as it was.
TEST_F(EditorCore, InsertionReplacesTheSelectionAndKeepsTheLineLimit) {
  Open(kThreeLines);
  core_->SetSelection({1, 1, 3, 2});
  EXPECT_EQ(core_->InsertChar(u'Q'), 0);
  EXPECT_EQ(buffer_->WholeText(), u"aQhij");
  EXPECT_EQ(Caret(), std::make_pair(1, 2));

  // A line of 10240 characters takes no more, whether typed or inserted as text.
  const std::u16string full(10240, u'x');
  Open(full);
  PutCaret(1, 5);
  EXPECT_EQ(core_->InsertChar(u'y'), 25003);
  EXPECT_EQ(core_->InsertText(u"y"), 25003);
  EXPECT_EQ(buffer_->WholeText(), full);

  // Below the limit insertion works: 10236 and 3 make 10239.
  Open(std::u16string(10236, u'x'));
  PutCaret(1, 0);
  EXPECT_EQ(core_->InsertText(u"abc"), 0);
  EXPECT_EQ(Caret(), std::make_pair(1, 3));
}

// The break falls before "c". The new line gets the same six columns of indentation in the form
// the buffer is set to: a tab and two spaces put the caret at offset 3, six spaces put it at
// offset 6.
TEST_F(EditorCore, LineBreaksCopyTheIndentationAbove) {
  struct Case {
    const char* name;
    bool useTabs, ask;
    std::u16string result;
    PVInt32 offset;
  };
  // The line above: a tab and two spaces, 6 columns at tab size 4.
  const Case cases[] = {
      {"with tabs", true, true, u"\t  ab\r\n\t  c", 3},
      {"with spaces", false, true, u"\t  ab\r\n      c", 6},
      {"not asked for", true, false, u"\t  ab\r\nc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(u"\t  abc");
    buffer_->SetTabSize(4);
    buffer_->SetUseTabs(c.useTabs);
    // The tab settings change after Open has built the core, so it is initialised again before the
    // caret is placed.
    core_->Initialise();
    PutCaret(1, 5);
    EXPECT_EQ(core_->InsertLineBreak(c.ask), 0);
    EXPECT_EQ(buffer_->WholeText(), c.result);
    EXPECT_EQ(Caret(), std::make_pair(2, c.offset));
  }
  Open(u"ab");
  PutCaret(1, 1);
  // A typed newline character breaks the line and is stored as CR LF.
  EXPECT_EQ(core_->InsertChar(u'\n'), 0);
  EXPECT_EQ(buffer_->WholeText(), u"a\r\nb");
  EXPECT_EQ(Caret(), std::make_pair(2, 0));
}

TEST_F(EditorCore, FindTextSearchesFromTheSelectionAndSelectsTheMatch) {
  struct Case {
    const char* name;
    bool forward, matchCase, wholeWord, patterns, wrapAllowed;
    std::u16string text;
    bool found;
    SrcEditRange selection;
  };
  // The search starts from a selection of "Key" on line 2.
  const Case cases[] = {
      {"forward from the selection's end", true, false, false, false, true, u"key", true, {3, 4, 3, 7}},
      {"backward from its start", false, false, false, false, true, u"key", true, {1, 9, 1, 12}},
      {"match case", true, true, false, false, true, u"Key", true, {2, 0, 2, 3}},
      {"match case without wrap", true, true, false, false, false, u"Key", false, {2, 0, 2, 3}},
      {"whole words", true, false, true, false, true, u"key", true, {3, 4, 3, 7}},
      {"whole words skip a part", true, false, true, false, true, u"keys", false, {2, 0, 2, 3}},
      {"a pattern", true, false, false, true, true, u"k.y ", true, {3, 4, 3, 8}},
      {"a pattern read as text", true, false, false, false, true, u"k.y", false, {2, 0, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(u"a monkey key\r\nKey\r\nthe key to\r\nmonkeys");
    core_->SetSelection({2, 0, 2, 3});
    SrcEditFindSettings settings;
    settings.forward = c.forward;
    settings.matchCase = c.matchCase;
    settings.wholeWord = c.wholeWord;
    settings.patterns = c.patterns;
    settings.findText = c.text;
    SrcEditFound found;
    EXPECT_EQ(core_->FindText(settings, c.wrapAllowed, found), c.found);
    EXPECT_EQ(core_->GetSelection(), c.selection);
  }
}

TEST_F(EditorCore, DeleteAndBackspace) {
  using Edit = int (*)(SrcEditCore&);
  // DeleteForward also takes an optional pointer, so plain lambdas give the three edits one
  // signature for the table.
  const Edit deleteForward = [](SrcEditCore& core) { return core.DeleteForward(); };
  const Edit backspace = [](SrcEditCore& core) { return core.DeleteBackward(); };
  const Edit join = [](SrcEditCore& core) { return core.JoinNextLine(); };
  struct Case {
    const char* name;
    PVInt32 line, offset;
    Edit edit;
    int result;
    std::u16string text;
    PVInt32 toLine, toOffset;
  };
  // Deleting at the text's end and backspacing at its start return 0 and change nothing, whereas
  // joining on the last line returns 25005.
  const Case cases[] = {
      {"delete a character", 1, 1, deleteForward, 0, u"ac\r\nde\r\nfghij", 1, 1},
      {"delete at a line's end joins", 1, 3, deleteForward, 0, u"abcde\r\nfghij", 1, 3},
      {"delete at the text end", 3, 5, deleteForward, 0, kThreeLines, 3, 5},
      {"backspace a character", 2, 2, backspace, 0, u"abc\r\nd\r\nfghij", 2, 1},
      {"backspace at a line's start joins", 3, 0, backspace, 0, u"abc\r\ndefghij", 2, 2},
      {"backspace at the text start", 1, 0, backspace, 0, kThreeLines, 1, 0},
      {"join", 2, 1, join, 0, u"abc\r\ndefghij", 2, 1},
      {"join on the last line", 3, 1, join, 25005, kThreeLines, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kThreeLines);
    PutCaret(c.line, c.offset);
    EXPECT_EQ(c.edit(*core_), c.result);
    EXPECT_EQ(buffer_->WholeText(), c.text);
    EXPECT_EQ(Caret(), std::make_pair(c.toLine, c.toOffset));
    EXPECT_EQ(core_->RowCount(), buffer_->GetLineCount());
  }
  Open(kThreeLines);
  PutCaret(1, 3);
  PVWChar deleted = 0;
  // A removed line break is reported as a single newline character, although the text reads back
  // with CR LF.
  core_->DeleteForward(&deleted);
  EXPECT_EQ(deleted, u'\n');
  core_->SetSelection({1, 1, 1, 4});
  EXPECT_EQ(core_->DeleteBackward(), 0);
  EXPECT_EQ(buffer_->WholeText(), u"ae\r\nfghij");
}

// Built by hand because Open turns wrapping off. The 50 characters wrap after 46, so offset 46 is
// the start of row 2, and the caret's row shows whether a resize has laid the text out again.
TEST_F(EditorCore, AResizeBelowOneCharacterWidthLaysNothingOutAgain) {
  buffer_ = std::make_unique<SrcEditBuffer>();
  buffer_->SetWrapMode(1);
  buffer_->SetLineNumbering(false);
  const std::u16string line(50, u'x');
  buffer_->SetText(line.data(), line.size());
  core_ = std::make_unique<SrcEditCore>(*buffer_, measurer_);
  core_->SetLineHeight(kLineHeight);
  core_->SetClientSize(300, 10 * kLineHeight);  // 280 pixels of text: 46 characters a row
  PutCaret(1, 46);
  ASSERT_EQ(core_->RowCount(), 2);
  ASSERT_EQ(core_->CaretRowNumber(), 2);

  // The text gets 285 pixels, enough for 47 characters. A new layout would bring offset 46 back to
  // row 1, so row 2 proves that none was made.
  core_->SetClientSize(305, 10 * kLineHeight);  // room for 47, but less than a character wider
  EXPECT_EQ(core_->CaretRowNumber(), 2);
  // Now 12 pixels wider than at the last layout: 292 pixels hold 48 characters, and offset 46 fits
  // on row 1.
  core_->SetClientSize(312, 10 * kLineHeight);  // 48 characters a row
  EXPECT_EQ(core_->CaretRowNumber(), 1);
  EXPECT_EQ(Caret(), std::make_pair(1, 46));
}

struct CountingNotifications : SrcEditNotifications {
  void CaretChanged() override { ++carets; }
  void SelectionChanged() override { ++selections; }
  int carets = 0, selections = 0;
};

// With redraw off an ordinary refresh does nothing; a forced one scrolls to the caret, sets the
// scroll bar and paints at once.
TEST_F(EditorCore, RefreshViewHonoursRedrawUnlessForced) {
  Open(NumberedLines(10), 4);
  RecordingWindow window;
  core_->SetWindowHost(&window);
  core_->SetRedraw(false);
  EXPECT_EQ(window.invalidations, 0);
  core_->RefreshView(true, false);
  EXPECT_EQ(window.paints, 0);
  EXPECT_EQ(window.invalidations, 0);

  PutCaret(9, 0);
  EXPECT_EQ(core_->TopRowNumber(), 1);  // redraw off: nothing scrolls yet
  core_->RefreshView(true, true);
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(core_->TopRowNumber(), 7);
  // Rows count from 0 here: the last of ten is 9, a page is 4, and top row 7 is position 6.
  EXPECT_EQ(window.verticalBar, std::make_tuple(9, 4, 6));
}

// Holds are counted, so two need two releases before the caret notification goes out. Releasing
// without a hold notifies at once and keeps the count at 0.
TEST_F(EditorCore, NotificationHoldsCountDownToTheCaretNotification) {
  CountingNotifications host;
  Open(kThreeLines);
  // Open passes no notifications object, so the core is made again with one.
  core_ = std::make_unique<SrcEditCore>(*buffer_, measurer_, &host);
  core_->SetNotify(true);
  EXPECT_EQ(host.carets, 1);
  EXPECT_EQ(core_->Selection().HoldCount(), 0);

  core_->SetNotify(false);
  core_->SetNotify(false);
  core_->SelectAll();
  EXPECT_EQ(host.selections, 0);
  core_->SetNotify(true);
  EXPECT_EQ(host.carets, 1);
  core_->SetNotify(true);
  EXPECT_EQ(host.carets, 2);

  // The selection made during the hold is not announced later. Afterwards only its beginning and
  // its end count, not each change of its range.
  core_->ExtendLeft();
  EXPECT_EQ(host.selections, 0);  // the selection stays active
  core_->MoveLeft();
  EXPECT_EQ(host.selections, 1);  // ended
  core_->ExtendRight();
  EXPECT_EQ(host.selections, 2);  // began
}

// Uses the update hint to place the view again, once with a line and once without. Reanchoring
// ends the selection, but the one before it can still be read from Previous, here with its end at
// offset 3.
TEST_F(EditorCore, ReanchoringAfterAnEdit) {
  Open(NumberedLines(10), 4);
  core_->MoveTextEnd();
  ASSERT_EQ(core_->TopRowNumber(), 7);
  core_->SetSelection({2, 0, 2, 3});
  ASSERT_TRUE(core_->Selection().IsActive());

  // The caret line still there, above the top: the top follows it.
  const SrcEditHint hint{buffer_->LineAt(2)};
  core_->OnUpdate(kSrcEditHintReanchor, &hint);
  EXPECT_EQ(core_->TopRowNumber(), 2);
  EXPECT_FALSE(core_->Selection().IsActive());
  EXPECT_EQ(core_->Selection().Previous().end.offset, 3);

  // Another hint number leaves the view alone.
  core_->MoveTextEnd();
  core_->OnUpdate(0, &hint);
  EXPECT_EQ(core_->TopRowNumber(), 7);

  // Without a line the caret goes to its old row number.
  const SrcEditHint noLine{};
  PutCaret(5, 0);
  core_->OnUpdate(kSrcEditHintReanchor, &noLine);
  EXPECT_EQ(core_->CaretRowNumber(), 5);
  EXPECT_EQ(core_->TopRowNumber(), 5);
  EXPECT_EQ(Caret(), std::make_pair(5, 0));
}

}  // namespace
