/*
 * Checks how a form object derives its bounds, outline, hit codes, cursors, redraw areas and
 * drawing calls from its frame, its angle and the state of its view. Tests of objects place them
 * in a LarkTestView and then change view fields such as designMode or settings.zoom, after which
 * the same object answers differently. Results come back by two paths: as return values, and as
 * the records that the view and the LarkRecordingDC keep of what the object told them. The DC's
 * records pile up, so they are cleared before a step whose calls are counted or whose first call
 * is read.
 */
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkob.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

// A quarter turn leaves m_rcFrame alone and puts the turned extent in m_rect. The second frame is
// 100 by 50 about (150, 125), so its bounds reach 25 to the left and right and 50 up and down:
// {125, 75, 175, 175}.
TEST(FormObjectGeometry, TurnedAQuarterTheFrameSpansItsSidesSwappedAboutTheSameCentre) {
  struct Case {
    LarkRect frame;
    LarkRect bounds;
  };
  const Case cases[] = {
      // With the half added the top comes to -24.5 and the bottom to 75.5; both round down: 100 high.
      {{0, 0, 100, 50}, {25, -25, 75, 75}},
      {{100, 100, 200, 150}, {125, 75, 175, 175}},
  };
  for (const Case& c : cases) {
    LarkTestView view;
    LarkTestBox* box = view.AddBox(c.frame, 0, 90);
    EXPECT_EQ(box->GetGeometry()->m_rcFrame, c.frame) << "the frame stays";
    EXPECT_EQ(box->RecalcBounds(), c.bounds);
    EXPECT_EQ(box->GetGeometry()->m_rect, c.bounds);
    EXPECT_EQ(box->GetDrawRect(nullptr).Center(), c.frame.Center());
    // Four corners and the first one again.
    ASSERT_EQ(box->m_rotPoints.size(), 5u);
    EXPECT_EQ(box->m_rotPoints.front(), box->m_rotPoints.back()) << "the outline stays closed";
  }
}

// What the input means depends on whether input and output are the same array. Apart, the points
// are offsets from the centre: (-50, -25) about (10, 20) gives (-40, -5). In place, they are
// absolute positions, and angle 0 changes nothing.
TEST(FormObjectGeometry, RotatingPoints) {
  const LarkPoint offsets[] = {{-50, -25}, {50, 25}, {0, 0}};
  LarkPoint out[3];
  LarkRotatePoints(offsets, out, 3, 0, 10, 20);
  EXPECT_EQ(out[0], (LarkPoint{-40, -5})) << "angle 0: the offsets plus the centre, negative ones too";
  EXPECT_EQ(out[1], (LarkPoint{60, 45}));
  EXPECT_EQ(out[2], (LarkPoint{10, 20}));

  LarkPoint inPlace[] = {{110, 20}, {10, 20}, {-7, -3}};
  LarkRotatePoints(inPlace, inPlace, 3, 0, 10, 20);
  EXPECT_EQ(inPlace[0], (LarkPoint{110, 20})) << "angle 0 in place leaves the points";
  EXPECT_EQ(inPlace[2], (LarkPoint{-7, -3})) << "negative ones too";
  // The count is 2, so the third point takes no part in this turn. (110, 20) lies 100 right of the
  // centre; y grows downwards, so 90 degrees put it 100 below, at (10, 120).
  LarkRotatePoints(inPlace, inPlace, 2, 90, 10, 20);
  EXPECT_EQ(inPlace[0], (LarkPoint{10, 120})) << "a quarter turn takes the right of the centre below it";
  EXPECT_EQ(inPlace[1], (LarkPoint{10, 20}));
}

