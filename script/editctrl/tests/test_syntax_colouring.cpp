/*
 * Checks how the syntax edit control colours text and corrects the case of keywords, by reading
 * the colour attribute of single characters after typing, pasting or setting text. A formatter
 * supplies the language; the fixture starts with VBScript, and the block comment tests switch to
 * JScript before they put text in. Colour and case follow different rules: a keyword turns blue as
 * soon as it is complete, but its spelling changes only when the caret leaves a typed word.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srsyntaxeditctrl.h"
#include "script/sljscriptformater.h"
#include "script/slvbscriptformater.h"
#include "script/textblock/srtextattr.h"

#include <gtest/gtest.h>

namespace {

constexpr SRColorRef kPlainBlack = 0x000000;
// Blue is in the high byte of a colour value and red in the low one, so this is blue and not red.
constexpr SRColorRef kKeywordBlue = 0xFF0000;
constexpr SRColorRef kCommentGreen = 0x008000;

struct Colouring : ::testing::Test {
  Colouring() {
    ctrl.Initialize(false);
    ctrl.SetFormatter(&vbscript);
    ctrl.SetClipboard(&clipboard);
  }
  void type(std::u16string_view text) {
    for (char16_t ch : text) ctrl.OnChar(ch);
  }
  std::u16string text() const { return std::u16string(ctrl.TextBlock().Text()); }
  // Reads the attribute stored with the character, so it shows the result of colouring without any
  // drawing. pos must lie inside the text.
  SRColorRef colourAt(int pos) { return ctrl.TextBlock().Chars()[pos].attr->m_cf.crTextColor; }
  // The range is half open, so to may equal the text length. An empty range counts as green.
  bool greenThrough(int from, int to) {
    for (int i = from; i < to; ++i)
      if (colourAt(i) != kCommentGreen) return false;
    return true;
  }
  // Puts text in as one tracked change, which finds its comment marks.
  void insert(std::u16string_view value) {
    ctrl.SetSel(ctrl.GetTextLength(), ctrl.GetTextLength());
    ctrl.ReplaceSel(value, false);
  }

  FakeView view;
  MemoryClipboard clipboard;
  CSLVBScriptFormater vbscript;
  CSLJScriptFormater jscript;
  CSRSyntaxEditCtrl ctrl{view};
};

TEST_F(Colouring, AKeywordIsCorrectedWhenTheCaretLeavesIt) {
  type(u"dim");
  EXPECT_EQ(text(), u"dim");
  EXPECT_EQ(colourAt(0), kKeywordBlue);
  // The space ends the word, which triggers the correction. It replaces three letters by three, so
  // the caret must still be behind the space at 4.
  type(u" ");
  EXPECT_EQ(text(), u"Dim ");
  EXPECT_EQ(colourAt(2), kKeywordBlue);
  EXPECT_EQ(ctrl.TextBlock().Active(), 4);

  // A word left by moving the caret is corrected when the selection changes.
  type(u"x = empty");
  EXPECT_EQ(text(), u"Dim x = empty");
  ctrl.SetSel(0, 0);
  EXPECT_EQ(text(), u"Dim x = Empty");
}

// Pasted text is coloured like typed text but is never treated as a word the caret has left.
TEST_F(Colouring, APastedKeywordKeepsItsCase) {
  clipboard.text = u"dim x";
  ctrl.OnEditPaste();
  EXPECT_EQ(text(), u"dim x");
  EXPECT_EQ(colourAt(0), kKeywordBlue);
  EXPECT_EQ(colourAt(4), kPlainBlack);
}

TEST_F(Colouring, ABlockCommentStaysGreenWhenOneOfItsLinesIsEdited) {
  ctrl.SetFormatter(&jscript);
  insert(u"/* one\r\ntwo\r\nthree */\r\nx");
  // One mark for the opener and one for the closer. The edit below touches the middle line, which
  // contains neither, so its green can come only from these marks.
  ASSERT_EQ(ctrl.m_commentMarks.size(), 2u);
  EXPECT_TRUE(greenThrough(0, 20));
  ctrl.SetSel(9, 9);
  type(u"zz");
  EXPECT_EQ(text(), u"/* one\r\ntzzwo\r\nthree */\r\nx");
  EXPECT_TRUE(greenThrough(8, 13));
  EXPECT_TRUE(greenThrough(0, 22));
  // The closer ends at 23 after the two added letters, so 24 is in the line break behind the
  // comment, where green must have stopped.
  EXPECT_EQ(colourAt(24), kPlainBlack);
}

