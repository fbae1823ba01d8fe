// The design view's drawing and zoom: grid dots only where they stand 5
// device units apart, a margin guide per margin, the zoom's limits, a form
// given a size of its own, the centre kept, the zoom to a dragged rectangle,
// and the handles drawn over every object.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesignscrolling.h"
#include "forms/framework/draw/larkrecordingdc.h"

#include <algorithm>

namespace {

// Draws into a recording device context that keeps each call as a line of text, then searches,
// counts or orders those lines. Zoom and scrolling are checked through the view and the scroll
// position held by the test window, which is 400 by 300 here. Two zoom calls are in play: the
// design view's own SetZoom, which has limits, an undo step and a kept centre to test, and the one
// of CLarkRunView, called by its qualified name to set a starting zoom.
class DesignDrawingTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.OnSize({400, 300}, false);
    view_.ShowGrid(true);
  }
  std::vector<std::string> Grid(const LarkRect& clip) {
    // A fresh recorder for each call, so that the counts of two drawings never add up.
    LarkRecordingDC dc;
    view_.DrawGrid(dc, clip);
    return dc.calls;
  }
  static std::vector<std::string> Dots(const std::vector<std::string>& calls) {
    std::vector<std::string> dots;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(dots),
                 [](const std::string& call) { return call.starts_with("FillRect"); });
    return dots;
  }
  static std::size_t Lines(const std::vector<std::string>& calls) {
    return std::size_t(std::count_if(calls.begin(), calls.end(),
                                     [](const std::string& call) { return call.starts_with("LineTo"); }));
  }
};

TEST_F(DesignDrawingTest, GridDotsStandAtLeastFiveDeviceUnitsApart) {
  GiveSize(400, 300);
  // The base class's call is needed here, since the design view's own SetZoom does not go below
  // 50.
  view_.CLarkRunView::SetZoom(40);
  EXPECT_TRUE(Dots(Grid({0, 0, 100, 100})).empty()) << "4 units apart at 40 %";
  view_.CLarkRunView::SetZoom(50);
  const std::vector<std::string> dots = Dots(Grid({0, 0, 20, 20}));
  ASSERT_FALSE(dots.empty());
  // The grid step is 10 units, so at 50 % the dots stand on multiples of 5, each one device unit
  // square. That is why 7 must be missing below.
  EXPECT_NE(std::find(dots.begin(), dots.end(), "FillRect " + LarkRectText({5, 5, 6, 6}) + " 0"), dots.end());
  EXPECT_NE(std::find(dots.begin(), dots.end(), "FillRect " + LarkRectText({10, 15, 11, 16}) + " 0"), dots.end());
  EXPECT_EQ(std::find(dots.begin(), dots.end(), "FillRect " + LarkRectText({7, 5, 8, 6}) + " 0"), dots.end());
  view_.ShowGrid(false);
  EXPECT_TRUE(Grid({0, 0, 20, 20}).empty()) << "no grid shown: nothing";
}

TEST_F(DesignDrawingTest, OneGuidePerMarginAndTheFormLimitsOfAFormWithASize) {
  struct Case {
    LarkRect margins;
    std::size_t lines;
  } cases[] = {{{0, 0, 0, 0}, 0}, {{10, 0, 0, 0}, 1}, {{10, 10, 10, 10}, 4}};
  for (const Case& c : cases) {
    view_.SetMargins(c.margins);
    EXPECT_EQ(Lines(Grid({0, 0, 1, 1})), c.lines) << "without a size of its own";
    GiveSize(300, 200);
    EXPECT_EQ(Lines(Grid({0, 0, 1, 1})), c.lines + 2) << "the right and bottom limits as well";
    // Takes back the size given above, so that the next round again starts with a form without
    // one.
    view_.GetViewObject()->m_nScrollBars = 0;
  }
}

TEST_F(DesignDrawingTest, ZoomOutsideTheStepsChangesNothing) {
  GiveSize(600, 400);
  // The return value is the nearest limit, not the zoom in force: that stays at 100, and no undo
  // step is recorded.
  EXPECT_EQ(view_.SetZoom(10), 50);
  EXPECT_EQ(view_.SetZoom(900), 400);
  EXPECT_EQ(view_.GetZoom(), 100);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
}

