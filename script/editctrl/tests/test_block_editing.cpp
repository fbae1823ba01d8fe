/*
 * Drives a syntax edit control through its commands, characters and keys and compares the whole
 * text afterwards. The cases cover indenting, commenting, automatic indentation, the status
 * column, deletion and pasting. Each test sets text and selection with start(), acts, and reads
 * the result back from the text block. Several go on to Undo and Redo, because an edit of many
 * lines has to count as one step.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srsyntaxeditctrl.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/slvbscriptformater.h"
#include "script/textblock/srtextattr.h"

#include <gtest/gtest.h>

namespace {

struct BlockEditing : ::testing::Test {
  BlockEditing() {
    ctrl.Initialize(false);
    ctrl.SetFormatter(&vbscript);
    ctrl.SetClipboard(&clipboard);
  }
  void start(std::u16string_view text, int a, int b) {
    ctrl.SetText(text);
    ctrl.SetSel(a, b);
  }
  std::u16string text() const { return std::u16string(ctrl.TextBlock().Text()); }
  void expectSel(int a, int b) const {
    int s = 0;
    int e = 0;
    ctrl.GetSel(s, e, true);
    EXPECT_EQ(s, a);
    EXPECT_EQ(e, b);
  }

  FakeView view;
  MemoryClipboard clipboard;
  BeepCounter beeper;
  CSLVBScriptFormater vbscript;
  // Declared last and so destroyed first, while the view, clipboard and formatter it was given
  // still exist.
  CSRSyntaxEditCtrl ctrl{view};
};

TEST_F(BlockEditing, IndentingThreeLinesIsOneUndo) {
  const std::u16string_view lines = u"a\r\nb\r\nc\r\nd";
  start(lines, 0, 7);
  ctrl.OnCommand(CSRSyntaxEditCtrl::kIndentCommand);
  EXPECT_EQ(text(), u"\ta\r\n\tb\r\n\tc\r\nd");
  // Position 7 lies just after "c", so line "d" is not touched. Three tabs move the end from 7 to
  // 10, while the start stays at 0 and takes in the first tab.
  expectSel(0, 10);
  ctrl.Undo();
  EXPECT_EQ(text(), lines);
  ctrl.Redo();
  EXPECT_EQ(text(), u"\ta\r\n\tb\r\n\tc\r\nd");
}

TEST_F(BlockEditing, ABlockLongerThanTheUndoListIsUndoneWhole) {
  std::u16string lines;
  for (int i = 0; i < 60; ++i) lines += u"x\r\n";
  start(lines, 0, static_cast<int>(lines.size()));
  ctrl.CommentSelection();
  EXPECT_EQ(ctrl.TextRange(0, 6), u"'x\r\n'x");
  // One Undo has to take back sixty insertions. That CanUndo is false afterwards shows that no
  // part of the block was left as a step of its own.
  EXPECT_TRUE(ctrl.Undo());
  EXPECT_EQ(text(), lines);
  EXPECT_FALSE(ctrl.CanUndo());
  // Typing after a block edit starts a step of its own.
  ctrl.Redo();
  // If the typed "a" joined the block's group, the Undo below would also remove the comment
  // prefixes.
  ctrl.SetSel(0, 0);
  ctrl.OnChar(u'a');
  ctrl.Undo();
  EXPECT_EQ(ctrl.TextRange(0, 6), u"'x\r\n'x");
}

TEST_F(BlockEditing, ASelectionEndingAtALineStartLeavesThatLine) {
  // Position 6 is the start of line "c": "a", "b" and their line breaks take three units each.
  start(u"a\r\nb\r\nc", 0, 6);
  ctrl.OnChar(u'\t');
  EXPECT_EQ(text(), u"\ta\r\n\tb\r\nc");
  // The new end is after "b", before its line break: four units for the first line and two for the
  // tab and "b". Line "c" now starts at 8, so the next call again works on two lines.
  expectSel(0, 6);
  // With the second argument true, the tab character outdents the selected lines.
  ctrl.OnChar(u'\t', true);
  EXPECT_EQ(text(), u"a\r\nb\r\nc");
}

TEST_F(BlockEditing, IndentAndOutdentNeedASelection) {
  start(u"  a", 0, 0);
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kIndentCommand));
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kOutdentCommand));
  EXPECT_TRUE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kCommentCommand));
  EXPECT_TRUE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kUncommentCommand));
  ctrl.OutdentSelection();
  EXPECT_EQ(text(), u"  a");
  // Without a selection the tab is typed at the caret instead of indenting the line.
  ctrl.OnChar(u'\t');
  EXPECT_EQ(text(), u"\t  a");
}

TEST_F(BlockEditing, OutdentRemovesATabOrSpacesUpToTheTabSize) {
  struct Case {
    std::u16string_view line;
    std::u16string_view outdented;
  };
  // The tab size is 4. Two spaces and a tab go together, since the tab ends within the first four
  // columns; after four spaces the width is used up and the tab stays. Five spaces leave one.
  const Case cases[] = {
      {u"  \tx", u"x"}, {u"    \tx", u"\tx"}, {u"\t\tx", u"\tx"}, {u"  x", u"x"}, {u"     x", u" x"}, {u"x", u"x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    start(c.line, 0, static_cast<int>(c.line.size()));
    ctrl.OutdentSelection();
    EXPECT_EQ(text(), c.outdented);
  }
}

TEST_F(BlockEditing, CommentingAddsThePrefixOnceAndUncommentingRemovesOnlyIt) {
  start(u"x\r\n  'y\r\n\tz", 0, 11);
  ctrl.CommentSelection();
  // The prefix goes to the very start of a line, before its blanks, as the third line shows. The
  // second line already has one after its blanks and gets no other; uncommenting finds it there.
  EXPECT_EQ(text(), u"'x\r\n  'y\r\n'\tz");
  ctrl.UncommentSelection();
  EXPECT_EQ(text(), u"x\r\n  y\r\n\tz");
  // Without a selection the caret's line.
  ctrl.SetSel(4, 4);
  // Position 4 is after the first space of the second line, yet the prefix goes to the line's
  // start.
  ctrl.CommentSelection();
  EXPECT_EQ(text(), u"x\r\n'  y\r\n\tz");
  // The first Undo takes back the comment on the caret's line, the second the uncommenting, which
  // leaves the text as the first command made it.
  ctrl.Undo();
  ctrl.Undo();
  EXPECT_EQ(text(), u"'x\r\n  'y\r\n'\tz");
}

TEST_F(BlockEditing, EnterIndentsNoFurtherThanTheCaret) {
  struct Case {
    std::u16string_view line;
    int caret;
    std::u16string_view after;
    int autoindent;
  };
  // Only the blanks before the caret are copied. With the caret between two tabs, one tab is
  // copied and the other moves down with the "x", so the new line has two again.
  const Case cases[] = {
      {u"\t\tx", 1, u"\t\r\n\t\tx", 1},
      {u"\t\tab", 4, u"\t\tab\r\n\t\t", 1},
      {u"\t\tx", 0, u"\r\n\t\tx", 1},
      {u"\t\tab", 4, u"\t\tab\r\n", 0},
  };
  for (const Case& c : cases) {
    start(c.line, c.caret, c.caret);
    ctrl.m_bAutoindent = c.autoindent;
    ctrl.OnChar(u'\r');
    EXPECT_EQ(text(), c.after);
  }
}

TEST_F(BlockEditing, TheStatusColumnCountsATabAsTheTabSize) {
  start(u"", 0, 0);
  ctrl.OnChar(u'\t');
  // Columns count from 1: the tab fills columns 1 to 4 and the caret stands at 5.
  EXPECT_EQ(ctrl.m_nStatusColumn, 5);
  ctrl.OnChar(u'a');
  EXPECT_EQ(ctrl.m_nStatusColumn, 6);
  EXPECT_EQ(ctrl.m_nStatusLine, 1);
}

TEST_F(BlockEditing, CtrlDeleteAndCtrlBackspaceDeleteOneCharacter) {
  start(u"abc def", 0, 0);
  ctrl.OnKeyDown(pvvk::kBack, false, true);
  EXPECT_EQ(text(), u"abc def");
  // A Backspace with nothing before the caret must not leave an empty step in the undo list.
  EXPECT_FALSE(ctrl.CanUndo());
  ctrl.SetSel(7, 7);
  ctrl.OnKeyDown(pvvk::kBack, false, true);
  EXPECT_EQ(text(), u"abc de");
  ctrl.SetSel(0, 0);
  ctrl.OnKeyDown(pvvk::kDelete, false, true);
  EXPECT_EQ(text(), u"bc de");
  // With a selection the key removes just that: "c" and the blank out of "bc de".
  ctrl.SetSel(1, 3);
  ctrl.OnKeyDown(pvvk::kDelete, false, true);
  EXPECT_EQ(text(), u"bde");
}

TEST_F(BlockEditing, PastedGreekAndCjkTextArrivesUnchanged) {
  start(u"", 0, 0);
  clipboard.text = u"\u03b1\u03b2\u03b3 \u6f22\u5b57";
  ctrl.OnEditPaste();
  EXPECT_EQ(text(), u"\u03b1\u03b2\u03b3 \u6f22\u5b57");
  EXPECT_TRUE(ctrl.IsCommandEnabled(57637));
  // Format runs of another control are left on the clipboard: the font stays this one's.
  CSRSyntaxEditCtrl other{view};
  MemoryClipboard otherClipboard;
  other.Initialize(false);
  other.SetClipboard(&otherClipboard);
  other.SetEditFont(u"Other Mono", -30);
  other.SetText(u"xy");
  other.SetSel(0, 2);
  other.Copy();
  ASSERT_TRUE(otherClipboard.attributes.has_value());
  // Copies the contents into the object that ctrl already points to, so ctrl needs no new
  // SetClipboard call.
  clipboard = otherClipboard;
  ctrl.SetSel(0, 0);
  ctrl.OnEditPaste();
  EXPECT_EQ(text(), u"xy\u03b1\u03b2\u03b3 \u6f22\u5b57");
  // Character 0 is the pasted "x", character 3 a letter that was there before. Equal heights show
  // that the other control's font did not come along.
  EXPECT_EQ(ctrl.TextBlock().Chars()[0].attr->m_cf.yHeight, ctrl.TextBlock().Chars()[3].attr->m_cf.yHeight);
  ctrl.SetReadOnly(true);
  // The clipboard still holds text, so it is the read-only state that turns the command off.
  EXPECT_FALSE(ctrl.IsCommandEnabled(57637));
}

}  // namespace
