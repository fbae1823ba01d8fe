/*
 * Drives CCoolComboPopup through a fake window and a recording owner, so that layout, keys, mouse
 * and notifications can be checked without a screen. A test fills CoolPopupParams, calls Make,
 * sends key or mouse calls to the popup and then reads its hot item and rectangles, the owner's
 * records and the window's flags. The window owns the popup, and a further Make in the same test
 * replaces it, which ends the life of any reference from the call before. The owner's records and
 * the window's flags carry over from one Make to the next, so tests that build several popups
 * reset what they compare.
 */
#include "forms/framework/controls/tests/coolfakes.h"

#include <gtest/gtest.h>

namespace {

// The owner is declared before the window and so destroyed after it: the popup held by the window
// never outlives the owner it points to.
struct PopupFixture : ::testing::Test {
  RecordingOwner owner;
  FakePopupWindow window;

  // Takes the parameters by value, so setting the owner leaves the caller's copy as it was and a
  // test can change one field and call again. The check is an EXPECT because an ASSERT returns
  // without a value and cannot stand in a function that returns a reference.
  CCoolComboPopup& Make(CoolPopupParams params) {
    params.owner = &owner;
    window.logic = std::make_unique<CCoolComboPopup>();
    EXPECT_TRUE(window.logic->Create(params, window, TestMetrics()));
    return *window.logic;
  }
  static CoolPopupParams Grid(int count, int columns) {
    CoolPopupParams params;
    params.x = 100;
    params.y = 100;
    params.ownerTop = 79;
    params.count = count;
    params.columns = columns;
    return params;
  }
  // The client point in the middle of an item.
  LarkPoint Middle(int index) const { return window.logic->GetItemRect(index)->Center(); }
};

TEST_F(PopupFixture, TwentyCellsInEightColumnsMakeThreeRowsTheLastOfFour) {
  CCoolComboPopup& popup = Make(Grid(20, 8));
  EXPECT_EQ(popup.GetRows(), 3);
  // An index is row * columns + column: 2 * 8 + 3 = 19 is the last of 20 cells, while column 4
  // would give 20 and is refused although the row exists.
  EXPECT_EQ(popup.IndexOf(2, 3), 19);
  EXPECT_EQ(popup.IndexOf(2, 4), -1);
  EXPECT_EQ(popup.RowOf(19), 2);
  EXPECT_EQ(popup.ColOf(19), 3);
  // The default item lies outside the grid and stands for itself as both row and column; a plain
  // negative row gives -1.
  EXPECT_EQ(popup.IndexOf(CCI_DEFAULT, CCI_DEFAULT), CCI_DEFAULT);
  EXPECT_EQ(popup.IndexOf(-1, 3), -1);
  EXPECT_EQ(popup.GetCellSize(), (LarkSize{18, 18}));
  EXPECT_EQ(popup.OnKeyDown(0x41), false);
}

TEST_F(PopupFixture, DownBelowTheGridGoesToFirstExtraThenDefaultThenOrigin) {
  struct Case {
    bool extras;
    bool hasDefault;
    int expected;
  };
  for (const Case& c : {Case{true, true, CCI_EXTRA}, Case{false, true, CCI_DEFAULT}, Case{false, false, 0}}) {
    CoolPopupParams params = Grid(20, 8);
    if (c.extras) params.extraItems = {u"More...", u"Other"};
    if (c.hasDefault) params.defaultText = u"Automatic";
    CCoolComboPopup& popup = Make(params);
    // Row 1, column 5 is cell 13. Below it would be 2 * 8 + 5 = 21, past the 20 cells, so Down
    // leaves the grid here even though a third row exists.
    popup.SetHot(popup.IndexOf(1, 5));
    popup.OnKeyDown(CCoolComboPopup::kKeyDown);
    EXPECT_EQ(popup.GetHot(), c.expected) << c.extras << c.hasDefault;
  }
}

TEST_F(PopupFixture, KeysWrapInAPlainGrid) {
  CCoolComboPopup& popup = Make(Grid(20, 8));
  // Going up from the top row does not keep the column: cell 19 lies in column 3 of the last row,
  // yet the hot item becomes 2 * 8 + 0 = 16.
  popup.SetHot(3);
  popup.OnKeyDown(CCoolComboPopup::kKeyUp);
  EXPECT_EQ(popup.GetHot(), 16);  // (R - 1, 0)
  popup.SetHot(0);
  popup.OnKeyDown(CCoolComboPopup::kKeyLeft);
  EXPECT_EQ(popup.GetHot(), 19);  // the last cell
  // Right wraps inside the row when the row ends early, but goes on to the next row from the last
  // column, as cell 7 shows below.
  popup.OnKeyDown(CCoolComboPopup::kKeyRight);
  EXPECT_EQ(popup.GetHot(), 16);  // no cell right of 19: (r, 0)
  popup.SetHot(7);
  popup.OnKeyDown(CCoolComboPopup::kKeyRight);
  EXPECT_EQ(popup.GetHot(), 8);  // last column: the next row
  popup.OnKeyDown(CCoolComboPopup::kKeyLeft);
  EXPECT_EQ(popup.GetHot(), 7);
}

TEST_F(PopupFixture, KeysWalkDefaultAndExtraItems) {
  CoolPopupParams params = Grid(16, 8);
  params.defaultText = u"Automatic";
  params.extraItems = {u"One", u"Two"};
  CCoolComboPopup& popup = Make(params);
  // No SetHot comes first: from the state Create leaves, Up enters at the last extra item and
  // climbs through the extras into the grid.
  popup.OnKeyDown(CCoolComboPopup::kKeyUp);
  EXPECT_EQ(popup.GetHot(), CCI_EXTRA + 1);
  popup.OnKeyDown(CCoolComboPopup::kKeyUp);
  EXPECT_EQ(popup.GetHot(), CCI_EXTRA);
  popup.OnKeyDown(CCoolComboPopup::kKeyUp);
  EXPECT_EQ(popup.GetHot(), 8);  // (R - 1, 0)
  popup.SetHot(2);
  popup.OnKeyDown(CCoolComboPopup::kKeyUp);
  EXPECT_EQ(popup.GetHot(), CCI_DEFAULT);
  // The default item closes the ring: Down from the last extra reaches it, and so do Up from the
  // top row and Left from cell 0, which in a plain grid would wrap to the last cell.
  popup.SetHot(CCI_EXTRA + 1);
  popup.OnKeyDown(CCoolComboPopup::kKeyDown);
  EXPECT_EQ(popup.GetHot(), CCI_DEFAULT);
  popup.SetHot(8);
  popup.OnKeyDown(CCoolComboPopup::kKeyLeft);
  EXPECT_EQ(popup.GetHot(), 7);
  popup.SetHot(0);
  popup.OnKeyDown(CCoolComboPopup::kKeyLeft);
  EXPECT_EQ(popup.GetHot(), CCI_DEFAULT);
}

TEST_F(PopupFixture, SelectionIsKeptOnlyWhenItsItemExists) {
  struct Case {
    int selection;
    int expected;
  };
  // With two extras, CCI_EXTRA + 2 is one past the last; the default is refused because no default
  // text is set, and 20 is one past cell 19. CCI_MIXED names no item but is kept.
  for (const Case& c : {Case{CCI_EXTRA + 1, CCI_EXTRA + 1}, Case{CCI_EXTRA + 2, CCI_NONE}, Case{CCI_DEFAULT, CCI_NONE},
                        Case{CCI_MIXED, CCI_MIXED}, Case{19, 19}, Case{20, CCI_NONE}}) {
    CoolPopupParams params = Grid(20, 8);
    params.extraItems = {u"One", u"Two"};
    params.selection = c.selection;
    EXPECT_EQ(Make(params).GetSelection(), c.expected) << c.selection;
  }
}

TEST_F(PopupFixture, LayoutStacksTearBarDefaultGridAndExtras) {
  CoolPopupParams params = Grid(16, 8);
  params.tearOffAllowed = true;
  params.defaultText = u"Automatic";
  params.extraItems = {u"More Colors..."};
  CCoolComboPopup& popup = Make(params);
  // ex = ey = 2; the tear bar is 18 / 2 - 1 = 8 high, a line 12 + 1 + 8 = 21.
  EXPECT_EQ(popup.TearBar(), (LarkRect{6, 2, 150, 10}));
  EXPECT_EQ(popup.DefaultArea(), (LarkRect{6, 13, 150, 35}));
  // Eight columns of 18 make 144, from 6 to 150. Sixteen cells fill two rows, and the height of 38
  // is 2 * 18 plus 2.
  EXPECT_EQ(popup.Grid(), (LarkRect{6, 39, 150, 77}));
  EXPECT_EQ(popup.Separator().top, popup.Grid().bottom + 2);
  EXPECT_EQ(popup.ExtraArea().Height(), 21);
  EXPECT_EQ(popup.WindowRect().left, 100);
  EXPECT_EQ(popup.WindowRect().Width(), 144 + 12);
  // The areas are in client coordinates, so the popup's y of 100 is added to compare with the
  // window rectangle.
  EXPECT_EQ(popup.WindowRect().bottom, 100 + popup.ExtraArea().bottom + 2);
  EXPECT_EQ(window.moved, popup.WindowRect());
}

TEST_F(PopupFixture, NearTheScreenEdgesThePopupMovesInsideAndAboveItsOwner) {
  CoolPopupParams params = Grid(20, 8);
  params.x = 950;
  params.y = 671;
  params.ownerTop = 650;
  CCoolComboPopup& popup = Make(params);
  // The popup is 144 + 12 = 156 wide and would reach 1106 from x = 950, so it is pushed left to
  // the edge at 1000. Below the owner there is no room either, and it ends one pixel above
  // ownerTop.
  EXPECT_EQ(popup.WindowRect().right, 1000);
  EXPECT_EQ(popup.WindowRect().bottom, 649);
  // Without placeAbove the popup is only pushed up until its bottom meets the screen's, at 700.
  params.placeAbove = false;
  EXPECT_EQ(Make(params).WindowRect().bottom, 700);
}

TEST_F(PopupFixture, CommandCellsShowShortNamesWithAcceleratorsAndPrompts) {
  FakeCommandHost host;
  // The text before the line break is the prompt and the text after it the name; a string without
  // a break, like that of 103, serves as the name.
  host.strings = {{101, u"Opens a file\nOpen"}, {102, u"\nSave"}, {103, u"Print"}};
  // Both entries for command 101 are appended to its text in table order, each after a tab. The
  // entry for 999 matches no cell and must not show up.
  host.accels = {{1 | 8, 0x74, 101}, {4 | 0x10, u'K', 101}, {8, u'S', 999}};
  ScopedCommandHost scoped(host);
  CoolPopupParams params = Grid(5, 5);
  // A value of 0 makes its cell a separator. Four values for five cells leave cell 4 without a
  // command.
  params.commandValues = std::vector<PVInt32>{101, 102, 0, 103};
  params.valueCount = 4;
  CCoolComboPopup& popup = Make(params);
  EXPECT_EQ(popup.ItemText(0), u"Open\tCtrl+F5\tAlt+Shift+K");
  EXPECT_EQ(popup.Prompt(0), u"Opens a file");
  EXPECT_EQ(popup.ItemText(1), u"Save");
  EXPECT_EQ(popup.Prompt(1), u"");
  EXPECT_EQ(popup.ItemText(3), u"Print");
  EXPECT_EQ(popup.CommandOf(4), -1);  // beyond the given values
  EXPECT_TRUE(popup.IsSeparator(2));
  // Widest command text: "Open\tCtrl+F5\tAlt+Shift+K  " 26 characters of 6 pixels, image 16, gap 4.
  EXPECT_EQ(popup.GetCellSize().cx, 16 + 26 * 6 + 4 + 2);
  popup.SetHot(0);
  EXPECT_EQ(host.status, u"Opens a file");
  // A separator has no prompt, so the status text must go back to the idle one instead of keeping
  // that of cell 0.
  popup.SetHot(2);
  EXPECT_EQ(host.status, u"Ready");
  popup.SetHot(0);
  popup.OnKeyDown(CCoolComboPopup::kKeyReturn);
  EXPECT_EQ(host.run, std::vector<PVUInt32>{101});
  // A command cell runs its command through the host, and the owner gets no selection notice.
  EXPECT_EQ(owner.Count(CCN_SELECT), 0);
}

TEST_F(PopupFixture, ReleasingOutsideOrOnTheTearBarCancels) {
  for (const bool onTearBar : {false, true}) {
    CoolPopupParams params = Grid(8, 8);
    params.tearOffAllowed = true;
    CCoolComboPopup& popup = Make(params);
    // Create has already recorded CCN_POPUPOPEN; clearing here leaves only what the mouse causes.
    owner.records.clear();
    const LarkPoint at = onTearBar ? popup.TearBar().Center() : LarkPoint{-5, 3};
    popup.OnMouseMove(Middle(3));
    // Leaving the items adds no second CCN_HOTCHANGE to the expected list. On the tear bar nothing
    // is torn off either, since no button press on the bar came first.
    popup.OnMouseMove(at);
    popup.OnLButtonUp(at);
    EXPECT_TRUE(window.destroyed);
    EXPECT_EQ(owner.Codes(), (std::vector<int>{CCN_HOTCHANGE, CCN_CANCEL, CCN_POPUPCLOSE})) << onTearBar;
    window.destroyed = false;
  }
}

TEST_F(PopupFixture, AChoiceNotifiesSelectAndCloses) {
  CCoolComboPopup& popup = Make(Grid(8, 8));
  popup.OnMouseMove(Middle(5));
  EXPECT_TRUE(window.captured);
  popup.OnLButtonUp(Middle(5));
  EXPECT_TRUE(window.destroyed);
  ASSERT_EQ(owner.Count(CCN_SELECT), 1);
  // The close notice is the last record, so the selection must be the one just before it.
  EXPECT_EQ(owner.records[owner.records.size() - 2].value, 5);
  EXPECT_EQ(owner.records.back().code, CCN_POPUPCLOSE);
}

TEST_F(PopupFixture, AfterTearOffChoicesAreReportedAndTheWindowStays) {
  CoolPopupParams params = Grid(8, 8);
  params.tearOffAllowed = true;
  params.defaultText = u"Automatic";
  CCoolComboPopup& popup = Make(params);
  const LarkRect before = popup.WindowRect();
  popup.OnLButtonDown(popup.TearBar().Center());
  // A press on the bar followed by a move well below it starts the tear-off. The bar then goes
  // away and the window gets shorter.
  popup.OnMouseMove({popup.TearBar().left + 3, popup.TearBar().bottom + 40});
  EXPECT_TRUE(window.floating);
  EXPECT_TRUE(popup.IsTornOff());
  EXPECT_FALSE(popup.IsTearOffAllowed());
  EXPECT_TRUE(popup.TearBar().IsEmpty());
  EXPECT_LT(popup.WindowRect().Height(), before.Height());
  EXPECT_EQ(owner.Count(CCN_TEAROFF), 1);
  EXPECT_EQ(owner.Count(CCN_POPUPCLOSE), 0);
  // Losing the focus would cancel a dropped popup; a torn-off one must ignore it, which the checks
  // at the end confirm.
  popup.OnKillFocus();
  for (const int cell : {2, 6}) {
    popup.OnMouseMove(Middle(cell));
    popup.OnLButtonUp(Middle(cell));
    // The selection being the last record shows that no close notice follows it.
    EXPECT_EQ(owner.records.back().code, CCN_SELECT);
    EXPECT_EQ(owner.records.back().value, cell);
  }
  popup.OnMouseMove(Middle(CCI_DEFAULT));
  popup.OnKeyDown(CCoolComboPopup::kKeyReturn);
  EXPECT_EQ(owner.records.back().code, CCN_SELDEFAULT);
  EXPECT_FALSE(window.destroyed);
  EXPECT_EQ(owner.Count(CCN_CANCEL), 0);
}

TEST_F(PopupFixture, EscapeCancelsOnceAndFocusLossCancelsADroppedPopup) {
  Make(Grid(8, 8)).OnKeyDown(CCoolComboPopup::kKeyEscape);
  // The whole list is compared, so a second cancel raised while closing would fail the test.
  EXPECT_EQ(owner.Codes(), (std::vector<int>{CCN_POPUPOPEN, CCN_CANCEL, CCN_POPUPCLOSE}));
  owner.records.clear();
  Make(Grid(8, 8)).OnKillFocus();
  EXPECT_EQ(owner.Codes(), (std::vector<int>{CCN_POPUPOPEN, CCN_CANCEL, CCN_POPUPCLOSE}));
}

}  // namespace
