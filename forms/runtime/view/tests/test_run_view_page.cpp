// The run view's page: scaling by the view object's switch, the page
// rectangle, and objects kept inside it.
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RunViewPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    view_.CreateViewOb();
    // A form of its own size, 400 x 300: the page is (10, 10, 390, 290).
    view_.GetViewObject()->m_nScrollBars = 1;
    view_.GetViewObject()->m_nScrollWidth = 400;
    view_.GetViewObject()->m_nScrollHeight = 300;
  }
  // The object is kept in objects_ too, in the order of the calls, so the rectangles read back by
  // Rects line up with the Add calls of a test.
  CLarkOb* Add(LarkRect rect) {
    auto* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
    view_.AddObject(object);
    object->Create(&view_, &rect, false);
    objects_.push_back(object);
    return object;
  }
  // Reads the rectangles from the objects at each call, so a result taken earlier serves as the
  // state to compare with.
  std::vector<LarkRect> Rects() const {
    std::vector<LarkRect> out;
    for (const CLarkOb* object : objects_) {
      LarkRect rect;
      object->GetRect(rect);
      out.push_back(rect);
    }
    return out;
  }

  CLarkRunView view_;
  std::vector<CLarkOb*> objects_;
};

TEST_F(RunViewPageTest, OnlyTheViewObjectsSwitchScalesTheView) {
  CLarkRunView bare;
  // Both views get a zoom other than 100; at 100 the conversions would change nothing even in a
  // scaled view.
  bare.SetZoom(200);
  EXPECT_FALSE(bare.IsScaled()) << "no view object";
  view_.SetZoom(200);
  view_.GetViewObject()->m_nScrollBars = 0;
  const LarkRect rect{10, 20, 30, 40};
  for (const CLarkRunView* view : {&bare, &view_}) {
    EXPECT_FALSE(view->IsScaled());
    EXPECT_EQ(view->LogicalToDevice(rect), rect) << "unscaled: the same at any zoom";
    EXPECT_EQ(view->DeviceToLogical(rect), rect);
  }
  view_.GetViewObject()->m_nScrollBars = 1;
  EXPECT_TRUE(view_.IsScaled());
  // At zoom 200 a logical 10 becomes 20 device units, and a device 30 becomes 15 logical units.
  EXPECT_EQ(view_.LogicalToDevice(rect), (LarkRect{20, 40, 60, 80}));
  EXPECT_EQ(view_.DeviceToLogical(rect), (LarkRect{5, 10, 15, 20}));
}

TEST_F(RunViewPageTest, ThePageIsTheFormOrTheClientAreaInsideTheMargins) {
  view_.OnSize({200, 100}, false);
  view_.SetZoom(200);
  EXPECT_EQ(view_.GetPageRect(true), (LarkRect{10, 10, 390, 290}));
  // The client area of 200 x 100 at zoom 200 is 100 x 50 in logical units, and a margin of 10 on
  // each side leaves (10, 10, 90, 40).
  EXPECT_EQ(view_.GetPageRect(false), (LarkRect{10, 10, 90, 40})) << "the client area in logical units";
  view_.GetViewObject()->m_nScrollBars = 0;
  EXPECT_EQ(view_.GetPageRect(true), (LarkRect{10, 10, 190, 90})) << "unscaled: the client area as it is";
  // A negative width is taken as 0.
  view_.OnSize({-5, 50}, false);
  EXPECT_EQ(view_.GetClientSize().cx, 0);
}

TEST_F(RunViewPageTest, ObjectsOutOnOneSideShiftTogetherByTheLargestOverhang) {
  // The page starts at x 10, so the three objects are out by 30, 5 and 10. The largest, 30, moves
  // them all: the left edges -20, 5 and 0 become 10, 35 and 30.
  Add({-20, 50, 30, 80});
  Add({5, 100, 60, 120});
  Add({0, 150, 20, 170});
  EXPECT_TRUE(view_.KeepObjectsInPage(objects_));
  EXPECT_EQ(Rects(), (std::vector<LarkRect>{{10, 50, 60, 80}, {35, 100, 90, 120}, {30, 150, 50, 170}}))
      << "all right by 30, as far apart as before";
}

TEST_F(RunViewPageTest, ObjectsOutOnBothSidesComeInEachOnItsOwn) {
  // No single sideways shift suits both the first and the second object, so each moves by its own
  // 10 and keeps its width. Only the bottom is overrun vertically, so that shift is shared and
  // also moves the object that was inside.
  Add({0, 50, 40, 80});      // 10 out on the left
  Add({370, 50, 400, 80});   // 10 out on the right
  Add({100, 280, 150, 300}); // 10 out at the bottom
  Add({100, 100, 150, 150}); // inside
  EXPECT_TRUE(view_.KeepObjectsInPage(objects_));
  EXPECT_EQ(Rects(),
            (std::vector<LarkRect>{{10, 40, 50, 70}, {360, 40, 390, 70}, {100, 270, 150, 290}, {100, 90, 150, 140}}))
      << "the bottom overhang shifts all up by 10; then left and right each move in";
}

TEST_F(RunViewPageTest, ObjectsInsideThePageStayWhereTheyAre) {
  // An object that fills the page exactly counts as inside, and false tells that nothing was
  // moved.
  Add({10, 10, 390, 290});
  Add({100, 100, 120, 120});
  const std::vector<LarkRect> before = Rects();
  EXPECT_FALSE(view_.KeepObjectsInPage(objects_));
  EXPECT_EQ(Rects(), before);
}

}  // namespace
