/*
 * Checks the caption's geometry, font size and active state with worked numbers, calling the code
 * directly with no window involved.
 */
#include "forms/framework/bars/sizingbarcaption.h"

#include <gtest/gtest.h>

namespace {

// The gripper of 6 plus 1 puts the left edge at 20 - 7 = 13, and the strip starts 14 below the
// close button's top, at 17.
TEST(SizingBarCaption, TopOrBottomDockedBarsGetAnUprightStripAtTheLeft) {
  const LarkCaptionLayout caption = LarkCaption({20, 4, 300, 80}, true, 6, {5, 3, 16, 14});
  EXPECT_TRUE(caption.rotated);
  EXPECT_EQ(caption.area, (LarkRect{13, 17, 24, 80}));
  EXPECT_EQ(caption.fill, (LarkRect{12, 17, 25, 80}));
  EXPECT_EQ(caption.textOrigin, (LarkPoint{12, 77}));
}

// The strip ends 3 before the close button, at 185 - 3 = 182.
TEST(SizingBarCaption, OtherBarsGetAStripAlongTheTop) {
  const LarkCaptionLayout caption = LarkCaption({4, 20, 200, 300}, false, 6, {185, 5, 196, 16});
  EXPECT_FALSE(caption.rotated);
  EXPECT_EQ(caption.area, (LarkRect{4, 13, 182, 24}));
  EXPECT_EQ(caption.fill, (LarkRect{4, 12, 182, 25}));
  EXPECT_EQ(caption.textOrigin, (LarkPoint{7, 12}));
}

TEST(SizingBarCaption, TheFontKeepsItsPixelSize) {
  EXPECT_DOUBLE_EQ(LarkCaptionPointSize(96), 8.5);
  EXPECT_DOUBLE_EQ(LarkCaptionPointSize(120), 6.8);
  EXPECT_DOUBLE_EQ(LarkCaptionPointSize(0), 8.5);
}

// The calls build on one another: the state starts inactive, so the first update reports no
// change.
TEST(SizingBarCaption, ActiveWhileTheFocusIsInsideAndKeptWithoutFocus) {
  CLarkCaptionActivity activity;
  EXPECT_FALSE(activity.Update(true, false));
  EXPECT_TRUE(activity.Update(true, true));
  EXPECT_TRUE(activity.IsActive());
  EXPECT_FALSE(activity.Update(true, true));
  // No window has the focus: nothing changes.
  EXPECT_FALSE(activity.Update(false, false));
  EXPECT_TRUE(activity.IsActive());
  EXPECT_TRUE(activity.Update(true, false));
  EXPECT_FALSE(activity.IsActive());
}

}  // namespace
