// Connectors: the path's logic without an object (label place, rectangle
// test, band), and the routed, labelled connector on a form: linking,
// rerouting, the deletion request, records, hit tests, end drags and placing.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/routing/tests/routetestsupport.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/kinds/connectors/larkconnectorlabel.h"
#include "forms/kinds/connectors/larkconnectorpath.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/shapes/larkline.h"
#include "forms/kinds/shapes/larkpolypoints.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvvariant.h"
#include "platform/ui/pvheadlessui.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace connectors {

// Bits 4 to 7 are set, and AnchorAt is asked for positions 4 to 7, so a bit's number is the
// position of the anchor it gives a box.
constexpr PVUInt32 kSideAnchors = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7);

// The centre is the middle of the chosen segment, not the point at half the path's length. In the
// second case the segments are 10 and 100 long, and half of 110 is 55, which falls on the second.
// Its middle (10, 50) plus the origin (100, 50) gives (110, 100); the half-way point itself would
// give (110, 95).
TEST(ConnectorPath, TheLabelSitsOnTheSegmentThatHoldsHalfThePathsLength) {
  const LarkPoint origin{100, 50};
  struct Case {
    std::vector<LarkPoint> points;
    LarkPoint centre;
  } cases[] = {
      {{{-20, 0}, {20, 0}}, {100, 50}},                      // one segment: its middle
      {{{0, 0}, {10, 0}, {10, 100}}, {110, 100}},           // half of 110 lies on the second segment
      {{{0, 0}, {60, 0}, {60, 10}}, {130, 50}},             // half of 70 lies on the first
      {{{5, 7}, {5, 7}, {5, 7}}, {105, 57}},                // no length: the first point
      {{{3, 4}}, {103, 54}},                                // a single point
  };
  for (const Case& c : cases) EXPECT_EQ(LarkPathLabelCentre(c.points, origin), c.centre) << DescribePath(c.points);
}

TEST(ConnectorPath, TheLabelsRectanglesCentreOnThePathAndGrowForRepainting) {
  const LarkLabelRects rects = LarkPlaceLabel({0, 0, 40, 13}, {100, 50}, 13);
  // Halving in whole numbers gives left 100 - 20 = 80 and top 50 - 6 = 44, so the odd unit of the
  // height 13 falls below the centre.
  EXPECT_EQ(rects.text, (LarkRect{80, 44, 120, 57}));
  // The repaint rectangle adds 30 at the left and right and 13 above and below: 80 becomes 50, 57
  // becomes 70.
  EXPECT_EQ(rects.content, (LarkRect{50, 31, 150, 70}));
}

// The near misses stop one unit away, such as x 9 against the left edge at 10 or y 21 against the
// bottom at 20. The line from (25, 0) to (0, 25) has both ends outside but enters at (15, 10) and
// leaves at (10, 15), so looking at the ends alone would miss it.
TEST(ConnectorPath, SegmentsTouchARectangleAtItsEdgesAndEndsIncluded) {
  const LarkRect r{10, 10, 20, 20};
  struct Case {
    LarkPoint a, b;
    bool touches;
  } cases[] = {
      {{0, 0}, {30, 30}, true},    // diagonal through
      {{0, 15}, {30, 15}, true},   // horizontal through
      {{15, 0}, {15, 30}, true},   // vertical through
      {{0, 10}, {9, 10}, false},   // stops short of the left edge
      {{0, 10}, {10, 10}, true},   // ends on the corner
      {{20, 0}, {20, 9}, false},   // above the corner
      {{25, 0}, {0, 25}, true},    // crosses the corner region diagonally
      {{21, 0}, {30, 9}, false},   // wholly outside
      {{12, 12}, {14, 14}, true},  // inside
      {{0, 21}, {30, 21}, false},  // below
  };
  for (const Case& c : cases)
    EXPECT_EQ(LarkSegmentTouchesRect(c.a, c.b, r), c.touches) << DescribePath({c.a, c.b});
}

