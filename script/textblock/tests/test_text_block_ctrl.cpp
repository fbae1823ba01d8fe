/*
 * Drives the control's logic with keys, characters, mouse messages and scroll requests, as a
 * window would, and checks the results. The logic edits a real text block and asks a FakeView for
 * sizes, focus, time and mouse capture, so no window is needed and the clock moves when a test
 * moves it. Tests read the selection and text from the block, the scroll offset and bars from the
 * logic, and the caret and capture from the view. The client is 200 by 64, which makes four lines
 * of 16.
 */
#include "script/textblock/srtextblockctrllogic.h"
#include "textblock_fixture.h"

#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

namespace {

// Cells 8 wide and lines 16 high; the text is put in as a caller would.
struct Control : ::testing::Test {
  void load(std::u16string_view text) {
    logic.BeginUpdate();
    // Sets the cells before the text goes in; both changes fall inside one update.
    UseEightUnitCells(logic.TextBlock());
    logic.TextBlock().Insert(0, text);
    logic.EndUpdate();
  }
  int active() { return logic.TextBlock().Active(); }
  int anchor() { return logic.TextBlock().Anchor(); }

  FakeView view;
  // Must stay below view: members are built in the order they are declared, and the logic is
  // constructed with a reference to the view.
  CSRTextBlockCtrlLogic logic{view};
};

TEST_F(Control, MovementKeys) {
  struct Case {
    int from;
    std::uint16_t key;
    bool ctrl;
    int to;
  };
  // "ab cd" CR LF "efgh" CR LF "ij"
  const Case cases[] = {
      {1, pvvk::kUp, false, 0},      {9, pvvk::kUp, false, 2},     {14, pvvk::kUp, false, 8},
      {12, pvvk::kDown, false, 15},  {2, pvvk::kDown, false, 9},   {4, pvvk::kDown, false, 11},
      {7, pvvk::kLeft, false, 5},    {5, pvvk::kRight, false, 7},  {0, pvvk::kLeft, false, 0},
      {5, pvvk::kLeft, true, 3},     {0, pvvk::kRight, true, 3},   {9, pvvk::kHome, false, 7},
      {9, pvvk::kHome, true, 0},     {1, pvvk::kEnd, false, 5},    {8, pvvk::kEnd, false, 11},
      {13, pvvk::kEnd, false, 15},   {1, pvvk::kEnd, true, 15},    {8, pvvk::kNext, false, 15},
      {14, pvvk::kPrior, false, 0},
  };
  load(u"ab cd\r\nefgh\r\nij");
  for (const Case& c : cases) {
    logic.SetSel(c.from, c.from);
    logic.OnKeyDown(c.key, false, c.ctrl);
    EXPECT_EQ(active(), c.to) << c.from << " key " << c.key;
    EXPECT_EQ(anchor(), c.to) << c.from << " key " << c.key;
  }
}

TEST_F(Control, ShiftExtendsFromTheOldAnchor) {
  load(u"abc\r\ndef");
  logic.SetSel(1, 1);
  logic.OnKeyDown(pvvk::kRight, true, false);
  // From 2, at x 16, Down lands two cells into the line that starts at 5, which is 7.
  logic.OnKeyDown(pvvk::kDown, true, false);
  EXPECT_EQ(anchor(), 1);
  EXPECT_EQ(active(), 7);
  // Without shift the step counts from the active end, 7 to 6, and the anchor comes along. The
  // caret doesn't jump to the start of the old selection.
  logic.OnKeyDown(pvvk::kLeft, false, false);
  EXPECT_EQ(anchor(), 6);
}

TEST_F(Control, DeleteAndBackspaceRemoveABreakWhole) {
  struct Case {
    int from;
    std::uint16_t key;
    std::u16string_view left;
    int caret;
  };
  // Delete at 2 and Back at 4 take the same break from its two sides and leave the caret at 2.
  // Back at the start and Delete at the end have nothing to remove.
  const Case cases[] = {
      {2, pvvk::kDelete, u"abcd", 2}, {4, pvvk::kBack, u"abcd", 2}, {0, pvvk::kBack, u"ab\r\ncd", 0},
      {6, pvvk::kDelete, u"ab\r\ncd", 6}, {1, pvvk::kBack, u"b\r\ncd", 0},
  };
  for (const Case& c : cases) {
    // The cases change the text, so each gets a control of its own.
    FakeView fresh;
    CSRTextBlockCtrlLogic control(fresh);
    control.TextBlock().Insert(0, u"ab\r\ncd");
    control.SetSel(c.from, c.from);
    control.OnKeyDown(c.key, false, false);
    EXPECT_EQ(control.TextBlock().Text(), c.left) << c.from;
    EXPECT_EQ(control.TextBlock().Active(), c.caret) << c.from;
  }
}

TEST_F(Control, TypedCharacters) {
  load(u"");
  // CR is stored as a break and the tab is kept, while the control codes 0x01 and 0x7F are
  // dropped. That leaves 5 units with the caret behind them.
  for (const char16_t ch : {u'a', u'\r', u'\t', u'\x01', u'\x7F', u'b'}) logic.OnChar(ch);
  EXPECT_EQ(logic.TextBlock().Text(), u"a\r\n\tb");
  EXPECT_EQ(active(), 5);
  // The selection covers "a" and its break, so the typed "z" replaces both and joins the lines.
  logic.SetSel(0, 3);
  logic.OnChar(u'z');
  EXPECT_EQ(logic.TextBlock().Text(), u"z\tb");
}

TEST_F(Control, RefusedEditsChangeNoText) {
  struct Refusing : CSRTextBlockCtrlLogic {
    using CSRTextBlockCtrlLogic::CSRTextBlockCtrlLogic;
    bool CanEdit(SREditKind, unsigned) override { return false; }
  };
  Refusing control(view);
  // An insert made directly on the block doesn't go through CanEdit, so the text gets in although
  // the control refuses edits by key and character.
  control.TextBlock().Insert(0, u"abc");
  control.SetSel(1, 3);
  control.OnKeyDown(pvvk::kDelete, false, false);
  control.OnChar(u'x');
  EXPECT_EQ(control.TextBlock().Text(), u"abc");
  EXPECT_EQ(control.TextBlock().Anchor(), 3) << "the selection collapses to its active end";
}

TEST_F(Control, NoCaretWhileTextIsSelected) {
  load(u"abc");
  logic.SetSel(1, 1);
  EXPECT_EQ(view.caretHeight, 16);
  EXPECT_EQ(view.caretAt, (SRPoint{8, 0}));
  logic.SetSel(1, 2);
  // The height was 16 just before, so -1 can only come from a new ShowCaret call that hides the
  // caret.
  EXPECT_EQ(view.caretHeight, -1);
  logic.OnKillFocus();
  view.focus = false;
  logic.SetSel(2, 2);
  EXPECT_EQ(view.caretHeight, -1) << "no caret without the focus";
}

TEST_F(Control, ClicksDoubleAndTripleClicks) {
  load(u"foo bar\r\nbaz");
  // x 42 lies in the left half of the cell from 40 to 48, so it stands for position 5, before the
  // "a".
  const SRPoint onBar{42, 4};  // inside "bar"
  logic.OnLButtonDown(onBar, false);
  EXPECT_EQ(active(), 5);
  EXPECT_TRUE(view.capture);
  logic.OnMouseMove({60, 20});
  EXPECT_EQ(anchor(), 5);
  EXPECT_EQ(active(), 12) << "past the end of a line: its end";
  logic.OnLButtonUp();
  EXPECT_FALSE(view.capture);

  logic.OnLButtonDown({8, 4}, true);
  EXPECT_EQ(anchor(), 5) << "shift+click extends";
  EXPECT_EQ(active(), 1);

  logic.OnLButtonDblClk(onBar, false);
  EXPECT_EQ(anchor(), 4);
  EXPECT_EQ(active(), 7);
  // 300 ms is within the 500 the view allows, and the next click is 2 and 1 units from the double
  // click, within its size of 4 by 4. Both must hold for a third click to count.
  view.now += 300;
  logic.OnLButtonDown({44, 5}, false);
  EXPECT_EQ(anchor(), 0) << "a third click selects the paragraph";
  EXPECT_EQ(active(), 9) << "with its break";
  logic.OnLButtonUp();
  logic.OnLButtonDown({44, 5}, false);
  EXPECT_EQ(anchor(), 5) << "a fourth is a plain click";
  EXPECT_EQ(active(), 5);
}

TEST_F(Control, ATripleClickNeedsTimeAndDistance) {
  load(u"foo bar");
  struct Case {
    int wait;
    SRPoint at;
    bool paragraph;
  };
  // Measured from the double click at (42, 5): 600 ms is too late, 6 units across is too far, and
  // so is 4 down, which equals the view's double-click size.
  const Case cases[] = {{100, {42, 4}, true}, {600, {42, 4}, false}, {100, {48, 4}, false}, {100, {42, 9}, false}};
  for (const Case& c : cases) {
    logic.OnLButtonDblClk({42, 5}, false);
    view.now += c.wait;
    logic.OnLButtonDown(c.at, false);
    logic.OnLButtonUp();
    EXPECT_EQ(logic.TextBlock().HasSelection(), c.paragraph) << c.wait << " " << c.at.x << "," << c.at.y;
    logic.SetSel(0, 0);
  }
}

TEST_F(Control, VerticalScrollingLandsOnWholeLines) {
  std::u16string text;
  for (int i = 0; i < 20; ++i) text += u"line\r\n";
  load(text);
  // The last value, 1000, lies beyond the end and is cut to the greatest offset: 336 for the lines
  // plus 16, less 64, is 288.
  for (const int y : {5, 17, 40, 250, 1000}) {
    logic.ScrollTo(0, y);
    EXPECT_EQ(logic.GetScrollPos().y % 16, 0) << y;
  }
  // 21 lines and the caret's room below them, less the client's 64.
  EXPECT_EQ(logic.GetScrollPos().y, 288);
  logic.SetSel(0, 0);
  logic.SetSel(-1, -1);
  EXPECT_EQ(logic.GetScrollPos().y, 288) << "the caret is in view already";
  logic.SetSel(0, 0);
  EXPECT_EQ(logic.GetScrollPos().y, 0);
  logic.SetSel(6 * 5, 6 * 5);
  EXPECT_EQ(logic.GetScrollPos().y, 5 * 16 - 48 + 16) << "just enough to show line 5";
}

TEST_F(Control, HorizontalCaretScrollingLeavesRoomBeyondTheCaret) {
  load(std::u16string(60, u'x'));  // 480 units wide in a 200-unit client
  logic.SetSel(30, 30);
  // The caret's x is 240, so the offset is 81 and the caret appears at 159, 40 short of the last
  // column, 199.
  EXPECT_EQ(logic.GetScrollPos().x, 240 - 199 + 40);
  logic.SetSel(2, 2);
  EXPECT_EQ(logic.GetScrollPos().x, 0) << "16 - 81 - 40 clamps to 0";
  logic.SetSel(60, 60);
  // This is the caret's x within the client. The strict bounds keep it off both edges.
  const int shown = 480 - logic.GetScrollPos().x;
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 200);
}

