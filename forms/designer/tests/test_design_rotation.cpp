// Rotating objects in the design view: the rotation drag's angle and
// read-out, the turn of one object or of a group as one undo step, the
// rotation commands and the typed angle, and the round handles.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tracker/larkrotationtrack.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgroupinfo.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace cmd = LarkDesignCommand;

namespace {

// The screen's y axis points down, so adding the sine makes growing degrees run clockwise: radius
// 80 at 90 degrees about (100, 100) gives (100, 180). Both coordinates are rounded to whole
// pixels, so an angle measured back from the point can be slightly off; the mouse tests therefore
// compare within 0.5 degrees.
LarkPoint onCircle(LarkPoint centre, double radius, double degrees) {
  const double t = degrees * std::numbers::pi / 180;
  return {PVInt32(std::lround(centre.x + radius * std::cos(t))), PVInt32(std::lround(centre.y + radius * std::sin(t)))};
}

// Reads the angle straight from the object's geometry, which must exist; there is no check for
// null.
double angleOf(const CLarkOb* object) { return object->GetGeometry()->m_dAngle; }

// Takes the place of the view for the track tests: it keeps the text of each angle tip in order
// and counts the change notices, while positions and sizes are dropped.
class RecordingRotationHost : public ILarkRotationHost {
public:
  void ShowAngleTip(LarkPoint, LarkSize, const std::u16string& text) override { tips.push_back(text); }
  void AngleChanged(double) override { ++changes; }
  std::vector<std::u16string> tips;
  int changes = 0;
};

// The outline is one closed run, with the first corner repeated at the end. Its points are
// relative to the centre: 50 to either side and 30 up and down make the 100 by 60 size.
CLarkRotationTrack::Setup setupAt(LarkPoint centre, double start) {
  return {centre, {100, 60}, start, 100, {{{-50, -30}, {50, -30}, {50, 30}, {-50, 30}, {-50, -30}}}};
}

}  // namespace

