// The outline framed around a selection made of several rectangles: one
// frame around their union, with no edge where two rectangles meet.
#include "layout/root/pvlinetable.h"
#include "layout/display/pvselectionoutline.h"

#include <gtest/gtest.h>

namespace {

using Segments = std::vector<PVOutlineSegment>;

TEST(SelectionOutline, FramesTheUnionOfTheRectangles) {
  const struct {
    const char* name;
    std::vector<PVDocRect> rects;
    Segments outline;
  } cases[] = {
      {"nothing", {}, {}},
      {"an empty rectangle", {{3, 3, 0, 5}}, {}},
      {"one rectangle", {{0, 0, 10, 5}}, {{0, 0, 10, 0}, {0, 5, 10, 5}, {0, 0, 0, 5}, {10, 0, 10, 5}}},
      {"two lines of one width, touching",
       {{0, 0, 10, 5}, {0, 5, 10, 5}},
       {{0, 0, 10, 0}, {0, 10, 10, 10}, {0, 0, 0, 10}, {10, 0, 10, 10}}},
      {"overlapping copies", {{0, 0, 10, 5}, {0, 0, 10, 5}, {2, 1, 3, 3}},
       {{0, 0, 10, 0}, {0, 5, 10, 5}, {0, 0, 0, 5}, {10, 0, 10, 5}}},
      // A selection from the middle of one line into the next: a step on
      // each side.
      {"a staircase",
       {{5, 0, 10, 5}, {0, 5, 10, 5}},
       {{5, 0, 15, 0}, {0, 5, 5, 5}, {10, 5, 15, 5}, {0, 10, 10, 10},
        {0, 5, 0, 10}, {5, 0, 5, 5}, {10, 5, 10, 10}, {15, 0, 15, 5}}},
      {"two apart", {{0, 0, 2, 2}, {5, 0, 2, 2}},
       {{0, 0, 2, 0}, {5, 0, 7, 0}, {0, 2, 2, 2}, {5, 2, 7, 2},
        {0, 0, 0, 2}, {2, 0, 2, 2}, {5, 0, 5, 2}, {7, 0, 7, 2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(pvUnionOutline(c.rects), c.outline) << c.name;
}

}  // namespace