// Right and bottom are the largest coordinates themselves, not one past them: x values 1, 5 and 3
// give 1 to 5. Only a side without extent is widened by 1, which keeps the box of a single point
// from being empty.
TEST(FormObjectGeometry, TheBoxOfPoints) {
  struct Case {
    std::vector<LarkPoint> points;
    LarkRect box;
  };
  const Case cases[] = {
      {{{1, 2}, {5, 9}, {3, 4}}, {1, 2, 5, 9}},
      {{{4, 2}, {4, 9}}, {4, 2, 5, 9}},      // one column: width 1
      {{{1, 7}, {6, 7}}, {1, 7, 6, 8}},      // one row: height 1
      {{{3, 3}}, {3, 3, 4, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(LarkPointsBounds(c.points), c.box);
}

TEST(FormObjectGeometry, AnUnturnedObjectIsItsFrameAndFollowsSetRect) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({10, 10, 60, 40});
  box->SetRect({20, 30, 90, 60});
  EXPECT_EQ(box->GetGeometry()->m_rcFrame, (LarkRect{20, 30, 90, 60}));
  EXPECT_EQ(box->RecalcBounds(), (LarkRect{20, 30, 90, 60}));
  EXPECT_EQ(view.moves[box], 1);
  EXPECT_EQ(view.resizes[box], 1);
  // From {20, 30, 90, 60} to {30, 30, 100, 60} the box stays 70 by 30, so only the move is
  // reported.
  box->SetRect({30, 30, 100, 60});
  EXPECT_EQ(view.moves[box], 2);
  EXPECT_EQ(view.resizes[box], 1) << "the same size is no resize";

  box->SetRotation(90);
  box->RecalcBounds();
  const LarkRect turned = box->GetGeometry()->m_rect;
  // On a turned box SetRect takes the bounding rectangle, not the frame. The shift by 10 has to
  // carry over to the frame, from {30, 30, 100, 60} to {40, 30, 110, 60}; storing the given
  // rectangle as the frame would swap the box's sides.
  box->SetRect({turned.left + 10, turned.top, turned.right + 10, turned.bottom});
  EXPECT_EQ(box->GetGeometry()->m_rcFrame, (LarkRect{40, 30, 110, 60})) << "moving a turned box moves its frame";
}

// A rectangle with right < left or bottom < top (a handle dragged across the
// opposite edge) is handed over normal unless the object mirrors or keeps
// inverted rectangles; the outline scales by the sides' absolute growth
// unless the object takes inverted rectangles.
TEST(FormObjectGeometry, AMirroredRectangleIsMadeNormalUnlessTheObjectTakesIt) {
  struct Case {
    bool mirroring;
    bool keepInverted;
    LarkRect given;
    LarkRect taken;
    LarkPoint firstPoint;  // the outline's top-left corner once the rectangle is set
  };
  // Outline points are offsets from the rectangle's centre. The box starts 50 by 30, so its corner
  // is (-25, -15), and growing to 100 wide doubles x to -50. Where an inverted side is taken as
  // given, the factor is negative: a width of -50 against 50 turns -25 into 25.
  const Case cases[] = {
      {false, false, {60, 10, 10, 40}, {10, 10, 60, 40}, {-25, -15}},
      {false, false, {110, 40, 10, 10}, {10, 10, 110, 40}, {-50, -15}},
      {true, false, {60, 10, 10, 40}, {60, 10, 10, 40}, {25, -15}},
      {true, false, {10, 40, 60, 10}, {10, 40, 60, 10}, {-25, 15}},
      {false, true, {60, 40, 10, 10}, {60, 40, 10, 10}, {25, 15}},
  };
  for (const Case& c : cases) {
    LarkTestView view;
    LarkTestBox* box = view.AddBox({10, 10, 60, 40});
    box->m_bMirroring = c.mirroring;
    box->m_bKeepInverted = c.keepInverted;
    box->RecalcBounds();
    EXPECT_EQ(box->TrackedRectFor(c.given), c.taken) << c.mirroring << c.keepInverted;
    box->SetRect(c.given);
    ASSERT_FALSE(box->m_points.empty());
    EXPECT_EQ(box->m_points.front(), c.firstPoint) << c.mirroring << c.keepInverted;
  }
}

TEST(FormObjectGeometry, HitCodes) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({100, 100, 200, 150});
  // Handles belong to the tracker style, and the handle points tested here lie outside the box:
  // (95, 95) is 5 to the left of its corner and 5 above it.
  box->GetGeometry()->m_nStyle = CLarkObGeometry::kPrimaryStyle;
  struct Case {
    bool design;
    LarkPoint point;
    int hit;
  };
  const Case cases[] = {
      {true, {150, 125}, kLarkHitMiddle}, {true, {95, 95}, kLarkHitTopLeft},   {true, {203, 95}, kLarkHitTopRight},
      {true, {203, 153}, kLarkHitBottomRight}, {true, {95, 153}, kLarkHitBottomLeft}, {true, {148, 95}, kLarkHitTop},
      {true, {203, 123}, kLarkHitRight}, {true, {148, 153}, kLarkHitBottom}, {true, {95, 123}, kLarkHitLeft},
      {true, {300, 300}, kLarkHitNothing},
      // Run mode: everything inside, handles too, is the inside.
      {false, {150, 125}, kLarkHitMiddle}, {false, {95, 95}, kLarkHitMiddle}, {false, {148, 153}, kLarkHitMiddle},
      {false, {300, 300}, kLarkHitNothing},
  };
  for (const Case& c : cases) {
    view.designMode = c.design;
    EXPECT_EQ(box->HitTest(c.point), c.hit) << c.point.x << "," << c.point.y << (c.design ? " design" : " run");
  }
  // The last case left designMode false, so these two checks are made in run mode. There (95, 95)
  // was kLarkHitMiddle a moment ago and now becomes kLarkHitNothing, while a point in the box
  // itself still hits.
  view.canPick = false;
  EXPECT_EQ(box->HitTest({95, 95}), kLarkHitNothing) << "no handles where objects cannot be picked";
  EXPECT_EQ(box->HitTest({150, 125}), kLarkHitMiddle);
}

// Bit n of the mask stands for the handle with hit code n, as 1u << kLarkHitTop shows. The corners
// are the low four bits and stay even on the smallest rectangles tried here; a handle in the
// middle of a side needs a side long enough to hold it.
TEST(FormObjectGeometry, TheHandlesShownAlongSidesLongEnoughForThem) {
  CLarkObGeometry geometry;
  EXPECT_EQ(geometry.HandleMask({0, 0, 100, 50}), 0u) << "not selected";
  geometry.m_nStyle = CLarkObGeometry::kSolidLine;
  EXPECT_EQ(geometry.HandleMask({0, 0, 100, 50}), 0u) << "a frame without handles";
  geometry.m_nStyle = CLarkObGeometry::kPrimaryStyle;
  EXPECT_EQ(geometry.HandleMask({0, 0, 100, 50}), 0xFFu);
  EXPECT_EQ(geometry.HandleMask({100, 0, 0, 50}), 0xFFu) << "an inverted rectangle alike";
  constexpr PVUInt32 kCorners = 0x0F;
  constexpr PVUInt32 kTopBottom = 1u << kLarkHitTop | 1u << kLarkHitBottom;
  EXPECT_EQ(geometry.HandleMask({0, 0, 100, 1}), kCorners | kTopBottom) << "a flat line: no side handles";
  // The width decides about the top and bottom handles, the height about the left and right ones:
  // 14 is too short, 100 is enough.
  EXPECT_EQ(geometry.HandleMask({0, 0, 14, 100}), 0xFFu & ~kTopBottom);
  EXPECT_EQ(geometry.HandleMask({0, 0, 14, 14}), kCorners);
}

TEST(FormObjectGeometry, ATurnedObjectIsHitOnlyInItsOutline) {
  LarkTestView view;
  view.designMode = true;
  LarkTestBox* box = view.AddBox({100, 100, 200, 200}, 0, 45);
  const LarkRect bounds = box->GetGeometry()->m_rect;
  EXPECT_EQ(box->HitTest(bounds.Center()), kLarkHitMiddle);
  // The square turned by 45 degrees is a diamond reaching about 70.7 from its centre (150, 150).
  // This point is about 68 off in both directions, and a point is inside only while the two
  // distances add up to no more than 70.7.
  EXPECT_EQ(box->HitTest({bounds.left + 3, bounds.top + 3}), kLarkHitNothing)
      << "in the bounding box, outside the turned square";
}

TEST(FormObjectGeometry, ResizeRulesFollowTheForm) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({100, 30, 300, 60});
  struct Case {
    PVInt32 rule;
    LarkSize form;
    LarkResizeRule horizontal;
  };
  // Rule 3 divides the object's left and right by the form's width: 100 / 400 and 300 / 400 give
  // 0.25 and 0.75. On a form 200 wide, 300 / 200 = 1.5 is cut to 1. A width of 0 allows no
  // division, so it needs a case of its own.
  const Case cases[] = {
      {1, {400, 300}, {1, 1}},
      {2, {400, 300}, {0, 1}},
      {3, {400, 300}, {0.25f, 0.75f}},
      {3, {200, 300}, {0.5f, 1.0f}},  // clamped
      {3, {0, 300}, {1, 1}},          // a form 0 wide: as rule 1
  };
  for (const Case& c : cases) {
    view.resizeRules.clear();
    view.formSize = c.form;
    box->m_nHorzResize = c.rule;
    box->m_nVertResize = 0;
    box->ApplyAutoResize();
    ASSERT_EQ(view.resizeRules.count(box), 1u) << c.rule;
    EXPECT_EQ(view.resizeRules[box].first, c.horizontal) << c.rule << " on " << c.form.cx;
    // The vertical rule is 0 and is still registered, as {0, 0}: a rule in one direction is enough
    // for an entry that covers both.
    EXPECT_EQ(view.resizeRules[box].second, (LarkResizeRule{0, 0}));
  }
  view.resizeRules.clear();
  box->m_nHorzResize = 0;
  box->ApplyAutoResize();
  EXPECT_TRUE(view.resizeRules.empty()) << "fixed both ways registers nothing";
}

