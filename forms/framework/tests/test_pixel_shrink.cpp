// Shrinking a picture of ink on a ground colour keeps its strokes.
#include "forms/framework/draw/larkpixelshrink.h"

#include <gtest/gtest.h>

namespace {

constexpr LarkColor W = 0xFFFFFF;  // the ground
constexpr LarkColor K = 0x000000;
constexpr LarkColor G = 0x808080;
constexpr LarkColor R = LarkRGB(255, 0, 0);

// Colours are listed row by row and must number width * height; alpha stays empty.
LarkPixels picture(PVInt32 width, PVInt32 height, std::vector<LarkColor> colors) {
  return {width, height, std::move(colors), {}};
}

TEST(PixelShrink, EachPixelKeepsTheInkiestOfThoseItStandsFor) {
  struct Case {
    const char* what;
    LarkPixels source;
    LarkSize size;
    std::vector<LarkColor> shrunk;
  };
  // In the first case each result pixel stands for a 2 by 2 block, and the left block holds the
  // stroke. Summed over the channels, red lies 510 from white and grey 381. For 5 columns into 2,
  // a fixed step of 5 / 2 = 2 would miss the last column, where the ink is.
  const Case cases[] = {
      {"a one-pixel stroke survives halving", picture(4, 2, {W, K, W, W, W, K, W, W}), {2, 1}, {K, W}},
      {"the darker of two inks", picture(2, 1, {G, K}), {1, 1}, {K}},
      {"a colour far from the ground", picture(2, 1, {G, R}), {1, 1}, {R}},
      {"ground stays ground", picture(3, 3, std::vector<LarkColor>(9, W)), {1, 1}, {W}},
      {"uneven steps cover every column", picture(5, 1, {W, W, W, W, K}), {2, 1}, {W, K}},
      {"the same size copies", picture(2, 1, {K, G}), {2, 1}, {K, G}},
  };
  for (const Case& c : cases) {
    const LarkPixels shrunk = LarkShrinkKeepingInk(c.source, c.size, W);
    EXPECT_EQ(shrunk.width, c.size.cx) << c.what;
    EXPECT_EQ(shrunk.height, c.size.cy) << c.what;
    EXPECT_EQ(shrunk.colors, c.shrunk) << c.what;
  }
}

// Ink is judged by its distance from the ground passed in, not by darkness, so one white pixel in
// four wins.
TEST(PixelShrink, InkOnADarkGroundIsTheLightPixels) {
  const LarkPixels shrunk = LarkShrinkKeepingInk(picture(2, 2, {K, K, K, W}), {1, 1}, K);
  EXPECT_EQ(shrunk.colors, std::vector<LarkColor>{W});
}

TEST(PixelShrink, NothingToShrinkOrNoRoomGivesNothing) {
  EXPECT_TRUE(LarkShrinkKeepingInk({}, {2, 2}, W).Empty());
  EXPECT_TRUE(LarkShrinkKeepingInk(picture(2, 1, {K, K}), {0, 1}, W).Empty());
}

}  // namespace
