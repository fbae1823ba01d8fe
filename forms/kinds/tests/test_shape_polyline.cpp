// The polyline kind: its default shape, drawing with shadow and
// arrowheads, the three hit cases and their tolerances, the designer's
// point editing (move, insert, delete, merge, open and close), stretching
// with the rectangle, rotation, the join, its records and its script members.
#include "base/core/pvfailure.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkline.h"
#include "forms/kinds/shapes/larkpolyline.h"
#include "forms/kinds/tests/kindtestsupport.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

using Points = std::vector<LarkPoint>;

// Builds polylines from absolute points and checks how they paint, are hit, are edited point by
// point, turn, join and are stored. An outline counts as closed when its last point repeats the
// first, and that decides whether it can be filled, cast a shadow or carry arrowheads. Point
// editing runs against a fake view: a test sets vertexAnswer to the place where the drag will end,
// calls EditPointsAt and then reads the recorded drags, undo steps and cursor. Absolute reads the
// points back through GetPointPos, so for a turned polyline it returns the turned ones.
class PolyLineModel : public KindTest {
protected:
  // A polyline through the absolute points.
  CPolyLineOb* Poly(const Points& points) {
    // The rectangle given here is a placeholder. The absolute points go straight into the field,
    // and RecalcRectFromPoints then fits the rectangle around them.
    CPolyLineOb* poly = Place<CPolyLineOb>({0, 0, 10, 10});
    poly->m_points = points;
    poly->RecalcRectFromPoints(false);
    return poly;
  }
  static Points Absolute(const CBasePolyOb& poly) {
    Points points;
    for (std::size_t i = 0; i < poly.GetPointCount(); ++i) points.push_back(poly.GetPointPos(i));
    return points;
  }
  static LarkRect RectOf(const CLarkOb& ob) { return ob.GetGeometry()->m_rect; }
  // The name is cut off by its length, so it must be the one the call starts with; the x,y pairs
  // are read until the text ends.
  static Points PointsOf(const std::string& call, std::string_view name) {
    std::istringstream in(call.substr(name.size()));
    Points points;
    char comma = 0;
    for (LarkPoint p; in >> p.x >> comma >> p.y;) points.push_back(p);
    return points;
  }
  // Reading the record raises a failure.
  static bool ReadFails(CLarkBaseOb& object, const std::vector<PVUInt8>& bytes) {
    CSLArchiveReader reader(bytes);
    try {
      object.Serialize(reader);
    } catch (Failure* failure) {
      // The failure is thrown as a pointer, so the handler has to dispose of it.
      pvDiscardFailure(failure);
      return true;
    }
    return false;
  }
  // Point editing in the design view.
  void EditPoints() {
    // Both switches are set, the design view and its point-editing mode.
    view_.designMode = true;
    view_.settings.pointEdit = true;
  }
};

TEST_F(PolyLineModel, TheDefaultIsAClosedTriangleFilledByBackColorAndHatch) {
  CPolyLineOb* poly = Place<CPolyLineOb>({50, 50, 100, 100});
  // Three corners and a fourth point that repeats the first.
  EXPECT_EQ(poly->GetPointCount(), 4u);
  EXPECT_TRUE(poly->IsClosed());
  EXPECT_EQ(RectOf(*poly), (LarkRect{50, 50, 100, 100}));
  poly->Update(true, 0);
  // An update fits the points to the rectangle again. Rounding in that step must not make the
  // shape creep when nothing has changed.
  EXPECT_EQ(RectOf(*poly), (LarkRect{50, 50, 100, 100})) << "stretching to its own rectangle keeps it";
  EXPECT_EQ(Absolute(*poly), (Points{{51, 51}, {100, 51}, {51, 100}, {51, 51}}));

  poly->m_clrBack = 0x00FF00;
  for (const auto& [hatch, brush] : {std::pair{kLarkHatchNone, std::string("Brush 1 65280 0")},
                                     std::pair{2, std::string("Brush 2 0 2")}}) {
    poly->m_nHatchStyle = hatch;
    poly->m_clrFore = 0;
    LarkRecordingDC dc;
    poly->DrawObject(dc);
    // The solid brush carries the background colour, 0x00FF00 printed as 65280; with a hatch the
    // recorded colour is 0, the foreground set above.
    EXPECT_EQ(dc.CallsStartingWith("Brush"), std::vector<std::string>{brush}) << hatch;
    ASSERT_EQ(dc.CallsStartingWith("Polygon").size(), 1u);
    EXPECT_TRUE(dc.CallsStartingWith("Polyline").empty());
  }
}

