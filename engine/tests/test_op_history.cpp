// The operation history: undo, redo, limits, drops and nested groups.
#include <gtest/gtest.h>

#include "engine/operations/pvgroupoperation.h"
#include "engine/operations/pvophistory.h"
#include "engine_fakes.h"

#include <memory>
#include <vector>

namespace {

class HistoryTest : public testing::Test {
protected:
  // The history is reached through the target it is attached to and goes away with it, so tests
  // keep a plain reference and delete nothing.
  PVOpHistory& Attach(PVInt32 limit) { return *(history = &pvAttachHistory(target, limit)); }
  // Adds n operations that were done, each counted in its own slot.
  void AddDone(PVOpHistory& h, int n, bool changes = true) {
    for (int i = 0; i < n; ++i) {
      counts.emplace_back(std::make_unique<OpCounts>());
      // The operation is done before it is added, since Add takes it as already applied. From then
      // on the history releases it, and the test watches that through the counts.
      auto* op = new CountedOp(*counts.back(), &target, 1, changes);
      op->Do();
      h.Add(op);
    }
  }
  // Sums over all slots, so one operation released twice would look like two; tests that care also
  // check the slots one by one.
  int Released() const {
    int n = 0;
    for (const auto& c : counts) n += c->releases;
    return n;
  }
  // The chain agrees with the counts: every operation up to current is
  // applied, every one after it undone.
  void ExpectConsistent(const PVOpHistory& h) {
    PVInt32 seen = 0;
    // With no current operation nothing is done, so the walk starts on the undone side. Otherwise
    // the flag drops right after current: with three operations and the second one current, the
    // expected states are applied, applied, undone.
    bool doneSide = h.GetCurrent() != nullptr;
    for (PVOperation* op = h.GetOldest(); op; op = op->GetNewer()) {
      ++seen;
      EXPECT_EQ(op->IsApplied(), doneSide) << "operation " << seen;
      if (op == h.GetCurrent()) doneSide = false;
    }
    EXPECT_EQ(h.GetNewest() ? h.GetNewest()->GetNewer() : nullptr, nullptr);
    EXPECT_EQ(seen, h.GetCount());
    EXPECT_EQ(h.DoneCount() + h.RedoCount(), h.GetCount());
  }

  // Members are destroyed in reverse order, so target, and with it the history, goes first and can
  // still write its releases into these slots.
  std::vector<std::unique_ptr<OpCounts>> counts;  // outlive the operations
  FakeTarget target;
  PVOpHistory* history = nullptr;
};

TEST_F(HistoryTest, UndoAndRedoStopAtTheEndsOfTheChain) {
  PVOpHistory& h = Attach(30);
  EXPECT_EQ(h.Undo(1), 0);
  EXPECT_EQ(h.Redo(1), 0);
  AddDone(h, 3);
  EXPECT_EQ(target.GetChangeCount(), 3);
  EXPECT_EQ(h.Undo(10), 3);  // only what is done
  EXPECT_EQ(h.GetCurrent(), nullptr);
  EXPECT_EQ(target.GetChangeCount(), 0);
  EXPECT_EQ(h.Redo(2), 2);
  EXPECT_EQ(h.RedoCount(), 1);
  EXPECT_EQ(target.GetChangeCount(), 2);
  ExpectConsistent(h);
  EXPECT_TRUE(target.BracketsBalanced());
  // Three steps undone and two redone make five. The calls on the empty history at the start
  // therefore opened no bracket.
  EXPECT_EQ(target.begins, 5);  // one bracket a step
  for (const auto& c : counts) EXPECT_EQ(c->releases, 0);
}

TEST_F(HistoryTest, AddingEndsRedo) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 3);
  // Of three operations one stays done and two wait for redo. The next Add releases those two,
  // which leaves the old one and the new one.
  h.Undo(2);
  AddDone(h, 1);
  EXPECT_EQ(Released(), 2);
  EXPECT_EQ(h.RedoCount(), 0);
  EXPECT_EQ(h.Redo(1), 0);
  EXPECT_EQ(h.GetCount(), 2);
  ExpectConsistent(h);
}