TEST(ConnectorPath, APathMeetsARectangleOnlyWhereItRuns) {
  const std::vector<LarkPoint> path{{0, 0}, {100, 0}, {100, 80}};
  // The box reaches one past the path's largest coordinates, 100 and 80, because right and bottom
  // are exclusive.
  const LarkRect draw{0, 0, 101, 81};
  EXPECT_TRUE(LarkPathIntersectsRect(path, draw, {40, -5, 50, 5}));
  EXPECT_TRUE(LarkPathIntersectsRect(path, draw, {95, 30, 105, 40}));
  EXPECT_FALSE(LarkPathIntersectsRect(path, draw, {20, 20, 80, 70})) << "inside the box, away from the path";
  EXPECT_FALSE(LarkPathIntersectsRect(path, draw, {200, 0, 210, 10})) << "outside the box";
}

// Drag feedback inverts the band's rectangles, and a pixel inverted twice gets its old colour
// back. Rectangles that overlapped at a corner would leave a hole in the line shown.
TEST(ConnectorPath, TheBandCoversEveryPixelOfThePathOnceCornersIncluded) {
  const std::vector<LarkPoint> path{{10, 10}, {60, 10}, {60, 50}, {20, 50}};
  const std::vector<LarkRect> band = LarkPathBand(path, 2);
  // The set holds a pixel once while the counter rises at each visit, so the two agree only if no
  // rectangles overlap.
  std::set<std::pair<PVInt32, PVInt32>> pixels;
  std::size_t count = 0;
  for (const LarkRect& row : band)
    for (PVInt32 x = row.left; x < row.right; ++x)
      for (PVInt32 y = row.top; y < row.bottom; ++y) pixels.insert({x, y}), ++count;
  EXPECT_EQ(pixels.size(), count) << "no pixel is inverted twice";
  for (LarkPoint p : {LarkPoint{10, 10}, LarkPoint{60, 10}, LarkPoint{60, 30}, LarkPoint{60, 50}, LarkPoint{20, 50}})
    EXPECT_TRUE(pixels.count({p.x, p.y})) << LarkPointText(p);
  EXPECT_FALSE(pixels.count({35, 30})) << "inside the path's bend";
  EXPECT_TRUE(LarkPathBand(std::vector<LarkPoint>{{5, 5}}, 2).empty());
}

// Each test gets its own 600 by 400 view in design mode with linking switched on. Tests add boxes
// with anchors, join them through Connect, then read the path, the two ends and the messages the
// view collected.
class ConnectorTest : public ::testing::Test {
protected:
  ConnectorTest() {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.designMode = true;
    view_.settings.connectorMode = true;
    view_.clientSize = {600, 400};
  }
  // The body runs before the members are destroyed, so the global pointer is cleared while ui_
  // still exists. view_ is then torn down with no user interface set.
  ~ConnectorTest() override { pvSetUserInterface(nullptr); }

  // The search goes by position number, because an anchor's index depends on which anchors the box
  // has, and CalcPoint wants the index. A position the box lacks is recorded as a failure, but the
  // test runs on with the point (0, 0).
  LarkPoint AnchorAt(LarkTestBox& box, int position) {
    CLarkAnchorRef& anchors = box.m_anchors;
    for (std::size_t i = 0; i < anchors.GetCount(); ++i) {
      if (anchors.m_anchors.m_entries[i].position != position) continue;
      LarkPoint point;
      PVInt32 index = PVInt32(i), colour = -1;
      anchors.CalcPoint(point, index, colour, true);
      return point;
    }
    ADD_FAILURE() << "no anchor at position " << position;
    return {};
  }
  // A connector from the point to the point, its ends snapped onto the anchors there and routed.
  CConnectOb* Connect(LarkPoint from, LarkPoint to) {
    auto* connector = static_cast<CConnectOb*>(
        view_.Adopt(static_cast<CLarkOb*>(CConnectOb::CreateObject()), "Connector", {from.x, from.y, to.x, to.y}));
    // The order matters: points first, then the rectangle worked out from them, then the update
    // that links and routes. The rectangle given to Adopt can be inverted or empty, as when both
    // points are equal.
    connector->m_points = {from, to};
    connector->RecalcRectFromPoints(false);
    // An end with no anchor near it stays loose, and the connector then posts a request for its
    // own deletion. Tests with free ends therefore call SetLooseEndsAllowed or expect that
    // request.
    connector->Update(true, 0);
    return connector;
  }
  // These points are in form coordinates and can be compared with anchors and draw rectangles.
  // RelativePoints would not do, since it stays the same when the whole connector moves.
  static std::vector<LarkPoint> Absolute(const CConnectL0& connector) {
    std::vector<LarkPoint> points;
    for (std::size_t i = 0; i < connector.GetPointCount(); ++i) points.push_back(connector.GetPointPos(i));
    return points;
  }
  // The view stores posted messages without carrying them out, so a request can be counted while
  // its object is still on the form. Requests for other objects are left out.
  std::size_t DeletionRequests(const CLarkOb* object) const {
    std::size_t n = 0;
    for (const auto& [message, target] : view_.posted) n += message == kLarkMsgDeleteObject && target == object;
    return n;
  }

