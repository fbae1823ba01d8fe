// The object tracker's arithmetic: handle masks, the dragged handle,
// grid snapping, proportions, line ends and the auto-scroll.
#include "forms/designer/tracker/larktrackmath.h"

#include <gtest/gtest.h>

namespace {

constexpr PVInt32 kHandle = 7;

// Bit n of a mask stands for handle n: 0 to 3 are the corners clockwise from the top left, 4 to 7
// are top, right, bottom and left. A box 25 wide and 26 high gives 0xAF, because its height leaves
// room for the right and left handles (0xA0) and its width has none for top and bottom (0x50). The
// first mask takes no zoom; the visible one does.
TEST(TrackerMath, HandleMasksFollowTheShapeAndTheZoom) {
  struct Case {
    LarkRect rect;
    int line;
    bool grouped, leader;
    PVInt32 zoom;
    PVUInt32 mask, visible;
  };
  const Case cases[] = {
      {{0, 0, 100, 0}, kLarkLineHorizontal, false, false, 100, 0xA0, 0xA0},  // a horizontal line: its two ends
      {{0, 0, 0, 100}, kLarkLineVertical, false, false, 50, 0x50, 0x50},
      {{0, 0, 100, 100}, kLarkLineDown, false, false, 100, 0x05, 0x05},
      {{0, 0, 100, 100}, kLarkLineUp, false, false, 100, 0x0A, 0x0A},
      {{0, 0, 100, 100}, kLarkLineDown, true, false, 100, 0xFF, 0xFF},  // a grouped line: a box's handles
      {{0, 0, 100, 100}, kLarkNoLine, false, false, 100, 0xFF, 0xFF},
      {{0, 0, 100, 100}, kLarkNoLine, false, false, 50, 0xFF, 0x0F},    // below 100 %: the corners only
      {{0, 0, 100, 100}, kLarkNoLine, true, true, 200, 0xFF, 0x0F},     // a group leader
      {{0, 0, 25, 26}, kLarkNoLine, false, false, 100, 0xAF, 0xAF},     // 25 - 21 = 4 is not more than 4
      {{0, 0, 26, 25}, kLarkNoLine, false, false, 100, 0x5F, 0x5F},
      {{0, 0, 13, 13}, kLarkNoLine, false, false, 200, 0x0F, 0xFF},     // zoomed to 26 on both sides
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LarkHandleMask(c.rect, kHandle, c.line, c.grouped), c.mask) << c.rect.right << "x" << c.rect.bottom;
    EXPECT_EQ(LarkVisibleHandleMask(c.rect, kHandle, c.line, c.grouped, c.leader, c.zoom), c.visible)
        << c.rect.right << "x" << c.rect.bottom << " at " << c.zoom;
  }
}

TEST(TrackerMath, ALinesSideHandleDragsAnEndAndAFixedObjectOnlyMoves) {
  // Indexed by the hit. On a line, top and left become corner 0 and right and bottom become corner
  // 2, so the drag can move both coordinates of that end.
  const int expectedForLine[9] = {0, 1, 2, 3, 0, 2, 2, 0, 8};
  for (int hit = 0; hit <= 8; ++hit) {
    EXPECT_EQ(LarkTrackedHandle(hit, true, true), expectedForLine[hit]) << hit;
    EXPECT_EQ(LarkTrackedHandle(hit, false, false), 8) << hit;
    EXPECT_EQ(LarkTrackedHandle(hit, true, false), hit) << hit;
  }
  // A miss stays a miss, even for an object whose other hits all turn into a move.
  EXPECT_EQ(LarkTrackedHandle(-1, false, false), -1);
}

