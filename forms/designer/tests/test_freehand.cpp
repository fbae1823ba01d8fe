// The freehand view: the stroke's arithmetic and its capture-driven recording.
#include "forms/designer/freehand/larkstroke.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/shapes/larkpolyline.h"

#include <cmath>

namespace {

constexpr PVUInt32 kVkEscape = 0x1B;
constexpr PVUInt32 kVkSpace = 0x20;

// Strokes are played into the view as mouse messages: the press takes the capture, the moves
// record points, and a release or a key ends the stroke. A finished stroke is thinned out and
// becomes an object with one undo step. The end also switches freehand off and goes back to the
// selection tool, so a test that draws twice has to switch it on again.
class FreehandTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.OnSize({400, 300}, false);
    view_.SetFreehandOn(true);
  }
  // A press at the first point, moves through the others, and a release at the last.
  void Stroke(const std::vector<LarkPoint>& points) {
    view_.OnLButtonDown(1, points.front());
    // The points between the first and the last become moves. With two points there are none,
    // which gives a press and a release alone. The list must not be empty, as front() and back()
    // need an element.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) view_.OnMouseMove(1, points[i]);
    view_.OnLButtonUp(0, points.back());
  }
  // Counts every object in the view, which works because the fixture adds none of its own.
  std::size_t FreehandObjects() const { return view_.Objects().GetCount(); }
};

}  // namespace

TEST(StrokeArithmetic, SimplifyingDropsStraightRunsAndShortSegments) {
  struct Case {
    const char* what;
    std::vector<LarkPoint> in, out;
  };
  // The limit on the bend lies between two of the cases: from (100, 0) to (200, 8) the line turns
  // by about 4.6 degrees and the point goes, to (198, 17) by about 9.8 degrees and it stays. The
  // repeated point takes the corner with it, so just the ends are left.
  const Case cases[] = {
      {"a straight run keeps its ends", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}, {30, 0}}},
      {"a corner stays", {{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      {"a repeated point is a zero-length segment", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 10}}},
      {"a bend below five degrees goes", {{0, 0}, {100, 0}, {200, 8}}, {{0, 0}, {200, 8}}},
      {"a bend of ten degrees stays", {{0, 0}, {100, 0}, {198, 17}}, {{0, 0}, {100, 0}, {198, 17}}},
      {"two points", {{3, 4}, {5, 6}}, {{3, 4}, {5, 6}}},
  };
  for (const Case& c : cases) {
    std::vector<LarkPoint> out;
    SimplifyStroke(out, c.in);
    EXPECT_EQ(out, c.out) << c.what;
  }
}

// Parallel segments whose cosine rounds past 1 would make acos fail.
TEST(StrokeArithmetic, TheCosineOfParallelSegmentsIsClamped) {
  // Each step is (3, 7), so the true cosine between neighbouring segments is 1 and a rounding
  // error can push it over.
  const std::vector<LarkPoint> in{{0, 0}, {3, 7}, {6, 14}, {9, 21}};
  std::vector<LarkPoint> out;
  SimplifyStroke(out, in, 0.0, 1.0);
  for (const LarkPoint& point : out) EXPECT_FALSE(std::isnan(double(point.x)));
  EXPECT_EQ(out.front(), (LarkPoint{0, 0}));
  EXPECT_EQ(out.back(), (LarkPoint{9, 21}));
}

TEST(StrokeArithmetic, DistanceBoundsAndPenWidth) {
  EXPECT_DOUBLE_EQ(LarkPointDistance({0, 0}, {3, 4}), 5.0);
  // The right and bottom edges are the largest coordinates themselves, 7 and 9, with no extra unit
  // added.
  EXPECT_EQ(LarkPointsBounds(std::vector<LarkPoint>{{5, 9}, {-2, 3}, {7, 1}}), (LarkRect{-2, 1, 7, 9}));
  // The width is the pen times the zoom, rounded: 1.4 gives 1, and 0.5 still gives 1, so a thin
  // pen does not vanish at a small zoom.
  EXPECT_EQ(LarkStrokePenWidth(200, 1), 2);
  EXPECT_EQ(LarkStrokePenWidth(50, 1), 1);
  EXPECT_EQ(LarkStrokePenWidth(150, 1), 2) << "1.5 rounds to 2";
  EXPECT_EQ(LarkStrokePenWidth(140, 1), 1);
  EXPECT_EQ(LarkStrokePenWidth(100, 3), 3);
}

TEST_F(FreehandTest, APressAndReleaseWithoutAMoveMakesNothing) {
  Stroke({{20, 20}, {20, 20}});
  EXPECT_EQ(FreehandObjects(), 0u);
  // True means the stroke was not cancelled. It says nothing about an object: with no point
  // recorded there is neither object nor undo step.
  EXPECT_EQ(view_.GetLastStrokeResult(), true);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
}

