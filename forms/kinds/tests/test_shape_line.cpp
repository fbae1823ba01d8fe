// The line kind: its ends through the connection, the coordinate setters,
// arrowheads, the hit tolerance, rotation, the linked anchor's colour, its
// records, the designer's drag of an end onto an anchor, and the property
// lists of the drawn shapes.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/shapes/larkarc.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkline.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <bit>
#include <cmath>
#include <sstream>

namespace {

// Places line objects, moves their ends through the setters, scripts or a simulated drag, and
// checks the end points, rectangle, orientation and links that result. A line keeps its ends as a
// normalised rectangle plus the state of its connection, so the helpers read both sides: Ends the
// four coordinates, RectOf the rectangle. The second coordinate pair belongs to entry 0 of the
// connection's ends and the first pair to entry 1, which matters in the link tests. Tests that
// change fields directly call Update before they check links, colours or direction. Paint checks
// parse the recorded call text back into points.
class LineModel : public KindTest {
protected:
  // The line is placed with a small dummy rectangle first; SetEndPoints then gives it its real
  // position.
  CLineOb* Line(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) {
    CLineOb* line = Place<CLineOb>({0, 0, 20, 20});
    line->SetEndPoints(x1, y1, x2, y2);
    return line;
  }
  // The four ids stand for X1, Y1, X2 and Y2 in that order, so the result can be compared with the
  // arguments of SetEndPoints.
  static std::vector<PVInt32> Ends(const CLineOb& line) {
    return {line.GetEndCoordinate(1345), line.GetEndCoordinate(1346), line.GetEndCoordinate(1347),
            line.GetEndCoordinate(1348)};
  }
  static LarkRect RectOf(const CLineOb& line) { return line.GetGeometry()->m_rect; }
  // Reads the x,y pairs after the call's name. The loop ends when the text runs out and the next
  // extraction fails.
  static std::vector<LarkPoint> PolygonOf(const std::string& call) {
    std::istringstream in(call.substr(std::string("Polygon").size()));
    std::vector<LarkPoint> points;
    char comma = 0;
    for (LarkPoint p; in >> p.x >> comma >> p.y;) points.push_back(p);
    return points;
  }
  static double Distance(LarkPoint a, LarkPoint b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }
};

TEST_F(LineModel, EndPointsReadBackAsGiven) {
  CLineOb* line = Line(10, 50, 40, 20);
  EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{10, 50, 40, 20}));
  // The rectangle is normalised although Y1 lies below Y2; the rising diagonal is remembered by
  // the orientation alone.
  EXPECT_EQ(RectOf(*line), (LarkRect{10, 20, 40, 50}));
  EXPECT_EQ(line->m_connection.m_nOrientation, CLarkConnection::kDiagonalUp);
  const struct {
    // The given rectangle is only a carrier for two points, (left, top) as the first end and
    // (right, bottom) as the second, and may therefore be reversed.
    LarkRect given;
    PVInt32 code;
    LarkRect kept;
  } cases[] = {{{10, 30, 60, 30}, CLarkConnection::kHorizontal, {10, 30, 60, 31}},
               {{60, 30, 10, 30}, CLarkConnection::kHorizontal, {10, 30, 60, 31}},
               {{25, 70, 25, 10}, CLarkConnection::kVertical, {25, 10, 26, 70}},
               {{50, 40, 10, 0}, CLarkConnection::kDiagonalDown, {10, 0, 50, 40}}};
  for (const auto& c : cases) {
    line->SetEndPoints(c.given.left, c.given.top, c.given.right, c.given.bottom);
    EXPECT_EQ(line->m_connection.m_nOrientation, c.code) << LarkRectText(c.given);
    // A flat or upright line gets a thickness of one unit, as in 30 to 31, so its rectangle is not
    // empty. The ends must still read back without that extra unit.
    EXPECT_EQ(RectOf(*line), c.kept) << LarkRectText(c.given);
    EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{c.given.left, c.given.top, c.given.right, c.given.bottom}));
  }
}