TEST_F(PolyLineModel, AZoomedScreenTakesThePointsInDeviceUnits) {
  CPolyLineOb* poly = Poly({{10, 10}, {60, 10}, {60, 40}});
  view_.settings.zoom = 200;
  LarkRecordingDC dc;
  poly->DrawObject(dc);
  // The points are multiplied by the zoom before the call, so (60, 40) arrives as (120, 80).
  EXPECT_EQ(dc.CallsStartingWith("Polyline"), std::vector<std::string>{"Polyline 20,20 120,20 120,80"});
  dc.SetPrinting(true);
  // The recorder is used again, so the screen's calls are removed before the paper's are counted.
  dc.calls.clear();
  poly->DrawObject(dc);
  EXPECT_EQ(dc.CallsStartingWith("Polyline"), std::vector<std::string>{"Polyline 10,10 60,10 60,40"}) << "paper keeps units";
}

TEST_F(PolyLineModel, ShadowsFallOnlyFromClosedOutlines) {
  CPolyLineOb* poly = Poly({{10, 10}, {60, 10}, {60, 60}, {10, 10}});
  poly->m_clrBack = 0xFFFFFF;
  poly->m_nShadowStyle = 3;
  LarkRecordingDC dc;
  poly->DrawObject(dc);
  const std::vector<std::string> polygons = dc.CallsStartingWith("Polygon");
  ASSERT_EQ(polygons.size(), 2u) << "the shadow, then the polygon";
  // The first polygon is the shadow, so the shape painted after it covers it. Its first point is
  // (10 - 10, 10 + 10) = (0, 20).
  EXPECT_EQ(PointsOf(polygons[0], "Polygon"), (Points{{0, 20}, {50, 20}, {50, 70}, {0, 20}})) << "style 3: (-10, +10)";

  // Point 3 was the copy of point 0. Once they differ the outline is open and is drawn as a
  // polyline, without fill or shadow.
  poly->SetPointPos(3, {12, 30});  // the outline opens
  LarkRecordingDC open;
  poly->DrawObject(open);
  EXPECT_TRUE(open.CallsStartingWith("Polygon").empty());
  EXPECT_EQ(open.CallsStartingWith("Polyline").size(), 1u);
}

TEST_F(PolyLineModel, ArrowheadsOnBothEndsOnlyWhileOpenWithAOnePixelOutline) {
  CPolyLineOb* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
  // The value is a pair of bits, one for each end; 3 sets both.
  poly->m_nArrowhead = 3;
  poly->m_nPenWidth = 4;
  LarkRecordingDC dc;
  poly->DrawObject(dc);
  const std::vector<std::string> heads = dc.CallsStartingWith("Polygon");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(PointsOf(heads[0], "Polygon").front(), (LarkPoint{0, 0})) << "bit 0: the tip at point 0";
  EXPECT_EQ(PointsOf(heads[1], "Polygon").front(), (LarkPoint{100, 100})) << "bit 1: at the last point";
  // Every pen set after the outline's is the one-pixel one.
  const std::vector<std::string> pens = dc.CallsStartingWith("Pen");
  // Finds the pen of the outline itself, solid and 4 wide, as the place from which later pens are
  // checked.
  const auto outline = std::find(pens.begin(), pens.end(), "Pen 0 4 0");
  ASSERT_NE(outline, pens.end());
  for (auto pen = outline + 1; pen != pens.end(); ++pen) {
    // The outline's pen may come back when it is restored after a head; any other pen must be
    // solid and one wide, in whatever colour.
    if (*pen != "Pen 0 4 0") {
      EXPECT_EQ(pen->substr(0, 8), "Pen 0 1 ") << *pen;
    }
  }

  // Appending a copy of the first point is all it takes to close the outline.
  poly->m_points.push_back(poly->m_points.front());  // closed
  poly->m_clrBack = 0xFFFFFF;
  LarkRecordingDC closed;
  poly->DrawObject(closed);
  EXPECT_EQ(closed.CallsStartingWith("Polygon").size(), 1u) << "the filled polygon, no arrowheads";
}

TEST_F(PolyLineModel, HitsOnSegmentsOfOpenOrClearOutlinesAndInsideFilledOnes) {
  CPolyLineOb* open = Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  EXPECT_EQ(open->HitTest({50, 50}), kLarkHitNothing) << "inside the rectangle, away from the segments";
  // One unit above the bottom segment, inside the tolerance.
  EXPECT_EQ(open->HitTest({50, 100 - 1}), kLarkHitMiddle);

  CPolyLineOb* filled = Poly({{200, 0}, {300, 0}, {300, 100}, {200, 0}});
  filled->m_clrBack = 0xFFFFFF;
  // The slanted side runs from (200, 0) to (300, 100), where y = x - 200. At x = 280 the inside
  // reaches down to 80, so y = 40 is in; at x = 210 it ends at 10, so y = 90 is out.
  EXPECT_EQ(filled->HitTest({280, 40}), kLarkHitMiddle) << "inside the polygon";
  EXPECT_EQ(filled->HitTest({210, 90}), kLarkHitNothing) << "in the rectangle, outside the triangle";

  // Without a background colour and without a hatch there is nothing painted inside, so only the
  // edges can be hit.
  filled->m_clrBack = -1;
  filled->m_nHatchStyle = kLarkHatchNone;
  EXPECT_EQ(filled->HitTest({280, 40}), kLarkHitNothing) << "a clear polygon is hit on its edges only";
  EXPECT_EQ(filled->HitTest({299, 40}), kLarkHitMiddle);
  filled->m_nHatchStyle = 4;
  EXPECT_EQ(filled->HitTest({280, 40}), kLarkHitMiddle) << "a hatched one is filled";
}