TEST_F(Control, ScrollBarsFollowTheExtent) {
  logic.TextBlock().SetOptions(CSRTextBlock::kFixedPitch | CSRTextBlock::kScrollBars);
  std::u16string text;
  for (int i = 0; i < 10; ++i) text += u"0123456789012345678901234567890\r\n";
  load(text);
  const SRScrollBar& v = logic.Bar(SROrient::Vertical);
  const SRScrollBar& h = logic.Bar(SROrient::Horizontal);
  // The text ends in a break, so an empty eleventh line counts too: 176 for the lines and 16 of
  // room for the caret make 192. Across, 31 cells of 8 make 248.
  EXPECT_EQ(v.max, 11 * 16 + 16);
  EXPECT_EQ(h.max, 31 * 8);
  EXPECT_EQ(v.page, 64 - 10) << "the horizontal bar takes its height";
  EXPECT_EQ(h.page, 200 - 10);
  logic.OnScroll(SROrient::Vertical, SRScrollCode::LineDown, 0);
  EXPECT_EQ(logic.GetScrollPos().y, 16);
  logic.OnScroll(SROrient::Vertical, SRScrollCode::ThumbTrack, 37);
  EXPECT_EQ(logic.GetScrollPos().y, 32);
  logic.OnScroll(SROrient::Horizontal, SRScrollCode::Bottom, 0);
  // A bar's last position is max - page + 1, here 248 - 190 + 1 = 59. The step back below takes 10
  // off, giving 49.
  EXPECT_EQ(logic.GetScrollPos().x, h.max - h.page + 1);
  logic.OnScroll(SROrient::Horizontal, SRScrollCode::LineUp, 0);
  EXPECT_EQ(logic.GetScrollPos().x, h.max - h.page + 1 - 10);
}

}  // namespace
