// Pixel rounding must give what std::lround gives, halves away from zero
// included, on the floats next to each half.
#include "layout/display/pvrounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

TEST(PixelRounding, AgreesWithLroundAroundHalvesAndAtTheEdges) {
  for (float value : {0.0f, -0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 7.25f, -7.75f, 1073741760.0f,
                      1073741824.0f, -3.0e9f, 3.0e9f}) {
    for (float probe : {std::nextafter(value, -1e30f), value, std::nextafter(value, 1e30f)})
      EXPECT_EQ(pvRoundedPixels(probe), PVInt32(std::lround(probe))) << probe;
  }
  EXPECT_EQ(pvRoundedPixels(0.49999997f), 0);
  EXPECT_EQ(pvRoundedPixels(-0.49999997f), 0);
}