TEST(RotationTrack, TheAngleAtAPointIsMeasuredFromTheCentreClockwiseOnTheScreen) {
  RecordingRotationHost host;
  const CLarkRotationTrack track(host, setupAt({100, 100}, 0));
  // With the centre at (100, 100), the point (200, 200) lies 100 right and 100 down, which is 45
  // degrees. Straight left reads as +180 and never as -180, so the range is open at the lower end.
  const struct {
    LarkPoint at;
    double degrees;
  } cases[] = {{{200, 100}, 0}, {{100, 200}, 90}, {{0, 100}, 180}, {{100, 0}, -90}, {{200, 200}, 45}, {{0, 0}, -135}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(track.GetAngleAt(c.at), c.degrees) << c.at.x << "," << c.at.y;
}

TEST(RotationTrack, AFullTurnReadsFromMinus180ToPlus180AndNeverBeyond) {
  RecordingRotationHost host;
  CLarkRotationTrack track(host, setupAt({100, 100}, 0));
  // The press is on the 0 degree ray, and 72 moves of 5 degrees make one full circle.
  track.Begin({180, 100});
  double lowest = 0, highest = 0;
  for (int step = 1; step <= 72; ++step) {
    track.OnMouseMove(onCircle({100, 100}, 80, step * 5.0));
    lowest = std::min(lowest, track.GetAngle());
    highest = std::max(highest, track.GetAngle());
    ASSERT_GT(track.GetAngle(), -180.0);
    ASSERT_LE(track.GetAngle(), 180.0);
  }
  EXPECT_DOUBLE_EQ(highest, 180.0);
  // The first point past the half turn, at 185 degrees, is rounded to (20, 93) and reads about
  // -175. The limit of -174 leaves room for that rounding.
  EXPECT_LT(lowest, -174.0);
  // Positive angles are shown with a plus sign, while zero has a space in its place, as the last
  // tip shows.
  EXPECT_NE(std::find(host.tips.begin(), host.tips.end(), u"{ +180.00\u00B0 }"), host.tips.end());
  EXPECT_TRUE(std::any_of(host.tips.begin(), host.tips.end(),
                          [](const std::u16string& tip) { return tip.starts_with(u"{ -17"); }));
  EXPECT_EQ(host.tips.back(), u"{  0.00\u00B0 }") << "a full turn is back at the start";
  track.OnButtonUp({180, 100});
  // End reports whether the angle differs from the start, not whether the mouse has moved: after a
  // whole circle there is nothing to apply.
  EXPECT_FALSE(track.End()) << "back at the start angle";
  EXPECT_DOUBLE_EQ(track.GetAngle(), 0);
}

TEST(RotationTrack, EscapeTheRightButtonAndAClickWithoutAMoveLeaveTheAngle) {
  RecordingRotationHost host;
  {
    CLarkRotationTrack track(host, setupAt({0, 0}, 10));
    track.Begin({50, 0});
    track.OnMouseMove({0, 50});
    EXPECT_TRUE(track.HasFeedback());
    // The turn is relative to the press. The pointer goes from 0 to 90 degrees about the centre,
    // and the start angle of 10 makes it 100.
    EXPECT_DOUBLE_EQ(track.GetAngle(), 100);
    track.OnCancel();  // Escape or the right button
    EXPECT_FALSE(track.IsTracking());
    EXPECT_FALSE(track.End());
    EXPECT_DOUBLE_EQ(track.GetAngle(), 10);
  }
  {
    CLarkRotationTrack track(host, setupAt({0, 0}, 10));
    track.Begin({50, 0});
    // The release point alone does not turn anything; only OnMouseMove changes the angle.
    // Otherwise a plain click could turn the object.
    track.OnButtonUp({0, 50});
    EXPECT_FALSE(track.End()) << "released elsewhere without a move";
    EXPECT_DOUBLE_EQ(track.GetAngle(), 10);
  }
  {
    CLarkRotationTrack track(host, setupAt({0, 0}, 10));
    track.Begin({50, 0});
    track.OnMouseMove({0, 50});
    // Losing the capture is not a cancel: the angle reached so far is kept and End reports a
    // change.
    track.OnCaptureLost();
    EXPECT_TRUE(track.End()) << "another window took the mouse: the drag ends where it is";
    EXPECT_DOUBLE_EQ(track.GetAngle(), 100);
  }
}

TEST(RotationTrack, TheOutlineIsTurnedByTheAngleAndScaledByTheZoom) {
  // Points relative to the centre. The second run has a single point, which must come back as a
  // run of its own.
  const std::vector<std::vector<LarkPoint>> runs{{{10, 0}, {0, 20}}, {{-4, -6}}};
  const struct {
    double angle;
    PVInt32 zoom;
    std::vector<std::vector<LarkPoint>> expected;
  } cases[] = {{0, 100, {{{110, 50}, {100, 70}}, {{96, 44}}}},
               {90, 100, {{{100, 60}, {80, 50}}, {{106, 46}}}},
               {-90, 200, {{{100, 30}, {140, 50}}, {{88, 58}}}},
               {180, 50, {{{95, 50}, {100, 40}}, {{102, 53}}}}};
  // Each point is turned, scaled by the zoom and then moved to the centre (100, 50). For -90
  // degrees at 200 percent, (10, 0) turns to (0, -10), doubles to (0, -20) and lands on (100, 30).
  for (const auto& c : cases) EXPECT_EQ(LarkRotateOutline(runs, c.angle, c.zoom, {100, 50}), c.expected) << c.angle;
}

namespace {

// Adds what the rotation tests share: setting an angle directly, finding a handle to press,
// scripting a drag and making a group of two. The view, its window and the helpers Add and Select
// come from the base fixture.
class DesignRotationTest : public DesignViewTest {
protected:
  // A command the view does not answer for reads as a default state instead of failing on an empty
  // optional.
  LarkCommandState State(PVUInt32 id) { return view_.QueryDesignCommand(id).value_or(LarkCommandState{}); }
  // Sets a starting angle on the object itself, not through a view command, so Undo goes back to
  // this angle and not past it. The bounds are worked out again at once, because the tests take
  // handle positions from them.
  static void Turn(CLarkOb* object, double angle) {
    object->SetRotation(angle);
    object->RecalcBounds();
  }
  // The middle of a round handle of the current selection, in device units (zoom 100, no scroll).
  static LarkPoint HandleMiddle(const CLarkOb* object, int hit, const LarkRect& on) {
    // The rectangle is the caller's choice because it differs by case: a single object's handles
    // sit on its turned bounds, a group's on the rectangle of the whole group.
    const LarkRect handle = object->GetGeometry()->HandleRect(hit, on);
    return handle.Center();
  }
  // A drag of the window: pressed at from, moved to each point, let go at the last.
  void ScriptDrag(std::vector<LarkPoint> moves) {
    // The moves are captured by value because the window calls this later, after ScriptDrag has
    // returned. The list must not be empty: the release uses its last point.
    window_.feedDrag = [moves](ILarkCaptureDrag& drag) {
      for (const LarkPoint& at : moves) drag.OnMouseMove(at);
      drag.OnButtonUp(moves.back());
    };
  }
  // Leaves both boxes selected and grouped. A leads the group and carries its record; the group's
  // rectangle spans (0, 0) to (80, 100).
  std::vector<CLarkOb*> MakeGroup() {
    a_ = Add("A", {0, 0, 40, 20});
    b_ = Add("B", {60, 40, 80, 100});
    Select({a_, b_});
    view_.OnDesignCommand(cmd::kGroup);
    return {a_, b_};
  }
  // Null until MakeGroup has run.
  CLarkOb *a_ = nullptr, *b_ = nullptr;
};

}  // namespace

TEST_F(DesignRotationTest, RotateSelectionSetsOrAddsTheAngleWithinAHalfTurnEitherWay) {
  CLarkOb* box = Add("Box", {100, 100, 160, 140});
  Select({box});
  // A delta other than 0 is added to the current angle; with a delta of 0 the angle is set
  // outright. The result is brought into the range above -180 up to 180: 170 + 30 = 200 becomes
  // -160, 270 becomes -90, and 90 + 90 stays +180.
  const struct {
    double start, angle, delta, expected;
  } cases[] = {{170, 0, 30, -160}, {-170, 0, -30, 160}, {0, 45, 0, 45}, {20, 270, 0, -90}, {10, 0, 720, 10},
               {90, 0, 90, 180}};
  for (const auto& c : cases) {
    Turn(box, c.start);
    view_.RotateSelection(c.angle, c.delta);
    EXPECT_DOUBLE_EQ(angleOf(box), c.expected) << c.start << " " << c.angle << " " << c.delta;
  }
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoRotate);
  // The direct turns between the calls do not split the step: there is one on top and none in the
  // list below it.
  EXPECT_EQ(view_.GetUndoListSize(), 0u) << "successive rotations make one step";
}

