/*
 * Runs the connector router on small forms and compares its paths, exits and counters with values
 * worked out by hand. A test prepares the router with a frame first and then asks for a route, an
 * exit or a finished path. Routes come back from terminal 2 to terminal 1, so the front of a path
 * is the second point passed in. The routing tests make a router of their own, which lets the
 * counters start at zero.
 */
#include "forms/framework/routing/tests/routetestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(ConnectorRouter, FreeSpaceGivesTheLShapeWithTheHorizontalLegFirst) {
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(600, 400));
  const LarkRoutePath path = router.Route(0, 100, 100, 8, 300, 200, 8);
  // Read backwards from terminal 1: level from (100, 100) to (300, 100), then down to (300, 200).
  // Nothing blocks this corner, so the search counter stays at zero.
  EXPECT_EQ(DescribePath(path), "(300,200)(300,100)(100,100)");
  EXPECT_EQ(router.SearchCount(), 0u);
}

TEST(ConnectorRouter, ATerminalOnASideLeavesPerpendicularToTheWidenedMargin) {
  CLarkConnectorRouter router;
  const LarkRect box{100, 100, 200, 160};
  router.Prepare(RoutingForm(800, 600, {box}, 20));
  // The box grown by 10 is (90, 90, 210, 170); on the grid of 20 its right side lies at 220.
  const CLarkConnectorRouter::Exit exit = router.FindExit({200, 130}, {500, 400}, 5);
  EXPECT_EQ(exit.point, (LarkPoint{220, 130}));
  EXPECT_EQ(exit.node, (LarkPoint{220, 140}));  // the node nearer the other terminal's y

  const LarkRoutePath path = router.Route(0, 200, 130, 5, 500, 400, 8);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.back(), (LarkPoint{200, 130}));
  // Terminal 1 is the last point, so the point before it is where its perpendicular leg ends.
  const LarkPoint leg = path[path.size() - 2];
  EXPECT_EQ(leg.y, 130) << DescribePath(path);
  EXPECT_GE(leg.x, 220) << DescribePath(path);
  EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
  // The bound leaves out the last segment, the leg that starts on the box's own side; the others
  // must stay out of the box.
  for (std::size_t i = 1; i + 1 < path.size(); ++i) EXPECT_FALSE(SegmentCrosses(path[i - 1], path[i], box)) << DescribePath(path);
}

TEST(ConnectorRouter, ExitsOfTheCodes) {
  CLarkConnectorRouter router;
  const LarkRect box{100, 100, 200, 160};
  router.Prepare(RoutingForm(800, 600, {box}));
  struct Case {
    LarkPoint from;
    int code;
    LarkPoint exit;
  } cases[] = {
      {{150, 100}, 4, {150, 90}},   // top middle: the margin's top on a grid line
      {{150, 160}, 6, {150, 170}},  // bottom middle
      {{100, 130}, 7, {90, 130}},   // left middle
      {{300, 300}, 8, {310, 300}},  // free space on grid lines: the first side, right
      {{305, 300}, 4, {305, 290}},  // free space off a grid line: the cell's top
  };
  // The other terminal stays at (400, 400) for all cases, so the differences come from the start
  // point and the code.
  for (const Case& c : cases) EXPECT_EQ(router.FindExit(c.from, {400, 400}, c.code).point, c.exit) << c.code;
}

TEST(ConnectorRouter, TheMiddleSegmentMovesToTheMidpointLineWhenFree) {
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(600, 400));
  LarkRoutePath path{{100, 100}, {300, 100}, {300, 200}, {400, 200}};
  // The upright segment at x 300 joins level runs that begin at 100 and end at 400; the midpoint
  // is (100 + 400) / 2 = 250. Finish also leaves the path it was given empty, which is why it is
  // filled again below.
  EXPECT_EQ(DescribePath(router.Finish(path, 0)), "(100,100)(250,100)(250,200)(400,200)");
  EXPECT_TRUE(path.empty());

  router.Prepare(RoutingForm(600, 400, {{245, 120, 255, 180}}));
  path = {{100, 100}, {300, 100}, {300, 200}, {400, 200}};
  EXPECT_EQ(DescribePath(router.Finish(path, 0)), "(100,100)(300,100)(300,200)(400,200)");
}