TEST_F(LineModel, SettingOneCoordinateKeepsTheOtherEnd) {
  CLineOb* line = Line(10, 10, 50, 30);
  line->m_nArrowhead = 1;  // ends that look alike may change places on an update
  // One coordinate changes per call but all four are compared, so a setter that moved the other
  // end or the whole line would show. Here X1 jumps from 10 over X2 at 50, which swaps left and
  // right in the stored rectangle.
  line->SetEndCoordinate(1345, 70);
  EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{70, 10, 50, 30})) << "X1 past X2 mirrors the line";
  line->SetEndCoordinate(1348, 0);
  EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{70, 10, 50, 0})) << "Y2 above Y1";
  line->SetEndCoordinate(1347, 90);
  EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{70, 10, 90, 0}));
  line->SetEndCoordinate(1346, 40);
  EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{70, 40, 90, 0}));
}

TEST_F(LineModel, ArrowheadsSitAtTheSecondCoordinatesEnd) {
  CLineOb* line = Line(0, 0, 100, 0);
  line->m_nArrowhead = 1;
  // The height is the length of a wing; -1 selects a length of 20.
  for (const auto& [height, wing] : {std::pair{8, 8.0}, std::pair{-1, 20.0}}) {
    line->m_nArrowheadHeight = height;
    LarkRecordingDC dc;
    line->DrawObject(dc);
    const std::vector<std::string> polygons = dc.CallsStartingWith("Polygon");
    // A plain line records no polygon, so the single one is the arrowhead: tip, two wings and the
    // tip again.
    ASSERT_EQ(polygons.size(), 1u);
    const std::vector<LarkPoint> head = PolygonOf(polygons[0]);
    ASSERT_EQ(head.size(), 4u);
    EXPECT_EQ(head[0], (LarkPoint{100, 0})) << "the tip at (X2, Y2)";
    EXPECT_EQ(head[3], head[0]);
    for (int i : {1, 2}) {
      EXPECT_NEAR(Distance(head[0], head[i]), wing, 1.5) << height;
      // Measured from the tip the shaft runs at 180 degrees, so wings at 150 and -150 open 30
      // degrees to each side of it. The margins allow for wing points on whole units.
      const double angle = std::atan2(double(head[i].y), double(head[i].x - 100)) * 180 / M_PI;
      EXPECT_NEAR(std::abs(angle), 150, 8) << "wings at 150 degrees from the shaft";
    }
  }
  line->m_nArrowhead = 3;
  // Both arrowheads are asked for, but with equal ends there is no direction to point them in.
  line->SetEndPoints(5, 5, 5, 5);
  LarkRecordingDC dc;
  line->DrawObject(dc);
  EXPECT_TRUE(dc.CallsStartingWith("Polygon").empty()) << "a zero-length line has no arrowheads to show";
}

TEST_F(LineModel, TheToleranceIsFivePixelsInLogicalUnits) {
  CLineOb* line = Line(0, 0, 300, 400);  // 4x - 3y = 0: a point's distance is |4x - 3y| / 5
  EXPECT_EQ(line->HitTest({8, 1}), 8) << "5.8 units, truncated to 5";
  EXPECT_EQ(line->HitTest({9, 2}), -1) << "6.0 units";
  EXPECT_EQ(line->HitTest({150, 200}), 8) << "on the segment";
  EXPECT_EQ(line->HitTest({-3, -2}), -1) << "3.6 units from the end but outside the rectangle";
  // Five pixels at 400 per cent are 1.25 units, truncated to 1. The point (151, 200) is |604 -
  // 600| / 5 = 0.8 away.
  view_.settings.zoom = 400;
  EXPECT_EQ(line->HitTest({151, 200}), 8) << "0.8 units: within 1";
  EXPECT_EQ(line->HitTest({152, 200}), 8) << "1.6 units, truncated to 1";
  EXPECT_EQ(line->HitTest({153, 200}), -1) << "2.4 units";
  // Five pixels are now half a unit, which would truncate to 0; the tolerance does not go below 1.
  view_.settings.zoom = 1000;
  EXPECT_EQ(line->HitTest({151, 200}), 8) << "still 1 at 1000 per cent";
  view_.settings.zoom = 0;
  // The point is |1000 - 300| / 5 = 140 units from the line, far off at normal zoom but within
  // 500.
  EXPECT_EQ(line->HitTest({250, 100}), 8) << "a zoom below 1 counts as 1: a tolerance of 500";
}