TEST_F(DesignRotationTest, ATurnedObjectKeepsItsCentreAndItsBoundsFollowTheAngle) {
  CLarkOb* box = Add("Box", {100, 100, 160, 120});
  Select({box});
  view_.RotateSelection(90, 0);
  // The 60 by 20 frame has its centre at (130, 110). Upright it is 20 wide and 60 high about the
  // same point, which gives 120 to 140 across and 80 to 140 down.
  EXPECT_EQ(LarkRectOf(box), (LarkRect{120, 80, 140, 140}));
  // Because the frame is kept as it was and only the angle changes, a reset can restore the exact
  // rectangle without rounding errors adding up.
  EXPECT_EQ(box->GetGeometry()->m_rcFrame, (LarkRect{100, 100, 160, 120})) << "the frame stays unturned";
  view_.OnDesignCommand(cmd::kResetRotation);
  EXPECT_DOUBLE_EQ(angleOf(box), 0);
  EXPECT_EQ(LarkRectOf(box), (LarkRect{100, 100, 160, 120}));
}

TEST_F(DesignRotationTest, AMouseRotationFrom170Past180LeavesMinus170AndUndoBringsBack170) {
  CLarkOb* box = Add("Box", {100, 100, 180, 140});
  Select({box});
  Turn(box, 170);
  view_.OnDesignCommand(cmd::kRotationMode);
  ASSERT_TRUE(view_.IsRotationModeOn());
  // The centre can serve both drags, since turning the box does not move it.
  const LarkPoint centre = box->GetGeometry()->GetRotationCenter();
  const LarkPoint press = HandleMiddle(box, kLarkHitTopLeft, LarkRectOf(box));
  // The drag turns by the difference from the pointer's own angle at the press, so the script has
  // to start from that angle: 170 plus a drag of 20 is 190, which reads as -170.
  const double at = std::atan2(press.y - centre.y, press.x - centre.x) * 180 / std::numbers::pi;
  const double radius = std::hypot(press.x - centre.x, press.y - centre.y);
  ScriptDrag({onCircle(centre, radius, at + 10), onCircle(centre, radius, at + 20)});
  EXPECT_TRUE(view_.RotateWithMouse(press));
  EXPECT_NEAR(angleOf(box), -170, 0.5);
  EXPECT_FALSE(window_.tips.empty());
  EXPECT_EQ(window_.tipsHidden, 1);
  EXPECT_EQ(view_.GetActiveRotation(), nullptr);
  EXPECT_TRUE(view_.IsRotationModeOn()) << "the mode stays on for the next turn";

  // The handle is looked up again because the first turn changed the bounds it sits on.
  const LarkPoint again = HandleMiddle(box, kLarkHitTopLeft, LarkRectOf(box));
  const double from = std::atan2(again.y - centre.y, again.x - centre.x) * 180 / std::numbers::pi;
  ScriptDrag({onCircle(centre, std::hypot(again.x - centre.x, again.y - centre.y), from + 10)});
  EXPECT_TRUE(view_.RotateWithMouse(again));
  EXPECT_NEAR(angleOf(box), -160, 0.5);
  EXPECT_EQ(view_.GetUndoListSize(), 0u) << "two mouse rotations make one step";
  view_.Undo();
  // A single Undo takes back both drags. It stops at 170 because that angle was set directly on
  // the object. The box is read from the view, whichever instance Undo left there.
  EXPECT_DOUBLE_EQ(angleOf(view_.Objects()[0]), 170);
}