TEST(FormObjectGeometry, InvalidAndGridRectangles) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({16, 24, 48, 40});
  EXPECT_EQ(box->GetInvalidRect(nullptr), (LarkRect{16, 24, 48, 40})) << "run mode: the rectangle";
  view.designMode = true;
  box->OnSelect(true);
  EXPECT_EQ(box->GetInvalidRect(nullptr), (LarkRect{2, 10, 62, 54})) << "tracker, then the handles once more";
  box->m_anchors.SetStandardAnchors(1u << 5);
  // The mask had a single bit set, so entry 0 is the only anchor there is to shift.
  box->m_anchors.m_anchors.m_entries[0].dx = 12;
  // The growth is 29 a side, which is 22 + 7 and not 22 on top of the earlier 14: 16 - 29 = -13
  // and 48 + 29 = 77.
  EXPECT_EQ(box->GetInvalidRect(nullptr), (LarkRect{-13, -5, 77, 69})) << "anchors reach 10 + 12 beyond";

  EXPECT_EQ(box->GetGridCellRect(), (LarkRect{16, 24, 48, 40})) << "no grid: the rectangle";
  view.screenOrigin = {100, 200};
  view.settings.zoom = 200;
  // The zoom is applied before the origin is added: 16 * 2 + 100 = 132 and 24 * 2 + 200 = 248.
  EXPECT_EQ(box->GetScreenRect(), (LarkRect{132, 248, 196, 280}));
  view.settings.zoom = 100;
  view.settings.showGrid = true;
  // With the grid shown, the result is no longer in the box's own units: 32 by 16 comes out as 5
  // by 3.
  EXPECT_EQ(box->GetGridCellRect(), (LarkRect{3, 4, 8, 7}));
  ASSERT_FALSE(view.statusMessages.empty());
  EXPECT_EQ(view.statusMessages.back().first, kLarkMsgShowRect);
}