TEST_F(PolyLineModel, AtZoom1000PointEditingNeedsTheSegmentItselfTheHitTestOneUnit) {
  CPolyLineOb* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
  view_.settings.zoom = 1000;
  EXPECT_EQ(poly->HitSegment({50, 0}), 0);
  // Five pixels at 1000 per cent are half a unit, truncated to 0. HitSegment keeps that 0, whereas
  // the shape's hit test raises it to 1, so the two answer differently for the same point.
  EXPECT_EQ(poly->HitSegment({50, 1}), -1) << "tolerance 0";
  EXPECT_EQ(poly->HitTestShape({50, 1}, kLarkHitMiddle), kLarkHitMiddle) << "tolerance 1";
  EXPECT_EQ(poly->HitTestShape({50, 2}, kLarkHitMiddle), kLarkHitNothing);
  view_.settings.zoom = 100;
  EXPECT_EQ(poly->HitSegment({50, 5}), 0) << "five pixels at 100 per cent";
  EXPECT_EQ(poly->HitSegment({50, 6}), -1);
}

TEST_F(PolyLineModel, DraggingTheLastPointOntoTheFirstCloses) {
  EditPoints();
  CPolyLineOb* poly = Poly({{10, 10}, {60, 10}, {60, 60}, {20, 40}});
  // The items on offer depend on the outline: arrowheads while it is open, a background colour
  // once it is closed. The same queries are repeated after the drag.
  EXPECT_NE(poly->CreatePropItem(C1DOb::kPropArrowhead, true), nullptr);
  EXPECT_EQ(poly->CreatePropItem(CBasePolyOb::kPropBackColor, true), nullptr) << "no background while open";
  // The drag ends 3 units right of point 0 and 4 below it, near enough to be taken as the same
  // point.
  view_.vertexAnswer = LarkPoint{13, 14};
  ASSERT_TRUE(poly->EditPointsAt({20, 40}));
  ASSERT_EQ(view_.vertexDrags.size(), 1u);
  const LarkVertexDrag& drag = view_.vertexDrags[0];
  EXPECT_EQ(drag.point, (LarkPoint{20, 40}));
  EXPECT_EQ(drag.previous, (LarkPoint{60, 60}));
  EXPECT_TRUE(drag.hasPrevious);
  EXPECT_FALSE(drag.hasNext) << "the last point of an open outline";
  EXPECT_EQ(drag.grid, (LarkSize{8, 8}));
  // The dropped point takes the exact place of point 0, (10, 10), and not the (13, 14) where it
  // was released; otherwise the outline would not be closed.
  EXPECT_EQ(Absolute(*poly), (Points{{10, 10}, {60, 10}, {60, 60}, {10, 10}}));
  EXPECT_TRUE(poly->IsClosed());
  EXPECT_EQ(RectOf(*poly), (LarkRect{10, 10, 60, 60}));
  // The whole edit leaves a single undo step.
  EXPECT_EQ(view_.undoRecorded, std::vector<PVInt32>{26684});
  EXPECT_EQ(poly->CreatePropItem(C1DOb::kPropArrowhead, true), nullptr);
  EXPECT_EQ(poly->CreatePropItem(C1DOb::kPropArrowheadHeight, true), nullptr);
  EXPECT_NE(poly->CreatePropItem(CBasePolyOb::kPropBackColor, true), nullptr);
}