TEST_F(DesignRotationTest, InRotationModeAPressBesideTheHandlesSwitchesTheModeOff) {
  CLarkOb* box = Add("Box", {100, 100, 180, 140});
  Select({box});
  view_.OnDesignCommand(cmd::kRotationMode);
  bool fed = false;
  // The window calls this only when a drag starts, so the flag shows whether a press got that far.
  window_.feedDrag = [&fed](ILarkCaptureDrag&) { fed = true; };
  // The second point is the middle of the box. The mode is switched on again for each press
  // because the one before switched it off.
  for (const LarkPoint press : {LarkPoint{300, 300}, LarkPoint{140, 120}}) {
    view_.SetRotationMode(true);
    // The press is reported as taken although no drag follows; it is used up by leaving the mode.
    EXPECT_TRUE(view_.RotateWithMouse(press)) << "outside and on the body";
    EXPECT_FALSE(view_.IsRotationModeOn());
  }
  EXPECT_FALSE(fed);
  EXPECT_FALSE(view_.RotateWithMouse({140, 120})) << "outside the mode the press is not taken";
  EXPECT_DOUBLE_EQ(angleOf(box), 0);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
}

TEST_F(DesignRotationTest, EscapeDuringAMouseRotationChangesNothing) {
  CLarkOb* box = Add("Box", {100, 100, 180, 140});
  Select({box});
  view_.SetRotationMode(true);
  const LarkPoint press = HandleMiddle(box, kLarkHitBottomRight, LarkRectOf(box));
  window_.feedDrag = [](ILarkCaptureDrag& drag) {
    drag.OnMouseMove({100, 200});
    drag.OnCancel();
  };
  EXPECT_TRUE(view_.RotateWithMouse(press));
  EXPECT_DOUBLE_EQ(angleOf(box), 0);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);

  window_.capturedElsewhere = true;
  window_.feedDrag = [](ILarkCaptureDrag& drag) { drag.OnMouseMove({100, 200}); };
  // The press is still taken, so the cancelled drag has left rotation mode on. The script neither
  // cancels nor releases, so the unchanged angle shows that its move never had any effect.
  EXPECT_TRUE(view_.RotateWithMouse(press));
  EXPECT_DOUBLE_EQ(angleOf(box), 0) << "no drag while another window holds the mouse";
}