TEST(TrackerMath, ALineEndSnapsToTheNearestRightOrHalfRightAngle) {
  const LarkPoint fixed{0, 0};
  struct Case {
    LarkPoint moving, snapped;
  };
  // One coordinate of the moving end is kept and the other follows from the snapped angle: (100,
  // 84) keeps x = 100 and gets y = 100, so the line may grow longer. (27, 100) keeps y and takes
  // the fixed end's x.
  const Case cases[] = {
      {{100, 27}, {100, 0}},     // 15 degrees below the horizontal
      {{100, -27}, {100, 0}},    // and above
      {{100, 84}, {100, 100}},   // 40 degrees: the diagonal
      {{-100, 84}, {-100, 100}},
      {{27, 100}, {0, 100}},     // 75 degrees: vertical
      {{-100, 3}, {-100, 0}},
      {{0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    const LarkPoint snapped = LarkSnapLineEnd(fixed, c.moving);
    EXPECT_EQ(snapped.x, c.snapped.x) << c.moving.x << "," << c.moving.y;
    EXPECT_EQ(snapped.y, c.snapped.y) << c.moving.x << "," << c.moving.y;
  }
}

TEST(TrackerMath, AScrollMovesTheEdgesTheHandleLeaves) {
  // The dragged edges stay under the mouse while the others follow the scrolled content. Handle 0
  // drags left and top, so right goes from 100 to 105 and bottom from 200 to 207. For hit 8 the
  // whole rectangle stays with the mouse.
  const LarkRect expected[9] = {
      {0, 0, 105, 207}, {5, 0, 100, 207}, {5, 7, 100, 200}, {0, 7, 105, 200}, {5, 0, 105, 207},
      {5, 7, 100, 207}, {5, 7, 105, 200}, {0, 7, 105, 207}, {0, 0, 100, 200},
  };
  for (int hit = 0; hit <= 8; ++hit) {
    LarkRect rect{0, 0, 100, 200};
    LarkShiftFixedEdges(rect, hit, 5, 7);
    EXPECT_EQ(rect, expected[hit]) << hit;
  }
}

TEST(TrackerMath, ResizingSnapsTheMovedEdgesAndMovingKeepsTheSize) {
  const LarkSnapTarget target{{40, 30}, {10, 10}, false};
  struct Case {
    int hit;
    LarkRect rect, snapped;
  };
  // On a grid of 10, hit 8 takes the corner (13, 17) to (10, 20) and keeps the 40 by 30 size. A
  // resize rounds just the dragged edges, such as right from 53 to 50.
  const Case cases[] = {
      {8, {13, 17, 53, 47}, {10, 20, 50, 50}},
      {0, {13, 17, 53, 47}, {10, 20, 53, 47}},
      {2, {13, 17, 53, 47}, {13, 17, 50, 50}},
      {5, {13, 17, 53, 47}, {13, 17, 50, 47}},
      {2, {13, 17, 23, 27}, {13, 17, 23, 27}},  // at the minimum size the far edges stay
  };
  for (const Case& c : cases) {
    LarkRect rect = c.rect;
    LarkSnapRect(c.hit, rect, target, 10, 10);
    EXPECT_EQ(rect, c.snapped) << c.hit;
  }
  LarkRect drawn{13, 17, 23, 27};
  LarkSnapRect(2, drawn, {{0, 0}, {10, 10}, true}, 10, 10);
  EXPECT_EQ(drawn, (LarkRect{10, 20, 20, 30})) << "a new object snaps its start corner, then its far edges";
  LarkRect untouched{13, 17, 53, 47};
  LarkSnapRect(8, untouched, target, 0, 10);
  EXPECT_EQ(untouched, (LarkRect{13, 17, 53, 47})) << "a step below 1 does not snap";
}

TEST(TrackerMath, ALockedGridMovePutsTheCentreOnALineOrAHalfStep) {
  // The centre's x goes from 18 to 15, which puts the edges on 0 and 30. A centre on a grid line
  // would leave both edges of this width between lines.
  LarkRect threeSteps{3, 3, 33, 23};
  LarkSnapMove(threeSteps, 10, 10);
  EXPECT_EQ(threeSteps, (LarkRect{0, 0, 30, 20})) << "width 3 steps: centre on a half step, edges on lines";
  LarkRect twoSteps{3, 3, 23, 23};
  LarkSnapMove(twoSteps, 10, 10);
  EXPECT_EQ(twoSteps.Center().x % 10, 0) << "width 2 steps: centre on a line";
  EXPECT_EQ(twoSteps.Width(), 20);
}

TEST(TrackerMath, KeepingTheProportionsFollowsTheDraggedHandle) {
  // The ratio is 2:1. Handles 0, 2 and 5 take the height from the width, 60 giving 30, and handle
  // 0 moves the top because the bottom is fixed: 50 - 30 = 20. Handle 6 drags the bottom alone, so
  // its height of 50 sets the width to 100.
  const LarkSize start{40, 20};
  struct Case {
    int hit;
    LarkRect rect, kept;
  };
  const Case cases[] = {
      {0, {0, 0, 60, 50}, {0, 20, 60, 50}},
      {2, {0, 0, 60, 50}, {0, 0, 60, 30}},
      {5, {0, 0, 60, 50}, {0, 0, 60, 30}},
      {6, {0, 0, 60, 50}, {0, 0, 100, 50}},
  };
  for (const Case& c : cases) {
    LarkRect rect = c.rect;
    LarkKeepAspect(c.hit, rect, start);
    EXPECT_EQ(rect, c.kept) << c.hit;
  }
}

TEST(TrackerMath, TheAutoScrollRunsNearTheEdgeAtTheBandsRate) {
  const LarkSize client{400, 300};
  const LarkScrollRange room{50, 0, 500, 100};
  const LarkScrollRange atStart{0, 0, 500, 100};
  EXPECT_FALSE(LarkAutoScrollDirection({200, 150}, client, room, room, 0).Any()) << "well inside";
  const LarkPoint band30{25, 150}, band20{15, 150}, edge{5, 150};
  int scrolls30 = 0, scrolls20 = 0, scrollsEdge = 0;
  // Six ticks hold a whole number of turns for each rate: 2 scrolls at 25 units from the edge, 3
  // at 15 and 6 at 5. The comparison binds before +=, so a tick adds 1 or 0.
  for (unsigned tick = 0; tick < 6; ++tick) {
    scrolls30 += LarkAutoScrollDirection(band30, client, room, room, tick).dx == -1;
    scrolls20 += LarkAutoScrollDirection(band20, client, room, room, tick).dx == -1;
    scrollsEdge += LarkAutoScrollDirection(edge, client, room, room, tick).dx == -1;
  }
  EXPECT_EQ(scrolls30, 2);
  EXPECT_EQ(scrolls20, 3);
  EXPECT_EQ(scrollsEdge, 6);
  EXPECT_FALSE(LarkAutoScrollDirection(edge, client, atStart, room, 0).Any()) << "already at the start";
  EXPECT_EQ(LarkAutoScrollDirection({395, 295}, client, room, room, 0).dy, 1);
  EXPECT_EQ(LarkAutoScrollPeriod(30, 10, 100), 30);
  EXPECT_EQ(LarkAutoScrollPeriod(30, 20, 400), 120);
}

TEST(TrackerMath, ALineRunsTheOtherDiagonalWhenItsDragCrossesOver) {
  // Crossing one axis puts the line on the other diagonal; crossing both, as with -10 by -10,
  // brings it back.
  EXPECT_FALSE(LarkIsLineReversed(2, kLarkLineDown, {0, 0, 10, 10}));
  EXPECT_TRUE(LarkIsLineReversed(2, kLarkLineDown, {0, 0, -10, 10}));
  EXPECT_FALSE(LarkIsLineReversed(2, kLarkLineDown, {0, 0, -10, -10}));
  EXPECT_TRUE(LarkIsLineReversed(8, kLarkLineUp, {0, 0, 10, 10}));
  EXPECT_TRUE(LarkIsLineReversed(1, kLarkLineDown, {0, 0, 10, 10}));
  EXPECT_FALSE(LarkIsLineReversed(1, kLarkLineDown, {0, 10, 10, 0}));
}

}  // namespace