TEST_F(LineModel, AFlatLineIsHitAroundItsRectangleOnlyWhileNotSelected) {
  CLineOb* line = Line(10, 50, 110, 50);
  ASSERT_EQ(RectOf(*line), (LarkRect{10, 50, 110, 51}));
  // The rectangle is only one unit high, so without a wider test area a flat line could hardly be
  // picked with the mouse.
  EXPECT_EQ(line->HitTest({60, 54}), 8) << "4 units below";
  EXPECT_EQ(line->HitTest({60, 57}), -1);
  // The style marks the line as selected, and design mode is switched on with it. Both are in
  // force for the narrower hit test below.
  line->GetGeometry()->m_nStyle = CLarkObGeometry::kSolidLine;  // selected, without a border outside
  view_.designMode = true;
  EXPECT_EQ(line->HitTest({30, 54}), -1) << "selected: its rectangle only";
  EXPECT_EQ(line->HitTest({30, 50}), 8);
  // The wider area belongs to the hit test alone and must not leak into the stored geometry.
  EXPECT_EQ(RectOf(*line), (LarkRect{10, 50, 110, 51})) << "the rectangle is the same afterwards";
}

TEST_F(LineModel, TurningAboutTheCentre) {
  CLineOb* line = Line(0, 0, 100, 0);
  EXPECT_EQ(line->GetGeometry()->m_dAngle, 0);
  // The turn moves the end points rather than turning a box: the line from (0, 0) to (100, 0)
  // becomes an upright one 100 units high about (50, 0).
  line->SetRotation(90);
  line->Update(true, 0);
  EXPECT_EQ(line->m_connection.m_nOrientation, CLarkConnection::kVertical);
  EXPECT_EQ(RectOf(*line).Center(), (LarkPoint{50, 0}));
  EXPECT_EQ(RectOf(*line).Height(), 100);
  // An upright line can be read as 90 or -90 depending on which end is taken first, so the sign is
  // left open.
  EXPECT_EQ(std::abs(line->GetGeometry()->m_dAngle), 90) << "the angle is the line's own";
  EXPECT_FALSE(line->CanRotate());
  auto item = line->CreatePropItem(CLineOb::kPropRotation, true);
  ASSERT_NE(item, nullptr) << "the rotation item although lines do not rotate as boxes";
  EXPECT_NE(dynamic_cast<CPropAngleDbl*>(item.get()), nullptr);
}

TEST_F(LineModel, TheLinkedAnchorsColourWhileForeColorIsTheDefault) {
  CCircleOb* ellipse = Place<CCircleOb>({200, 200, 280, 280});
  ellipse->m_anchors.SetStandardAnchors(CCircleOb::kDefaultAnchors);
  // Entry 0 is the top anchor, at the middle of the upper edge: (240, 200) for this ellipse. The
  // reference points into the anchor list, so the changes below act on the ellipse itself.
  CLarkAnchor& top = ellipse->m_anchors.m_anchors.m_entries[0];
  top.hasColour = true;
  top.colour = 0x0000FF;
  CLineOb* line = Line(100, 100, 240, 200);  // (X2, Y2) on the top anchor: it links on refitting
  EXPECT_EQ(line->m_connection.m_ends[0].objectName, ellipse->m_strName);
  EXPECT_EQ(line->m_connection.m_ends[0].anchorID, top.id);
  // The line keeps the anchor's colour in a field of its own, filled when it refits its links.
  EXPECT_EQ(line->m_clrLink, 0x0000FF);
  LarkRecordingDC dc;
  line->DrawObject(dc);
  EXPECT_EQ(dc.pen.color, 0x0000FF);
  line->m_clrFore = 0x00FF00;
  LarkRecordingDC own;
  line->DrawObject(own);
  EXPECT_EQ(own.pen.color, 0x00FF00) << "a ForeColor of its own wins";
  top.hasColour = false;
  // The colour is only looked up again on an update; switching the anchor's colour off does not
  // reach the line by itself.
  line->Update(true, 0);
  EXPECT_EQ(line->m_clrLink, -1) << "an anchor whose colour switch is off gives none";
}