TEST_F(PolyLineModel, APressOnASegmentInsertsAPointAfterItsFirst) {
  EditPoints();
  CPolyLineOb* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
  view_.vertexAnswer = LarkPoint{50, 40};
  // The press is 2 units off the first segment, within the tolerance, and far from either end's
  // handle.
  ASSERT_TRUE(poly->EditPointsAt({50, 2}));
  EXPECT_EQ(view_.vertexDrags[0].previous, (LarkPoint{0, 0}));
  EXPECT_EQ(view_.vertexDrags[0].next, (LarkPoint{100, 0}));
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {50, 40}, {100, 0}, {100, 100}}));

  view_.vertexAnswer.reset();  // released where pressed
  view_.undoRecorded.clear();
  // At x = 25 the first segment is at y = 20, so the press hits it and would insert a point.
  // Released without a move, the insertion is dropped and no undo step is recorded.
  EXPECT_FALSE(poly->EditPointsAt({25, 22})) << "nothing changed: the view leaves point editing";
  EXPECT_EQ(poly->GetPointCount(), 4u);
  EXPECT_TRUE(view_.undoRecorded.empty());
  EXPECT_FALSE(poly->EditPointsAt({300, 300})) << "neither a point nor a segment";
  // The press is on the handle of (100, 100). Nothing moves either, yet the answer is true,
  // because a handle was hit and not a segment.
  EXPECT_TRUE(poly->EditPointsAt({101, 101})) << "a click on a handle beside its point keeps point editing";
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {50, 40}, {100, 0}, {100, 100}}));
}

TEST_F(PolyLineModel, CtrlDeletesAPointWhileTwoRemainElseDrags) {
  EditPoints();
  view_.ctrlDown = true;
  CPolyLineOb* poly = Poly({{0, 0}, {50, 30}, {100, 0}});
  EXPECT_TRUE(poly->SetPointCursor({50, 30}));
  EXPECT_EQ(view_.cursor, kLarkCursorDeletePoint);
  ASSERT_TRUE(poly->EditPointsAt({50, 30}));
  EXPECT_TRUE(view_.vertexDrags.empty()) << "deleted without a drag";
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {100, 0}}));
  // The two points left lie on one level line, so the rectangle gets a height of one unit.
  EXPECT_EQ(RectOf(*poly), (LarkRect{0, 0, 100, 1}));
  EXPECT_EQ(view_.undoRecorded, std::vector<PVInt32>{26684});

  EXPECT_TRUE(poly->SetPointCursor({100, 0}));
  // Ctrl is still down, but a line needs two points. The cursor and the press below must agree on
  // this, and both fall back to moving.
  EXPECT_EQ(view_.cursor, kLarkCursorMovePoint) << "two points cannot lose one";
  view_.vertexAnswer = LarkPoint{100, 50};
  ASSERT_TRUE(poly->EditPointsAt({100, 0}));
  EXPECT_EQ(view_.vertexDrags.size(), 1u);
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {100, 50}}));
}

TEST_F(PolyLineModel, CursorsOfPointEditing) {
  EditPoints();
  CPolyLineOb* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
  const struct {
    LarkPoint at;
    bool set;
    PVInt32 cursor;
  } cases[] = {{{1, 1}, true, kLarkCursorMovePoint},
               {{50, 3}, true, kLarkCursorInsertPoint},
               {{50, 50}, false, 0}};
  for (const auto& c : cases) {
    // Cleared each time so that the last case shows the cursor was left alone.
    view_.cursor = 0;
    EXPECT_EQ(poly->SetPointCursor(c.at), c.set) << LarkPointText(c.at);
    EXPECT_EQ(view_.cursor, c.cursor) << LarkPointText(c.at);
  }
  view_.cursor = 0;
  EXPECT_TRUE(poly->OnSetCursor({101, 99}, 1)) << "the view's cursor in point-editing mode";
  EXPECT_EQ(view_.cursor, kLarkCursorMovePoint);
}

// A point object whose ends stay where they are and whose points do not snap (as connectors do).
class FixedEndsPoly : public CPolyLineOb {
public:
  // The override that fixes the first and last point in place.
  bool CanResize() const override { return false; }
  // Makes the view's drag start with a grid of 0 by 0.
  bool IgnoresGrid() const override { return true; }
};

TEST_F(PolyLineModel, EndsThatCannotMoveHaveNoHandlesAndAreNotDragged) {
  EditPoints();
  auto* poly = static_cast<FixedEndsPoly*>(view_.Adopt(new FixedEndsPoly, "Ob", {0, 0, 10, 10}));
  poly->m_points = {{0, 0}, {100, 0}, {100, 100}};
  poly->RecalcRectFromPoints(false);
  // A fixed end answers with a code of its own instead of its index, so a press there can be told
  // from a press on a point that moves.
  EXPECT_EQ(poly->HitPointHandle({0, 0}), CBasePolyOb::kFixedHandle);
  EXPECT_EQ(poly->HitPointHandle({100, 100}), CBasePolyOb::kFixedHandle);
  EXPECT_EQ(poly->HitPointHandle({101, 1}), 1);
  EXPECT_FALSE(poly->SetPointCursor({0, 0}));
  // The press lies on the end and also beside the first segment. It must neither drag the end nor
  // insert a point there.
  EXPECT_FALSE(poly->EditPointsAt({1, 1}));
  EXPECT_TRUE(view_.vertexDrags.empty());
  EXPECT_TRUE(view_.undoRecorded.empty());

  view_.vertexAnswer = LarkPoint{90, 10};
  ASSERT_TRUE(poly->EditPointsAt({100, 0}));
  EXPECT_EQ(view_.vertexDrags.back().grid, (LarkSize{0, 0})) << "no grid to snap to";

  view_.settings.zoom = 200;
  poly->OnSelect(true);
  LarkRecordingDC dc;
  poly->DrawTracker(dc);
  // The middle point is now at (90, 10), at 200 per cent (180, 20), and the handle reaches 3
  // pixels each way whatever the zoom. The single rectangle also shows that the fixed ends have no
  // handles.
  EXPECT_EQ(dc.CallsStartingWith("Rectangle"), std::vector<std::string>{"Rectangle 177,17,183,23"})
      << "the middle point's 6-pixel handle at twice its place";
}

