/*
 * Exercises anchors, the points on a box where connectors attach, from their geometry up to the
 * walk that selects everything connected. Tests that need objects build a LarkTestView, add boxes
 * with a bit mask of anchor positions, add connectors near them, and then call AttachEnd or
 * Reconnect. An attached end holds the box's name and an anchor id, while the anchor counts its
 * starts and ends, so many tests check both sides. The view records notices, posted messages,
 * updates and selection, which later assertions read. The remaining tests cover the stored records
 * and the dialog that edits an anchor list.
 */
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkanchordlg.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/tests/larktestsupport.h"
#include "forms/framework/tests/larktestview.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// The final true makes CalcPoint take the number as a place in the list; the direct calls further
// down pass false and give an anchor id instead. The changed flag that CalcPoint returns is
// dropped, because only the point matters to the callers.
LarkPoint anchorPointAt(const CLarkAnchorRef& anchors, PVInt32 index) {
  LarkPoint point;
  PVInt32 colour = 0;
  anchors.CalcPoint(point, index, colour, true);
  return point;
}

// Builds the mask that AddBox takes, with one bit for each position number: anchorBit(2) is 4, the
// bottom right corner. Masks are joined with |, and the anchors enter the list by rising position,
// not in the order in which the bits are written.
constexpr PVUInt32 anchorBit(int position) { return 1u << position; }

TEST(Anchors, PointsOnTheBox) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({0, 0, 7, 7}, anchorBit(2));
  CLarkAnchor& anchor = box->m_anchors.m_anchors.m_entries[0];
  // With absolute off, dx and dy are percentages of the box's width and height, measured from the
  // anchor's position, here the corner (7, 7).
  anchor.absolute = false;
  anchor.dx = anchor.dy = 50;
  EXPECT_EQ(anchorPointAt(box->m_anchors, 0), (LarkPoint{10, 10})) << "(7 x 50 + 49) / 100 = 3 beyond the corner";
  anchor.dx = -50;
  EXPECT_EQ(anchorPointAt(box->m_anchors, 0).x, 7 - 3) << "(7 x -50 + 49) / 100 truncates to -3";
  // With absolute on, the offsets are plain units: 7 + 4 = 11 and 7 - 2 = 5. The point below
  // starts at exactly that place, so CalcPoint has nothing to move.
  anchor.absolute = true;
  anchor.dx = 4;
  anchor.dy = -2;
  anchor.colour = 0x123456;
  anchor.hasColour = true;
  LarkPoint point{11, 5};
  // The id and the colour are both passed by reference. The colour is filled in even when the
  // result is false, so false means the point did not change, not that the call had no effect. An
  // unknown id also gives false, and only the id being set to -1 tells the two apart.
  PVInt32 id = anchor.id, colour = 0;
  EXPECT_FALSE(box->m_anchors.CalcPoint(point, id, colour, false)) << "where it was: no change";
  EXPECT_EQ(colour, 0x123456);
  id = 99;
  EXPECT_FALSE(box->m_anchors.CalcPoint(point, id, colour, false));
  EXPECT_EQ(id, -1) << "no such anchor";

  struct Case {
    int position;
    LarkPoint point;
  };
  // Middles use whole-number division, so 7 / 2 gives 3. Position 2 is left out since the offsets
  // above start from it, and 9, one past the last position, falls back to the top left corner.
  const Case positions[] = {{0, {0, 0}}, {1, {7, 0}}, {3, {0, 7}}, {4, {3, 0}}, {5, {7, 3}},
                            {6, {3, 7}}, {7, {0, 3}}, {8, {3, 3}}, {9, {0, 0}}};
  for (const Case& c : positions) EXPECT_EQ(LarkRectPoint({0, 0, 7, 7}, c.position), c.point) << c.position;
}

TEST(Anchors, ATurnedBoxTurnsItsAnchors) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({100, 100, 200, 150}, anchorBit(5));
  // The centre is (150, 125) and the right centre (200, 125) lies 50 to its right. With y growing
  // downward, a turn of 90 puts it 50 below the centre, at (150, 175).
  box->SetRotation(90);
  box->RecalcBounds();
  EXPECT_EQ(anchorPointAt(box->m_anchors, 0), (LarkPoint{150, 175})) << "the right centre turned below the centre";
}