TEST_F(LineModel, TheLinkColourIsTheEndsAnchorsElseTheStarts) {
  CCircleOb* atEnd = Place<CCircleOb>({0, 0, 80, 80});
  CCircleOb* atStart = Place<CCircleOb>({200, 200, 280, 280});
  for (CCircleOb* ellipse : {atEnd, atStart}) ellipse->m_anchors.SetStandardAnchors(CCircleOb::kDefaultAnchors);
  // Entry 1 is the right anchor, at (80, 40) here, and entry 3 the left one, at (200, 240) on the
  // other ellipse. The line is laid exactly between them so that both ends link.
  CLarkAnchor& right = atEnd->m_anchors.m_anchors.m_entries[1];
  CLarkAnchor& left = atStart->m_anchors.m_anchors.m_entries[3];
  right.hasColour = left.hasColour = true;
  right.colour = 0xFF0000;
  left.colour = 0x0000FF;
  CLineOb* line = Line(80, 40, 200, 240);  // (X1, Y1) is the line's end, (X2, Y2) its start
  ASSERT_EQ(line->m_connection.m_ends[1].objectName, atEnd->m_strName);
  ASSERT_EQ(line->m_connection.m_ends[0].objectName, atStart->m_strName);
  // Both anchors offer a colour at this point, so this shows the order of preference and not just
  // a fallback.
  EXPECT_EQ(line->m_clrLink, 0xFF0000);
  right.hasColour = false;
  line->Update(true, 0);
  EXPECT_EQ(line->m_clrLink, 0x0000FF) << "none at the end: the start's";
}

TEST_F(LineModel, TheHandlesOnALinkedEndAreMarkedWhereTheTrackerShowsThem) {
  CCircleOb* ellipse = Place<CCircleOb>({200, 200, 280, 280});
  ellipse->m_anchors.SetStandardAnchors(CCircleOb::kDefaultAnchors);
  CLineOb* line = Line(100, 100, 240, 200);  // (X2, Y2) on the top anchor, the bottom-right corner
  ASSERT_FALSE(line->m_connection.m_ends[0].IsFree());
  CLarkObGeometry& geometry = *line->GetGeometry();
  // The marks are bits from bit 8 up, one for each hit code. An unselected line gets none, the
  // solid-line style stays as it is, and with handles shown the stale bit 12 gives way to the
  // bottom-right corner's bit.
  const struct {
    PVUInt32 style;
    PVUInt32 marked;
  } cases[] = {{0, 0},
               {CLarkObGeometry::kSolidLine, CLarkObGeometry::kSolidLine},
               {CLarkObGeometry::kPrimaryStyle | 1u << 12, CLarkObGeometry::kPrimaryStyle | 1u << (kLarkHitBottomRight + 8)}};
  for (const auto& c : cases) {
    geometry.m_nStyle = c.style;
    line->MarkLinkedHandles();
    EXPECT_EQ(geometry.m_nStyle, c.marked) << c.style << ": the old marks go, the linked corner's comes";
  }
  // A flat line linked at its left end: the left handle is not shown, the two corners there are.
  CLineOb* flat = Line(280, 240, 380, 240);
  ASSERT_EQ(flat->m_connection.m_nOrientation, CLarkConnection::kHorizontal);
  ASSERT_FALSE(flat->m_connection.m_ends[1].IsFree());
  // The line starts at (280, 240), the ellipse's right anchor, and that first pair is entry 1 of
  // the ends.
  flat->GetGeometry()->m_nStyle = CLarkObGeometry::kPrimaryStyle;
  flat->MarkLinkedHandles();
  // The shift drops the style bits below bit 8 and leaves the marks, indexed by hit code.
  EXPECT_EQ(flat->GetGeometry()->m_nStyle >> 8, 1u << kLarkHitTopLeft | 1u << kLarkHitBottomLeft);
}