TEST_F(PolyLineModel, AMovedPointMeetingItsNeighbourMergesWithIt) {
  EditPoints();
  CPolyLineOb* poly = Poly({{0, 0}, {50, 0}, {100, 0}, {100, 50}});
  // Point 2 is dropped 3 units right of and 3 below its neighbour at (50, 0).
  view_.vertexAnswer = LarkPoint{53, 3};
  ASSERT_TRUE(poly->EditPointsAt({100, 0}));
  // Point 1 disappears and the moved point keeps the place where it was dropped, so no two points
  // are left almost on top of each other.
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {53, 3}, {100, 50}}));
}

TEST_F(PolyLineModel, DraggingPointZeroOfAClosedOutlineMovesTheClosingPointToo) {
  EditPoints();
  CPolyLineOb* poly = Poly({{10, 10}, {60, 10}, {60, 60}, {10, 10}});
  view_.vertexAnswer = LarkPoint{0, 30};
  ASSERT_TRUE(poly->EditPointsAt({10, 10}));
  // The point before index 0 is index 2. Index 3 is the closing copy at the same place, and a
  // guide line from it would have no length.
  EXPECT_EQ(view_.vertexDrags[0].previous, (LarkPoint{60, 60})) << "the last distinct point";
  EXPECT_TRUE(view_.vertexDrags[0].hasPrevious);
  // Both copies move together; if only index 0 did, the outline would fall open.
  EXPECT_EQ(Absolute(*poly), (Points{{0, 30}, {60, 10}, {60, 60}, {0, 30}}));
  EXPECT_TRUE(poly->IsClosed());
}

TEST_F(PolyLineModel, OpeningMovesPointZeroAQuarterTowardTheCentre) {
  CPolyLineOb* poly = Place<CPolyLineOb>({50, 50, 100, 100});
  // The press is at no handle, so the outline opens at point 0.
  ASSERT_TRUE(poly->ToggleClosedAt({0, 0}));
  EXPECT_FALSE(poly->IsClosed());
  EXPECT_EQ(poly->GetPointCount(), 4u);
  // (3 * 51 + 75) / 4 with the centre ((50 + 100 + 1) / 2, ...).
  EXPECT_EQ(Absolute(*poly), (Points{{57, 57}, {100, 51}, {51, 100}, {51, 51}}));
  EXPECT_EQ(view_.undoRecorded, std::vector<PVInt32>{26684});

  // The first point was moved away from the last when the outline opened, so closing adds a fifth
  // point rather than treating the two as one.
  ASSERT_TRUE(poly->ToggleClosedAt({0, 0}));
  EXPECT_TRUE(poly->IsClosed());
  EXPECT_EQ(poly->GetPointCount(), 5u) << "closing appends a copy of point 0";

  CPolyLineOb* square = Poly({{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}});
  ASSERT_TRUE(square->ToggleClosedAt({40, 40})) << "opened at the handle of point 2";
  // The points are first put in a new order starting from the pressed one, then the first is drawn
  // inwards: with the centre at (0 + 40 + 1) / 2 = 20 it becomes (3 * 40 + 20) / 4 = 35.
  EXPECT_EQ(Absolute(*square), (Points{{35, 35}, {0, 40}, {0, 0}, {40, 0}, {40, 40}}));
}

TEST_F(PolyLineModel, DoublingTheWidthDoublesEveryRelativeX) {
  CPolyLineOb* poly = Poly({{0, 0}, {50, 0}, {50, 50}, {10, 30}});
  const std::span<const LarkPoint> before = poly->RelativePoints();
  // Copied because the span looks into the object, whose points the update is about to rewrite.
  const Points relative(before.begin(), before.end());
  // The width goes from 50 to 100 and the height stays 50, so each x doubles and no y changes.
  poly->SetRect({0, 0, 100, 50});
  poly->Update(true, 0);
  ASSERT_EQ(poly->GetPointCount(), relative.size());
  for (std::size_t i = 0; i < relative.size(); ++i) {
    EXPECT_EQ(poly->RelativePoints()[i].x, 2 * relative[i].x) << i;
    EXPECT_EQ(poly->RelativePoints()[i].y, relative[i].y) << i;
  }
}

