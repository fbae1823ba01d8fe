#include "layout/boxes/pvboxstyleholds.h"

#include "layout/boxes/pvlayoutboxes.h"
#include "style/pvstyle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A style lives while any record holds it, whoever made it has let go,
// and goes with the last record, also when records of two styles take
// turns (the last style asked is kept at hand) and when a record's style
// is replaced.
TEST(BoxStyleHolds, AStyleLivesWhileARecordHoldsIt) {
  auto first = std::make_shared<const PVStyle>();
  auto second = std::make_shared<const PVStyle>();
  const std::weak_ptr<const PVStyle> firstAlive = first, secondAlive = second;
  auto a = std::make_unique<PVElementBox>(kBoxInline, nullptr, nullptr);
  auto b = std::make_unique<PVElementBox>(kBoxBlock, first, nullptr);
  a->SetStyle(first);
  auto c = std::make_unique<PVElementBox>(kBoxInline, second, nullptr);
  const PVStyle* const firstRecord = first.get();
  first.reset();
  second.reset();
  EXPECT_EQ(&a->GetStyle(), firstRecord);
  EXPECT_EQ(&b->GetStyle(), firstRecord);

  a.reset();
  EXPECT_FALSE(firstAlive.expired());
  b->SetStyle(secondAlive.lock());
  EXPECT_TRUE(firstAlive.expired());
  c.reset();
  EXPECT_FALSE(secondAlive.expired());
  b.reset();
  EXPECT_TRUE(secondAlive.expired());
}

// A record without a style answers the empty one, and holds nothing.
TEST(BoxStyleHolds, NoStyleHoldsNothing) {
  EXPECT_EQ(pvHoldBoxStyle(nullptr), nullptr);
  pvReleaseBoxStyle(nullptr);
  PVElementBox box(kBoxBlock, nullptr, nullptr);
  const PVStyle& empty = box.GetStyle();
  PVTextRunBox other(nullptr, 0, 0);
  EXPECT_EQ(&other.GetStyle(), &empty);
}

}  // namespace
