// Running out of memory inside a group leaves the history as it was.
#include <gtest/gtest.h>

#include "engine/operations/pvophistory.h"
#include "engine_fakes.h"

#include <new>

namespace {
bool gRefuseNothrowNew = false;
}  // namespace

// The history's allocations ask with std::nothrow; this lets a test refuse them.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (gRefuseNothrowNew) return nullptr;
  try {
    return ::operator new(n);
  } catch (...) {
    return nullptr;
  }
}

namespace {

class OutOfMemoryTest : public testing::Test {
protected:
  void TearDown() override { gRefuseNothrowNew = false; }
  void AddDone(PVOpHistory& h, int n) {
    for (int i = 0; i < n; ++i) {
      auto* op = new CountedOp(counts, &target);
      op->Do();
      h.Add(op);
    }
  }
  // Runs a step with every nothrow allocation refused; true when it raised
  // the out-of-memory failure.
  template <class Step>
  bool RefusingMemory(Step step) {
    gRefuseNothrowNew = true;
    bool raised = false;
    try {
      step();
    } catch (Failure* failure) {
      raised = failure->GetKind() == Failure::kOutOfMemory;
      pvDiscardFailure(failure);
    }
    gRefuseNothrowNew = false;
    return raised;
  }

  OpCounts counts;
  FakeTarget target;
};

TEST_F(OutOfMemoryTest, AGroupThatCannotBeClosedStaysOpen) {
  PVOpHistory& h = pvAttachHistory(target, 30);
  AddDone(h, 1);
  PVOpHistory* group = h.BeginGroup(1000);
  AddDone(h, 2);
  EXPECT_TRUE(RefusingMemory([&] { h.EndGroup(); }));
  EXPECT_EQ(h.GetChild(), group);
  EXPECT_EQ(group->GetParent(), &h);
  EXPECT_EQ(group->GetCount(), 2);
  EXPECT_EQ(h.GetCount(), 1);
  EXPECT_EQ(counts.releases, 0);
  h.EndGroup();
  EXPECT_FALSE(h.IsGrouping());
  EXPECT_EQ(h.GetCount(), 2);
}

TEST_F(OutOfMemoryTest, AGroupThatCannotBeOpenedLeavesNoGroup) {
  PVOpHistory& h = pvAttachHistory(target, 30);
  AddDone(h, 1);
  EXPECT_TRUE(RefusingMemory([&] { h.BeginGroup(1000); }));
  EXPECT_FALSE(h.IsGrouping());
  AddDone(h, 1);
  EXPECT_EQ(h.GetCount(), 2);
}

}  // namespace