TEST_F(FreehandTest, AStrokeBecomesOneFreehandObjectAsOneUndoStep) {
  // The recorded points are (60, 20), (100, 20), (100, 80) and (140, 80). Their bounds have the
  // centre (100, 50), which is taken off each point, so (60, 20) is stored as (-40, -30).
  Stroke({{20, 20}, {60, 20}, {100, 20}, {100, 80}, {140, 80}});
  ASSERT_EQ(FreehandObjects(), 1u);
  CLarkOb* object = view_.Objects()[0];
  EXPECT_EQ(&object->GetFormClass(), &LarkTestBox::kClass) << "the kind registered for 60479";
  LarkRect rect;
  object->GetRect(rect);
  EXPECT_EQ(rect, (LarkRect{60, 20, 140, 80})) << "the press point is not recorded";
  EXPECT_EQ(object->m_points,
            (std::vector<LarkPoint>{{-40, -30}, {0, -30}, {0, 30}, {40, 30}})) << "relative to the centre, thinned out";
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoAdd);
  EXPECT_EQ(view_.GetUndoTop()->GetObjectCount(), 0u) << "the step holds the form before the stroke";
  EXPECT_EQ(view_.GetSingleSelection(), object);
  // One stroke uses up the switch, and the frame is asked to return to the selection tool.
  EXPECT_FALSE(view_.IsFreehandOn());
  EXPECT_EQ(frame_.posted.back(), ILarkDesignFrame::kCmdSelectTool);
  EXPECT_FALSE(window_.captured);
}

TEST_F(FreehandTest, EscapeCancelsAndAnyOtherKeyKeepsTheStroke) {
  view_.OnLButtonDown(1, {20, 20});
  view_.OnMouseMove(1, {60, 20});
  view_.OnMouseMove(1, {60, 60});
  EXPECT_TRUE(view_.IsCapturingStroke());
  EXPECT_TRUE(window_.captured);
  view_.OnDesignKeyDown(kVkEscape, 0);
  EXPECT_EQ(view_.GetLastStrokeResult(), false);
  EXPECT_EQ(FreehandObjects(), 0u);
  EXPECT_FALSE(view_.IsFreehandOn());
  EXPECT_EQ(frame_.tool, ILarkDesignFrame::kCmdSelectTool);

  view_.SetFreehandOn(true);
  view_.OnLButtonDown(1, {20, 20});
  view_.OnMouseMove(1, {60, 20});
  view_.OnMouseMove(1, {60, 60});
  // Space ends the stroke as a release would: the two moves already recorded are enough for an
  // object.
  view_.OnDesignKeyDown(kVkSpace, 0);
  EXPECT_EQ(view_.GetLastStrokeResult(), true);
  EXPECT_EQ(FreehandObjects(), 1u);
}

TEST_F(FreehandTest, AnEndNearTheStartClosesTheStroke) {
  // The press point is not recorded: the stroke starts at the first move.
  Stroke({{20, 20}, {21, 20}, {100, 20}, {100, 100}, {20, 100}, {26, 27}});
  // From the first recorded point (21, 20) to the release at (26, 27) it is about 8.6 units, so
  // the stroke closes. The press at (20, 20) plays no part in this distance.
  ASSERT_EQ(FreehandObjects(), 1u);
  const std::vector<LarkPoint>& points = view_.Objects()[0]->m_points;
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points.front(), points.back()) << "within 10 device units of the start";

  view_.SetFreehandOn(true);
  Stroke({{20, 20}, {21, 20}, {100, 20}, {100, 100}, {20, 100}, {30, 30}});
  const std::vector<LarkPoint>& open = view_.Objects()[0]->m_points;
  EXPECT_NE(open.front(), open.back()) << "13.5 units away";
}

TEST_F(FreehandTest, PointsAreClampedToThePage) {
  view_.OnSize({300, 200}, false);
  view_.OnLButtonDown(1, {50, 50});
  view_.OnMouseMove(1, {-40, 50});
  // On a page of 300 by 200 the largest point is 300 - 10 - 1 = 289 by 200 - 10 - 1 = 189, and the
  // smallest coordinate is the margin, 10.
  view_.OnMouseMove(1, {500, 900});
  EXPECT_EQ(view_.GetStrokePoints(), (std::vector<LarkPoint>{{10, 50}, {289, 189}}))
      << "the page less its margins and its last row and column";
  view_.OnDesignKeyDown(kVkEscape, 0);
}

