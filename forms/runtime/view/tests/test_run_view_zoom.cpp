/*
 * Checks how a run view steps through its zoom list, how the form's size limits the largest zoom,
 * and how a print mapping is worked out.
 */
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <gtest/gtest.h>

TEST(RunViewZoom, AListOfOneStepAnswers100FourTimes) {
  CLarkRunView view;
  view.ZoomSteps() = {400};
  EXPECT_EQ(view.GetNextZoom(150), 100);
  EXPECT_EQ(view.GetPreviousZoom(150), 100);
  EXPECT_EQ(view.GetMinZoom(), 100);
  EXPECT_EQ(view.GetMaxZoom(), 100);
}

TEST(RunViewZoom, NextAndPreviousStepAlongTheList) {
  CLarkRunView view;
  view.ZoomSteps() = {25, 50, 100, 200, 400};
  const struct {
    PVInt32 zoom, next, previous;
  } cases[] = {{10, 50, 25}, {25, 50, 25}, {60, 200, 25}, {100, 200, 50}, {400, 400, 200}, {900, 400, 200}};
  // The steps are taken from opposite sides of a zoom between two entries. For 60, next starts at
  // 100, the first step not below it, and gives 200; previous starts at 50, the last step not
  // above it, and gives 25. At the ends the answer stays on the list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    EXPECT_EQ(view.GetNextZoom(c.zoom), c.next);
    EXPECT_EQ(view.GetPreviousZoom(c.zoom), c.previous);
  }
  EXPECT_EQ(view.GetMinZoom(), 25);
}

TEST(RunViewZoom, TheLargestZoomKeepsTheFormWithin32768DeviceUnits) {
  CLarkRunView view;
  view.ZoomSteps() = {25, 50, 100, 200, 400};
  view.CreateViewOb();
  const struct {
    PVInt32 width, height, expected;
  } cases[] = {{1000, 500, 400}, {20000, 10, 150}, {10, 20000, 150}, {30000, 0, 100}, {10000, 0, 300}, {0, 0, 400}};
  // The longer side decides: 32768 / 20000 allows 163 percent, which comes down to 150, and 10000
  // allows 327, which comes down to 300. The result need not be a step of the list, but its last
  // step, 400, is the ceiling.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    view.GetViewObject()->m_nScrollWidth = c.width;
    view.GetViewObject()->m_nScrollHeight = c.height;
    EXPECT_EQ(view.GetMaxZoom(), c.expected);
  }
}

TEST(RunViewZoom, APrintedFormTakesTheScreenSizeTimesTheScale) {
  const LarkPrintMapping mapping = LarkMapForPrinting({600, 600}, {96, 96}, 0.5);
  EXPECT_EQ(mapping.viewport, (LarkSize{300, 300}));
  EXPECT_EQ(mapping.window, (LarkSize{96, 96}));
  EXPECT_EQ(LarkMapForPrinting({300, 301}, {96, 96}, 1.0 / 3).viewport, (LarkSize{100, 100})) << "rounded";
}