  PVHeadlessUserInterface ui_;
  LarkTestView view_;
};

TEST_F(ConnectorTest, TheRoutingFrameIsTheViewsPageGridAndAnchoredObjectsLastFirst) {
  LarkTestBox* first = view_.AddBox({40, 40, 80, 80}, kSideAnchors);
  const LarkRect plain{100, 40, 140, 80};
  view_.Add("Plain", &plain);  // no anchor list: no obstacle
  LarkTestBox* third = view_.AddBox({200, 40, 240, 80}, kSideAnchors);
  // One number packs both steps: 8 in the low 16 bits for x, 12 in the high 16 bits for y.
  view_.gridStep = 8 | (12 << 16);
  view_.margins = {5, 6, 7, 8};
  const LarkRoutingFrame frame = LarkRoutingFrameOf(view_);
  EXPECT_EQ(frame.base, (LarkRect{0, 0, 600, 400}));
  // The margins come off the page as left, top, right, bottom: 600 - 7 = 593 and 400 - 8 = 392.
  EXPECT_EQ(frame.Area(), (LarkRect{5, 6, 593, 392}));
  EXPECT_EQ(frame.stepX, 8);
  EXPECT_EQ(frame.stepY, 12);
  EXPECT_FALSE(frame.snapping) << "options 6 do not snap";
  EXPECT_EQ(frame.obstacles, (std::vector<LarkRect>{third->GetDrawRect(nullptr), first->GetDrawRect(nullptr)}));
  view_.gridOptions = 4 | 8;
  EXPECT_TRUE(LarkRoutingFrameOf(view_).snapping);
}

TEST_F(ConnectorTest, ALinkedConnectorRoutesAroundTheFormsObjectsAndFollowsAMovedEnd) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  LarkTestBox* right = view_.AddBox({400, 100, 480, 160}, kSideAnchors);
  // This box spans y 60 to 200 and the two end boxes span 100 to 160, so no straight line between
  // them gets past it.
  LarkTestBox* between = view_.AddBox({220, 60, 300, 200});  // anchors make an obstacle
  between->m_anchors.SetStandardAnchors(1u << 8);
  CConnectOb* connector = Connect(AnchorAt(*left, 5), AnchorAt(*right, 7));
  EXPECT_EQ(connector->m_connection.m_ends[0].objectName, left->m_strName);
  EXPECT_EQ(connector->m_connection.m_ends[1].objectName, right->m_strName);
  std::vector<LarkPoint> path = Absolute(*connector);
  // A way round the middle box needs at least two corners, which makes four points with the ends.
  // The assertion also stops the test before front and back are taken from an empty path.
  ASSERT_GE(path.size(), 4u) << DescribePath(path);
  EXPECT_EQ(path.front(), AnchorAt(*left, 5));
  EXPECT_EQ(path.back(), AnchorAt(*right, 7));
  EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
  EXPECT_FALSE(PathCrosses(path, between->GetDrawRect(nullptr))) << DescribePath(path);
  EXPECT_EQ(connector->GetDrawRect(nullptr), LarkPolyBounds(path)) << "the box bounds the path";

  right->SetRect({400, 260, 480, 320});
  // Only the box is updated. The connector's new path shows that the update of a box reaches the
  // connector linked to it.
  right->Update(true, 0);
  path = Absolute(*connector);
  EXPECT_EQ(path.back(), AnchorAt(*right, 7)) << "the end follows its anchor";
  EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
  EXPECT_FALSE(PathCrosses(path, between->GetDrawRect(nullptr))) << DescribePath(path);
  EXPECT_EQ(DeletionRequests(connector), 0u);
}

