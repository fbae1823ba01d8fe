/*
 * Checks how hot spots, clickable areas kept in a list by their owner, are placed, hit and drawn.
 * The fixture puts an owner of 100 x 50 on a test view and replaces the picture loader, so that
 * spots take their sizes from pictures of known size. A spot has to be added to the owner's list
 * and placed before its rectangle means anything. Clicks go from the list to the owner, whose
 * answer comes back as the result of the hit test.
 */
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

// An object that answers a hot spot's click with the spot's id.
class LarkSpotOwner : public LarkTestBox {
public:
  LarkSpotOwner() = default;
  // Returning the id makes the result of a hit test tell which spot was hit, and the recorded
  // messages show whether a click was passed on at all.
  int OnHotSpotClick(PVInt32 id, CHotSpotOb&, int, int, int message) override {
    clicks.push_back(message);
    return id;
  }
  std::vector<int> clicks;
};

// Pictures by number: 20 x 20 and 14 x 15; every other number names none.
class LarkHotSpotTest : public ::testing::Test {
protected:
  void SetUp() override {
    LarkSetPictureLoader([](PVInt32 id) -> std::unique_ptr<ILarkDC> {
      if (id == 27932) return std::make_unique<LarkRecordingDC>(false, LarkSize{20, 20});
      if (id == 27933) return std::make_unique<LarkRecordingDC>(false, LarkSize{14, 15});
      return nullptr;
    });
    const LarkRect rect{0, 0, 100, 50};
    owner_ = static_cast<LarkSpotOwner*>(view_.Adopt(new LarkSpotOwner, "Box", rect));
  }
  void TearDown() override { LarkSetPictureLoader(nullptr); }

  CHotSpotOb& Add(PVInt32 id, int placement, int dx = 0, int dy = 0) {
    owner_->GetHotSpots()->Add(std::make_unique<CHotSpotOb>(id, placement, dx, dy, 513, owner_));
    CHotSpotOb& spot = (*owner_->GetHotSpots())[owner_->GetHotSpots()->GetCount() - 1];
    spot.PlaceSpot();
    return spot;
  }

  LarkTestView view_;
  LarkSpotOwner* owner_ = nullptr;
};

TEST_F(LarkHotSpotTest, PlacesPicturesOnTheOwnersRectangle) {
  struct Case {
    PVInt32 id;
    int placement, dx, dy;
    LarkRect expected;
  } cases[] = {
      {27932, 8, 0, 0, {80, 15, 100, 35}}, {27933, 3, 0, 0, {0, 35, 14, 50}}, {27932, 0, 2, 3, {2, 3, 22, 23}},
      {27932, 1, 0, 0, {40, 0, 60, 20}},   {27932, 2, 5, 0, {75, 0, 95, 20}}, {27932, 4, 0, 1, {40, 29, 60, 49}},
      {27932, 5, 0, 0, {80, 30, 100, 50}}, {27932, 6, 0, 0, {0, 15, 20, 35}}, {27932, 7, 0, 0, {40, 15, 60, 35}},
      {27932, 9, 7, 7, {0, 0, 20, 20}},    {4242, 8, 0, 0, {0, 0, 0, 0}},  // no picture: the owner's corner, no size
  };
  // Placement 8 centres a spot on the right edge: left 100 - 20 = 80, top (50 - 20) / 2 = 15.
  // Offsets at the right and bottom edges move inwards, so dx 5 at placement 2 gives 100 - 20 - 5
  // = 75. Placement 9 ignores its offsets.
  for (const Case& c : cases) {
    owner_->GetHotSpots()->DeleteAll();
    EXPECT_EQ(Add(c.id, c.placement, c.dx, c.dy).GetSpotRect(), c.expected) << c.placement;
  }
}

TEST_F(LarkHotSpotTest, EdgesCountAndTheFirstAddedAnswers) {
  Add(27932, 8);  // (80, 15)-(100, 35)
  Add(27933, 5);  // (86, 35)-(100, 50)
  CHotSpotList& spots = *owner_->GetHotSpots();
  // This point lies on the border of both spots, and the one added first wins.
  EXPECT_EQ(spots.HitTestAll(100, 35, 513, true), 27932);
  EXPECT_EQ(spots.HitTestAll(90, 45, 513, true), 27933);
  EXPECT_EQ(spots.HitTestAll(79, 20, 513, true), 0);
  // With false the list reports the hit as 1 and does not call the owner, so clicks keeps its two
  // entries.
  EXPECT_EQ(spots.HitTestAll(80, 15, 513, false), 1);
  EXPECT_EQ(owner_->clicks, (std::vector<int>{513, 513}));
  EXPECT_EQ(owner_->HitTestHotSpots(85, 20, 512, false), kLarkHotSpotCursor);
  EXPECT_EQ(owner_->HitTestHotSpots(5, 5, 512, false), 0);

  LarkRecordingDC dc;
  spots.DrawAll(dc);
  EXPECT_EQ(dc.CallsStartingWith("Blit"),
            (std::vector<std::string>{"Blit 80,15,100,35 from 0,0", "Blit 86,35,100,50 from 0,0"}));
}

TEST_F(LarkHotSpotTest, AWholeObjectSpotKeepsItsSizeUntilRebuilt) {
  owner_->GetHotSpots()->Add(std::make_unique<CHotSpotOb>(516, owner_));
  owner_->BuildHotSpots();
  CHotSpotOb& whole = (*owner_->GetHotSpots())[0];
  EXPECT_EQ(whole.GetId(), -1);
  EXPECT_EQ(whole.GetSpotRect(), (LarkRect{0, 0, 100, 50}));
  owner_->SetRect({10, 10, 210, 110});
  owner_->Update(true, 0);
  EXPECT_EQ(whole.GetSpotRect(), (LarkRect{10, 10, 110, 60}));
  // Inside the enlarged owner but outside the spot, which moved along and stayed 100 x 50.
  EXPECT_EQ(owner_->GetHotSpots()->HitTestAll(150, 20, 516, false), 0);
  LarkRecordingDC dc;
  owner_->GetHotSpots()->DrawAll(dc);
  EXPECT_TRUE(dc.calls.empty());
}

}  // namespace