TEST(Anchors, AMaximumLimitsTheAnchorsThatCount) {
  LarkTestView view;
  view.designMode = true;
  // Five bits give five entries in the order 0, 1, 2, 5, 6, which is why index 3 below is position
  // 5 and index 4 is position 6.
  LarkTestBox* box = view.AddBox({100, 100, 200, 200}, anchorBit(0) | anchorBit(1) | anchorBit(2) | anchorBit(5) | anchorBit(6));
  auto& entries = box->m_anchors.m_anchors.m_entries;
  entries[3].dx = 30;  // position 5, beyond the right edge
  entries[4].dy = 40;  // position 6, below
  // The margin is the farthest reach outside the box plus 10: 30 + 10 across and 40 + 10 down.
  // Without the two reaching anchors only the 10 remains.
  EXPECT_EQ(box->m_anchors.GetAnchorMargin(), (LarkSize{40, 50}));
  // The maximum does not remove entries. It makes counting, margin, drawing and attaching stop
  // after the first three, so entries 3 and 4 stay in the list but have no effect.
  box->m_anchors.m_anchors.m_nMaximum = 3;
  EXPECT_EQ(box->m_anchors.GetCount(), 3u);
  EXPECT_EQ(box->m_anchors.GetAnchorMargin(), (LarkSize{10, 10})) << "the two reaching anchors do not count";

  LarkRecordingDC dc;
  box->m_anchors.DrawAnchors(dc, true);
  EXPECT_EQ(dc.CallsStartingWith("FrameRect").size(), 3u);

  // The box is 100 wide, so a dx of 30 puts the fourth anchor at x = 230. The end tried first is
  // only 2 away from it and would snap if that anchor still counted.
  LarkTestConnector* line = view.AddConnector({240, 150, 300, 151});
  LarkPoint end{232, 150};  // at the fourth anchor (230, 150)
  int position = 0;
  // AttachEnd takes which end to attach, the point to snap, the position to report, the candidate
  // boxes, the size of the catch square, an optional rectangle to adjust, and whether an existing
  // link is kept. The point and the position are written back; on this miss the position goes from
  // 0 to -1.
  EXPECT_FALSE(line->m_connection.AttachEnd(0, end, position, {box}, 16, nullptr, false));
  EXPECT_EQ(position, -1);
  end = {199, 201};  // at the third (200, 200)
  EXPECT_TRUE(line->m_connection.AttachEnd(0, end, position, {box}, 16, nullptr, false));
  EXPECT_EQ(end, (LarkPoint{200, 200}));
  EXPECT_EQ(position, 2);
  // End 0 is counted in the anchor's starts and end 1 in its ends. The two counts are separate,
  // and each has its own maximum.
  EXPECT_EQ(entries[2].starts, 1);
}

TEST(Anchors, MarkersAreDrawnOnlyInDesignModeOnTheScreen) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({10, 10, 50, 50}, anchorBit(8));
  LarkRecordingDC dc;
  box->m_anchors.DrawAnchors(dc, true);
  EXPECT_TRUE(dc.calls.empty()) << "run mode";
  view.designMode = true;
  box->m_anchors.DrawAnchors(dc, false);
  EXPECT_TRUE(dc.calls.empty()) << "not shown";
  // The true makes this a printing context. The view is in design mode and the markers are asked
  // for, so the printer alone is what keeps the recorded calls empty.
  LarkRecordingDC printer(true);
  box->m_anchors.DrawAnchors(printer, true);
  EXPECT_TRUE(printer.calls.empty());
  // The marker covers 28 to 33 around the centre at 30, and doubling gives 56 to 66. The colour
  // 16711680 is 0xFF0000, which is blue because the platform keeps blue in the high byte.
  view.settings.zoom = 200;
  box->m_anchors.DrawAnchors(dc, true);
  EXPECT_EQ(dc.CallsStartingWith("FrameRect"), std::vector<std::string>{"FrameRect 56,56,66,66 16711680"})
      << "the 5-unit square at (30, 30) zoomed, blue";
}