TEST_F(PolyLineModel, TurnedPointsAreAnsweredAndBakingKeepsThemInPlace) {
  CPolyLineOb* poly = Poly({{0, 0}, {100, 0}, {100, 50}});
  poly->SetRotation(90);
  poly->RecalcBounds();
  ASSERT_TRUE(poly->IsRotated());
  const Points turned = Absolute(*poly);
  EXPECT_EQ(turned, poly->m_rotPoints);
  // The points read back are computed from the unturned ones, so writing a turned position into
  // them is refused.
  poly->SetPointPos(0, {500, 500});
  EXPECT_EQ(Absolute(*poly), turned) << "ignored while turned";
  EXPECT_FALSE(poly->GetShadowStyle(poly->m_nShadowStyle));

  // Baking makes the turned points the object's own and sets the angle to 0; nothing moves on the
  // screen.
  EXPECT_EQ(poly->BakeRotation(RectOf(*poly)), 0.0);
  EXPECT_FALSE(poly->IsRotated());
  EXPECT_TRUE(poly->m_rotPoints.empty());
  EXPECT_EQ(Absolute(*poly), turned);
}

TEST_F(PolyLineModel, AnchorsSitOnTheTurnedOutlinesBoxAndHaveTheirItem) {
  CPolyLineOb* poly = Poly({{0, 0}, {100, 0}, {100, 40}});
  // Bit n stands for anchor position n, so one bit gives a list of one anchor.
  poly->m_anchors.SetStandardAnchors(1u << 4);  // the top middle
  EXPECT_EQ(poly->GetAnchorSet(), &poly->m_anchors);
  EXPECT_NE(poly->CreatePropItem(CPolyLineOb::kPropAnchors, true), nullptr);
  poly->SetRotation(90);
  poly->RecalcBounds();
  const LarkRect box = RectOf(*poly);
  ASSERT_EQ(box, LarkPointsBounds(poly->m_rotPoints));
  LarkPoint at;
  PVInt32 anchor = 0, colour = 0;
  // There is only this anchor to choose from, so the point returned must be the top middle.
  poly->m_anchors.CalcPoint(at, anchor, colour, true);
  EXPECT_EQ(at, (LarkPoint{(box.left + box.right) / 2, box.top})) << "the box of the turned points, not the frame";

  // The flag is set by hand to stand in for the middle of reading an old record.
  poly->m_bReadingOldRecord = true;
  EXPECT_EQ(poly->GetAnchorSet(), nullptr) << "old records have no anchor list";
  poly->m_bReadingOldRecord = false;
  LarkHeld<CLarkOb> copy(poly->Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(static_cast<CPolyLineOb&>(*copy).m_anchors.m_anchors.GetCount(), 1u) << "a copy keeps the anchors";
}

TEST_F(PolyLineModel, JoiningLinesChainsTheirEndsAtTheMidpoints) {
  CLineOb* first = Place<CLineOb>();
  first->SetEndPoints(0, 0, 10, 0);
  CLineOb* second = Place<CLineOb>();
  second->SetEndPoints(12, 1, 30, 20);
  CPolyLineOb* poly = Place<CPolyLineOb>({50, 50, 100, 100});
  ASSERT_TRUE(poly->SetPointList({first, second}));
  // The near ends (10, 0) and (12, 1) become one point at their middle, (11, 0.5), truncated to
  // (11, 0). The outer ends stay exactly where they were.
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {11, 0}, {30, 20}}));
  EXPECT_EQ(RectOf(*poly), (LarkRect{0, 0, 30, 20}));

  // The same line with its ends exchanged: now its second end is the one beside the first line,
  // and the join has to turn it round.
  second->SetEndPoints(30, 20, 12, 1);
  ASSERT_TRUE(poly->SetPointList({first, second})) << "a line may run the other way";
  EXPECT_EQ(Absolute(*poly), (Points{{0, 0}, {11, 0}, {30, 20}}));
}

TEST_F(PolyLineModel, AFailedJoinAnswersFalseAndChangesNothing) {
  CLineOb* first = Place<CLineOb>();
  first->SetEndPoints(0, 0, 10, 0);
  CLineOb* apart = Place<CLineOb>();
  apart->SetEndPoints(50, 50, 60, 60);
  CCircleOb* ellipse = Place<CCircleOb>();
  CPolyLineOb* poly = Place<CPolyLineOb>({50, 50, 100, 100});
  const Points before = Absolute(*poly);
  // Three reasons to refuse: a single line, two lines whose ends are far apart, and an object that
  // is not a line.
  for (const std::vector<CLarkOb*>& lines :
       {std::vector<CLarkOb*>{first}, {first, apart}, {first, ellipse}}) {
    EXPECT_FALSE(poly->SetPointList(lines)) << lines.size();
    EXPECT_EQ(Absolute(*poly), before);
  }
  // The two lines, the ellipse and the polyline are all still in the view.
  EXPECT_EQ(view_.GetObjectCount(), 4u) << "the lines stay";
}