TEST(ConnectorRouter, AnOffsetShiftsOnlyTheInnerPoints) {
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(600, 400));
  LarkRoutePath path{{0, 0}, {0, 50}, {100, 50}, {100, 150}, {200, 150}};
  const LarkRoutePath answer = router.Finish(path, 5);
  // An inner coordinate shared with an end stays put, or the end segment would slant: x 0 of the
  // first inner point and y 150 of the last are kept, while y 50 becomes 55 and x 100 becomes 105.
  EXPECT_EQ(DescribePath(answer), "(0,0)(0,55)(105,55)(105,150)(200,150)");
  EXPECT_TRUE(IsAxisParallel(answer));

  router.Prepare(RoutingForm(800, 600, {{300, 150, 400, 250}}));
  const LarkRoutePath routed = router.Route(7, 100, 200, 5, 600, 210, 7);
  EXPECT_EQ(routed.front(), (LarkPoint{600, 210}));
  EXPECT_EQ(routed.back(), (LarkPoint{100, 200}));
  EXPECT_TRUE(IsAxisParallel(routed)) << DescribePath(routed);
}

TEST(ConnectorRouter, RemoveCollinearDropsPointsOnOneLine) {
  // Covers a point in the middle of a level run, a repeated point and a point in the middle of an
  // upright run. The result tells whether something was dropped, so the second call on the reduced
  // path answers false.
  LarkRoutePath path{{0, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 30}, {20, 40}};
  EXPECT_TRUE(CLarkConnectorRouter::RemoveCollinear(path));
  EXPECT_EQ(DescribePath(path), "(0,0)(20,0)(20,40)");
  EXPECT_FALSE(CLarkConnectorRouter::RemoveCollinear(path));
}

TEST(ConnectorRouter, TheSearchGoesAroundAWallBetweenTheTerminals) {
  CLarkConnectorRouter router;
  // A wall across the whole line of sight, open only far below.
  const LarkRect wall{290, 0, 310, 300};
  router.Prepare(RoutingForm(600, 400, {wall}));
  const LarkRoutePath path = router.Route(0, 100, 100, 5, 500, 100, 7);
  EXPECT_EQ(router.SearchCount(), 1u);
  // The rectangle is the wall grown by 10 on each side, so the path must keep the margin as well
  // as miss the wall. The way round lies below y 310, inside the form's height of 400.
  EXPECT_FALSE(PathCrosses(path, {280, -10, 320, 310})) << DescribePath(path);
  EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
  EXPECT_EQ(path.front(), (LarkPoint{500, 100}));
  EXPECT_EQ(path.back(), (LarkPoint{100, 100}));
}

TEST(ConnectorRouter, TerminalsOver150StepsApartNeverSearch) {
  CLarkConnectorRouter router;
  // Both L-shapes are blocked; the terminals lie 200 lattice steps apart.
  const std::vector<LarkRect> blocks{{900, 50, 1000, 150}, {50, 900, 150, 1000}};
  router.Prepare(RoutingForm(1400, 1400, blocks));
  const LarkRoutePath far = router.Route(0, 100, 100, 8, 1100, 1100, 8);
  EXPECT_EQ(router.SearchCount(), 0u);
  // Without a search the path has to run through one of the blocks.
  EXPECT_TRUE(PathCrosses(far, blocks[0]) || PathCrosses(far, blocks[1])) << DescribePath(far);

  // Nearer, the same blocks make the search run and go round them.
  const std::vector<LarkRect> nearBlocks{{500, 50, 600, 150}, {50, 500, 150, 600}};
  router.Prepare(RoutingForm(1400, 1400, nearBlocks));
  // Now 60 columns plus 60 rows make 120 steps, within the limit of 150.
  const LarkRoutePath near = router.Route(0, 100, 100, 8, 700, 700, 8);
  EXPECT_EQ(router.SearchCount(), 1u);
  EXPECT_FALSE(PathCrosses(near, nearBlocks[0]) || PathCrosses(near, nearBlocks[1])) << DescribePath(near);
}

TEST(ConnectorRouter, TerminalsOutsideTheAreaGetTheCornerWithoutSearch) {
  CLarkConnectorRouter router;
  LarkRoutingFrame frame = RoutingForm(600, 400);
  // The area shrinks to (20, 20, 580, 380), which puts terminal 1 at x 10 outside it.
  frame.margins = {20, 20, 20, 20};
  router.Prepare(frame);
  EXPECT_EQ(DescribePath(router.Route(0, 10, 100, 8, 300, 200, 8)), "(300,200)(300,100)(10,100)");
}