TEST_F(DesignRotationTest, AGroupTurnedBy90MovesEachCentreAQuarterTurnAboutTheGroupCentre) {
  MakeGroup();
  ASSERT_TRUE(a_->m_pGroupInfo);
  // Copied by value, because turning the group gives its record a new rectangle.
  const LarkRect frame = a_->m_pGroupInfo->m_rect;
  ASSERT_EQ(frame, (LarkRect{0, 0, 80, 100}));
  const LarkPoint c = frame.Center();  // (40, 50)
  // B gets an angle of its own before the group turns, to show that the turn is added to each
  // member's angle and does not replace it: -170 + 90 = -80.
  Turn(b_, -170);
  const LarkPoint bCentre = LarkRectOf(b_).Center();
  view_.RotateSelection(0, 90);
  // A quarter turn on the screen: (x, y) about c goes to (c.x - (y - c.y), c.y + (x - c.x)).
  EXPECT_EQ(LarkRectOf(a_).Center(), (LarkPoint{c.x - (10 - c.y), c.y + (20 - c.x)}));
  // The same rule traced for A, whose centre is (20, 10): about (40, 50) it goes to (40 + 40, 50 -
  // 20) = (80, 30).
  EXPECT_EQ(LarkRectOf(b_).Center(), (LarkPoint{c.x - (bCentre.y - c.y), c.y + (bCentre.x - c.x)}));
  EXPECT_DOUBLE_EQ(angleOf(a_), 90);
  EXPECT_DOUBLE_EQ(angleOf(b_), -80);
  ASSERT_TRUE(a_->m_pGroupInfo) << "the record is back with its leader";
  // The record's rectangle is not the old one turned; it is taken anew from the members' turned
  // bounds.
  EXPECT_EQ(a_->m_pGroupInfo->m_rect, LarkRectOf(a_).Union(LarkRectOf(b_)));
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoRotate);

  // Turned to an absolute angle: the leader's angle decides the turn.
  view_.RotateSelection(60, 0);
  // A goes from 90 to 60, a turn of -30, and B follows by the same amount from -80 to -110. It is
  // not set to 60 itself.
  EXPECT_DOUBLE_EQ(angleOf(a_), 60);
  EXPECT_DOUBLE_EQ(angleOf(b_), -110);
}

TEST_F(DesignRotationTest, AGroupTurnedWithTheMouseTurnsByTheDraggedAngle) {
  MakeGroup();
  ASSERT_EQ(view_.GetSelection().size(), 2u);
  view_.OnDesignCommand(cmd::kRotationMode);
  ASSERT_TRUE(view_.IsRotationModeOn());
  const LarkRect frame = a_->m_pGroupInfo->m_rect;
  const LarkPoint c = frame.Center();
  // The handle is found on the group's rectangle, not on A's own bounds, since a group is turned
  // by the handles around all of it.
  const LarkPoint press = HandleMiddle(a_, kLarkHitTopRight, frame);
  const double at = std::atan2(press.y - c.y, press.x - c.x) * 180 / std::numbers::pi;
  const double radius = std::hypot(press.x - c.x, press.y - c.y);
  // Both moves are measured from the press, so the result is 90 and not the sum 45 + 90.
  ScriptDrag({onCircle(c, radius, at + 45), onCircle(c, radius, at + 90)});
  EXPECT_TRUE(view_.RotateWithMouse(press));
  EXPECT_NEAR(angleOf(a_), 90, 0.5);
  EXPECT_NEAR(angleOf(b_), 90, 0.5);
}

TEST_F(DesignRotationTest, TheRotationCommandsFollowTheSelection) {
  CLarkOb* box = Add("Box", {100, 100, 160, 140});
  EXPECT_FALSE(State(cmd::kRotate90).enabled) << "nothing selected";
  Select({box});
  EXPECT_TRUE(State(cmd::kRotate90).enabled);
  view_.OnDesignCommand(cmd::kRotate90);
  view_.OnDesignCommand(cmd::kRotate90);
  // Two quarter turns end on +180; the third passes the half turn, so 270 reads as -90.
  EXPECT_DOUBLE_EQ(angleOf(box), 180);
  view_.OnDesignCommand(cmd::kRotate90);
  EXPECT_DOUBLE_EQ(angleOf(box), -90);
  EXPECT_TRUE(State(cmd::kResetRotation).enabled);
  view_.OnDesignCommand(cmd::kResetRotation);
  EXPECT_DOUBLE_EQ(angleOf(box), 0);
  EXPECT_FALSE(State(cmd::kResetRotation).enabled) << "the formatting layer's rule: nothing turned";

  CLarkOb* connector = Add<LarkTestConnector>("Line", {200, 200, 260, 200});
  Select({connector});
  EXPECT_FALSE(State(cmd::kRotate90).enabled) << "a kind that does not turn";
  MakeGroup();
  EXPECT_FALSE(State(cmd::kRotate90).enabled) << "a group turns in rotation mode, not by the command";
}

