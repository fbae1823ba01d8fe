// The display's own dirty region and clip stack.
#include "layout/display/pvclipstack.h"
#include "layout/display/pvdirtyregion.h"

#include <gtest/gtest.h>

namespace {

TEST(DirtyRegion, MergesWhatMeetsAndDropsWhatAPaintCovered) {
  PVDirtyRegion dirty;
  dirty.Add({0, 0, 0, 10});  // empty: ignored
  EXPECT_TRUE(dirty.IsEmpty());
  dirty.Add({0, 0, 10, 10});
  dirty.Add({50, 50, 10, 10});
  EXPECT_EQ(dirty.Rects().size(), 2u);
  // A rectangle that joins both leaves one.
  dirty.Add({5, 5, 50, 50});
  ASSERT_EQ(dirty.Rects().size(), 1u);
  EXPECT_EQ(dirty.Bounds(), (PVDocRect{0, 0, 60, 60}));
  dirty.Add({100, 0, 5, 5});
  dirty.Validate({0, 0, 60, 60});
  ASSERT_EQ(dirty.Rects().size(), 1u);
  EXPECT_EQ(dirty.Bounds(), (PVDocRect{100, 0, 5, 5}));
  dirty.Validate({0, 0, 102, 5});  // only part of it: it stays
  EXPECT_FALSE(dirty.IsEmpty());
}

TEST(DirtyRegion, ClientRectanglesAreScrolledAndClamped) {
  EXPECT_EQ(pvDocToClient({100, 200, 50, 20}, 30, 150), (PVDocRect{70, 50, 50, 20}));
  EXPECT_EQ(pvDocToClient({0, 0x7FFF0000, 10, 0x7FFF}, 0, 0), (PVDocRect{0, 32000, 10, 0}));
  EXPECT_EQ(pvDocToClient({-40000, 10, 80000, 10}, 0, 0), (PVDocRect{-32000, 10, 64000, 10}));
}

TEST(ClipStack, SavesRemovesAndRestores) {
  PVClipStack clip;
  EXPECT_FALSE(clip.Current());
  clip.Intersect({0, 0, 100, 100});
  clip.Intersect({50, 80, 100, 100});
  EXPECT_EQ(*clip.Current(), (PVDocRect{50, 80, 50, 20}));
  clip.Save();
  clip.Remove();
  EXPECT_FALSE(clip.Current());
  clip.Restore();
  EXPECT_EQ(*clip.Current(), (PVDocRect{50, 80, 50, 20}));
  clip.Intersect({200, 200, 5, 5});  // nothing in common: nothing drawn
  EXPECT_EQ(clip.Current()->width, 0);
  clip.Restore();  // nothing saved: stays
  EXPECT_EQ(clip.Depth(), 0u);
}

}  // namespace