TEST_F(DesignDrawingTest, ZoomingAFormWithoutASizeGivesItOneAsOneUndoStep) {
  EXPECT_FALSE(view_.IsScaled());
  EXPECT_EQ(view_.SetZoom(150), 150);
  EXPECT_TRUE(view_.IsScaled());
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
  // The top step is not part of this size: one step gives a top and a size of 0, so a second step
  // would show up here.
  EXPECT_EQ(view_.GetUndoListSize(), 0u);
  view_.SetZoom(200);
  EXPECT_EQ(view_.GetUndoListSize(), 0u) << "the form has its size: no further step";
}

TEST_F(DesignDrawingTest, TheLogicalCentreStaysInTheMiddle) {
  GiveSize(2000, 2000);
  window_.scroll = {100, 60};
  // Centre at 100 %: (200 + 100, 150 + 60) = (300, 210).
  view_.SetZoom(200);
  const LarkPoint scroll = window_.scroll;
  // The way back from device to logical units at 200 %. Keeping 300 in the middle needs a scroll
  // of 300 * 2 - 200 = 400; the tolerance of 10 logical units is one grid step.
  const LarkPoint centre{(scroll.x + 200) / 2, (scroll.y + 150) / 2};
  EXPECT_LE(std::abs(centre.x - 300), 10);
  EXPECT_LE(std::abs(centre.y - 210), 10);
  EXPECT_EQ(scroll.x % 20, 0) << "at a multiple of 50 % the position lies on the zoomed grid";
  // Near the end of the form the window stays inside it.
  window_.scroll = {3600, 3800};
  // The form is 4000 device units each way. 3600 + 400 just fits, but 3800 + 300 = 4100 is 100 too
  // far, so y must come back although the zoom itself does not change.
  view_.SetZoom(200);
  EXPECT_LE(window_.scroll.x + 400, 4000);
  EXPECT_LE(window_.scroll.y + 300, 4000);
}

TEST(DesignScrolling, EachActionOfTheBarStaysInsideTheForm) {
  // A window 300 wide over a form 1000 wide, at 500, lines of 16.
  struct Case {
    LarkScrollAction action;
    PVInt32 position, thumb, expected;
  } cases[] = {
      {LarkScrollAction::Top, 500, 0, 0},
      {LarkScrollAction::Bottom, 500, 0, 700},
      {LarkScrollAction::LineUp, 500, 0, 484},
      {LarkScrollAction::LineDown, 500, 0, 516},
      {LarkScrollAction::PageUp, 500, 0, 200},
      {LarkScrollAction::PageDown, 500, 0, 700},
      {LarkScrollAction::PageUp, 100, 0, 0},
      {LarkScrollAction::Thumb, 500, 650, 650},
      {LarkScrollAction::Thumb, 500, 900, 700},
      {LarkScrollAction::LineDown, 700, 0, 700},
  };
  // The furthest position is 1000 - 300 = 700 and a page is the window's 300. PageDown from 500
  // gives 800, held at 700; PageUp from 100 gives -200, held at 0. The thumb value counts for the
  // Thumb action only.
  for (const Case& c : cases)
    EXPECT_EQ(LarkScrollTarget(c.action, c.position, c.thumb, 300, 1000, 16), c.expected)
        << int(c.action) << " from " << c.position;
  EXPECT_EQ(LarkScrollTarget(LarkScrollAction::LineDown, 0, 0, 300, 200, 16), 0) << "a form inside the window does not scroll";
}

TEST_F(DesignDrawingTest, TheViewsScrollPositionIsItsWindows) {
  window_.scroll = {40, 60};
  EXPECT_EQ(view_.GetScrollPosition(), (LarkPoint{40, 60}));
  view_.SetDesignWindow(nullptr);
  EXPECT_EQ(view_.GetScrollPosition(), (LarkPoint{0, 0}));
  view_.SetDesignWindow(&window_);
}