TEST(Anchors, TheCatchSquareHoldsItsLeftAndTopEdgesOnly) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({0, 0, 100, 100}, anchorBit(2));  // the anchor at (100, 100)
  LarkTestConnector* line = view.AddConnector({150, 150, 200, 151});
  struct Case {
    LarkPoint end;
    bool snaps;
  };
  // With 16 passed and the anchor at (100, 100), coordinates from 91 to 108 are caught, while 90
  // and 109 are not. The square therefore runs from 91 up to but not including 109. One coordinate
  // outside is enough to miss, as (109, 100) and (100, 109) show.
  const Case cases[] = {{{91, 91}, true}, {{109, 100}, false}, {{100, 109}, false}, {{108, 108}, true}, {{90, 100}, false}};
  for (const Case& c : cases) {
    // A copy is needed because AttachEnd moves the point it is given onto the anchor when it
    // snaps.
    LarkPoint end = c.end;
    int position = -1;
    EXPECT_EQ(line->m_connection.AttachEnd(1, end, position, {box}, 16, nullptr, false), c.snaps)
        << c.end.x << "," << c.end.y;
  }
}

TEST(Anchors, MovingTheEdgesAtAPoint) {
  struct Case {
    LarkPoint from;
    LarkPoint to;
    LarkRect result;
  };
  const Case cases[] = {
      {{10, 20}, {12, 25}, {12, 25, 50, 60}},  // the top-left corner
      {{50, 60}, {48, 61}, {10, 20, 48, 61}},  // the bottom-right one
      {{10, 60}, {9, 59}, {9, 20, 50, 59}},    // left and bottom
      {{30, 40}, {0, 0}, {10, 20, 50, 60}},    // no edge there
  };
  for (const Case& c : cases) {
    LarkRect rect{10, 20, 50, 60};
    // An edge moves only if it lies exactly at the from coordinate, and x and y are judged
    // separately. From (10, 60) the left edge goes to 9 and the bottom edge to 59, while the top
    // and right edges stay.
    LarkMoveRectEdge(rect, c.from.x, c.from.y, c.to.x, c.to.y);
    EXPECT_EQ(rect, c.result) << c.from.x << "," << c.from.y;
  }
  // Left and right are both at 10, so the from point matches both. Only the left one moves, which
  // lets a collapsed box open up instead of shifting as a whole.
  LarkRect flat{10, 20, 10, 60};
  LarkMoveRectEdge(flat, 10, 20, 5, 20);
  EXPECT_EQ(flat, (LarkRect{5, 20, 10, 60})) << "the left edge before the right";
}

TEST(Anchors, KeepingAnEndMovesTheEdgesOfTheBoxBeingDragged) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({0, 0, 100, 100}, anchorBit(2));
  LarkTestConnector* line = view.AddConnector({100, 100, 160, 140});
  // Writing the link straight into m_ends goes around the anchor's counters. That is why ends is
  // still 0 when the test finishes, although the line refers to the anchor.
  line->m_connection.m_ends[1] = {box->m_strName, box->m_anchors.m_anchors.m_entries[0].id};
  LarkPoint end{104, 103};
  LarkRect dragged{104, 103, 160, 140};
  int position = -1;
  // The last argument asks to keep the existing link. The end snaps back from (104, 103) to the
  // anchor at (100, 100), and the edges of the dragged rectangle that lay at the old point follow
  // it, leaving its far corner at (160, 140).
  EXPECT_TRUE(line->m_connection.AttachEnd(1, end, position, {box}, 16, &dragged, true));
  EXPECT_EQ(end, (LarkPoint{100, 100}));
  EXPECT_EQ(dragged, (LarkRect{100, 100, 160, 140}));
  EXPECT_EQ(box->m_anchors.m_anchors.m_entries[0].ends, 0) << "keeping counts nothing";
}