TEST(ConnectorRouter, TheContextAndItsFlagsAreKeptWhileTheFormStaysTheSame) {
  CLarkConnectorRouter router;
  const LarkRoutingFrame frame = RoutingForm(600, 400, {{290, 0, 310, 300}});
  router.Prepare(frame);
  router.Route(0, 100, 100, 5, 500, 100, 7);
  const std::size_t computed = router.ComputedFlagCount();
  // With a count of zero the comparison after the second Prepare would hold without showing that
  // flags were kept.
  ASSERT_GT(computed, 0u);
  router.Prepare(frame);
  const LarkRoutePath again = router.Route(0, 100, 100, 5, 500, 100, 7);
  EXPECT_EQ(router.ComputedFlagCount(), computed);
  EXPECT_EQ(router.SearchCount(), 1u);  // the same request in the same context: the path remembered
  EXPECT_EQ(router.RememberedPathCount(), 1u);
  // A terminal moved by one lattice step is a new request, so the remembered path does not serve
  // it.
  router.Route(0, 100, 110, 5, 500, 100, 7);
  EXPECT_EQ(router.SearchCount(), 2u);

  LarkRoutingFrame moved = frame;
  // Moving an obstacle changes the context; the count is read before another route can fill the
  // flags again.
  moved.obstacles[0].Offset(10, 0);
  router.Prepare(moved);
  EXPECT_EQ(router.CachedFlagCount(), 0u);
  LarkRoutingFrame finer = frame;
  finer.stepX = 4;  // still a lattice of 10, but the view's grid changed
  router.Prepare(finer);
  EXPECT_EQ(router.StepX(), 10);
  EXPECT_EQ(router.CachedFlagCount(), 0u);
}

// A form of twelve rectangles in three rows; connectors between their sides
// route around every other rectangle with the margin.
TEST(ConnectorRouter, TheMazeIsRoutedAroundEveryRectangleWithItsMargin) {
  std::vector<LarkRect> boxes;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      // Boxes are numbered row × 4 + column, and the odd row is shifted by 40. Box 5 is row 1,
      // column 1: left 60 + 150 + 40 = 250, top 200, right 350, bottom 270. The narrowest gap
      // between neighbours in a row is 50, which leaves 30 between their margins.
      const PVInt32 left = 60 + column * 150 + (row % 2) * 40;
      const PVInt32 top = 60 + row * 140;
      boxes.push_back({left, top, left + 80 + (column % 2) * 20, top + 60 + (column % 3) * 10});
    }
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(800, 560, boxes));
  struct End {
    std::size_t box;
    int code;  // right, bottom, left or top middle
  };
  const auto anchor = [&](End end) {
    const LarkRect& r = boxes[end.box];
    switch (end.code) {
      // Box 0 is (60, 60, 140, 120), so its right middle is (140, 90).
      case 5: return LarkPoint{r.right, (r.top + r.bottom) / 2};
      case 6: return LarkPoint{(r.left + r.right) / 2, r.bottom};
      case 7: return LarkPoint{r.left, (r.top + r.bottom) / 2};
      default: return LarkPoint{(r.left + r.right) / 2, r.top};
    }
  };
  const std::pair<End, End> links[] = {
      {{0, 5}, {11, 7}}, {{3, 6}, {8, 4}}, {{1, 6}, {10, 4}}, {{4, 5}, {7, 7}}, {{2, 7}, {9, 5}}, {{0, 6}, {7, 6}},
  };
  for (const auto& [one, two] : links) {
    const LarkPoint p1 = anchor(one), p2 = anchor(two);
    const LarkRoutePath path = router.Route(0, p1.x, p1.y, one.code, p2.x, p2.y, two.code);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), p2);
    EXPECT_EQ(path.back(), p1);
    EXPECT_TRUE(IsAxisParallel(path)) << DescribePath(path);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      LarkRect kept = boxes[b];
      // SegmentCrosses ignores edges, so a path may run exactly along the margin's border.
      kept.Inflate(CLarkConnectorRouter::kObstacleMargin, CLarkConnectorRouter::kObstacleMargin);
      for (std::size_t i = 1; i < path.size(); ++i) {
        // The end segments leave their own rectangle through its margin.
        const bool ownEnd = (i == 1 && b == two.box) || (i + 1 == path.size() && b == one.box);
        if (ownEnd) continue;
        EXPECT_FALSE(SegmentCrosses(path[i - 1], path[i], kept))
            << "box " << b << " link " << one.box << "-" << two.box << ": " << DescribePath(path);
      }
    }
  }
}

// Compares addresses, so two calls must return the same object and not equal ones.
TEST(ConnectorRouter, OneRouterServesTheProgram) { EXPECT_EQ(&LarkGetConnectorRouter(), &LarkGetConnectorRouter()); }
