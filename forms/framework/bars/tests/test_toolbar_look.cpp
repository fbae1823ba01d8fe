/*
 * Checks the painting decisions and the hot tracking of the flat bar as plain values, with no
 * window or drawing surface. The look tests compare computed rectangles and states, while the
 * tracking tests drive a tracker through a fake host that records repaints and the timer. Mouse
 * moves and timer ticks are direct calls, so their order in a test is the order of events.
 */
#include "forms/framework/bars/toolbarcustomdraw.h"
#include "forms/framework/bars/toolbarhottrack.h"
#include "forms/framework/bars/toolbarlook.h"

#include <gtest/gtest.h>

namespace {

using Look = LarkButtonLook;

TEST(FlatToolBarLook, ButtonsByState) {
  struct Case {
    const char* what;
    LarkButtonState state;
    Look::Background background;
    Look::Frame frame;
    int shift;
    bool embossed;
    bool hot;
  };
  // The state's flags stand in the order checked, pressed, enabled, underMouse. For a button that
  // is down, the mouse decides between the sunken frame on the face and the inner frame on the
  // light background.
  const Case cases[] = {
      {"at rest", {false, false, true, false}, Look::kFace, Look::kFaceFrame, 0, false, false},
      {"under the mouse", {false, false, true, true}, Look::kFace, Look::kRaised, 0, false, true},
      {"checked under the mouse", {true, false, true, true}, Look::kFace, Look::kSunken, 1, false, true},
      {"checked away from the mouse", {true, false, true, false}, Look::kLight, Look::kSunkenInner, 1, false, false},
      {"pressed", {false, true, true, true}, Look::kFace, Look::kSunken, 1, false, true},
      {"disabled", {false, false, false, false}, Look::kFace, Look::kNoFrame, 0, true, false},
      {"disabled under the mouse", {false, false, false, true}, Look::kFace, Look::kNoFrame, 0, true, false},
  };
  for (const Case& c : cases) {
    // Names the failing row, since all rows share the same expectations.
    SCOPED_TRACE(c.what);
    const Look look = LarkFlatButtonLook(c.state);
    EXPECT_EQ(look.background, c.background);
    EXPECT_EQ(look.frame, c.frame);
    EXPECT_EQ(look.shift, c.shift);
    EXPECT_EQ(look.embossed, c.embossed);
    EXPECT_EQ(look.hot, c.hot);
  }
}

// A width of 8 is still drawn and 9 is not. The upright line starts at 100 + 8 / 2 - 1 = 103.
TEST(FlatToolBarLook, OnlyNarrowSeparatorsAreEtched) {
  EXPECT_TRUE(LarkDrawsSeparator(8));
  EXPECT_TRUE(LarkDrawsSeparator(6));
  EXPECT_FALSE(LarkDrawsSeparator(9));
  EXPECT_FALSE(LarkDrawsSeparator(40));
  // Across a horizontal bar: two pixels through the middle, shadow first.
  const LarkEtchedLine upright = LarkSeparatorLine({100, 2, 108, 24}, true, 23);
  EXPECT_EQ(upright.shadow, (LarkRect{103, 2, 104, 24}));
  EXPECT_EQ(upright.highlight, (LarkRect{104, 2, 105, 24}));
  // Along a vertical bar: the button's width, below the separator.
  const LarkEtchedLine lying = LarkSeparatorLine({2, 50, 25, 56}, false, 23);
  EXPECT_EQ(lying.shadow, (LarkRect{2, 56, 25, 57}));
  EXPECT_EQ(lying.highlight, (LarkRect{2, 57, 25, 58}));
}

// The inset of 4 leaves {4, 4, 196, 26}; the two bars of 3 then take 4 to 7 and 7 to 10.
TEST(FlatToolBarLook, GripperBarsFollowTheDockSide) {
  const LarkGripperBars upright = LarkGripper({0, 0, 200, 30}, true);
  EXPECT_EQ(upright.first, (LarkRect{4, 4, 7, 26}));
  EXPECT_EQ(upright.second, (LarkRect{7, 4, 10, 26}));
  const LarkGripperBars lying = LarkGripper({0, 0, 30, 200}, false);
  EXPECT_EQ(lying.first, (LarkRect{4, 4, 26, 7}));
  EXPECT_EQ(lying.second, (LarkRect{4, 7, 26, 10}));
}

// Without texts the image is centred, (23 - 16) / 2 = 3. With texts it keeps to the top border,
// and a shift of 1 puts the text's top at 0 + 2 + 15 + 1 + 1 = 19.
TEST(FlatToolBarLook, ImageAndTextPlaces) {
  EXPECT_EQ(LarkImageOffset({23, 22}, {16, 15}, false, 2), (LarkPoint{3, 3}));
  EXPECT_EQ(LarkImageOffset({40, 36}, {16, 15}, true, 2), (LarkPoint{12, 2}));
  EXPECT_EQ(LarkButtonTextRect({10, 0, 50, 36}, 2, 15, 1), (LarkRect{14, 19, 48, 34}));
}

TEST(FlatToolBarCustomDraw, ItemStatesAndAnswers) {
  EXPECT_EQ(LarkCustomDrawItemState(true, false), 0u);
  EXPECT_EQ(LarkCustomDrawItemState(false, true), larkcd::kItemDisabled | larkcd::kItemChecked);
  EXPECT_EQ(larkcd::kItemPrePaint, 0x00010001u);
  EXPECT_TRUE(LarkAsks(larkcd::kNotifyItemDraw | larkcd::kNotifyPostPaint, larkcd::kNotifyItemDraw));
  EXPECT_FALSE(LarkAsks(larkcd::kDoDefault, larkcd::kSkipDefault));
}

// Three buttons in a row, the middle one disabled.
struct HotBar {
  std::vector<std::pair<LarkRect, bool>> buttons{{{0, 0, 23, 22}, true}, {{23, 0, 46, 22}, false}, {{46, 0, 69, 22}, true}};
  std::vector<int> invalidated;
  int timer = 0;
  // The callbacks capture this, so a HotBar has to stay where it was built and not be copied. A
  // timer of 0 stands for a stopped one.
  CLarkHotTracker tracker{{[this] { return buttons; }, [this](int i) { invalidated.push_back(i); },
                           [this](int ms) { timer = ms; }, [this] { timer = 0; }}};
};

// Button 0 is repainted twice, once to gain the frame and once to lose it; the second move, over
// the button already hot, only restarts the timer.
TEST(FlatToolBarHotTracking, TheHotFrameGoesWhenTheTimerFindsTheMouseGone) {
  HotBar bar;
  bar.tracker.OnMouseMove({5, 5});
  EXPECT_EQ(bar.tracker.Hot(), 0);
  EXPECT_EQ(bar.invalidated, std::vector<int>{0});
  EXPECT_GT(bar.timer, 0);
  EXPECT_LE(bar.timer, 250);
  // Still over the button when the timer fires: it stays hot.
  bar.tracker.OnTimer({6, 6});
  EXPECT_EQ(bar.tracker.Hot(), 0);
  bar.tracker.OnMouseMove({5, 5});
  // The mouse left the bar: no move reaches it, the timer clears the frame.
  bar.tracker.OnTimer({5, 300});
  EXPECT_EQ(bar.tracker.Hot(), -1);
  EXPECT_EQ(bar.invalidated, (std::vector<int>{0, 0}));
  EXPECT_EQ(bar.timer, 0);
}

TEST(FlatToolBarHotTracking, DisabledButtonsNeverGetHot) {
  HotBar bar;
  bar.tracker.OnMouseMove({50, 5});
  bar.tracker.OnMouseMove({30, 5});
  EXPECT_EQ(bar.tracker.Hot(), -1);
  // Leaving button 2 for the disabled one repaints only button 2.
  EXPECT_EQ(bar.invalidated, (std::vector<int>{2, 2}));
}

}  // namespace