TEST_F(DesignDrawingTest, ARectangleAQuarterOfTheWindowZoomsFourTimesToItsCorner) {
  GiveSize(2000, 2000);
  // The rectangle is 100 by 75, and 400 / 100 and 300 / 75 are both 4, hence 400 %. The corner
  // lands at 100 * 4 and 80 * 4.
  view_.ZoomToRect({100, 80, 200, 155});
  EXPECT_EQ(view_.GetZoom(), 400);
  EXPECT_EQ(window_.scroll, (LarkPoint{400, 320})) << "the corner at the window's corner";
  // Back to 100 first, or the 400 expected below could be left over from the zoom above.
  view_.CLarkRunView::SetZoom(100);
  view_.ZoomToRect({0, 0, 10, 10});
  EXPECT_EQ(view_.GetZoom(), 400) << "held at the largest step";
}

TEST_F(DesignDrawingTest, HandlesAreDrawnOverEveryObjectAndNotOnPaper) {
  CLarkOb* back = Add("Back", {10, 10, 100, 100});
  Add("Front", {20, 20, 110, 110});
  Select({back});
  LarkRecordingDC screen;
  view_.DrawDesignObjects(screen, {0, 0, 400, 300});
  const auto at = [&](const std::string& call) {
    return std::find(screen.calls.begin(), screen.calls.end(), call) - screen.calls.begin();
  };
  const auto frontmost = at("Rectangle " + LarkRectText({10, 10, 100, 100}));
  const auto handles = at("Pen 5 0 0");  // the hatched frame of the selected object's handles
  // A call that was not recorded gets the index calls.size(), so this proves the handles were
  // drawn. The two comparisons below then prove the same for both rectangles.
  ASSERT_LT(handles, std::ptrdiff_t(screen.calls.size()));
  // The first object in the list is painted last. The one named Back was added first, so it ends
  // up in front.
  EXPECT_LT(at("Rectangle " + LarkRectText({20, 20, 110, 110})), frontmost) << "back to front";
  EXPECT_LT(frontmost, handles) << "the handles over every object";
  LarkRecordingDC paper;
  paper.SetPrinting(true);
  view_.DrawDesignObjects(paper, {0, 0, 1, 1});
  EXPECT_EQ(std::count(paper.calls.begin(), paper.calls.end(), "Pen 5 0 0"), 0) << "no handles on paper";
  EXPECT_EQ(std::count_if(paper.calls.begin(), paper.calls.end(),
                          [](const std::string& call) { return call.starts_with("Rectangle"); }),
            2)
      << "every object, whatever the clip";
}

TEST_F(DesignDrawingTest, APrintPreviewMaximisesTheFrameAndPutsItBackAfter) {
  class PlacedFrame : public LarkTestDesignFrame {
  public:
    LarkFramePlacement GetPlacement() const override { return placement; }
    void SetPlacement(const LarkFramePlacement& to) override { placement = to; }
    void Maximise() override { placement.maximised = true; }
    LarkFramePlacement placement{{30, 40, 530, 440}, false, false};
  } frame;
  view_.SetDesignFrame(&frame);
  view_.OnBeginPrinting(false);
  EXPECT_FALSE(frame.placement.maximised) << "printing alone leaves the frame";
  view_.OnBeginPrinting(true);
  EXPECT_TRUE(frame.placement.maximised);
  view_.OnEndPrinting(true);
  EXPECT_EQ(frame.placement, (LarkFramePlacement{{30, 40, 530, 440}, false, false}));
  // frame is local to this test, so the view must let go of it before it ends.
  view_.SetDesignFrame(&frame_);
}

TEST_F(DesignDrawingTest, ActivationRefillsThePropertyWindow) {
  const int before = view_.propertyRefreshes;
  view_.OnActivateView(true);
  EXPECT_EQ(view_.propertyRefreshes, before + 1);
  view_.OnActivateView(false);
  EXPECT_EQ(view_.propertyRefreshes, before + 1);
}

}  // namespace