TEST(Anchors, AFullAnchorPushesANewEndOutButKeepsOneAlreadyThere) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({0, 0, 100, 100}, anchorBit(2));
  CLarkAnchor& anchor = box->m_anchors.m_anchors.m_entries[0];
  anchor.maxEnds = 1;
  // One end out of one allowed makes the anchor full without attaching a real connector.
  anchor.ends = 1;
  LarkTestConnector* line = view.AddConnector({150, 150, 200, 151});
  // This point lies inside the catch square, which begins at 91. The full anchor refuses it and
  // moves it to (90, 90), the first place outside, so the end does not rest on an anchor it is not
  // attached to.
  LarkPoint end{95, 96};
  int position = 0;
  EXPECT_FALSE(line->m_connection.AttachEnd(1, end, position, {box}, 16, nullptr, false));
  EXPECT_EQ(end, (LarkPoint{90, 90})) << "to the nearest corner, out of the square";
  EXPECT_TRUE(line->m_connection.m_ends[1].IsFree());

  // A line already attached at both ends to that full anchor, kept on reconnecting.
  LarkTestConnector* kept = view.AddConnector({100, 100, 160, 101});
  kept->m_connection.m_ends[1] = {box->m_strName, anchor.id};
  anchor.maxStarts = 0;  // full for starts too
  kept->m_connection.m_ends[0] = {box->m_strName, anchor.id};
  // Both counters are at their limits, so new ends would be refused here. The true makes Reconnect
  // keep links that already exist, and since they are not counted a second time, ends stays at 1.
  EXPECT_TRUE(kept->m_connection.Reconnect(true));
  EXPECT_EQ(kept->m_connection.m_ends[1].objectName, box->m_strName);
  EXPECT_EQ(anchor.ends, 1) << "keeping counts nothing again";
  anchor.maxEnds = anchor.maxStarts = -1;
  EXPECT_FALSE(box->m_anchors.IsAnchorFull(anchor, 1)) << "-1: no limit";
}

TEST(Anchors, ReconnectingSnapsBothEndsAndTellsTheView) {
  LarkTestView view;
  LarkTestBox* left = view.AddBox({0, 0, 40, 40}, anchorBit(5));
  LarkTestBox* right = view.AddBox({100, 0, 140, 40}, anchorBit(7));
  // The right side of this line is its start: end 0 attaches to Box2 at (100, 20) and end 1 to
  // Box1 at (40, 20). The notices and the start and end points below follow that direction rather
  // than left to right.
  LarkTestConnector* line = view.AddConnector({42, 21, 98, 22});
  EXPECT_EQ(line->m_connection.m_nOrientation, CLarkConnection::kHorizontal);
  EXPECT_TRUE(line->m_connection.Reconnect(false));
  EXPECT_EQ(line->m_connection.GetEndPoint(), (LarkPoint{40, 20}));
  EXPECT_EQ(line->m_connection.GetStartPoint(), (LarkPoint{100, 20}));
  EXPECT_EQ(view.connectorNotices, (std::vector<std::string>{"attach Line1 0 Box2", "attach Line1 1 Box1"}));
  EXPECT_TRUE(left->m_anchors.HasConnections());
  // An anchor in use cannot be deleted, as a connector would be left holding an id that no longer
  // exists.
  EXPECT_FALSE(left->m_anchors.DeleteAnchor(left->m_anchors.m_anchors.m_entries[0].id)) << "ends are attached";

  // The box moves: the line's end follows its anchor.
  left->SetRect({0, 10, 40, 50});
  EXPECT_TRUE(left->m_anchors.UpdateConnectors(nullptr));
  EXPECT_EQ(line->GetGeometry()->m_rect, (LarkRect{40, 20, 100, 30})) << "from the right box's anchor to the moved one";
  EXPECT_EQ(line->GetGeometry()->m_nRoute, -1);
  EXPECT_EQ(line->m_connection.GetEndPoint(), (LarkPoint{40, 30}));
  EXPECT_EQ(line->m_connection.GetStartPoint(), (LarkPoint{100, 20}));
  EXPECT_FALSE(left->m_anchors.UpdateConnectors(nullptr)) << "nothing moved since";

  view.connectorNotices.clear();
  // Detaching a box frees just the ends that are attached to it. End 0 stays linked to Box2, which
  // the last part of the test relies on.
  left->DetachAnchors();
  EXPECT_EQ(view.connectorNotices, std::vector<std::string>{"detach Line1 1 Box1"});
  EXPECT_TRUE(line->m_connection.m_ends[1].IsFree());
  EXPECT_FALSE(line->m_connection.m_ends[0].IsFree());

  view.settings.batch = true;
  EXPECT_FALSE(line->m_connection.Reconnect(false)) << "not while a batch is placed";
  view.settings.batch = false;
  // Detaching from the line's side must also lower the counters of the box at the other end.
  // Otherwise the right box would go on reporting a connection and would refuse to delete its
  // anchor.
  line->DetachAnchors();
  EXPECT_FALSE(right->m_anchors.HasConnections()) << "a deleted line gives its anchors back";
}