TEST_F(Colouring, ACloserTooFarFromItsOpenerEndsNoComment) {
  ctrl.SetFormatter(&jscript);
  // The closer starts behind the two characters of the opener and the filling, at 1023 and at
  // 1024. It counts only while that distance is below kCommentSpan. Position 500 is inside the
  // filling both times.
  for (const int gap : {1021, 1022}) {
    ctrl.SetText(u"");
    insert(u"/*" + std::u16string(static_cast<std::size_t>(gap), u'a') + u"*/");
    const bool comment = gap + 2 < CSRSyntaxEditCtrl::kCommentSpan;
    EXPECT_EQ(colourAt(500) == kCommentGreen, comment) << "closer at " << gap + 2;
  }
}

TEST_F(Colouring, AnOpenerAloneColoursNothingUntilItsCloserIsTyped) {
  ctrl.SetFormatter(&jscript);
  type(u"a /* b");
  EXPECT_EQ(colourAt(5), kPlainBlack);
  EXPECT_EQ(colourAt(2), kPlainBlack);
  type(u" */");
  // Typing the closer has to colour backwards as well, from the opener at 2 to the end of the
  // closer at 9.
  EXPECT_TRUE(greenThrough(2, 9));
  EXPECT_EQ(colourAt(0), kPlainBlack);
}

TEST_F(Colouring, ALargeRangeGetsNoCaseCorrection) {
  for (const int length : {1536, 1537}) {
    ctrl.SetText(u"dim" + std::u16string(static_cast<std::size_t>(length - 3), u' '));
    // Moves the caret away from the word, since a keyword is not corrected while the caret is
    // still at it.
    ctrl.SetSel(length, length);
    ctrl.ColourRange(0, length, false);
    // Only the correction is skipped above kLargeRange; the keyword is blue for both lengths.
    EXPECT_EQ(text().substr(0, 3), length > CSRSyntaxEditCtrl::kLargeRange ? u"dim" : u"Dim") << length;
    EXPECT_EQ(colourAt(0), kKeywordBlue);
  }
}

TEST_F(Colouring, WithColouringOffOrAKeyWaitingEverythingIsPlain) {
  ctrl.m_bSyntaxColoring = 0;
  ctrl.SetText(u"dim x ' note");
  // Position 0 is in the keyword and 8 in the comment, so both kinds of colour are covered in each
  // state.
  EXPECT_EQ(colourAt(0), kPlainBlack);
  EXPECT_EQ(colourAt(8), kPlainBlack);
  ctrl.m_bSyntaxColoring = 1;
  ctrl.SetText(u"dim x ' note");
  EXPECT_EQ(colourAt(0), kKeywordBlue);
  EXPECT_EQ(colourAt(8), kCommentGreen);
  // A waiting key makes ColourRange reset the range to plain, even where it was coloured before.
  view.keyPending = true;
  ctrl.ColourRange(0, ctrl.GetTextLength(), false);
  EXPECT_EQ(colourAt(0), kPlainBlack);
  EXPECT_EQ(colourAt(8), kPlainBlack);
}

TEST_F(Colouring, TheEleventhCategoryHasItsOwnEntry) {
  EXPECT_EQ(SRColourEntryOf(0), 0);
  EXPECT_EQ(SRColourEntryOf(0x0001 | 0x0002), 1);
  // Entries do not follow the order of the bits: 0x0008 gives 5 but 0x0020 gives 3. A bit without
  // an entry, such as 0x4000, falls back to entry 0, the same as no bit at all.
  EXPECT_EQ(SRColourEntryOf(0x0008), 5);
  EXPECT_EQ(SRColourEntryOf(0x0010), 4);
  EXPECT_EQ(SRColourEntryOf(0x0020), 3);
  EXPECT_EQ(SRColourEntryOf(0x1000), 10);
  EXPECT_EQ(SRColourEntryOf(0x4000), 0);
}

TEST_F(Colouring, WithoutAFormatterTextIsPlain) {
  ctrl.SetFormatter(nullptr);
  ctrl.SetText(u"dim x");
  EXPECT_EQ(colourAt(0), kPlainBlack);
  EXPECT_EQ(ctrl.GetCommentPrefix(), u"?");
}

}  // namespace

namespace {

TEST_F(Colouring, BulkTextIsNeitherColouredNorMarkedChanged) {
  ctrl.InsertTextBulk(u"dim x", 0);
  EXPECT_EQ(text(), u"dim x");
  EXPECT_EQ(colourAt(0), kPlainBlack);
  EXPECT_EQ(ctrl.m_bChanged, 0);
  // The ends may come in either order: 5 and 3 remove the characters from 3 up to 5.
  ctrl.DeleteRangeBulk(5, 3);
  EXPECT_EQ(text(), u"dim");
  type(u" ");
  EXPECT_EQ(ctrl.m_bChanged, 1);
  ctrl.SetText(u"a\r\nbcd");
  ctrl.SetCaret(1, 2);
  EXPECT_EQ(ctrl.TextBlock().Active(), 5);
}

}  // namespace