TEST_F(ConnectorTest, TwoEndsOnOneObjectRouteBetweenItsAnchorsAroundTheObjectItself) {
  LarkTestBox* box = view_.AddBox({200, 150, 300, 230}, kSideAnchors);
  // A straight line from anchor 4 to anchor 6 would cut through the box, so the box must count as
  // an obstacle although both ends belong to it.
  CConnectOb* connector = Connect(AnchorAt(*box, 4), AnchorAt(*box, 6));
  EXPECT_EQ(connector->m_connection.m_ends[0].objectName, box->m_strName);
  EXPECT_EQ(connector->m_connection.m_ends[1].objectName, box->m_strName);
  const std::vector<LarkPoint> path = Absolute(*connector);
  EXPECT_EQ(path.front(), AnchorAt(*box, 4));
  EXPECT_EQ(path.back(), AnchorAt(*box, 6));
  EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
  EXPECT_GE(path.size(), 5u) << "out of the top, round a side, into the bottom: " << DescribePath(path);
  EXPECT_FALSE(PathCrosses(path, box->GetDrawRect(nullptr))) << DescribePath(path);
}

TEST_F(ConnectorTest, DeletingAnEndsObjectAsksOnceForTheConnectorsDeletionAfterTheCurrentOperation) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  LarkTestBox* right = view_.AddBox({400, 100, 480, 160}, kSideAnchors);
  CConnectOb* connector = Connect(AnchorAt(*left, 5), AnchorAt(*right, 7));
  ASSERT_EQ(DeletionRequests(connector), 0u);
  // The designer takes the object out of the form, then refreshes what was joined to it.
  view_.Delete(right);
  // The first update finds the object gone, frees that end and posts the request. The second meets
  // the same loose end and must stay quiet, or the designer would get two deletions for one
  // object.
  connector->Update(true, 0);
  connector->Update(true, 0);
  EXPECT_TRUE(connector->m_connection.m_ends[1].IsFree());
  EXPECT_EQ(DeletionRequests(connector), 1u) << "posted once, whatever the updates that follow";
  EXPECT_EQ(view_.GetObjectCount(), 2u) << "posted, not done: the connector is still there";
  // The designer handles the message once the current operation is over.
  view_.Delete(connector);
  EXPECT_EQ(view_.GetObjectCount(), 1u);
}

TEST_F(ConnectorTest, AConnectorAllowedALooseEndStays) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  CConnectOb* connector = Connect(AnchorAt(*left, 5), {300, 300});
  EXPECT_EQ(DeletionRequests(connector), 1u);
  // Connect has already led to one request, and the view keeps old messages, so the list is
  // emptied before the new setting is judged.
  view_.posted.clear();
  connector->SetLooseEndsAllowed(1);
  connector->Update(true, 0);
  EXPECT_FALSE(connector->CheckLooseEnds());
  EXPECT_EQ(DeletionRequests(connector), 0u);
}

TEST_F(ConnectorTest, GroupedConnectorsAndPointEditingKeepThePointsWhenMoved) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  LarkTestBox* right = view_.AddBox({400, 260, 480, 320}, kSideAnchors);
  for (bool grouped : {true, false}) {
    SCOPED_TRACE(grouped ? "grouped" : "point editing");
    CConnectOb* connector = Connect(AnchorAt(*left, 5), AnchorAt(*right, 7));
    const std::vector<LarkPoint> relative(connector->RelativePoints().begin(), connector->RelativePoints().end());
    if (grouped) connector->m_nGroupID = 3;
    // Point editing goes on only after Connect has linked and routed the connector, so both rounds
    // start from the same kind of path.
    view_.settings.pointEdit = !grouped;
    LarkRect rect = connector->GetDrawRect(nullptr);
    rect.Offset(15, 25);
    connector->SetRect(rect);
    // This update must not route between the anchors again. The shape stays as it was and the ends
    // leave their anchors by the same (15, 25).
    connector->Update(true, 0);
    EXPECT_EQ(std::vector<LarkPoint>(connector->RelativePoints().begin(), connector->RelativePoints().end()), relative);
    EXPECT_EQ(connector->GetPointPos(0), (LarkPoint{AnchorAt(*left, 5).x + 15, AnchorAt(*left, 5).y + 25}));
    view_.settings.pointEdit = false;
    view_.Delete(connector);
  }
}