TEST_F(LineModel, TheTrackPointsFollowTheDraggedRectangle) {
  CLineOb* line = Line(10, 10, 50, 40);
  // The direction flag is fixed first because it decides which end counts as the start.
  line->m_connection.m_bReversed = false;
  const struct {
    LarkRect dragged;
    LarkPoint start, end;
  } cases[] = {{{10, 10, 50, 40}, {10, 10}, {50, 40}},
               {{50, 10, 10, 40}, {50, 10}, {10, 40}},   // flipped
               {{50, 40, 10, 10}, {50, 40}, {10, 10}},   // upside down, not flipped
               {{10, 40, 50, 10}, {10, 40}, {50, 10}}};  // flipped and upside down
  for (const auto& c : cases) {
    // The rectangle is passed unnormalised. While the flag is off the start follows (left, top)
    // and the end (right, bottom), even when a drag has carried one side past the other.
    line->SetTrackPoints(c.dragged);
    EXPECT_EQ(line->m_ptTrackStart, c.start) << LarkRectText(c.dragged);
    EXPECT_EQ(line->m_ptTrackEnd, c.end) << LarkRectText(c.dragged);
  }
  line->m_connection.m_bReversed = true;
  line->SetTrackPoints({10, 10, 50, 40});
  EXPECT_EQ(line->m_ptTrackStart, (LarkPoint{50, 40})) << "the direction flag turns it upside down";
  // A flat line dragged by a right-hand corner runs the other diagonal.
  line->SetEndPoints(10, 20, 60, 20);
  line->m_connection.m_bReversed = false;
  LarkRect rect{10, 20, 60, 60};
  // A flat line has no diagonal of its own, so the handle decides: dragged by the top-right corner
  // it starts at (60, 20) and ends at (10, 60).
  line->AdjustSizingRect(kLarkHitTopRight, rect);
  EXPECT_EQ(line->m_ptTrackStart, (LarkPoint{60, 20}));
  EXPECT_EQ(line->m_ptTrackEnd, (LarkPoint{10, 60}));
}

TEST_F(LineModel, ArrowheadItemsAndWhatALineDoesNotHave) {
  CLineOb* line = Line(0, 0, 40, 40);
  auto arrowheads = line->CreatePropItem(C1DOb::kPropArrowhead, true);
  auto* combo = dynamic_cast<CPropCombo*>(arrowheads.get());
  ASSERT_NE(combo, nullptr);
  std::vector<PVInt32> values;
  for (const LarkChoiceItem& choice : combo->m_choices) {
    values.push_back(choice.value);
    // A choice without a text would show as a blank row in the combo.
    EXPECT_FALSE(choice.text.empty()) << choice.value;
  }
  EXPECT_EQ(values, (std::vector<PVInt32>{0, 1, 2, 3}));
  auto height = line->CreatePropItem(C1DOb::kPropArrowheadHeight, true);
  auto* number = dynamic_cast<CPropInt*>(height.get());
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->m_min, 2);
  EXPECT_EQ(number->m_max, 32);
  LarkLogFont font;
  EXPECT_FALSE(line->GetFont(font)) << "no font";
  // Option 4 alone leaves the grid in force, as the last check shows; 8 has to be set with it.
  view_.gridOptions = 4 | 8;
  EXPECT_TRUE(line->IgnoresGrid()) << "the view's lock query";
  view_.gridOptions = 4;
  EXPECT_FALSE(line->IgnoresGrid());
}

