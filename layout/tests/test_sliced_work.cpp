// Work run in slices that the caller may end early when other work waits:
// each step runs once and in order however the slices are cut, the caller
// is asked only once a slice's first part is spent, and a slice without
// limit never asks.
#include "layout/root/pvslicedwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 400;
constexpr auto kStepTime = std::chrono::microseconds(20);
constexpr auto kLongSlice = std::chrono::seconds(30);

// Steps that take a while each, with a pause allowed after every one.
struct SteppedWork {
  std::vector<int> done;
  PVSlicedWork work{[this] {
    for (int step = 0; step < kSteps; ++step) {
      for (const auto until = Clock::now() + kStepTime; Clock::now() < until;) {}
      done.push_back(step);
      PVSlicedWork::SlicePoint();
    }
  }};

  bool DoneInOrder() const {
    if (int(done.size()) != kSteps) return false;
    for (int step = 0; step < kSteps; ++step)
      if (done[step] != step) return false;
    return true;
  }
};

TEST(SlicedWork, OtherWorkWaitingEndsTheSliceAndTheStepsAllRunOnceInOrder) {
  // Asked at once, now and then, or never: whatever the caller answers, the
  // work goes on where it paused.
  const struct {
    const char* name;
    int yesEvery;  // the caller says yes at every so many asks; 0: never
  } cases[] = {{"always", 1}, {"every third ask", 3}, {"never", 0}};
  for (const auto& c : cases) {
    SteppedWork stepped;
    int asks = 0, slices = 0;
    const auto othersWait = [&] { return c.yesEvery > 0 && ++asks % c.yesEvery == 0; };
    while (!stepped.work.Resume(kLongSlice, othersWait)) {
      ++slices;
      ASSERT_LT(int(stepped.done.size()), kSteps) << c.name;
    }
    EXPECT_TRUE(stepped.work.HasEnded()) << c.name;
    EXPECT_TRUE(stepped.DoneInOrder()) << c.name;
    if (c.yesEvery > 0) {
      EXPECT_GT(slices, 0) << c.name;
    } else {
      EXPECT_EQ(slices, 0) << c.name;
    }
  }
}

TEST(SlicedWork, TheCallerIsAskedOnlyOnceTheSlicesFirstPartIsSpent) {
  SteppedWork stepped;
  Clock::time_point resumed{}, firstAsk{};
  const auto othersWait = [&] {
    if (firstAsk == Clock::time_point{}) firstAsk = Clock::now();
    return true;
  };
  resumed = Clock::now();
  EXPECT_FALSE(stepped.work.Resume(kLongSlice, othersWait));
  ASSERT_NE(firstAsk, Clock::time_point{});
  EXPECT_GE(firstAsk - resumed, std::chrono::milliseconds(2));
  EXPECT_FALSE(stepped.done.empty());
}

TEST(SlicedWork, ASliceWithoutLimitNeverAsks) {
  SteppedWork stepped;
  int asks = 0;
  EXPECT_TRUE(stepped.work.Resume(std::chrono::nanoseconds::zero(), [&] { return ++asks > 0; }));
  EXPECT_EQ(asks, 0);
  EXPECT_TRUE(stepped.DoneInOrder());
}

TEST(SlicedWork, WorkLeftWhileOthersWaitUnwindsWithTheObject) {
  std::vector<int> unwound;
  {
    PVSlicedWork work([&] {
      struct Guard {
        std::vector<int>& log;
        ~Guard() { log.push_back(1); }
      } guard{unwound};
      for (;;) {
        for (const auto until = Clock::now() + kStepTime; Clock::now() < until;) {}
        PVSlicedWork::SlicePoint();
      }
    });
    EXPECT_FALSE(work.Resume(kLongSlice, [] { return true; }));
    EXPECT_TRUE(unwound.empty());
  }
  EXPECT_EQ(unwound, std::vector<int>{1});
}

}  // namespace
