// The anchored layout of the resizable dialogs, without windows.
#include "forms/framework/util/larkflexlayout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A dialog's controls by id, moved as the layout says.
class FakeHost : public ILarkFlexHost {
public:
  // A control that is not found leaves the output alone and is not counted, so lookups holds
  // successful reads only. The counter is mutable because this method is const.
  bool GetControlRect(int controlId, LarkRect& out) const override {
    const auto found = controls.find(controlId);
    if (found == controls.end()) return false;
    out = found->second;
    ++lookups;
    return true;
  }
  // The new rectangles replace the old ones, as on a real screen, so a layout that read them again
  // would start from moved controls.
  bool MoveControls(const std::vector<std::pair<int, LarkRect>>& placements) override {
    ++batches;
    for (const auto& [id, rect] : placements) controls[id] = rect;
    return true;
  }
  std::map<int, LarkRect> controls;
  mutable int lookups = 0;
  int batches = 0;
};

// The three controls cover one way of following each: 1 stretches across, 2 moves across and 3
// stretches down. All start from a size of 200 by 100.
struct FlexLayoutTest : ::testing::Test {
  FlexLayoutTest() {
    host.controls = {{1, {10, 10, 110, 30}}, {2, {120, 10, 180, 30}}, {3, {10, 40, 60, 60}}};
    layout.AddItem(1, NSFlexHorzStretch, NSFlexVertFixed);
    layout.AddItem(2, NSFlexHorzMove, NSFlexVertFixed);
    layout.AddItem(3, NSFlexHorzFixed, NSFlexVertStretch);
    layout.SetInitialSize(200, 100);
  }
  // Must stay above the layout: members are initialised in the order of declaration, and the
  // layout is built with the host.
  FakeHost host;
  CNSFlexLayout layout{host};
};

TEST_F(FlexLayoutTest, StretchMoveAndFixedFollowTheGrowth) {
  layout.Resize(225, 110);
  EXPECT_EQ(host.controls[1], (LarkRect{10, 10, 135, 30})) << "stretch: the right edge moves 25";
  EXPECT_EQ(host.controls[2], (LarkRect{145, 10, 205, 30})) << "move: 25 to the right, same width";
  EXPECT_EQ(host.controls[3], (LarkRect{10, 40, 60, 70})) << "fixed across, stretched down";
  EXPECT_EQ(host.batches, 1) << "one batch per resize";
}

TEST_F(FlexLayoutTest, RectanglesAreCapturedOnceAndShrinkingLaysOutAsAtTheStart) {
  // The first resize captures the rectangles and then moves the controls, so from here on the
  // screen no longer shows the starting positions.
  layout.Resize(300, 200);
  const int lookups = host.lookups;
  // Smaller than the starting 200 by 100, so the growth counts as zero and the controls return to
  // their first places.
  layout.Resize(150, 50);
  EXPECT_EQ(host.lookups, lookups) << "never read from the screen again";
  EXPECT_EQ(host.controls[1], (LarkRect{10, 10, 110, 30}));
  EXPECT_EQ(host.controls[2], (LarkRect{120, 10, 180, 30}));
  EXPECT_EQ(host.controls[3], (LarkRect{10, 40, 60, 60}));
}

TEST(FlexLayout, HalfFactorsTruncateTheirShare) {
  FakeHost host;
  host.controls = {{7, {0, 0, 50, 20}}};
  CNSFlexLayout layout(host);
  // Growth is 25 both ways. Left, right and top take half, cut to 12, giving 12, 62 and 12; the
  // bottom takes all of it, 20 + 25 = 45.
  layout.AddItem(7, CNSFlexHorz(0.5f, 0.5f), CNSFlexVert(0.5f, 1.0f));
  layout.SetInitialSize(100, 100);
  layout.Resize(125, 125);
  EXPECT_EQ(host.controls[7], (LarkRect{12, 12, 62, 45})) << "12.5 truncated to 12";
}

TEST(FlexLayout, AMissingControlMovesNothingAndIsTriedAgain) {
  FakeHost host;
  host.controls = {{1, {0, 0, 10, 10}}};
  CNSFlexLayout layout(host);
  layout.AddItem(1, NSFlexHorzMove, NSFlexVertFixed);
  layout.AddItem(2, NSFlexHorzMove, NSFlexVertFixed);
  layout.SetInitialSize(100, 100);
  layout.Resize(120, 100);
  // Control 2 cannot be found, so even control 1, which could be, stays in place: the layout
  // captures all of its controls or none.
  EXPECT_FALSE(layout.IsCaptured());
  EXPECT_EQ(host.batches, 0);
  EXPECT_EQ(host.controls[1], (LarkRect{0, 0, 10, 10}));
  host.controls[2] = {20, 0, 30, 10};
  // The same size as before still has an effect, because the failed attempt was not kept. Both
  // controls now move by 20.
  layout.Resize(120, 100);
  EXPECT_TRUE(layout.IsCaptured());
  EXPECT_EQ(host.controls[1], (LarkRect{20, 0, 30, 10}));
  EXPECT_EQ(host.controls[2], (LarkRect{40, 0, 50, 10}));

  CNSFlexLayout empty(host);
  empty.Resize(500, 500);
  // The one batch counted is that of the second resize above.
  EXPECT_EQ(host.batches, 1) << "no items: nothing to do";
}

TEST(FlexLayout, AnchorsAreClonedAtRegistration) {
  FakeHost host;
  host.controls = {{1, {0, 0, 10, 10}}};
  CNSFlexLayout layout(host);
  CNSFlexHorz anchor(1.0f, 1.0f);
  layout.AddItem(1, anchor, NSFlexVertFixed);
  // Changed after AddItem: had the layout kept a reference, the control would now stay at 0
  // instead of moving by 10.
  anchor.SetNear(0);
  anchor.SetFar(0);
  layout.SetInitialSize(100, 100);
  layout.Resize(110, 100);
  EXPECT_EQ(host.controls[1], (LarkRect{10, 0, 20, 10}));
}

}  // namespace
