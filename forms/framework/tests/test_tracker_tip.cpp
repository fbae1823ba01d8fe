#include "forms/framework/tip/larktrackertip.h"

#include <gtest/gtest.h>

namespace {

LarkTrackerTipRequest request() {
  LarkTrackerTipRequest r;
  r.reference = {200, 100};
  r.object = {40, 60};
  r.text = {54, 16};
  r.clientHeight = 300;
  r.clientOrigin = {10, 20};
  r.fullScreen = {1024, 768};
  return r;
}

TEST(TrackerTip, SitsCentredBelowTheObject) {
  EXPECT_EQ(LarkPlaceTrackerTip(request()), (LarkRect{180, 155, 240, 175}))
      << "x 200 - 60 / 2, y 100 + 60 / 2 + 5, then to the screen";
}

TEST(TrackerTip, AnObjectAsTallAsTheViewPutsItJustBelowTheClientArea) {
  LarkTrackerTipRequest r = request();
  r.reference = {200, 150};
  r.object = {40, 300};
  EXPECT_EQ(LarkPlaceTrackerTip(r).top, 300 + 2 + 20);
  r.object = {40, 290};  // 150 + 145 + 5 = 300: still inside
  EXPECT_EQ(LarkPlaceTrackerTip(r).top, 300 + 20);
}

TEST(TrackerTip, NearTheScreensEdgesItEndsAtTheFullScreenSize) {
  LarkTrackerTipRequest r = request();
  r.reference = {1010, 100};
  const LarkRect right = LarkPlaceTrackerTip(r);
  EXPECT_EQ(right.right, 1024);
  EXPECT_EQ(right.Width(), 60);
  r.clientOrigin = {10, 700};
  EXPECT_EQ(LarkPlaceTrackerTip(r).bottom, 768);
}

TEST(TrackerTip, TheAngleTextHasItsSignTwoDecimalsAndTheDegreeSign) {
  EXPECT_EQ(LarkTrackerTipAngleText(0), u"{  0.00\u00B0 }");
  EXPECT_EQ(LarkTrackerTipAngleText(-12.5), u"{ -12.50\u00B0 }");
  EXPECT_EQ(LarkTrackerTipAngleText(90), u"{ +90.00\u00B0 }");
  EXPECT_EQ(LarkTrackerTipAngleText(179.996), u"{ +180.00\u00B0 }");
}

}  // namespace
