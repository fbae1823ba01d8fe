/*
 * Exercises the combo's own logic on a fake window: how it divides its area, cycles through items,
 * runs commands, follows state queries, opens its popup and chooses its look. Tests set the
 * combo's public fields directly, click the centre of the body or the arrow, and compare the
 * current item with the owner's records and the posted commands. Records pile up within one test,
 * so some totals span several rounds. A last test checks the tool bar image lookup, which needs no
 * fixture.
 */
#include "forms/framework/controls/cooltoolbarimage.h"
#include "forms/framework/controls/tests/coolfakes.h"

#include <gtest/gtest.h>

namespace {

struct ComboFixture : ::testing::Test {
  // Declared before the combo, so it is destroyed after the combo that is attached to it.
  FakeComboWindow window;
  CCoolCombo combo;
  void SetUp() override { combo.Attach(window); }
  LarkPoint Body() const { return combo.BodyRect().Center(); }
  LarkPoint Arrow() const { return combo.ArrowRect().Center(); }
  void Click(LarkPoint at) {
    combo.OnLButtonDown(at);
    combo.OnLButtonUp(at);
  }
};

TEST_F(ComboFixture, TheArrowPartFollowsTheSize) {
  // Of the width 100 the arrow takes 12 and the body the remaining 88.
  EXPECT_EQ(combo.ArrowRect(), (LarkRect{88, 0, 100, 21}));
  EXPECT_EQ(combo.BodyRect(), (LarkRect{0, 0, 88, 21}));
  combo.m_bJoined = true;
  combo.RecalcParts();
  EXPECT_EQ(combo.ArrowRect().Width(), 20);
  window.size = {30, 21};
  combo.m_bJoined = false;
  // Called by hand, since changing the fake's size or the joined flag sends the combo no size
  // event.
  combo.RecalcParts();
  EXPECT_EQ(combo.ArrowRect().Width(), 9);  // (30 - 2) / 3
}

TEST_F(ComboFixture, BodyClicksCycleThroughTheCells) {
  combo.m_nCount = 3;
  for (const bool withDefault : {true, false}) {
    combo.m_strDefault = withDefault ? u"Default" : u"";
    combo.SetCurSel(withDefault ? CCI_DEFAULT : 0);
    std::vector<int> seen{combo.GetCurSel()};
    for (int i = 0; i < 4; ++i) {
      Click(Body());
      seen.push_back(combo.GetCurSel());
    }
    // With a default item the cycle passes through it after the last cell; without one it wraps
    // from cell 2 straight to cell 0.
    const std::vector<int> expected =
        withDefault ? std::vector<int>{CCI_DEFAULT, 0, 1, 2, CCI_DEFAULT} : std::vector<int>{0, 1, 2, 0, 1};
    EXPECT_EQ(seen, expected) << withDefault;
  }
  // Four clicks in each of two rounds make 8. A step onto the default item arrives as
  // CCN_SELDEFAULT, the others as CCN_SELECT; SetCurSel must not notify, or the sum would be
  // higher.
  EXPECT_EQ(window.owner.Count(CCN_SELECT) + window.owner.Count(CCN_SELDEFAULT), 8);
}

TEST_F(ComboFixture, MixedOrNoneCurrentItemIgnoresBodyClicks) {
  combo.m_nCount = 3;
  Click(Body());
  // A new combo starts as mixed, and a mixed item gives the cycle no place to continue from.
  EXPECT_EQ(combo.GetCurSel(), CCI_MIXED);
  EXPECT_TRUE(window.owner.records.empty());
}

TEST_F(ComboFixture, CommandCellsPostTheirCommandAndLeaveNoCurrentItem) {
  FakeCommandHost host;
  // Without an installed host each command counts as disabled, and the body click at the end would
  // post nothing.
  ScopedCommandHost scoped(host);
  combo.m_nCount = 3;
  combo.SetItemValues({0, 301, 302});
  EXPECT_EQ(combo.GetCurSel(), CCI_DEFAULT);
  // Cell 1 holds command 301: it is posted, the owner hears no CCN_SELECT and no item stays
  // current.
  combo.NotifySelf(CCN_SELECT, 1);
  EXPECT_EQ(window.posted, std::vector<PVUInt32>{301});
  EXPECT_EQ(combo.GetCurSel(), CCI_NONE);
  EXPECT_EQ(window.owner.Count(CCN_SELECT), 0);
  // Cell 0 has the value 0 and so no command to run; it is selected like an ordinary cell and the
  // owner is told.
  combo.NotifySelf(CCN_SELECT, 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(window.owner.Count(CCN_SELECT), 1);
  // The body runs the default command when it is enabled.
  combo.m_nDefaultCommand = 2;
  Click(Body());
  EXPECT_EQ(window.posted, (std::vector<PVUInt32>{301, 302}));
}

TEST_F(ComboFixture, QueryStateRepliesSetTheEnableState) {
  struct Case {
    std::intptr_t reply;
    bool disableOnZero;
    bool enabled;
    bool mixed;
  };
  // The reply -1 disables, 0 disables only when the caller asks for that, 1 enables, and 2 enables
  // and makes the current item mixed.
  for (const Case& c : {Case{-1, false, false, false}, Case{0, true, false, false}, Case{0, false, true, false},
                        Case{1, false, true, false}, Case{2, false, true, true}}) {
    // Each case starts enabled and on cell 0, because the combo and its window keep their state
    // from the case before.
    window.enabled = true;
    combo.SetCurSel(0);
    RecordingOwner target;
    target.replies[CCN_QUERYSTATE] = c.reply;
    combo.OnUpdateCmdUI(&target, false, c.disableOnZero);
    EXPECT_EQ(window.enabled, c.enabled) << c.reply;
    EXPECT_EQ(combo.GetCurSel() == CCI_MIXED, c.mixed) << c.reply;
    EXPECT_EQ(combo.Look({2, 2}).dither, c.mixed) << c.reply;
  }
  // While the focus is within the control the update is skipped: the target isn't even asked, so
  // its -1 has no effect.
  window.focus = true;
  window.enabled = true;
  RecordingOwner target;
  target.replies[CCN_QUERYSTATE] = -1;
  combo.OnUpdateCmdUI(&target, false, false);
  EXPECT_TRUE(window.enabled);
  EXPECT_TRUE(target.records.empty());
}

TEST_F(ComboFixture, TheArrowOpensThePopupAndPressingItAgainClosesOnButtonUp) {
  combo.m_nCount = 6;
  combo.m_strDefault = u"Default";
  combo.OnLButtonDown(Arrow());
  ASSERT_NE(combo.Popup(), nullptr);
  EXPECT_TRUE(combo.IsDropped());
  // The bottom edge of the control's screen rectangle, so the popup drops directly below it.
  EXPECT_EQ(combo.Popup()->WindowRect().top, 121);
  combo.OnLButtonUp(Arrow());
  ASSERT_NE(combo.Popup(), nullptr);
  combo.OnLButtonDown(Arrow());
  // The second press only prepares the closing; the popup goes when the button is released on the
  // arrow.
  EXPECT_NE(combo.Popup(), nullptr);
  combo.OnLButtonUp(Arrow());
  EXPECT_EQ(combo.Popup(), nullptr);
  EXPECT_FALSE(combo.IsDropped());
  // The fake keeps destroyed windows in its list, so 1 proves that the second click did not open
  // another popup.
  EXPECT_EQ(window.popups.size(), 1u);
  EXPECT_EQ(window.owner.Codes(), (std::vector<int>{CCN_POPUPOPEN, CCN_POPUPCLOSE}));
}

TEST_F(ComboFixture, APopupChoiceBecomesTheCurrentItem) {
  combo.m_nCount = 6;
  combo.m_extraItems = {u"More"};
  combo.OnLButtonDown(Arrow());
  CCoolComboPopup& popup = *combo.Popup();
  // CCI_EXTRA is the index of the first extra item. Return closes the popup, so the reference must
  // not be used after the key.
  popup.SetHot(CCI_EXTRA);
  popup.OnKeyDown(CCoolComboPopup::kKeyReturn);
  EXPECT_EQ(combo.GetCurSel(), CCI_EXTRA);
  EXPECT_EQ(combo.Popup(), nullptr);
  EXPECT_EQ(window.owner.Count(CCN_SELEXTRA), 1);
}

TEST_F(ComboFixture, ADisabledControlIgnoresPresses) {
  window.enabled = false;
  combo.m_nCount = 3;
  combo.SetCurSel(0);
  Click(Arrow());
  Click(Body());
  EXPECT_EQ(combo.Popup(), nullptr);
  EXPECT_EQ(combo.GetCurSel(), 0);
  // Neither press reaches the owner: no popup opens and the current item doesn't move.
  EXPECT_TRUE(window.owner.records.empty());
  EXPECT_TRUE(combo.Look({2, 2}).arrowInactive);
}

TEST_F(ComboFixture, TheLookFollowsHotPressedAndMixed) {
  combo.SetCurSel(0);
  EXPECT_EQ(combo.Look({2, 2}).bodyFrame, CoolComboLook::kFaceRect);
  combo.OnMouseMove(Body());
  EXPECT_TRUE(combo.IsHot());
  EXPECT_EQ(combo.Look({2, 2}).bodyFrame, CoolComboLook::kThinRaised);
  EXPECT_EQ(combo.Look({2, 2}).arrowFrame, CoolComboLook::kThinRaised);
  combo.OnLButtonDown(Body());
  EXPECT_EQ(combo.Look({2, 2}).bodyFrame, CoolComboLook::kThinSunken);
  // The flat frame takes 1 from each side of the body {0, 0, 88, 21}, whatever edge size is passed
  // in.
  EXPECT_EQ(combo.Look({2, 2}).inner, (LarkRect{1, 1, 87, 20}));
  // The button is still down from the press above, so this shows the pressed look without the flat
  // style.
  combo.SetFlat(false);
  EXPECT_EQ(combo.Look({2, 2}).bodyFrame, CoolComboLook::kSunken);
  // The sunken frame uses the edge size passed to Look, here 2 on each side.
  EXPECT_EQ(combo.Look({2, 2}).inner, (LarkRect{2, 2, 86, 19}));
  combo.SetCurSel(CCI_MIXED);
  EXPECT_TRUE(combo.Look({2, 2}).innerLight);
}

}  // namespace

namespace {

TEST(ToolBarImage, SeparatorsTakeNoImage) {
  // Three separators precede 33012 but use up no image, so it follows 57600, 57601 and 57603 as
  // image 3.
  const std::vector<int> bar = {57600, 0, 57601, 57603, 0, 0, 33012};
  struct Case {
    PVInt32 id;
    int image;
  };
  for (const Case c : {Case{57600, 0}, Case{57601, 1}, Case{33012, 3}, Case{0, -1}, Case{4711, -1}})
    EXPECT_EQ(CoolToolBarImageIndex(bar, c.id), c.image) << c.id;
}

}  // namespace