TEST_F(ConnectorTest, TheRecordKeepsTheLinkColourTheLabelItsAlignmentFontAndColour) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  LarkTestBox* right = view_.AddBox({400, 100, 480, 160}, kSideAnchors);
  CConnectOb* connector = Connect(AnchorAt(*left, 5), AnchorAt(*right, 7));
  connector->m_strText = "feeds";
  connector->m_nAlignment = CConnectOb::kRight;
  connector->m_clrFore = LarkRGB(10, 20, 30);
  connector->m_clrLink = LarkRGB(200, 0, 0);
  connector->m_font.m_logFont.lfHeight = -17;
  const std::vector<PVUInt8> bytes = larkStored(*connector);
  // This object is in no view and is not updated, so what it holds came from the record. The label
  // and the link colour differ from the defaults, an empty text and -1, so losing either would
  // show.
  auto read = larkMake<CConnectOb>();
  ASSERT_TRUE(larkLoad(*read, bytes));
  EXPECT_EQ(read->m_strText, "feeds");
  EXPECT_EQ(read->m_nAlignment, CConnectOb::kRight);
  EXPECT_EQ(read->m_clrFore, LarkRGB(10, 20, 30));
  EXPECT_EQ(read->m_clrLink, LarkRGB(200, 0, 0));
  EXPECT_EQ(read->m_font.m_logFont.lfHeight, -17);
  EXPECT_EQ(read->m_connection.m_ends[0], connector->m_connection.m_ends[0]);
  EXPECT_EQ(read->m_connection.m_ends[1], connector->m_connection.m_ends[1]);
  EXPECT_EQ(std::vector<LarkPoint>(read->RelativePoints().begin(), read->RelativePoints().end()),
            std::vector<LarkPoint>(connector->RelativePoints().begin(), connector->RelativePoints().end()));
}

TEST_F(ConnectorTest, AnOldRecordWithoutConnectorSectionsKeepsTheDefaults) {
  auto written = larkMake<CConnectOb>();
  written->m_points = {{-10, 0}, {10, 0}};
  written->m_strText = "not stored";
  written->m_clrLink = LarkRGB(1, 2, 3);
  CSLArchiveWriter writer;
  written->CBasePolyOb::Serialize(writer);  // the polyline's record alone, as old files hold it
  auto read = larkMake<CConnectOb>();
  // Loading has to succeed although the bytes end where the connector's own sections would begin.
  // The text and link colour set above never reached the bytes, because the qualified call skips
  // the connector's Serialize.
  ASSERT_TRUE(larkLoad(*read, writer.Bytes()));
  EXPECT_EQ(read->m_clrLink, -1);
  EXPECT_EQ(read->m_strText, "");
  EXPECT_EQ(read->m_nAlignment, 6);
  EXPECT_EQ(read->GetPointCount(), 2u);
}

TEST_F(ConnectorTest, ABlankLabelHasNoTextRectangleAndIsNotHit) {
  CConnectOb* connector = Connect({100, 300}, {400, 300});
  connector->SetLooseEndsAllowed(2);
  const LarkPoint middle{250, 300};
  // The last text holds blanks, line breaks and a line starting with an apostrophe, which counts
  // as a comment. A label of nothing else is treated as no label.
  for (const char* blank : {"", "   ", " \r\n' only a comment\r\n"}) {
    connector->m_strText = blank;
    connector->Update(true, 0);
    EXPECT_TRUE(connector->GetTextRect().IsEmpty()) << "'" << blank << "'";
    // Five units above the path is off the line but where a label would lie, so a hit could only
    // come from a label rectangle left behind.
    EXPECT_EQ(connector->HitTest({middle.x, middle.y - 5}), kLarkHitNothing) << "'" << blank << "'";
  }
  connector->m_strText = "label";
  connector->Update(true, 0);
  const LarkRect text = connector->GetTextRect();
  EXPECT_FALSE(text.IsEmpty());
  EXPECT_TRUE(text.Contains(middle)) << LarkRectText(text);
  EXPECT_EQ(connector->HitTest({text.left + 1, text.top + 1}), kLarkHitMiddle) << "the label is part of the connector";
}

TEST_F(ConnectorTest, AZeroLengthPathPutsTheLabelOnItsFirstPoint) {
  CConnectOb* connector = Connect({200, 200}, {200, 200});
  connector->SetLooseEndsAllowed(2);
  connector->m_strText = "here";
  connector->Update(true, 0);
  const LarkRect text = connector->GetTextRect();
  ASSERT_FALSE(text.IsEmpty());
  EXPECT_EQ(text.Center(), connector->GetPointPos(0)) << LarkRectText(text);
}