TEST_F(LineModel, TheShapesPropertyListsEndWithTheirOwnItems) {
  const struct {
    CLarkOb* shape;
    std::vector<PVUInt32> last;
  } cases[] = {{Place<CCircleOb>({0, 0, 80, 40}), {CCircleOb::kPropAnchors}},
               {Place<CArcOb>({0, 0, 40, 40}), {CArcOb::kPropWedge, CArcOb::kPropStartAngle, CArcOb::kPropEndAngle}},
               {Line(0, 0, 40, 40), {C1DOb::kPropArrowhead, C1DOb::kPropArrowheadHeight}}};
  for (const auto& c : cases) {
    CPropList list;
    c.shape->BuildPropList(list, false);
    std::vector<PVUInt32> ids;
    for (const auto& item : list) ids.push_back(item->m_nPropId);
    // Keeps the subtraction from the end iterator below within the list.
    ASSERT_GE(ids.size(), c.last.size());
    // Only the tail is compared, so the items shared by the kinds may come first and change in
    // number.
    EXPECT_EQ(std::vector<PVUInt32>(ids.end() - std::ptrdiff_t(c.last.size()), ids.end()), c.last) << c.shape->m_strName;
  }
  EXPECT_NE(dynamic_cast<CPropAnchor*>(cases[0].shape->CreatePropItem(CCircleOb::kPropAnchors, false).get()), nullptr);
  EXPECT_NE(dynamic_cast<CPropColor*>(cases[1].shape->CreatePropItem(CArcOb::kPropBackColor, false).get()), nullptr)
      << "the arc's own background colour item";
  EXPECT_NE(dynamic_cast<CPropAngleDbl*>(cases[2].shape->CreatePropItem(CLineOb::kPropRotation, false).get()), nullptr);
}

TEST_F(LineModel, EndsThatLookAlikeRunForwardsUnlessSeveralObjectsAreSelected) {
  CLineOb* line = Line(0, 0, 40, 40);
  line->m_connection.m_bReversed = false;
  line->m_nArrowhead = 1;
  line->Update(true, 0);
  EXPECT_FALSE(line->m_connection.m_bReversed) << "an arrowhead tells the ends apart";
  line->m_nArrowhead = 3;
  // The same line is listed twice simply to make the selection larger than one.
  view_.selection = {line, line};
  line->Update(true, 0);
  EXPECT_FALSE(line->m_connection.m_bReversed) << "a multiple selection";
  view_.selection.clear();
  line->Update(true, 0);
  // With equal arrowheads at both ends and no multiple selection, swapping the direction cannot be
  // seen, and the update is free to settle on one.
  EXPECT_TRUE(line->m_connection.m_bReversed);
}

TEST_F(LineModel, RecordsKeepArrowheadsInSixteenBitsAndOldOnesTheirOrientation) {
  CLineOb* line = Line(10, 50, 40, 20);
  line->m_nArrowhead = 2;
  line->m_nArrowheadHeight = 70000;
  line->m_clrLink = 0x123456;
  auto* copy = static_cast<CLineOb*>(CLineOb::CreateObject());
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*line)));
  EXPECT_EQ(copy->m_nArrowhead, 2);
  // 70000 is 65536 + 4464, so 4464 comes back.
  EXPECT_EQ(copy->m_nArrowheadHeight, 70000 & 0xFFFF) << "the file holds 16 bits";
  EXPECT_EQ(copy->m_clrLink, 0x123456);
  EXPECT_EQ(copy->m_connection.m_nOrientation, CLarkConnection::kDiagonalUp);
  delete copy;

  CSLArchiveWriter writer;
  // Builds an older record by hand. The qualified call writes only the base part and bypasses the
  // line's own Serialize; the tag then carries version 0, followed by four 32-bit values.
  line->C1DOb::Serialize(writer);
  CLarkSectionTag(writer, "CLineOb", 0).WriteTag();
  for (PVUInt32 value : {0u, 3u, 0xFFFFFFFFu, 8u}) writer.WriteUInt32(value);
  auto* old = static_cast<CLineOb*>(CLineOb::CreateObject());
  CSLArchiveReader reader(writer.Bytes());
  old->Serialize(reader);
  // The line that wrote the base part is a rising diagonal, so a vertical orientation can only
  // come from the reading of the old layout.
  EXPECT_EQ(old->m_connection.m_nOrientation, CLarkConnection::kVertical) << "from the record";
  EXPECT_EQ(old->m_nPenWidth, 3);
  EXPECT_EQ(old->m_nArrowhead, 0);
  EXPECT_EQ(old->m_nArrowheadHeight, 8);
  EXPECT_EQ(old->m_clrLink, -1);
  delete old;
}