TEST(Anchors, AnUpdatedObjectRoutesTheConnectorsNearIt) {
  LarkTestView view;
  LarkTestBox* left = view.AddBox({0, 0, 40, 40}, anchorBit(5));
  view.AddBox({100, 0, 140, 40}, anchorBit(7));
  LarkTestConnector* line = view.AddConnector({42, 21, 98, 22});
  line->m_connection.Reconnect(false);
  view.changes.clear();
  // Widening the box from 40 to 50 shifts its right centre anchor to (50, 20), so the attached
  // line is out of date until UpdateConnectors runs.
  left->SetRect({0, 0, 50, 40});
  left->UpdateConnectors();
  EXPECT_TRUE(view.posted.empty()) << "run mode routes at once";
  EXPECT_EQ(view.changes[line], 1) << "the connector that meets the box was updated";
  EXPECT_FALSE(view.routingSuspended) << "routing resumes";

  view.designMode = true;
  // This box starts at 45 and so overlaps the left box, which now reaches 50. In design mode such
  // a neighbour turns the immediate update into a message posted to the view, with the moved box
  // as its object.
  LarkTestBox* neighbour = view.AddBox({45, 0, 60, 40});
  left->UpdateConnectors();
  ASSERT_EQ(view.posted.size(), 1u) << "a neighbour of another kind: the view reroutes later";
  EXPECT_EQ(view.posted[0], (std::pair<PVUInt32, CLarkOb*>{0x8217, left}));
  neighbour->m_nLayerID = 3;
  view.posted.clear();
  view.changes.clear();
  left->UpdateConnectors();
  EXPECT_EQ(view.changes[line], 1) << "objects of other layers do not count: the line is updated now";
  // Messages for other objects are allowed here; only one for the left box would mean that its
  // update had been put off again.
  for (const auto& [message, object] : view.posted) EXPECT_NE(object, left);

  // A link is recorded on both sides, so use is cleared on the box and on the line in turn. Each
  // call is checked only on the object it was made on.
  left->ClearAnchorUse();
  EXPECT_FALSE(left->m_anchors.HasConnections());
  line->ClearAnchorUse();
  EXPECT_FALSE(line->m_connection.HasConnections());
}

TEST(Anchors, AConnectorsOrientationFollowsItsBox) {
  LarkTestView view;
  LarkTestConnector* line = view.AddConnector({10, 10, 60, 40});
  CLarkConnection& c = line->m_connection;
  EXPECT_EQ(c.m_nOrientation, CLarkConnection::kDiagonalDown);
  EXPECT_TRUE(c.m_bReversed);

  line->GetGeometry()->m_rect = {10, 40, 60, 41};  // collapsed to height 1
  c.UpdateOrientation(true);
  EXPECT_EQ(c.m_nOrientation, CLarkConnection::kHorizontal);
  EXPECT_EQ(line->GetGeometry()->m_rect, (LarkRect{10, 40, 60, 41}));
  EXPECT_EQ(line->GetGeometry()->m_nMinHeight, 1);

  struct Case {
    LarkRect box;
    PVInt32 route;
    PVInt32 orientation;
  };
  const Case cases[] = {
      {{10, 40, 60, 80}, 0, CLarkConnection::kDiagonalUp},    // w x h > 0, route even
      {{10, 40, 60, 80}, 1, CLarkConnection::kDiagonalDown},  // odd
      {{60, 40, 10, 80}, 0, CLarkConnection::kDiagonalUp},    // w x h < 0, then the width flips it
  };
  for (const Case& k : cases) {
    // Starting from a straight orientation each time ensures that the diagonal found comes from
    // this rectangle and route, not from the case before.
    c.m_nOrientation = CLarkConnection::kHorizontal;
    line->GetGeometry()->m_nRoute = k.route;
    line->GetGeometry()->m_rect = k.box;
    c.UpdateOrientation(true);
    EXPECT_EQ(c.m_nOrientation, k.orientation) << k.box.left << " route " << k.route;
    LarkRect normal = k.box;
    normal.Normalize();
    EXPECT_EQ(line->GetGeometry()->m_rect, normal);
  }

  // A diagonal dragged through its start flips once per negative side.
  c.m_nOrientation = CLarkConnection::kDiagonalDown;
  // Width -50 and height -40 flip the diagonal twice, so it ends as it began. The next rectangle
  // has only a negative width, which flips it once, to kDiagonalUp.
  line->GetGeometry()->m_rect = {60, 80, 10, 40};
  c.UpdateOrientation(false);
  EXPECT_EQ(c.m_nOrientation, CLarkConnection::kDiagonalDown);
  line->GetGeometry()->m_rect = {60, 40, 10, 80};
  c.UpdateOrientation(false);
  EXPECT_EQ(c.m_nOrientation, CLarkConnection::kDiagonalUp);

  // A width of 1 makes the line vertical, just as a height of 1 made it horizontal above.
  line->GetGeometry()->m_rect = {30, 10, 31, 90};
  c.UpdateOrientation(true);
  EXPECT_EQ(c.m_nOrientation, CLarkConnection::kVertical);
}