TEST_F(ConnectorTest, OnlyThePathIsHitAndNoSizingHandleIsOffered) {
  CConnectOb* connector = Connect({100, 300}, {400, 300});
  connector->SetLooseEndsAllowed(2);
  // Sizing handles belong to a selected object, so the connector is selected before the hits are
  // checked, even at its end point.
  connector->OnSelect(true);
  EXPECT_EQ(connector->HitTest({250, 300}), kLarkHitMiddle);
  EXPECT_EQ(connector->HitTest({100, 300}), kLarkHitMiddle) << "an end lies on the path";
  EXPECT_EQ(connector->HitTest({250, 330}), kLarkHitNothing);
  // The path lies at y 300. This rectangle starts 10 below it, while the next spans it from 290 to
  // 340.
  EXPECT_FALSE(connector->IntersectsRect({200, 310, 260, 340}));
  EXPECT_TRUE(connector->IntersectsRect({200, 290, 260, 340}));
}

TEST_F(ConnectorTest, TheToolMakesALabelledConnectorNamedConnector) {
  EXPECT_EQ(LarkToolClass(60481), &CConnectOb::kClass);
  auto connector = larkMake<CConnectOb>();
  std::string name;
  connector->GetDefaultName(name);
  EXPECT_EQ(name, "Connector");
  EXPECT_TRUE(connector->IsAutoRouted());
  EXPECT_FALSE(connector->CanResize());
  EXPECT_TRUE(connector->IgnoresGrid());
}

// The designer's tracker as the tests drive it: the handle under the press
// goes to the drop point, the line snaps and shows its feedback once.
struct EndDropper {
  // The tests put this 3 right of and 2 above an anchor, so an end found exactly on the anchor
  // must have been snapped there.
  LarkPoint drop;
  std::size_t bandRows = 0;
  // The handle under the press is found, the rectangle follows the drag, the line corrects it, the
  // feedback is shown and erased, and the line takes the result. The cast to a reference throws if
  // the object is not a line.
  bool operator()(CLarkOb& object, LarkPoint device) {
    auto& line = dynamic_cast<CLineOb&>(object);
    LarkRect rect = line.GetGeometry()->m_rect;
    const int handle = line.GetGeometry()->HitTest(device);
    LarkMoveRectEdge(rect, device.x, device.y, drop.x, drop.y);
    // The correction comes before the feedback and SetRect, so the path shown and the rectangle
    // kept both come from the snapped position.
    line.AdjustSizingRect(handle, rect);
    LarkRecordingDC dc;
    EXPECT_TRUE(line.DrawTrackFeedback(rect, dc, false));
    bandRows = dc.CallsStartingWith("InvertRect").size();
    // The recorder keeps collecting, so it now holds the rows of both passes. A count other than
    // double would mean that the second inversion does not undo the first and leaves marks on the
    // screen.
    line.DrawTrackFeedback(rect, dc, true);
    EXPECT_EQ(dc.CallsStartingWith("InvertRect").size(), 2 * bandRows) << "erasing inverts the same rows again";
    line.SetRect(rect);
    return true;
  }
};