TEST_F(PolyLineModel, RecordsKeepFieldsPointsAndAnchors) {
  CPolyLineOb* poly = Poly({{10, 10}, {60, 10}, {60, 60}, {10, 10}});
  poly->m_nPenStyle = 2;
  poly->m_nPenWidth = 3;
  poly->m_clrBack = 0x112233;
  poly->m_clrFore = 0x445566;
  poly->m_nArrowhead = 2;
  poly->m_nArrowheadHeight = 12;
  poly->m_nHatchStyle = 4;
  poly->m_nShadowStyle = 1;
  // Bits 4 to 8, the five standard positions.
  poly->m_anchors.SetStandardAnchors(0x1F0);
  LarkHeld<CPolyLineOb> copy = larkMake<CPolyLineOb>();
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*poly)));
  EXPECT_EQ(copy->RelativePoints().size(), 4u);
  EXPECT_TRUE(std::equal(copy->RelativePoints().begin(), copy->RelativePoints().end(), poly->RelativePoints().begin()));
  // Each field was given a value and the eight are compared in one go, so two fields exchanged in
  // the record would show unless their values were equal.
  EXPECT_EQ((std::vector<PVInt32>{copy->m_nPenStyle, copy->m_nPenWidth, copy->m_clrBack, copy->m_clrFore,
                                  copy->m_nArrowhead, copy->m_nArrowheadHeight, copy->m_nHatchStyle, copy->m_nShadowStyle}),
            (std::vector<PVInt32>{2, 3, 0x112233, 0x445566, 2, 12, 4, 1}));
  EXPECT_EQ(copy->m_anchors.m_anchors.GetCount(), poly->m_anchors.m_anchors.GetCount());

  // A record with a point count of 0 is valid, and painting such an object must not touch a first
  // or last point.
  poly->m_points.clear();
  LarkHeld<CPolyLineOb> empty = larkMake<CPolyLineOb>();
  ASSERT_TRUE(LoadRecord(*empty, StoredRecord(*poly)));
  EXPECT_EQ(empty->GetPointCount(), 0u) << "a record of no points";
  LarkRecordingDC dc;
  empty->DrawObject(dc);
  EXPECT_TRUE(dc.calls.empty()) << "nothing to draw";
}

TEST_F(PolyLineModel, APointCountBeyondTheBytesLeftFailsBeforeAnyPointIsMade) {
  CPolyLineOb* poly = Poly({{0, 0}, {10, 0}, {10, 10}});
  std::vector<PVUInt8> bytes = StoredRecord(*poly);
  // The record ends with the points, 8 bytes each, and just before them stands their 16-bit count.
  // The check below confirms that the offset found is the count of 3.
  const std::size_t countAt = bytes.size() - 3 * 8 - 2;
  ASSERT_EQ(bytes[countAt], 3);
  // Now 65535 points are announced, 524280 bytes, with only 24 bytes left.
  bytes[countAt] = 0xFF, bytes[countAt + 1] = 0xFF;
  LarkHeld<CPolyLineOb> read = larkMake<CPolyLineOb>();
  // A point that the failed read must leave alone, which shows that the count is checked before
  // the list is touched.
  read->m_points = {{1, 2}};
  EXPECT_TRUE(ReadFails(*read, bytes));
  EXPECT_EQ(read->m_points, (Points{{1, 2}}));
}