TEST_F(DesignRotationTest, TheRotationBoxTurnsToOrByTheTypedAngle) {
  CLarkOb* box = Add("Box", {100, 100, 160, 140});
  Select({box});
  const auto send = [this](PVUInt32 relative, float degrees) {
    // The message has no floating point parameter, so the angle travels as the 32 bits of a float
    // inside the integer one. The first parameter says whether it is relative.
    view_.OnViewMessage(kLarkMsgRotationAngle, relative, std::intptr_t(std::bit_cast<PVUInt32>(degrees)));
  };
  send(0, 37.5f);
  EXPECT_DOUBLE_EQ(angleOf(box), 37.5);
  // 37.5 + 150 = 187.5, which reads as -172.5. These values are exact in binary, so the float
  // loses nothing on the way.
  send(1, 150.0f);
  EXPECT_DOUBLE_EQ(angleOf(box), -172.5);
  send(0, std::numeric_limits<float>::quiet_NaN());
  send(0, std::numeric_limits<float>::infinity());
  EXPECT_DOUBLE_EQ(angleOf(box), -172.5) << "not a number: refused";
  send(1, 0.0f);
  EXPECT_DOUBLE_EQ(angleOf(box), -172.5) << "a relative 0 turns nothing";
}

TEST_F(DesignRotationTest, RotationModeDrawsRoundHandlesInsteadOfSquareOnes) {
  CLarkOb* box = Add("Box", {100, 100, 160, 140});
  Select({box});
  // Records the object's tracker and the view's overlay into a fresh device context each time, so
  // a count covers both sources of handles and nothing from an earlier drawing.
  const auto handles = [this, box](const char* prefix) {
    LarkRecordingDC dc;
    box->DrawTracker(dc);
    view_.DrawDesignOverlay(dc);
    return dc.CallsStartingWith(prefix).size();
  };
  EXPECT_EQ(handles("Ellipse"), 0u);
  const std::size_t squares = handles("Rectangle");
  // Only a lower bound, enough to prove that the later zero means the square handles went away and
  // were not missing from the start.
  EXPECT_GT(squares, 4u);
  view_.OnDesignCommand(cmd::kRotationMode);
  EXPECT_EQ(handles("Ellipse"), 8u) << "corners and sides";
  EXPECT_EQ(handles("Rectangle"), 0u);
}

TEST_F(DesignRotationTest, WhileTheDragRunsTheOverlayDrawsTheOutlineAtTheLiveAngle) {
  CLarkOb* box = Add("Box", {100, 100, 160, 120});
  Select({box});
  // The middle of the 60 by 20 box, which stays the same at every angle.
  const LarkPoint centre{130, 110};
  // A quarter turn more from 0 and from 90: the 60 by 20 frame upright, then lying again.
  const struct {
    double start;
    std::vector<const char*> corners;
  } cases[] = {{0, {"120,80", "140,80", "140,140", "120,140"}}, {90, {"100,100", "160,100", "160,120", "100,120"}}};
  for (const auto& c : cases) {
    Turn(box, c.start);
    view_.SetRotationMode(true);
    const LarkPoint press = HandleMiddle(box, kLarkHitBottomRight, LarkRectOf(box));
    const double at = std::atan2(press.y - centre.y, press.x - centre.x) * 180 / std::numbers::pi;
    std::vector<std::string> during;
    window_.feedDrag = [&](ILarkCaptureDrag& drag) {
      // Only the pointer's direction from the centre counts, so a radius of 40 will do although
      // the handle lies at another distance.
      drag.OnMouseMove(onCircle(centre, 40, at + 90));
      LarkRecordingDC dc;
      // The overlay has to be drawn from inside the drag, because the outline exists only while
      // the drag is running.
      view_.DrawDesignOverlay(dc);
      during = dc.CallsStartingWith("Polyline");
      // Cancelling leaves the box at its start angle, so the outline was drawn at the live angle
      // while the object itself had not been turned.
      drag.OnCancel();
    };
    view_.RotateWithMouse(press);
    ASSERT_EQ(during.size(), 1u) << c.start;
    for (const char* corner : c.corners)
      EXPECT_NE(during[0].find(corner), std::string::npos) << corner << " in " << during[0] << " from " << c.start;
    LarkRecordingDC after;
    view_.DrawDesignOverlay(after);
    EXPECT_TRUE(after.CallsStartingWith("Polyline").empty()) << "no outline once the drag has ended";
  }
}