TEST_F(ConnectorTest, DraggingAnEndShowsTheRoutedPathThenRelinksAndReroutesAsOneUndoStep) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  LarkTestBox* right = view_.AddBox({400, 200, 480, 260}, kSideAnchors);
  LarkTestBox* third = view_.AddBox({300, 320, 380, 380}, kSideAnchors);
  CConnectOb* connector = Connect(AnchorAt(*left, 5), AnchorAt(*right, 7));
  ASSERT_EQ(connector->m_connection.m_ends[1].objectName, right->m_strName);
  const LarkPoint target = AnchorAt(*third, 7);
  EndDropper dropper{{target.x + 3, target.y - 2}};
  // The dropper goes in by reference, because a copy would fill its own bandRows and the test
  // would keep reading 0.
  view_.handleTracker = std::ref(dropper);
  EXPECT_FALSE(connector->OnDesignMouseDown({250, 250})) << "away from the end handles";
  EXPECT_TRUE(connector->OnDesignMouseDown(AnchorAt(*right, 7)));
  EXPECT_GT(dropper.bandRows, 0u) << "the routed path was shown";
  EXPECT_EQ(connector->m_connection.m_ends[1].objectName, third->m_strName);
  EXPECT_EQ(connector->m_connection.m_ends[0].objectName, left->m_strName);
  const std::vector<LarkPoint> path = Absolute(*connector);
  EXPECT_EQ(path.front(), AnchorAt(*left, 5));
  EXPECT_EQ(path.back(), target);
  EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
  // The drag changes both a link and the route, yet 27007 is prepared once and recorded once.
  EXPECT_EQ(view_.undoPrepared, (std::vector<PVUInt32>{27007}));
  EXPECT_EQ(view_.undoRecorded, (std::vector<PVInt32>{27007}));
  EXPECT_EQ(DeletionRequests(connector), 0u);
  // Three boxes and the connector make four; a helper line left over from the drag would make
  // five.
  EXPECT_EQ(view_.GetObjectCount(), 4u) << "the rubber line is gone";

  view_.settings.connectorMode = false;
  EXPECT_FALSE(connector->OnDesignMouseDown(target)) << "ends do not move while linking is off";
}

TEST_F(ConnectorTest, PlacingDragsTheNewConnectorFromThePressToAnAnchorWithoutAnUndoStep) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  LarkTestBox* right = view_.AddBox({400, 200, 480, 260}, kSideAnchors);
  const LarkPoint target = AnchorAt(*right, 7);
  EndDropper dropper{{target.x + 3, target.y - 2}};
  view_.handleTracker = std::ref(dropper);
  auto* connector = static_cast<CConnectOb*>(CConnectOb::CreateObject());
  // Unlike Adopt, this does not put the object on the form. PlaceAt does, which brings the count
  // to three.
  connector->Create(&view_, nullptr, true);
  bool placed = false;
  EXPECT_TRUE(connector->PlaceAt(AnchorAt(*left, 5), placed));
  ASSERT_TRUE(placed);
  EXPECT_EQ(view_.GetObjectCount(), 3u);
  // The drag moves the first end and leaves the second at the press, so the ends are stored in the
  // reverse of the drag's direction.
  EXPECT_EQ(connector->m_connection.m_ends[0].objectName, right->m_strName) << "the dragged end";
  EXPECT_EQ(connector->m_connection.m_ends[1].objectName, left->m_strName) << "the end at the press";
  EXPECT_TRUE(IsAxisParallel(Absolute(*connector))) << DescribePath(Absolute(*connector));
  EXPECT_TRUE(view_.undoRecorded.empty()) << "placing is not an end drag";
  EXPECT_EQ(DeletionRequests(connector), 0u);
  EXPECT_FALSE(connector->m_bEndDrag);

  auto* tiny = static_cast<CConnectOb*>(CConnectOb::CreateObject());
  tiny->Create(&view_, nullptr, true);
  tiny->SetRect({10, 10, 11, 11});
  // The return value is true although the object was refused, so a caller has to look at placed to
  // learn whether it is on the form.
  EXPECT_TRUE(tiny->PlaceAt({10, 10}, placed));
  EXPECT_FALSE(placed) << "the view refuses an object smaller than 2 units";
  EXPECT_EQ(view_.GetObjectCount(), 3u);
}

TEST_F(ConnectorTest, AConnectorPlacedAwayFromAnyAnchorAsksToGo) {
  auto* connector = static_cast<CConnectOb*>(CConnectOb::CreateObject());
  connector->Create(&view_, nullptr, true);
  bool placed = false;
  // No tracker is set here, so no drag follows the press. Two loose ends still make a single
  // request.
  EXPECT_TRUE(connector->PlaceAt({200, 200}, placed));
  ASSERT_TRUE(placed);
  EXPECT_EQ(DeletionRequests(connector), 1u) << "no drag was done: both ends are loose";
}