TEST_F(HistoryTest, TheLimitKeepsTheNewestOperations) {
  // droppedByLast is what the final Add returns. With limit 3 the fourth operation pushes out the
  // oldest, giving 1; with limit 0 an operation is dropped by the very Add that brings it, so
  // nothing is kept.
  const struct {
    PVInt32 limit;
    int added;
    PVInt32 kept;
    PVInt32 droppedByLast;
  } cases[] = {{0, 3, 0, 1}, {1, 3, 1, 1}, {3, 3, 3, 0}, {3, 4, 3, 1}, {30, 31, 30, 1}, {30, 5, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", added " << c.added);
    // The owner of the previous pass is gone by now, so no operation points into these slots any
    // more. last is declared before owner for the same reason.
    counts.clear();
    OpCounts last;
    FakeTarget owner;
    PVOpHistory& h = pvAttachHistory(owner, c.limit);
    for (int i = 0; i + 1 < c.added; ++i) {
      counts.emplace_back(std::make_unique<OpCounts>());
      auto* op = new CountedOp(*counts.back(), &owner);
      op->Do();
      h.Add(op);
    }
    auto* op = new CountedOp(last, &owner);
    op->Do();
    EXPECT_EQ(h.Add(op), c.droppedByLast);
    EXPECT_EQ(h.GetCount(), c.kept);
    // Whatever is not kept must have been released: four added and three kept leave one.
    EXPECT_EQ(Released() + last.releases, c.added - c.kept);
    // The owner is told of every change, also of one the limit drops at once.
    EXPECT_EQ(owner.GetChangeCount(), c.added);
    ExpectConsistent(h);
  }
}

// Starts with three done and two undone. Asking for ten of the oldest takes the three and stops at
// the undone ones. After one redo, asking for five of the newest takes the single undone entry.
// Two more are added and one undone, so DropAll finds three, whatever their state.
TEST_F(HistoryTest, DropsTakeTheirEndOfTheChain) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 5);
  h.Undo(2);
  EXPECT_EQ(h.DropOldest(10), 3);  // only done operations
  EXPECT_EQ(h.GetCurrent(), nullptr);
  EXPECT_EQ(h.GetCount(), 2);
  ExpectConsistent(h);
  EXPECT_EQ(h.DropDone(), 0);
  EXPECT_EQ(h.Redo(1), 1);
  EXPECT_EQ(h.DropNewest(5), 1);  // never a done one
  EXPECT_EQ(h.GetCount(), 1);
  ExpectConsistent(h);
  AddDone(h, 2);
  h.Undo(1);
  EXPECT_EQ(h.DropAll(), 3);
  EXPECT_EQ(h.GetCount(), 0);
  EXPECT_EQ(h.GetOldest(), nullptr);
  EXPECT_EQ(h.GetNewest(), nullptr);
  EXPECT_EQ(Released(), 5 + 2);
}

TEST_F(HistoryTest, DistanceIsTheSameBothWays) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 4);
  PVOperation* oldest = h.GetOldest();
  PVOperation* third = oldest->GetNewer()->GetNewer();
  EXPECT_EQ(PVOpHistory::Distance(oldest, oldest), 0);
  EXPECT_EQ(PVOpHistory::Distance(oldest, third), 2);
  EXPECT_EQ(PVOpHistory::Distance(third, oldest), 2);
  // A null end also gives 0, so 0 alone does not prove that both ends are the same operation.
  EXPECT_EQ(PVOpHistory::Distance(nullptr, third), 0);
}

// While a group is open, Add and Undo called on the top history act inside the group, but Redo
// acts on the top level. Undo(5) thus stops at the group's two operations, and Redo(1) brings back
// the one undone before the group began. Opening the group has to leave that redo entry in place.
TEST_F(HistoryTest, UndoInsideAGroupStaysInTheGroupAndRedoAtTheTopStaysAtTheTop) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 2);
  h.Undo(1);
  PVOpHistory* group = h.BeginGroup(1000);
  AddDone(h, 2);  // goes into the group
  EXPECT_EQ(group->GetCount(), 2);
  EXPECT_EQ(h.GetCount(), 2);
  EXPECT_EQ(h.Undo(5), 2);  // the group's only
  EXPECT_EQ(group->DoneCount(), 0);
  EXPECT_EQ(h.DoneCount(), 1);
  EXPECT_EQ(h.Redo(1), 1);  // the top level's undone operation
  EXPECT_EQ(h.DoneCount(), 2);
  EXPECT_EQ(group->DoneCount(), 0);
  ExpectConsistent(h);
  ExpectConsistent(*group);
}