TEST(Anchors, EndPointsAndTheBoxMadeOfThem) {
  LarkTestView view;
  LarkTestConnector* line = view.AddConnector({10, 20, 60, 80});
  CLarkConnection& c = line->m_connection;
  LarkPoint start, end;
  int startPos = 0, endPos = 0;
  // The third argument swaps the ends: false starts at the top left corner, true at the bottom
  // right. The positions use the same numbers as the anchors, so a swapped start reports 2.
  c.GetEndPoints(start, end, false, startPos, endPos);
  EXPECT_EQ(start, (LarkPoint{10, 20}));
  EXPECT_EQ(end, (LarkPoint{60, 80}));
  c.GetEndPoints(start, end, true, startPos, endPos);
  EXPECT_EQ(start, (LarkPoint{60, 80}));
  EXPECT_EQ(startPos, 2);
  const LarkPoint points[2] = {{5, 6}, {70, 90}};
  const int positions[2] = {0, 2};
  // The result tells whether the rectangle changed, so giving the same points again returns false.
  EXPECT_TRUE(c.SetFromEndPoints(points, positions));
  EXPECT_EQ(line->GetGeometry()->m_rect, (LarkRect{5, 6, 70, 90}));
  EXPECT_FALSE(c.SetFromEndPoints(points, positions)) << "the same box again";
}

TEST(AnchorRecords, RoundTripAndOlderForms) {
  CAnchorFmt list;
  list.m_nNextID = 7;
  list.m_nMaximum = 3;
  CLarkAnchor anchor;
  anchor.id = 6;
  anchor.position = 5;
  anchor.dx = -12;
  anchor.dy = 40;
  anchor.absolute = false;
  anchor.starts = 1;
  anchor.maxEnds = -1;
  anchor.weight = 55;
  anchor.colour = 0x00FF00;
  anchor.hasColour = true;
  anchor.name = "in";
  list.m_entries = {anchor, CLarkAnchor{}};
  CSLArchiveWriter writer;
  list.Serialize(writer);
  CSLArchiveReader reader(writer.Bytes());
  CAnchorFmt read;
  // Four entries are put in beforehand so that a load which appended to the list, or left old
  // entries standing, would not end with two.
  read.m_entries.resize(4);
  read.Serialize(reader);
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_EQ(read.m_nNextID, 7);
  EXPECT_EQ(read.m_nMaximum, 3);
  ASSERT_EQ(read.m_entries.size(), 2u) << "loading replaces the entries";
  EXPECT_TRUE(read.IsEqual(list));
  EXPECT_EQ(read.m_entries[0].id, 6);

  // An anchor written before records had tags: position, offsets, flag and id only.
  CSLArchiveWriter old;
  // The writes follow the old layout: a 16-bit position, 32-bit dx, dy and flag, then a 16-bit id.
  // The id 0xFFFE comes back as -2, and fields this layout lacks, such as maxStarts, have their
  // initial values.
  old.WriteUInt16(3);
  old.WriteUInt32(PVUInt32(-4));
  old.WriteUInt32(9);
  old.WriteUInt32(1);
  old.WriteUInt16(0xFFFE);
  CSLArchiveReader oldReader(old.Bytes());
  CLarkAnchor untagged;
  untagged.Serialize(oldReader);
  EXPECT_EQ(untagged.position, 3);
  EXPECT_EQ(untagged.dx, -4);
  EXPECT_EQ(untagged.id, -2) << "16-bit values read sign-extended";
  EXPECT_EQ(untagged.maxStarts, 99);
  EXPECT_FALSE(untagged.hasColour);
}

