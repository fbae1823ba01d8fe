#include "forms/framework/routing/tests/routetestsupport.h"

#include <gtest/gtest.h>

#include <string>

// Every anchor code of either terminal and every place of the second
// terminal around the first gives segments along the axes, from terminal 2
// to terminal 1.
TEST(GridLineRoutes, EveryClassPairGivesAxisParallelSegments) {
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(1000, 1000, {}, 20, true));
  const LarkPoint first{500, 500};
  const PVInt32 shifts[] = {-200, 0, 200};
  for (int code1 = -1; code1 <= 8; ++code1)
    for (int code2 = -1; code2 <= 8; ++code2)
      for (PVInt32 dx : shifts)
        for (PVInt32 dy : shifts)
          for (PVInt32 offset : {0, 5}) {
            const LarkPoint second{first.x + dx, first.y + dy};
            const LarkRoutePath path = router.Route(offset, first.x, first.y, code1, second.x, second.y, code2);
            ASSERT_GE(path.size(), 1u);
            EXPECT_EQ(path.front(), second);
            EXPECT_EQ(path.back(), first);
            for (std::size_t i = 1; i < path.size(); ++i)
              EXPECT_TRUE(path[i - 1].x == path[i].x || path[i - 1].y == path[i].y)
                  << code1 << "/" << code2 << " " << dx << "," << dy << " offset " << offset << ": " << DescribePath(path);
          }
}

TEST(GridLineRoutes, WithoutObstaclesTheTableShapeIsUsedUnchanged) {
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(1000, 1000, {}, 20, true));
  // Right middle to the left middle of a terminal below and to the right:
  // exits 5 and 7, row 1, class 0/0: entry 0x006, shape 0, steps 2 and 4,
  // A (500, 520), B (820, 700); the collinear points go.
  EXPECT_EQ(DescribePath(router.Route(0, 500, 500, 5, 800, 700, 7)), "(800,700)(500,700)(500,500)");
  // Centre to centre on one row: exits 5 and 7, class 0/1: entry 0x004.
  EXPECT_EQ(DescribePath(router.Route(0, 500, 500, 8, 800, 500, 8)), "(800,500)(500,500)");
  // Bottom middle to top middle below: exits 6 and 4, row 14, class 1/0: 0x0A2, shape 10.
  EXPECT_EQ(DescribePath(router.Route(0, 500, 500, 6, 500, 800, 4)), "(500,800)(500,500)");
}

TEST(GridLineRoutes, MiddleAnchorsLeaveTowardsTheOtherTerminal) {
  CLarkConnectorRouter router;
  router.Prepare(RoutingForm(1000, 1000, {}, 20, true));
  // Terminal 2 below and to the left: terminal 1 takes exit 7, terminal 2
  // exit 5, whatever their middle anchors: row 4, class 2/0, entry 0x003,
  // shape 0, steps 1 and 2: A (520, 520), B (300, 700).
  EXPECT_EQ(DescribePath(router.Route(0, 500, 500, 5, 300, 700, 7)), "(300,700)(520,700)(520,500)(500,500)");
  EXPECT_EQ(DescribePath(router.Route(0, 500, 500, 8, 300, 700, 8)), "(300,700)(520,700)(520,500)(500,500)");
}
