/*
 * Checks the flags that lines carry in the script edit control's margin, and the rule that limits
 * edits to a range of the text. Flags are kept as records with a text offset, not a line number,
 * so an edit has to move, merge or drop them, and much of the code here compares records and line
 * flags after one. Other tests reach the same flags through margin clicks, commands, the drawn
 * rows and a search that marks its matches. The editable range tests use a subclass that supplies
 * the range, first asking about single edits and then making them.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srfindstate.h"
#include "script/editctrl/srscripteditctrl.h"

#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineMargin : ::testing::Test {
  LineMargin() {
    ctrl.Initialize(false);
    ctrl.m_onMarginChanged = [this] { ++repaints; };
  }
  void start(std::u16string_view text, int caret = 0) {
    ctrl.SetText(text);
    ctrl.SetSel(caret, caret);
  }
  void select(int a, int b) { ctrl.SetSel(a, b); }
  // The Delete key takes the selection, or with none the character after the caret, where a CR LF
  // pair goes as one.
  void deleteSelection() { ctrl.OnKeyDown(pvvk::kDelete, false, false); }
  int caretLine() { return ctrl.LineFromChar(ctrl.TextBlock().Active()); }

  FakeView view;
  BeepCounter beeper;
  CSRScriptEditCtrl ctrl{view};
  int repaints = 0;
};

// The lines start at offsets 0, 5, 10 and 17, as each break takes two characters.
constexpr std::u16string_view kFourLines = u"one\r\ntwo\r\nthree\r\nfour";

TEST_F(LineMargin, TogglingTwiceLeavesNoRecordAndClearAddsNone) {
  start(kFourLines);
  ctrl.ModifyLineFlags(1, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kToggleFlags);
  ASSERT_EQ(ctrl.LineFlagRecords().size(), 1u);
  EXPECT_EQ(ctrl.LineFlagRecords()[0].offset, 5);
  ctrl.ModifyLineFlags(1, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kToggleFlags);
  EXPECT_TRUE(ctrl.LineFlagRecords().empty());
  ctrl.ModifyLineFlags(2, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kClearFlags);
  ctrl.ModifyLineFlags(4, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);  // beyond the text
  EXPECT_TRUE(ctrl.LineFlagRecords().empty());
  // Both toggles changed a line, so at least those two must have reported a changed margin.
  EXPECT_GE(repaints, 2);
}

TEST_F(LineMargin, FlagsFollowDeletedAndJoinedLines) {
  start(kFourLines);
  ctrl.ModifyLineFlags(2, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);
  // Deleting the line above ("two" and its break) moves the bookmark up.
  select(5, 10);
  deleteSelection();
  ASSERT_EQ(std::u16string(ctrl.TextBlock().Text()), u"one\r\nthree\r\nfour");
  EXPECT_EQ(ctrl.GetLineFlags(1), CSRScriptEditCtrl::kBookmark);
  EXPECT_EQ(ctrl.GetLineFlags(2), 0);
  // Deleting the bookmarked line with the break before it removes the bookmark.
  select(3, 10);
  deleteSelection();
  ASSERT_EQ(std::u16string(ctrl.TextBlock().Text()), u"one\r\nfour");
  EXPECT_TRUE(ctrl.LineFlagRecords().empty());

  // Joining two flagged lines leaves one record with both flags.
  ctrl.ModifyLineFlags(0, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  ctrl.ModifyLineFlags(1, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);
  ctrl.SetSel(3, 3);
  deleteSelection();
  ASSERT_EQ(std::u16string(ctrl.TextBlock().Text()), u"onefour");
  ASSERT_EQ(ctrl.LineFlagRecords().size(), 1u);
  EXPECT_EQ(ctrl.GetLineFlags(0), CSRScriptEditCtrl::kBreakpoint | CSRScriptEditCtrl::kBookmark);

  // Typing a line break before the flagged text moves the record down with it.
  ctrl.SetSel(0, 0);
  // The typed CR goes in as CR LF, so the record moves from 0 to 2.
  ctrl.OnChar(u'\r');
  EXPECT_EQ(ctrl.GetLineFlags(0), 0);
  EXPECT_EQ(ctrl.GetLineFlags(1), CSRScriptEditCtrl::kBreakpoint | CSRScriptEditCtrl::kBookmark);
  EXPECT_EQ(ctrl.LineFlagRecords()[0].offset, 2);
}

TEST_F(LineMargin, NextBookmarkWrapsAndASingleOneOnTheCaretLineStays) {
  start(kFourLines);
  ctrl.ModifyLineFlags(1, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);
  ctrl.ModifyLineFlags(3, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);
  ctrl.SetCaret(3, 2);
  ctrl.OnCommand(CSRScriptEditCtrl::kNextBookmarkCommand);
  EXPECT_EQ(caretLine(), 1);
  EXPECT_EQ(ctrl.TextBlock().Active(), 5);
  ctrl.OnCommand(CSRScriptEditCtrl::kPreviousBookmarkCommand);
  EXPECT_EQ(caretLine(), 3);

  ctrl.OnCommand(CSRScriptEditCtrl::kClearBookmarksCommand);
  ctrl.ModifyLineFlags(2, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);
  ctrl.SetCaret(2, 3);
  // The only bookmark is on the caret's own line, so neither command may move the caret. It keeps
  // its column, at 10 + 3, and does not jump to the start of the line.
  ctrl.OnCommand(CSRScriptEditCtrl::kNextBookmarkCommand);
  ctrl.OnCommand(CSRScriptEditCtrl::kPreviousBookmarkCommand);
  EXPECT_EQ(ctrl.TextBlock().Active(), 13);
}

TEST_F(LineMargin, DisabledBreakpointsIgnoreClicksAndCommands) {
  start(kFourLines, 6);
  const int lineHeight = ctrl.GetLineHeight();
  ASSERT_GT(lineHeight, 0);
  ctrl.OnMarginClick(lineHeight * 2 + 1, false);
  ctrl.OnMarginClick(lineHeight * 3 + 1, true);
  EXPECT_EQ(ctrl.GetLineFlags(2), CSRScriptEditCtrl::kBreakpoint);
  EXPECT_EQ(ctrl.GetLineFlags(3), CSRScriptEditCtrl::kBookmark);

  ctrl.EnableBreakpoints(false);
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRScriptEditCtrl::kToggleBreakpointCommand));
  EXPECT_FALSE(ctrl.IsCommandEnabled(CSRScriptEditCtrl::kClearBreakpointsCommand));
  EXPECT_TRUE(ctrl.IsCommandEnabled(CSRScriptEditCtrl::kToggleBookmarkCommand));
  ctrl.OnMarginClick(1, false);
  ctrl.OnCommand(CSRScriptEditCtrl::kToggleBreakpointCommand);
  ctrl.OnCommand(CSRScriptEditCtrl::kClearBreakpointsCommand);
  EXPECT_EQ(ctrl.GetLineFlags(0), 0);
  EXPECT_EQ(ctrl.GetLineFlags(1), 0);
  EXPECT_EQ(ctrl.GetLineFlags(2), CSRScriptEditCtrl::kBreakpoint);

  ctrl.EnableBreakpoints(true);
  ctrl.OnCommand(CSRScriptEditCtrl::kToggleBreakpointCommand);
  EXPECT_EQ(ctrl.GetLineFlags(1), CSRScriptEditCtrl::kBreakpoint);
}

TEST_F(LineMargin, RowsCarryTheirFlagsAndBothImagesDrawBreakpointOverBookmark) {
  start(kFourLines);
  ctrl.MarkLine(1);
  ctrl.ModifyLineFlags(1, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  ctrl.ModifyLineFlags(3, CSRScriptEditCtrl::kOwnerMark, CSRScriptEditCtrl::kSetFlags);
  const int h = ctrl.GetLineHeight();
  const int first = (h - CSRScriptEditCtrl::kMarginImageHeight) / 2;
  const std::vector<SRMarginRow> expected = {{first + h, 3}, {first + 3 * h, 4}};
  EXPECT_EQ(ctrl.MarginRows(1000), expected);
  // Rows start below the client height are not drawn.
  EXPECT_EQ(ctrl.MarginRows(first + 3 * h).size(), 1u);
  EXPECT_EQ(CSRScriptEditCtrl::MarginImages(3), (std::vector<int>{0, 1}));
  EXPECT_EQ(CSRScriptEditCtrl::MarginImages(7), (std::vector<int>{0, 1, 2}));
}

TEST_F(LineMargin, MarkAllSetsBookmarksUnlessTheyAreDisabled) {
  start(u"x = 1\r\ny = 2\r\nx = 3");
  CSRFindState& find = CSRFindState::Instance();
  // The find state is shared and this fixture does not reset it, so the test keeps a copy and puts
  // it back.
  const CSRFindState saved = find;
  find.findText = u"x";
  ctrl.MarkAll(find);
  find = saved;
  EXPECT_EQ(ctrl.GetLineFlags(0), CSRScriptEditCtrl::kBookmark);
  EXPECT_EQ(ctrl.GetLineFlags(1), 0);
  EXPECT_EQ(ctrl.GetLineFlags(2), CSRScriptEditCtrl::kBookmark);
}

// A control whose edits may happen only inside a fixed range.
struct RangeCtrl : CSRScriptEditCtrl {
  using CSRScriptEditCtrl::CSRScriptEditCtrl;
  CHARRANGE GetEditableRange(int, int) override { return range; }
  // A start of -1 stands for no range at all, which leaves edits free.
  CHARRANGE range{-1, 0};
};

// The key is a character for WM_CHAR and a virtual key for WM_KEYDOWN. The limits are the
// characters the edit would touch, so Backspace with the caret at 4 is given as 3 to 4.
struct RangeCase {
  const char* name;
  CHARRANGE range;
  unsigned msg;
  unsigned key;
  int min;
  int max;
  bool refused;
};

TEST(EditableRange, IsChangeRefusedFollowsTheRangeRules) {
  // "AB" CR LF, then the editable "body" CR LF at [4, 10), then "CD" CR LF.
  FakeView view;
  RangeCtrl ctrl{view};
  ctrl.Initialize(false);
  ctrl.SetText(u"AB\r\nbody\r\nCD\r\n");
  const CHARRANGE body{4, 10};
  // The line break that ends a range belongs to it but is guarded. Of [4, 10) the places 4 to 8
  // take typing, while 9 lies between CR and LF. Enter is also allowed at 10, just behind the
  // range, and at 2, before the break that leads into it. A cut may take the closing break only
  // along with text, so 4 to 10 passes and 8 to 10 does not, even when 8 to 10 is the whole range.
  const RangeCase cases[] = {
      {"no range: anything goes", {-1, 0}, WM_CHAR, 'x', 0, 0, false},
      {"an empty range refuses", {0, 0}, WM_CHAR, 'x', 5, 5, true},
      {"typing at the body's start", body, WM_CHAR, 'x', 4, 4, false},
      {"typing at the end of the body's text", body, WM_CHAR, 'x', 8, 8, false},
      {"typing inside the range's line break", body, WM_CHAR, 'x', 9, 9, true},
      {"typing before the range", body, WM_CHAR, 'x', 3, 3, true},
      {"typing at the range's end", body, WM_CHAR, 'x', 10, 10, true},
      {"Enter at the range's end", body, WM_CHAR, '\r', 10, 10, false},
      {"Enter 2 before the range's start", body, WM_CHAR, '\r', 2, 2, false},
      {"Enter inside the line break", body, WM_CHAR, '\r', 9, 9, true},
      {"Enter 1 before the range's start", body, WM_CHAR, '\r', 3, 3, true},
      {"cut of the whole range with its break", body, WM_CUT, 0, 4, 10, false},
      {"cut of the line break alone", body, WM_CUT, 0, 8, 10, true},
      {"cut reaching past the range", body, WM_CUT, 0, 4, 11, true},
      {"Delete of the line break", body, WM_KEYDOWN, pvvk::kDelete, 8, 9, true},
      {"Delete inside the body", body, WM_KEYDOWN, pvvk::kDelete, 7, 8, false},
      {"Delete of the last line of a range from its start", {4, 12}, WM_KEYDOWN, pvvk::kDelete, 10, 12, false},
      {"Backspace at the body's start", body, WM_KEYDOWN, pvvk::kBack, 3, 4, true},
      {"Backspace inside the body", body, WM_KEYDOWN, pvvk::kBack, 4, 5, false},
      {"Backspace one into a line", {4, 12}, WM_KEYDOWN, pvvk::kBack, 11, 12, false},
      {"a cut of a range of two characters", {8, 10}, WM_CUT, 0, 8, 10, true},
  };
  for (const RangeCase& c : cases) {
    ctrl.range = c.range;
    ENPROTECTED notice;
    notice.msg = c.msg;
    notice.wParam = c.key;
    notice.chrg = {c.min, c.max};
    EXPECT_EQ(ctrl.IsChangeRefused(notice), c.refused) << c.name;
  }
}

TEST(EditableRange, ARefusedEditBeepsAndTheSelectionIsClampedToTheBody) {
  FakeView view;
  BeepCounter beeper;
  RangeCtrl ctrl{view};
  ctrl.Initialize(false);
  ctrl.SetText(u"AB\r\nbody\r\nCD\r\n");
  ctrl.range = {4, 10};
  ctrl.SetSel(1, 1);
  ctrl.OnChar(u'x');
  EXPECT_EQ(beeper.beeps, 1);
  EXPECT_EQ(std::u16string(ctrl.TextBlock().Text()), u"AB\r\nbody\r\nCD\r\n");
  // A selection across the range is trimmed to its body before typing.
  ctrl.SetSel(1, 13);
  // The selection 1 to 13 shrinks to 4 to 8, so the z replaces "body" and the break after it
  // stays.
  ctrl.OnChar(u'z');
  EXPECT_EQ(std::u16string(ctrl.TextBlock().Text()), u"AB\r\nz\r\nCD\r\n");
}

}  // namespace
