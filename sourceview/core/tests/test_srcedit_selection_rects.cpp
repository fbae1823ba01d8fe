#include "sourceview/core/srceditselectionrects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A margin of 30 pixels, rows 16 high, a client of 400 by 160.
const SrcEditTextArea kArea{30, 400, 160, 16};

TEST(SrcEditSelectionRects, OneRowOrFirstMiddleAndLast) {
  struct Case {
    const char* what;
    SrcEditClientPoint a, b;
    std::vector<SrcEditRect> rects;
  } cases[] = {
      {"inside one row", {50, 32}, {90, 32}, {{50, 32, 90, 48}}},
      {"inside one row, made backwards", {90, 32}, {50, 32}, {{50, 32, 90, 48}}},
      {"row 2 to row 5: three rectangles", {70, 16}, {110, 64},
       {{70, 16, 400, 32}, {30, 32, 400, 64}, {30, 64, 110, 80}}},
      {"made from the bottom up", {110, 64}, {70, 16}, {{70, 16, 400, 32}, {30, 32, 400, 64}, {30, 64, 110, 80}}},
      {"neighbouring rows have no middle", {70, 16}, {110, 32}, {{70, 16, 400, 32}, {30, 32, 110, 48}}},
      {"scrolled left of the text origin", {-20, 16}, {10, 16}, {}},
      {"the last row at its start", {70, 16}, {30, 32}, {{70, 16, 400, 32}}},
      {"running below the client", {70, 144}, {80, 192}, {{70, 144, 400, 160}}},
      {"starting above the client", {70, -32}, {80, 16}, {{30, 0, 400, 16}, {30, 16, 80, 32}}},
  };
  for (const Case& c : cases) EXPECT_EQ(srcEditSelectionRects(c.a, c.b, kArea), c.rects) << c.what;
}

TEST(SrcEditSelectionRects, PointsInsideTheHighlight) {
  const SrcEditClientPoint a{70, 16}, b{110, 64};
  struct Case {
    PVInt32 x, y;
    bool inside;
  } cases[] = {
      {80, 20, true},   {60, 20, false},  // first row, right and left of its x
      {31, 40, true},   {20, 40, false},  // middle rows, and the margin beside them
      {100, 70, true},  {120, 70, false}, // last row, left and right of its x
      {80, 90, false},  {80, 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(srcEditPointInSelection(a, b, kArea, c.x, c.y), c.inside) << c.x << ',' << c.y;
}

}  // namespace