TEST_F(PolyLineModel, OldRecordsHaveNoTagNoAnchorListAndAConnectionRecord) {
  CPolyLineOb* poly = Poly({{0, 0}, {40, 0}, {40, 30}});
  poly->m_anchors.SetStandardAnchors(0x1F0);
  // An old record: the base record first, without an anchor list.
  poly->m_bReadingOldRecord = true;
  // The flag also governs writing: while it is set the polyline has no anchor set, and the record
  // comes out without that list.
  std::vector<PVUInt8> bytes = StoredRecord(*poly);
  poly->m_bReadingOldRecord = false;
  // Turns a current record into an old one: the first four bytes go, then the four marker bytes
  // are replaced by a connection record, which the old layout holds at that place.
  bytes.erase(bytes.begin(), bytes.begin() + 4);
  const PVUInt8 marker[] = {0x34, 0x12, 0xCD, 0xAB};
  const auto at = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
  ASSERT_NE(at, bytes.end());
  CSLArchiveWriter connection;
  connection.WriteUInt32(7);
  connection.WriteUInt8(1);
  connection.WriteUInt16(2);
  for (const auto& [number, name] : {std::pair{5, "Left"}, std::pair{6, "Right"}}) {
    connection.WriteUInt16(PVUInt16(number));
    connection.WriteString8(name);
  }
  // Kept as a number, because erasing invalidates the iterator.
  const std::size_t offset = std::size_t(at - bytes.begin());
  bytes.erase(at, at + 4);
  bytes.insert(bytes.begin() + std::ptrdiff_t(offset), connection.Bytes().begin(), connection.Bytes().end());

  LarkHeld<CPolyLineOb> read = larkMake<CPolyLineOb>();
  ASSERT_TRUE(LoadRecord(*read, bytes)) << "every byte taken";
  // The flag is only meant for the time of the reading; left set, it would hide the anchors
  // afterwards.
  EXPECT_FALSE(read->m_bReadingOldRecord);
  EXPECT_EQ(read->m_anchors.m_anchors.GetCount(), 0u);
  EXPECT_TRUE(std::equal(read->RelativePoints().begin(), read->RelativePoints().end(), poly->RelativePoints().begin()));
  EXPECT_EQ(read->GetPointCount(), 3u);

  std::vector<PVUInt8> newer = StoredRecord(*poly);
  // The record's first byte is the version of its tag, raised here far above the current one.
  newer[0] = 100;  // the tag's version
  LarkHeld<CPolyLineOb> refused = larkMake<CPolyLineOb>();
  EXPECT_TRUE(ReadFails(*refused, newer)) << "a newer version is refused";
}

// With the script library's language engines, in a registry of the test's own.
class PolyLineScripts : public PolyLineModel {
protected:
  void SetUp() override {
    // The registry has to be in place before the engines register themselves, since their entries
    // go into it.
    pvSetClassRegistry(&registry_);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
  }
  void TearDown() override {
    // The steps undo the set-up in reverse: the script stops before its engine is revoked, the
    // engines are revoked while the registry is still set, and the file is removed last.
    view_.StopScript();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
  }
  // The process id in the file name keeps test runs that overlap from sharing one registry.
  PVRegistry registry_{::testing::TempDir() + "qn-polyline-registry-" + std::to_string(::getpid()) + ".dat"};
};

TEST_F(PolyLineScripts, CountReadAndSetPoints) {
  CPolyLineOb* poly = Poly({{10, 10}, {60, 10}, {60, 60}, {10, 10}});
  // The script addresses the object by this name, so a different one would make every call below
  // fail for the wrong reason.
  ASSERT_EQ(poly->m_strName, "Ob1");
  ASSERT_TRUE(view_.StartScript(
      u"VBScript",
      u"Function Main()\n"
      u"  Main = Ob1.NumberOfPoints & \"|\" & Ob1.GetPointX(2) & \",\" & Ob1.GetPointY(2) & \"|\" & Ob1.GetPointX(9) & \",\" & Ob1.GetPointY(-1)\n"
      u"End Function\n"
      u"Sub Move()\n  Ob1.SetPoint 0, 0, 30\n  Ob1.SetPoint 9, 1, 1\nEnd Sub\n"
      u"Sub Change()\n  Ob1.NumberOfPoints = 2\nEnd Sub\n"));
  VARIANT answer;
  VariantInit(&answer);
  ASSERT_EQ(view_.Call("Main", &answer), S_OK);
  ASSERT_EQ(answer.vt, VT_BSTR);
  // Four points, the third at (60, 60), then 0 for index 9 and for index -1: a wrong index is not
  // an error to the script.
  EXPECT_EQ(pvBstrView(answer.bstrVal), u"4|60,60|0,0") << "out of range answers 0";
  // Frees the string, so it has to come after the last look at it.
  VariantClear(&answer);
  ASSERT_EQ(view_.Call("Move"), S_OK);
  // Setting point 0 by script leaves its closing copy at (10, 10), unlike dragging it in the
  // designer. The second SetPoint, at index 9, changes nothing.
  EXPECT_EQ(Absolute(*poly), (Points{{0, 30}, {60, 10}, {60, 60}, {10, 10}})) << "point 0 alone: the outline opens";
  EXPECT_FALSE(poly->IsClosed());
  // The rectangle follows the script's change, down to x = 0 on the left.
  EXPECT_EQ(RectOf(*poly), (LarkRect{0, 10, 60, 60}));
  EXPECT_NE(view_.Call("Change"), S_OK) << "NumberOfPoints is read-only";
  view_.StopScript();
  // The refused assignment must not have cut the list to two points.
  EXPECT_EQ(poly->GetPointCount(), 4u);
}

}  // namespace