TEST_F(LineModel, ADraggedEndSnapsToAnAnchorWithBandAndMarker) {
  view_.designMode = true;
  CCircleOb* ellipse = Place<CCircleOb>({200, 200, 280, 280});
  ellipse->m_anchors.SetStandardAnchors(CCircleOb::kDefaultAnchors);
  CLineOb* line = Line(20, 20, 100, 100);
  ASSERT_TRUE(line->m_connection.m_ends[0].IsFree());
  // Collects the objects that can be linked to; EndLinkTracking below empties the list again.
  line->BeginLinkTracking();
  ASSERT_EQ(line->m_linkTargets.size(), 1u) << "the objects with anchors";
  // The bottom-right handle dragged to just beside the ellipse's left anchor (200, 240).
  LarkRect rect{20, 20, 203, 238};
  EXPECT_FALSE(line->AdjustSizingRect(kLarkHitBottomRight, rect)) << "an end snapped";
  EXPECT_TRUE(line->m_bEndLinkHit || line->m_bStartLinkHit);
  // The rectangle is an in and out argument: the snap corrects the dragged corner and leaves the
  // opposite one alone.
  EXPECT_EQ(rect, (LarkRect{20, 20, 200, 240})) << "the rectangle brings the end onto the anchor";
  LarkRecordingDC dc;
  EXPECT_TRUE(line->DrawTrackFeedback(rect, dc, false));
  // Band and marker are drawn by inversion, which is its own reverse. The second call must
  // therefore repeat exactly the same rectangles to restore the screen.
  const std::vector<std::string> inverted = dc.CallsStartingWith("InvertRect");
  ASSERT_EQ(inverted.size(), line->m_trackBand.size() + 4) << "the band's rows, then the marker's four sides";
  // The marker is a square reaching 8 units each way from (200, 240), with sides 3 units thick.
  EXPECT_EQ(inverted[inverted.size() - 4], "InvertRect 192,232,208,235") << "the marker's top side";
  EXPECT_TRUE(line->DrawTrackFeedback(rect, dc, true));
  std::vector<std::string> twice = inverted;
  twice.insert(twice.end(), inverted.begin(), inverted.end());
  EXPECT_EQ(dc.CallsStartingWith("InvertRect"), twice) << "erasing inverts the same pixels again";
  line->EndLinkTracking(nullptr);
  EXPECT_TRUE(line->m_linkTargets.empty());
  // The drag only adjusts a rectangle; the link itself is made when the line takes that rectangle
  // and updates.
  line->SetRect(rect);
  line->Update(true, 0);
  EXPECT_EQ(line->m_connection.m_ends[0].objectName, ellipse->m_strName);
  EXPECT_EQ(line->m_connection.m_ends[0].anchorID, ellipse->m_anchors.m_anchors.m_entries[3].id) << "the left anchor";
}