TEST_F(ConnectorTest, EndHandlesShowWhichEndIsJoinedAndSetTheEndCursor) {
  LarkTestBox* left = view_.AddBox({40, 100, 120, 160}, kSideAnchors);
  CConnectOb* connector = Connect(AnchorAt(*left, 5), {300, 300});
  connector->OnSelect(true);
  LarkRecordingDC dc;
  connector->DrawTracker(dc);
  const std::vector<std::string> handles = dc.CallsStartingWith("Rectangle");
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_EQ(handles[0], "Rectangle " + LarkRectText(connector->GetEndHandleRect(0)));
  EXPECT_EQ(handles[1], "Rectangle " + LarkRectText(connector->GetEndHandleRect(1)));
  const std::vector<std::string> brushes = dc.CallsStartingWith("Brush");
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_NE(brushes[0], brushes[1]) << "the joined end's fill differs from the loose end's";
  EXPECT_TRUE(connector->OnSetCursor({300, 300}, 1));
  EXPECT_EQ(view_.cursor, CConnectL0::kCursorLinkEnd);
  view_.settings.connectorMode = false;
  // One unit off the end is still within its handle. With linking off the handle keeps a cursor,
  // but a different one.
  EXPECT_TRUE(connector->OnSetCursor({301, 299}, 1));
  EXPECT_EQ(view_.cursor, CConnectL0::kCursorEndHandle);
  view_.settings.zoom = 200;
  EXPECT_EQ(connector->GetEndHandleRect(1).Center(), (LarkPoint{600, 600})) << "placed at the zoom, its size kept";
  EXPECT_EQ(connector->GetEndHandleRect(1).Width(), CLarkObGeometry::kHandleSize);
}

TEST_F(ConnectorTest, ScriptsReachTheLabelByItsNumberAndAsTheValue) {
  CConnectOb* connector = Connect({100, 300}, {400, 300});
  connector->SetLooseEndsAllowed(2);
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(u"feeds");
  DISPPARAMS put{&text, nullptr, 1, 0};
  // Number 1329 writes the label; 0, the standard number of an object's default property, reads it
  // back below. No Update is called, so the write itself must lay the label out.
  ASSERT_EQ(connector->Invoke(1329, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
  // The caller clears its argument as well as the value returned. The label is compared after
  // that, so the connector must hold its own text.
  VariantClear(&text);
  EXPECT_EQ(connector->m_strText, "feeds");
  EXPECT_FALSE(connector->GetTextRect().IsEmpty()) << "the write laid the label out";
  VARIANT value;
  VariantInit(&value);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(connector->Invoke(0, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), S_OK);
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(std::u16string(value.bstrVal), u"feeds");
  VariantClear(&value);
}

TEST_F(ConnectorTest, TheLabelIsDrawnOverTheFormsBackgroundAndAtFullSizeBelowAHundredPerCent) {
  CConnectOb* connector = Connect({100, 300}, {400, 300});
  connector->SetLooseEndsAllowed(2);
  connector->m_strText = "feeds";
  connector->Update(true, 0);
  const LarkRect text = connector->GetTextRect();
  for (PVInt32 zoom : {100, 200, 50}) {
    SCOPED_TRACE(zoom);
    view_.settings.zoom = zoom;
    LarkRecordingDC dc;
    connector->Draw(dc);
    const std::vector<std::string> drawn = dc.CallsStartingWith("DrawText");
    ASSERT_FALSE(drawn.empty());
    // Above 100 per cent the whole rectangle is scaled. Below it only the position is, so at 50
    // the label keeps the width and height it has at 100.
    const LarkRect expected = zoom == 100   ? text
                              : zoom > 100 ? view_.LogicalToDevice(text)
                                           : LarkZoomRectPosition(text, zoom);
    // The recorded line starts with "DrawText ", nine characters, followed by the rectangle, an
    // option and the text. Cutting at the first space from position 9 keeps just the rectangle.
    EXPECT_EQ(drawn.back().substr(0, drawn.back().find(' ', 9)), "DrawText " + LarkRectText(expected));
    EXPECT_EQ(dc.CallsStartingWith("FillRect " + LarkRectText(expected)).size(), 1u) << "the form's background behind it";
  }
  view_.settings.zoom = 100;
  // The flag is set by hand to test Draw without a drag. While it is up, the tracker's feedback is
  // what shows the path.
  connector->m_bEndDrag = true;
  LarkRecordingDC hidden;
  connector->Draw(hidden);
  EXPECT_TRUE(hidden.CallsStartingWith("DrawText").empty()) << "nothing is drawn while an end is dragged";
  EXPECT_TRUE(hidden.CallsStartingWith("Polyline").empty());
}

}  // namespace connectors