TEST_F(FreehandTest, TheStrokePenFollowsTheZoom) {
  for (const auto& [zoom, width] : {std::pair{200, 2}, std::pair{50, 1}, std::pair{100, 1}}) {
    view_.SetZoom(zoom);
    // The Escape at the end of each round switches freehand off, so it has to be switched on again
    // before the next press.
    view_.SetFreehandOn(true);
    view_.OnLButtonDown(1, {20, 20});
    view_.OnMouseMove(1, {40, 40});
    LarkRecordingDC dc;
    view_.DrawStroke(dc);
    EXPECT_EQ(dc.pen.width, 1) << "the previous pen is put back";
    const std::vector<std::string> pens = dc.CallsStartingWith("Pen ");
    ASSERT_FALSE(pens.empty());
    // The first pen selected is the stroke's own; a later pen call puts the old one back. At 200 %
    // the stroke's pen is 2 wide, so the width of 1 checked above shows that this happened.
    EXPECT_EQ(pens.front(), "Pen 0 " + std::to_string(width) + " " +
                                std::to_string(dc.GetSysColor(LarkSysColor::ButtonText))) << zoom;
    view_.OnDesignKeyDown(kVkEscape, 0);
  }
}

TEST_F(FreehandTest, NoStrokeStartsWhileTheMouseIsCapturedElsewhere) {
  window_.capturedElsewhere = true;
  view_.OnLButtonDown(1, {20, 20});
  EXPECT_FALSE(view_.IsCapturingStroke());
  EXPECT_EQ(frame_.posted.back(), ILarkDesignFrame::kCmdSelectTool);
}

TEST_F(FreehandTest, TheFreehandToolDrawsWithoutTheSwitchAndTheSwitchIsACommand) {
  view_.SetFreehandOn(false);
  EXPECT_EQ(view_.QueryDesignCommand(CFreeHandView::kCmdFreehand), (LarkCommandState{true, 0}));
  view_.OnDesignCommand(CFreeHandView::kCmdFreehand);
  EXPECT_EQ(view_.QueryDesignCommand(CFreeHandView::kCmdFreehand), (LarkCommandState{true, 1}));
  EXPECT_EQ(view_.OnSetCursor({0, 0}, 1), kLarkCursorPencil);
  // The command toggles, so this second call switches freehand off and the stroke below depends on
  // the frame's tool alone.
  view_.OnDesignCommand(CFreeHandView::kCmdFreehand);

  frame_.tool = CFreeHandView::kFreehandTool;
  Stroke({{20, 20}, {60, 20}, {60, 60}});
  EXPECT_EQ(FreehandObjects(), 1u);
  EXPECT_EQ(frame_.tool, ILarkDesignFrame::kCmdSelectTool);
}

// With the kinds of the program the stroke becomes a closed or open polyline.
TEST_F(FreehandTest, WithTheProgramsKindsAStrokeIsAPolyline) {
  // Both calls must come before the stroke, since its object is made from the kind registered at
  // that time; without them it would be the test box.
  LarkRegisterKindClasses();
  view_.RegisterObjectKinds();
  Stroke({{20, 20}, {21, 20}, {100, 20}, {100, 100}, {20, 100}, {26, 27}});
  ASSERT_EQ(FreehandObjects(), 1u);
  auto* polyline = dynamic_cast<CPolyLineOb*>(view_.Objects()[0]);
  ASSERT_NE(polyline, nullptr);
  EXPECT_TRUE(polyline->IsClosed());
  EXPECT_EQ(polyline->m_strName, "Polyline1") << "the kind's base name";
  LarkRect rect;
  polyline->GetRect(rect);
  EXPECT_EQ(rect, (LarkRect{20, 20, 100, 100}));
  // The bounds 20 to 100 have their centre at (60, 60), so (21, 20) becomes (-39, -40). Closing
  // keeps the release point, (-34, -33), and adds the start once more behind it.
  const std::vector<LarkPoint> expected{{-39, -40}, {40, -40}, {40, 40}, {-40, 40}, {-34, -33}, {-39, -40}};
  EXPECT_EQ(std::vector<LarkPoint>(polyline->RelativePoints().begin(), polyline->RelativePoints().end()), expected);

  view_.SetFreehandOn(true);
  Stroke({{200, 20}, {200, 21}, {260, 21}, {260, 80}});
  ASSERT_EQ(FreehandObjects(), 2u);
  // A new object goes to the front of the list, so index 0 is the second stroke although the first
  // polyline is still there.
  auto* open = dynamic_cast<CPolyLineOb*>(view_.Objects()[0]);
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->IsClosed());
  EXPECT_EQ(open->m_strName, "Polyline2");
}