TEST(ConnectionRecord, FreeEndsAreStoredWithCountZeroAndOtherCountsAreDamage) {
  CLarkConnection free;
  CSLArchiveWriter writer;
  free.Serialize(writer);
  EXPECT_EQ(writer.Bytes().size(), 4u + 1 + 2) << "orientation, reversed, count 0 and no ends";

  CLarkConnection linked;
  linked.m_nOrientation = CLarkConnection::kVertical;
  linked.m_bReversed = false;
  // Only end 1 is linked, yet the record reads back although a stored count of 1 is rejected
  // below. The count is thus not the number of linked ends.
  linked.m_ends[1] = {"Box1", 4};
  CSLArchiveWriter linkedWriter;
  linked.Serialize(linkedWriter);
  CSLArchiveReader reader(linkedWriter.Bytes());
  CLarkConnection read;
  read.Serialize(reader);
  EXPECT_EQ(read.m_nOrientation, CLarkConnection::kVertical);
  EXPECT_FALSE(read.m_bReversed);
  EXPECT_TRUE(read.m_ends[0].IsFree());
  EXPECT_EQ(read.m_ends[0].anchorID, -1) << "a free end keeps anchor -1";
  EXPECT_EQ(read.m_ends[1], (CLarkConnectionEnd{"Box1", 4}));

  for (PVUInt16 count : {PVUInt16(1), PVUInt16(3), PVUInt16(0xFFFF)}) {
    CSLArchiveWriter bad;
    bad.WriteUInt32(0);
    bad.WriteUInt8(1);
    bad.WriteUInt16(count);
    // One complete end follows the count. For a count of 1 the bytes would be enough, so the
    // failure must come from checking the count itself and is kDamagedData rather than kEndOfData.
    bad.WriteUInt16(0);
    bad.WriteString8("Box1");
    CSLArchiveReader badReader(bad.Bytes());
    CLarkConnection target;
    EXPECT_EQ(ioFailureOf([&] { target.Serialize(badReader); }), PVIOFailure::kDamagedData) << count;
  }
}

// Three boxes in a chain: Box1 -Line1- Box2 -Line2- Box3.
struct Chain {
  // The boxes are added before the lines reconnect, since Reconnect looks for anchors near each
  // end. The middle box needs anchors on both sides, one for each line. The pointers are only
  // borrowed and are never deleted here.
  explicit Chain(LarkTestView& view) {
    boxes[0] = view.AddBox({0, 0, 40, 40}, anchorBit(5));
    boxes[1] = view.AddBox({100, 0, 140, 40}, anchorBit(5) | anchorBit(7));
    boxes[2] = view.AddBox({200, 0, 240, 40}, anchorBit(7));
    lines[0] = view.AddConnector({42, 21, 98, 22});
    lines[1] = view.AddConnector({142, 21, 198, 22});
    for (LarkTestConnector* line : lines) line->m_connection.Reconnect(false);
  }
  LarkTestBox* boxes[3];
  LarkTestConnector* lines[2];
};

TEST(SelectConnected, TheWholeChainInDesignModeNoneInRunMode) {
  LarkTestView view;
  Chain chain(view);
  // Makes sure that the second line really is attached; otherwise a short selection below would
  // look like a fault of the walk.
  ASSERT_FALSE(chain.lines[1]->m_connection.m_ends[0].IsFree());
  LarkSelectConnected(view, *chain.boxes[0], true);
  EXPECT_TRUE(view.selection.empty()) << "run mode selects nothing";

  view.designMode = true;
  LarkSelectConnected(view, *chain.boxes[0], true);
  EXPECT_EQ(view.selection.size(), 5u);
  EXPECT_EQ(view.selectionChanges, 2);
  EXPECT_NE(view.current, nullptr);
  // The walk marks connections as visited and hangs connector lists on the anchor sets. Both must
  // be gone afterwards, or a later walk would start from stale marks.
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i) {
    CLarkOb* object = view.GetObjectAt(i);
    EXPECT_TRUE(object->IsMarkedSelected()) << object->m_strName;
    if (CLarkConnection* connection = object->GetConnection()) {
      EXPECT_FALSE(connection->m_bVisited);
    }
    if (CLarkAnchorRef* anchors = object->GetAnchorSet()) {
      EXPECT_EQ(anchors->m_pConnectors, nullptr);
    }
  }
}