TEST(FormObjectGeometry, UpdateRedrawsTheOldAndTheNewPlaceAndTellsTheView) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({10, 10, 50, 50});
  view.invalidated.clear();
  // This moves the current area only; the frame stays at {10, 10, 50, 50}. Update redraws the
  // current area, then the saved one, then derives the bounds from the frame again and redraws
  // those, which is why the third area equals the second.
  box->SetTrackerRect({60, 10, 100, 50});
  box->Update(true, 7);
  EXPECT_EQ(view.hints, std::vector<int>{7});
  ASSERT_EQ(view.invalidated.size(), 3u);
  EXPECT_EQ(view.invalidated[0], (LarkRect{57, 7, 103, 53})) << "the current area, grown by 3";
  EXPECT_EQ(view.invalidated[1], (LarkRect{7, 7, 53, 53})) << "the saved area";
  EXPECT_EQ(view.invalidated.back(), (LarkRect{7, 7, 53, 53}))
      << "a tracker rectangle set alone is not kept: the frame decides";
  EXPECT_EQ(view.changes[box], 1);

  view.hasWindow = false;
  box->Update(true, 0);
  EXPECT_EQ(view.changes[box], 1) << "nothing without a window";
}

TEST(FormObjectGeometry, CursorsOverAnObject) {
  LarkTestView view;
  view.designMode = true;
  LarkTestBox* box = view.AddBox({100, 100, 200, 150});
  box->OnSelect(true);
  struct Case {
    LarkPoint point;
    bool connectorMode;
    bool set;
    PVInt32 cursor;
  };
  // Connector mode hits the same places but shows other cursors, one for the inside and one for a
  // handle.
  const Case cases[] = {
      {{150, 125}, false, true, kLarkCursorSizeAll},  {{95, 95}, false, true, kLarkCursorSizeNWSE},
      {{148, 153}, false, true, kLarkCursorSizeNS},   {{300, 300}, false, false, kLarkCursorArrow},
      {{150, 125}, true, true, kLarkCursorConnect},   {{95, 95}, true, true, kLarkCursorConnectHandle},
  };
  for (const Case& c : cases) {
    view.settings.connectorMode = c.connectorMode;
    // Reset so that a cursor left over from the case before cannot satisfy this one.
    view.cursor = 0;
    EXPECT_EQ(box->OnSetCursor(c.point, 1), c.set);
    EXPECT_EQ(view.cursor, c.cursor) << c.point.x << "," << c.point.y;
  }
  view.settings.connectorMode = false;
  EXPECT_FALSE(box->OnSetCursor({150, 125}, 2)) << "outside the client area the tracker sets nothing";
  EXPECT_TRUE(box->OnSetCursor({150, 125}, 18)) << "the border counts as the client area";
  box->SetRotation(30);
  box->RecalcBounds();
  // Over its middle a turned box shows kLarkCursorRotated, where the unturned one showed
  // kLarkCursorSizeAll.
  EXPECT_TRUE(box->OnSetCursor(box->GetGeometry()->m_rect.Center(), 1));
  EXPECT_EQ(view.cursor, kLarkCursorRotated);
}