TEST_F(HistoryTest, EndingAGroupAddsOneGroupOperation) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 1);
  // The operation before the group has already been counted; starting again at 0 leaves it out of
  // the later counts.
  target.SetChangeCount(0);
  h.BeginGroup(1000);
  AddDone(h, 1, false);
  AddDone(h, 2, true);
  AddDone(h, 1, false);
  // Slot 0 belongs to the operation before the group and slots 1 to 4 to the group. This undo hits
  // slot 4, which EndGroup then releases, so three steps remain: one that changes nothing and two
  // that do.
  h.Undo(1);  // a redo entry the group drops
  h.EndGroup();
  EXPECT_FALSE(h.IsGrouping());
  ASSERT_EQ(h.GetCount(), 2);
  auto* group = dynamic_cast<PVGroupOperation*>(h.GetNewest());
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->changesDocument);
  EXPECT_TRUE(group->keptInHistory);
  EXPECT_EQ(group->GetState(), PVOperation::kDone);
  EXPECT_EQ(group->GetTarget(), &target);
  EXPECT_EQ(group->GetHistory()->GetCount(), 3);
  EXPECT_EQ(group->GetHistory()->GetParent(), nullptr);
  EXPECT_EQ(Released(), 1);
  // The inner steps leave the count alone; the group counts as one change.
  const PVInt32 before = target.GetChangeCount();
  EXPECT_EQ(h.Undo(1), 1);
  EXPECT_EQ(target.GetChangeCount(), before - 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(counts[i]->undos, 1) << i;
  EXPECT_EQ(h.Redo(1), 1);
  EXPECT_EQ(target.GetChangeCount(), before);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(counts[i]->redos, 1) << i;
  EXPECT_TRUE(target.BracketsBalanced());
}

TEST_F(HistoryTest, AGroupOfUnchangingStepsDoesNotChangeTheDocument) {
  PVOpHistory& h = Attach(30);
  h.BeginGroup(1000);
  AddDone(h, 2, false);
  h.EndGroup();
  ASSERT_EQ(h.GetCount(), 1);
  // A group takes the flag from its steps: with no changing step inside, it is kept for undo but
  // does not touch the change count.
  EXPECT_FALSE(h.GetNewest()->changesDocument);
  EXPECT_EQ(target.GetChangeCount(), 0);
}

// A group that ends with nothing done adds no entry to the level around it, whether it was empty
// or held an undone operation, which is released. The outer group stays open through both and ends
// with its two steps, so the top level goes from two entries to three.
TEST_F(HistoryTest, AnEmptyGroupLeavesTheEnclosingLevelsAlone) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 2);
  PVOpHistory* outer = h.BeginGroup(1000);
  AddDone(h, 2);
  h.BeginGroup(1000);
  h.EndGroup();  // nothing done inside
  EXPECT_EQ(h.GetChild(), outer);
  EXPECT_FALSE(outer->IsGrouping());
  EXPECT_EQ(outer->DoneCount(), 2);
  EXPECT_EQ(h.DoneCount(), 2);
  EXPECT_EQ(Released(), 0);
  h.BeginGroup(1000);
  AddDone(h, 1);
  h.Undo(1);  // only a redo entry left in the group
  h.EndGroup();
  EXPECT_EQ(outer->DoneCount(), 2);
  EXPECT_EQ(Released(), 1);
  h.EndGroup();
  EXPECT_EQ(h.GetCount(), 3);
}

// All calls go to the top history, which finds the innermost open group. The inner group of two
// becomes one entry of the outer, a third operation makes two entries there, and the outer becomes
// one entry at the top. A single undo then reaches all three operations.
TEST_F(HistoryTest, NestedGroupsCloseFromTheInside) {
  PVOpHistory& h = Attach(30);
  PVOpHistory* outer = h.BeginGroup(1000);
  PVOpHistory* inner = h.BeginGroup(1000);
  EXPECT_EQ(inner->GetParent(), outer);
  AddDone(h, 2);
  h.EndGroup();
  EXPECT_EQ(outer->GetCount(), 1);
  EXPECT_TRUE(h.IsGrouping());
  AddDone(h, 1);
  h.EndGroup();
  ASSERT_EQ(h.GetCount(), 1);
  auto* group = static_cast<PVGroupOperation*>(h.GetNewest());
  EXPECT_EQ(group->GetHistory()->GetCount(), 2);
  EXPECT_EQ(h.Undo(1), 1);
  for (const auto& c : counts) EXPECT_EQ(c->undos, 1);
  h.EndGroup();  // nothing open: nothing happens
  EXPECT_EQ(h.GetCount(), 1);
}