TEST(SelectConnected, AnObjectWithoutANameStopsTheWalk) {
  LarkTestView view;
  view.designMode = true;
  Chain chain(view);
  // The name is cleared after the chain is connected. Line2 still holds the old name in its link,
  // but no object answers to it, so the walk cannot go on to Box2 or Line1.
  chain.boxes[1]->m_strName.clear();
  LarkSelectConnected(view, *chain.lines[1], false);
  // Box3, and Line2 reached again through it; not past the nameless box.
  EXPECT_EQ(view.selection, (std::vector<CLarkOb*>{chain.boxes[2], chain.lines[1]}));
  EXPECT_EQ(view.selectionChanges, 0);
}

TEST(AnchorDialog, EditsAWorkingCopyGivenBackOnOK) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({0, 0, 40, 40}, anchorBit(0) | anchorBit(8));
  CAnchorFmt& edited = box->m_anchors.m_anchors;
  {
    // The dialog works on its own copy. Leaving this block without OnOK drops the added row and
    // the changed offset.
    CLarkAnchorDlg cancelled(edited);
    cancelled.AddEntry();
    cancelled.Select(0);
    EXPECT_FALSE(cancelled.SetFieldText(CLarkAnchorDlg::Field::Dx, "20").has_value());
  }
  EXPECT_EQ(edited.GetCount(), 2u) << "cancel leaves the list";
  EXPECT_EQ(edited.m_entries[0].dx, 0);

  CLarkAnchorDlg dialog(edited);
  EXPECT_FALSE(dialog.IsFieldEnabled(CLarkAnchorDlg::Field::Dx)) << "nothing selected";
  EXPECT_EQ(dialog.GetFieldText(CLarkAnchorDlg::Field::MaxEnds), "99") << "initial values";
  // The new row gets id 2, so the cancelled dialog did not use up an id of the real list. The row
  // is also selected at once, which is why the edits below need no call to Select.
  const int added = dialog.AddEntry();
  EXPECT_EQ(dialog.GetRowId(added), "2");
  EXPECT_EQ(dialog.GetRowPosition(1), "Centre");
  using F = CLarkAnchorDlg::Field;
  using Fail = CLarkAnchorDlg::Failure;
  // A failure holds the message and its limits. The limits themselves are valid: -100 is accepted
  // for Dx further down, and -1 for MaxStarts means no limit.
  EXPECT_EQ(dialog.SetFieldText(F::Dx, "101"), (Fail{CLarkAnchorDlg::kMsgIntegerRange, -100, 100}));
  EXPECT_EQ(dialog.SetFieldText(F::MaxStarts, "-2"), (Fail{CLarkAnchorDlg::kMsgIntegerRange, -1, 1000}));
  // The 66 digits are also far outside the range, but the length is checked first, so the failure
  // names the limit of 65 characters.
  EXPECT_EQ(dialog.SetFieldText(F::Dy, std::string(66, '1')), (Fail{CLarkAnchorDlg::kMsgTooLong, 65, 0}));
  EXPECT_FALSE(dialog.SetFieldText(F::Dx, "-100").has_value());
  EXPECT_FALSE(dialog.SetFieldText(F::Position, "Bottom centre").has_value());
  EXPECT_FALSE(dialog.IsFieldEnabled(F::Weight));
  dialog.SetFieldText(F::HasColour, "1");
  dialog.SetFieldText(F::Weight, "40");
  dialog.SetFieldText(F::Colour, "255");
  dialog.SetFieldText(F::HasColour, "0");
  EXPECT_EQ(dialog.GetFieldText(F::Weight), "0") << "clearing the colour clears the weight";
  EXPECT_EQ(dialog.GetFieldText(F::Colour), "-1");
  // Moves the new row from index 2 to index 0. OnOK then gives back the rows in their displayed
  // order, with their ids unchanged.
  dialog.MoveSelected(-2);
  dialog.OnOK();
  ASSERT_EQ(edited.GetCount(), 3u);
  EXPECT_EQ(edited.m_entries[0].id, 2) << "the list's order";
  EXPECT_EQ(edited.m_entries[0].position, 6);
  EXPECT_EQ(edited.m_entries[0].dx, -100);
  EXPECT_EQ(edited.m_nNextID, 3);
}

}  // namespace