TEST(FormObjectGeometry, TheTextCursorOverAKindThatEditsItsTextInPlace) {
  LarkTestView view;
  view.designMode = true;
  CLarkOb* text = view.Add("Text");  // the base object edits its text in place
  text->SetRect({0, 0, 100, 20});
  text->m_font.m_logFont.lfHeight = -11;
  EXPECT_TRUE(text->OnSetCursor({50, 10}, 1));
  EXPECT_EQ(view.cursor, kLarkCursorIBeam);
  view.settings.zoom = 50;
  view.cursor = 0;
  // (25, 5) is the earlier point (50, 10) at half the size, so the refusal comes from the font's
  // height, not from missing the object.
  EXPECT_FALSE(text->TrySetTextCursor({25, 5})) << "too small to edit at half the size";
  view.designMode = false;
  view.settings.zoom = 100;
  EXPECT_FALSE(text->TrySetTextCursor({50, 10})) << "only while designing";
}

TEST(FormObjectDrawing, ABoxDrawsItselfThenItsTrackerInDesignMode) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({10, 10, 50, 30});
  LarkRecordingDC dc;
  box->Draw(dc);
  EXPECT_EQ(dc.CallsStartingWith("Rectangle"), std::vector<std::string>{"Rectangle 10,10,50,30"});

  view.designMode = true;
  box->OnSelect(true);
  // Without this the rectangle drawn in run mode would be counted again below.
  dc.calls.clear();
  box->Draw(dc);
  const auto rectangles = dc.CallsStartingWith("Rectangle");
  EXPECT_EQ(rectangles.front(), "Rectangle 10,10,50,30");
  EXPECT_EQ(rectangles.size(), 1u + 4 + 6)
      << "the box, the hatched band's four sides and six handles: 20 units high leave no room for the left and right ones";

  LarkRecordingDC printer(true);
  box->Draw(printer);
  EXPECT_EQ(printer.CallsStartingWith("Rectangle").size(), 1u) << "no tracker on paper";

  view.settings.zoom = 200;
  dc.calls.clear();
  box->Draw(dc);
  EXPECT_EQ(dc.CallsStartingWith("Rectangle").front(), "Rectangle 20,20,100,60") << "device units on a zoomed screen";
  // A placeholder replaces the whole drawing. The box is still selected in design mode, yet
  // neither it nor its tracker appears, just one fill of the zoomed rectangle.
  box->m_pPlaceholder = box;
  dc.calls.clear();
  box->Draw(dc);
  EXPECT_EQ(dc.calls, std::vector<std::string>{"FillRect 20,20,100,60 0"});
  box->m_pPlaceholder = nullptr;
}