TEST_F(LineModel, ScriptsPlaceTheLineAndTheRotationItemPostsItsAngle) {
  CLineOb* line = Line(0, 0, 20, 20);
  VARIANT arguments[4];
  const LONG values[4] = {10, 50, 40, 20};
  for (int i = 0; i < 4; ++i) {
    VariantInit(&arguments[i]);
    arguments[i].vt = VT_I4;
    // COM passes arguments in reverse, so element 0 holds Y2 = 20 and element 3 holds X1 = 10.
    arguments[i].lVal = values[3 - i];  // the last argument first
  }
  DISPPARAMS call{arguments, nullptr, 4, 0};
  ASSERT_EQ(line->Invoke(1349, IID_NULL, 0, DISPATCH_METHOD, &call, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(Ends(*line), (std::vector<PVInt32>{10, 50, 40, 20}));
  VARIANT x1;
  VariantInit(&x1);
  ASSERT_EQ(line->Invoke(1345, IID_NULL, 0, DISPATCH_PROPERTYGET, &call, &x1, nullptr, nullptr), S_OK);
  EXPECT_EQ(x1.lVal, 10);

  auto item = line->CreatePropItem(CLineOb::kPropRotation, true);
  ASSERT_NE(item, nullptr);
  auto* angle = dynamic_cast<CPropAngleDbl*>(item.get());
  ASSERT_NE(angle, nullptr);
  angle->m_value = 90.0;
  // Clears what the earlier steps may have posted, so the count below belongs to the angle alone.
  view_.formMessages.clear();
  angle->OnChanged();
  ASSERT_EQ(view_.formMessages.size(), 1u);
  EXPECT_EQ(view_.formMessages[0].message, 0x8212u);
  // The message parameter is an integer, so the float travels as its bit pattern, 0x42B40000 for
  // 90. A plain conversion would send the number 90 instead.
  EXPECT_EQ(view_.formMessages[0].lParam, std::bit_cast<PVInt32>(90.0f)) << "the angle's float bits, posted";
}

TEST_F(LineModel, ArrowheadsGrowThePaintedArea) {
  CLineOb* line = Line(100, 100, 200, 150);
  const LarkRect plain = line->GetInvalidRect(nullptr);
  line->m_nArrowhead = 2;
  line->m_nArrowheadHeight = 12;
  LarkRect grown = plain;
  grown.Inflate(12, 12);
  // The area grows by the arrowhead's height on every side; otherwise a moved line would leave
  // parts of its wings on the screen.
  EXPECT_EQ(line->GetInvalidRect(nullptr), grown);
  // Selected, the reach is 8 less, and at least 1.
  line->m_nArrowheadHeight = 4;
  line->GetGeometry()->m_nStyle = CLarkObGeometry::kSolidLine;
  // The arrowheads are switched off for a moment to measure the selected line's own area, to which
  // the reach is then added.
  line->m_nArrowhead = 0;
  LarkRect selected = line->GetInvalidRect(nullptr);
  line->m_nArrowhead = 2;
  selected.Inflate(1, 1);
  // A height of 4 less 8 is negative, so the lower limit of 1 applies.
  EXPECT_EQ(line->GetInvalidRect(nullptr), selected);
}

TEST_F(LineModel, TheBandCoversTheSegmentRowByRow) {
  const std::vector<LarkRect> band = LarkSegmentBand({0, 0}, {10, 10}, 2);
  // The rows run from y = -1 to y = 10, so index 1 below is the row at y = 0.
  ASSERT_EQ(band.size(), 12u) << "ten rows and one more at each end";
  for (const LarkRect& row : band) EXPECT_EQ(row.Height(), 1);
  EXPECT_EQ(band[1], (LarkRect{-1, 0, 2, 1}));
  // A level segment needs no steps and comes as one rectangle: two units thick about y = 5 and one
  // unit longer at each end.
  EXPECT_EQ(LarkSegmentBand({0, 5}, {10, 5}, 2), (std::vector<LarkRect>{{-1, 4, 11, 6}}));
}

}  // namespace
