/*
 * Exercises the functions that test, edit, scale and join lists of points. A closed outline
 * repeats its first point as its last, so edits at one end are also checked for their effect on
 * the other. Most results are compared as text from describePoints, which covers count, order and
 * coordinates in one comparison.
 */
#include "forms/kinds/shapes/larkpolypoints.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string describePoints(const LarkPolyPoints& points) {
  std::string text;
  for (const LarkPoint& p : points) text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}

}  // namespace

TEST(PolyPoints, ClosedAndDeletable) {
  const LarkPolyPoints triangle{{-24, -24}, {25, -24}, {-24, 25}, {-24, -24}};
  EXPECT_TRUE(LarkPolyIsClosed(triangle));
  EXPECT_TRUE(LarkPolyCanDeletePoint(triangle));
  EXPECT_FALSE(LarkPolyIsClosed({{0, 0}, {0, 0}}));
  EXPECT_TRUE(LarkPolyCanDeletePoint({{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_FALSE(LarkPolyCanDeletePoint({{0, 0}, {10, 0}}));
  // Closed by the repeated (0,0), this has only two different points, so it is refused just like
  // the two-point line above.
  EXPECT_FALSE(LarkPolyCanDeletePoint({{0, 0}, {10, 0}, {0, 0}}));
  // The tolerance applies to each axis: 4 off in both x and y still coincides, though that is over
  // 5 in a straight line, while 5 in x alone does not.
  EXPECT_TRUE(LarkPointsCoincide({0, 0}, {4, -4}));
  EXPECT_FALSE(LarkPointsCoincide({0, 0}, {5, 0}));
}

TEST(PolyPoints, DeletingTheFirstPointOfAClosedOutlineMovesTheClosingPoint) {
  LarkPolyPoints square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  LarkPolyDeletePoint(square, 4);  // the closing point counts as 0
  EXPECT_EQ(describePoints(square), "(10,0)(10,10)(0,10)(10,0)");
  EXPECT_TRUE(LarkPolyIsClosed(square));
}

TEST(PolyPoints, MovingTheLastPointNearTheFirstCloses) {
  LarkPolyPoints open{{0, 0}, {50, 0}, {50, 50}, {3, -4}};
  LarkPolyMergeCoincident(open, false, 3);
  EXPECT_EQ(open.back(), open.front());
  EXPECT_TRUE(LarkPolyIsClosed(open));
}

TEST(PolyPoints, APointMovedOntoItsNeighbourMerges) {
  LarkPolyPoints line{{0, 0}, {50, 0}, {52, 3}, {100, 100}};
  // Point 2 is the moved one. It lies 2 and 3 away from point 1, within the tolerance, so point 1
  // goes and the moved position stays.
  LarkPolyMergeCoincident(line, false, 2);
  EXPECT_EQ(describePoints(line), "(0,0)(52,3)(100,100)");
  LarkPolyPoints two{{0, 0}, {2, 2}};
  LarkPolyMergeCoincident(two, true, 1);
  EXPECT_EQ(two.size(), 2u);  // never below two points
}

TEST(PolyPoints, InsertingStopsAtTheCountsLimit) {
  LarkPolyPoints points{{0, 0}, {10, 0}};
  EXPECT_TRUE(LarkPolyInsertPoint(points, 0, {5, 5}));
  EXPECT_EQ(describePoints(points), "(0,0)(5,5)(10,0)");
  LarkPolyPoints full(kLarkMaxPolyPoints, LarkPoint{1, 1});
  EXPECT_FALSE(LarkPolyInsertPoint(full, 0, {5, 5}));
  EXPECT_EQ(full.size(), kLarkMaxPolyPoints);
}

TEST(PolyPoints, BoundsAndScaling) {
  // Equal x values would give no width, so the right edge becomes 5 + 1 = 6, while the bottom is
  // simply the largest y. The parentheses stop the macro from splitting the braces at their
  // commas.
  EXPECT_EQ(LarkPolyBounds({{5, 3}, {5, 9}}), (LarkRect{5, 3, 6, 9}));
  LarkPolyPoints triangle{{-24, -24}, {25, -24}, {-24, 25}, {-24, -24}};
  LarkPolyScaleToSize(triangle, {98, 49});  // twice as wide
  EXPECT_EQ(describePoints(triangle), "(-48,-24)(50,-24)(-48,25)(-48,-24)");
  // Points on one vertical line keep their x whatever the width.
  LarkPolyPoints upright{{0, -10}, {0, 10}};
  LarkPolyScaleToSize(upright, {40, 40});
  EXPECT_EQ(describePoints(upright), "(0,-20)(0,20)");
}

TEST(PolyPoints, OpeningMovesPointZeroAQuarterTowardTheCentre) {
  LarkPolyPoints square{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  // The centre is near 50, and a quarter of the way there is 12.5, cut to 12. The old closing
  // point stays at (0,0), so the ends part.
  LarkPolyOpen(square, 0, {0, 0, 101, 101});
  EXPECT_EQ(describePoints(square), "(12,12)(100,0)(100,100)(0,100)(0,0)");
  EXPECT_FALSE(LarkPolyIsClosed(square));
  LarkPolyPoints again{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  // The outline is rotated so that point 2 comes first, and its old position becomes the end. From
  // 100 toward 50 a quarter gives 87.5, cut to 87.
  LarkPolyOpen(again, 2, {0, 0, 101, 101});
  EXPECT_EQ(describePoints(again), "(87,87)(0,100)(0,0)(100,0)(100,100)");
}

TEST(PolyPoints, JoiningChainsTheLinesThroughTheMidpoints) {
  LarkPolyPoints points;
  // The facing ends (10,0) and (12,1) coincide within the tolerance and become one point: x is 22
  // / 2 = 11, y is 1 / 2, cut to 0.
  ASSERT_TRUE(LarkPolyJoinLines({{{0, 0}, {10, 0}}, {{12, 1}, {30, 20}}}, points));
  EXPECT_EQ(describePoints(points), "(0,0)(11,0)(30,20)");
  // The second line reversed, then the first: the chain still forms.
  ASSERT_TRUE(LarkPolyJoinLines({{{10, 0}, {0, 0}}, {{30, 20}, {12, 1}}}, points));
  EXPECT_EQ(describePoints(points), "(0,0)(11,0)(30,20)");
  // Three lines round a triangle close the outline.
  ASSERT_TRUE(LarkPolyJoinLines({{{0, 0}, {50, 0}}, {{50, 0}, {0, 50}}, {{0, 50}, {2, 2}}}, points));
  EXPECT_TRUE(LarkPolyIsClosed(points));
  // A broken chain answers false and leaves the points.
  const LarkPolyPoints before = points;
  // The ends are 30 and 40 apart, too far to join. The points still hold the triangle here, so a
  // failed call that cleared or partly filled them would show.
  EXPECT_FALSE(LarkPolyJoinLines({{{0, 0}, {10, 0}}, {{40, 40}, {60, 60}}}, points));
  EXPECT_FALSE(LarkPolyJoinLines({{{0, 0}, {10, 0}}}, points));
  EXPECT_EQ(points, before);
}