TEST(FormObjectDrawing, ATurnedOutlineTakesThePenAndTheBrushOfTheObject) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({0, 0, 100, 100}, 0, 30);
  box->m_clrFore = 0x0000FF;
  box->m_clrBack = 0x00FF00;
  box->m_nPenWidth = 0;
  box->m_nHatchStyle = 2;
  LarkRecordingDC dc;
  box->Draw(dc);
  // The DC shows the pen and brush set last. The view is in run mode, so no tracker is drawn
  // afterwards to change them.
  EXPECT_EQ(dc.pen, (LarkPen{LarkPenStyle::Solid, 0, 0x00FF00})) << "width 0 takes the background colour";
  EXPECT_EQ(dc.brush, (LarkBrush{LarkBrush::Hatch, 0x00FF00, 2}));
  EXPECT_EQ(dc.CallsStartingWith("Polygon").size(), 1u);

  box->m_clrBack = -1;  // transparent
  dc.calls.clear();
  box->Draw(dc);
  // A polygon fills its inside, so an object without a background is drawn as a line through its
  // outline points instead.
  EXPECT_EQ(dc.CallsStartingWith("Polygon").size(), 0u);
  EXPECT_EQ(dc.CallsStartingWith("Polyline").size(), 1u);
}

TEST(FormObjectDrawing, ClipsToTheScreenAndTheObject) {
  LarkTestView view;
  LarkTestBox* box = view.AddBox({10, 10, 50, 30});
  LarkRecordingDC dc;
  // The result is the number of clips set, the screen's first and then the object's; a printer
  // gets none.
  EXPECT_EQ(box->SetClip(dc), 2);
  EXPECT_EQ(dc.clips, (std::vector<LarkRect>{{0, 0, 1280, 1024}, {10, 10, 50, 30}}));
  LarkRecordingDC printer(true);
  EXPECT_EQ(box->SetClip(printer), 0);
}

TEST(FormObjectSelection, SelectingSetsTheTrackerStyleAndMarksTheChange) {
  LarkTestView view;
  view.designMode = true;
  LarkTestBox* box = view.AddBox({10, 10, 50, 30});
  box->OnSelect(false);
  // 148 is 20 + 128, so selecting with false and selecting with true differ in that one style bit.
  EXPECT_EQ(box->GetGeometry()->m_nStyle, 148u);
  EXPECT_TRUE(box->m_bStateChanged);
  // OnSelect raises the mark but does not lower it. It is lowered by hand before the next call, so
  // that a mark seen afterwards must come from that call.
  box->m_bStateChanged = false;
  box->OnSelect(true);
  EXPECT_EQ(box->GetGeometry()->m_nStyle, 20u);
  EXPECT_TRUE(box->m_bStateChanged);
  box->m_bStateChanged = false;
  box->OnSelect(true);
  EXPECT_FALSE(box->m_bStateChanged) << "no change, no mark";
  box->OnDeselect(true);
  EXPECT_EQ(box->GetGeometry()->m_nStyle, 0u);
  EXPECT_TRUE(box->m_bStateChanged);
  EXPECT_EQ(box->m_rcSaved, (LarkRect{10, 10, 50, 30}));
}

TEST(FormObjectGeometry, GroupPointsFollowEachOtherWithSeparators) {
  LarkTestView view;
  view.designMode = true;
  LarkTestBox* a = view.AddBox({0, 0, 10, 10});
  LarkTestBox* b = view.AddBox({20, 0, 30, 10});
  a->m_nGroupID = b->m_nGroupID = 1;
  view.currentGroup = 1;
  view.settings.groupEdit = true;
  const std::vector<LarkPoint> points = a->GetPoints();
  // Each member gives its 5 outline points and then the separator (-999, -999), the last member
  // too: 2 * 6 = 12, with separators at 5 and 11. Code that joins the points with lines has to
  // break at that pair.
  ASSERT_EQ(points.size(), 12u);
  EXPECT_EQ(points[0], (LarkPoint{0, 0}));
  EXPECT_EQ(points[5], (LarkPoint{-999, -999}));
  EXPECT_EQ(points[6], (LarkPoint{20, 0}));
  EXPECT_EQ(points[11], (LarkPoint{-999, -999}));
  EXPECT_EQ(a->GetPoints(true).size(), 5u) << "with a caller's array, the object's own";
}

}  // namespace