// The top level holds two done operations and one undone, and the group may keep two. A third step
// costs the group its oldest, and the two done operations that came before it go as well, since
// undo could no longer reach them in an unbroken order: three releases in all.
TEST_F(HistoryTest, AGroupOverItsLimitDropsTheDoneOperationsAbove) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 3);
  h.Undo(1);
  PVOpHistory* group = h.BeginGroup(2);
  AddDone(h, 2);
  EXPECT_EQ(Released(), 0);
  AddDone(h, 1);  // over the group's limit
  EXPECT_EQ(h.DoneCount(), 0);
  EXPECT_EQ(h.GetCount(), 1);  // the redo entry stays
  EXPECT_EQ(group->GetCount(), 2);
  EXPECT_EQ(Released(), 3);
  ExpectConsistent(h);
  ExpectConsistent(*group);
}

TEST_F(HistoryTest, ACompositeThatKeptItsGroupsHistoryKeepsIt) {
  PVOpHistory& h = Attach(30);
  PVOpHistory* group = h.BeginGroup(1000);
  AddDone(h, 2);
  // The composite takes the group's history before the group is closed. EndGroup is told of it, so
  // it adds no entry of its own and just detaches the history from its parent. The composite then
  // owns the steps, and deleting it releases both.
  auto composite = std::make_unique<PVGroupOperation>(7, &target, group);
  h.EndGroup(composite.get());
  EXPECT_EQ(h.GetCount(), 0);
  EXPECT_EQ(composite->GetHistory(), group);
  EXPECT_EQ(group->GetParent(), nullptr);
  composite.reset();
  EXPECT_EQ(Released(), 2);
}

// Covers the three places an operation can be in when its owner goes: done, waiting for redo, and
// inside a group still open. The sum of 5 could hide a double release beside a missed one, so each
// slot is checked too.
TEST_F(HistoryTest, DestroyingTheHistoryReleasesEveryOperationOnce) {
  {
    FakeTarget owner;
    PVOpHistory& h = pvAttachHistory(owner, 30);
    AddDone(h, 3);
    h.Undo(1);
    h.BeginGroup(1000);
    AddDone(h, 2);
  }
  EXPECT_EQ(Released(), 5);
  for (const auto& c : counts) EXPECT_EQ(c->releases, 1);
}

// A failure must leave the current position at the last step that really succeeded. The failing
// undo is the first of two, so nothing moves and the count stays 3. In the redo the second
// operation succeeds before the newest fails, which leaves two done, and the later Redo(1) can
// pick up exactly there.
TEST_F(HistoryTest, AFailingUndoOrRedoClosesItsBracketAndKeepsTheChainRight) {
  PVOpHistory& h = Attach(30);
  AddDone(h, 3);
  auto* newest = static_cast<CountedOp*>(h.GetNewest());
  newest->fail = CountedOp::kInUndo;
  EXPECT_THROW(h.Undo(2), Failure*);
  pvSetFailure(nullptr);
  EXPECT_TRUE(target.BracketsBalanced());
  EXPECT_EQ(h.GetCurrent(), newest);  // still done: it can be undone again
  EXPECT_EQ(target.GetChangeCount(), 3);
  ExpectConsistent(h);
  newest->fail = CountedOp::kInRedo;
  EXPECT_EQ(h.Undo(2), 2);
  EXPECT_THROW(h.Redo(2), Failure*);
  pvSetFailure(nullptr);
  EXPECT_TRUE(target.BracketsBalanced());
  EXPECT_EQ(h.DoneCount(), 2);  // the first redone, the failing one still undone
  ExpectConsistent(h);
  newest->fail = CountedOp::kNever;
  EXPECT_EQ(h.Redo(1), 1);
  EXPECT_EQ(target.GetChangeCount(), 3);
}

TEST_F(HistoryTest, UndoLimitComesFromTheConfiguration) {
  // Unset: 30.
  EXPECT_EQ(pvAttachHistory(target).GetLimit(), 30);
}

}  // namespace
