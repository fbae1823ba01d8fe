#include "layout/boxes/pvlayoutboxes.h"
#include "layout/boxes/pvpointertable.h"
#include "layout/flow/pvlayoutblock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Random sets and erasures, many of them on keys that share a home slot,
// answer as a standard map does, through growing and shrinking again.
TEST(PointerTable, AnswersAsAMapThroughGrowthAndErasure) {
  PVPointerTable table;
  std::unordered_map<const void*, void*> expected;
  std::vector<std::uint64_t> cells(4096);  // aligned, distinct addresses
  std::mt19937 random(7);
  auto key = [&](std::size_t i) { return static_cast<const void*>(&cells[i]); };
  for (int round = 0; round < 60000; ++round) {
    const std::size_t i = random() % (round < 30000 ? cells.size() : cells.size() / 16);
    void* value = random() % 3 == 0 ? nullptr : &cells[(i + 1) % cells.size()];
    table.Set(key(i), value);
    if (value)
      expected[key(i)] = value;
    else
      expected.erase(key(i));
    if (round % 997 == 0)
      for (std::size_t k = 0; k < cells.size(); ++k) {
        const auto found = expected.find(key(k));
        ASSERT_EQ(table.Find(key(k)), found == expected.end() ? nullptr : found->second) << "round " << round;
      }
  }
  EXPECT_EQ(table.Count(), expected.size());
  for (const auto& [k, v] : expected) table.Set(k, nullptr);
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.Find(key(0)), nullptr);
  table.Set(nullptr, &cells[0]);
  EXPECT_EQ(table.Find(nullptr), nullptr);
}

struct Fixture {
  Fixture() : root(kBoxBlock, nullptr, nullptr), other(kBoxBlock, nullptr, nullptr) {}
  PVTextRunBox* Run() { return static_cast<PVTextRunBox*>(root.GetChildList()->Append(std::make_unique<PVTextRunBox>(nullptr, 0, 0))); }
  static std::unique_ptr<PVLinesBlock> BlockAt(PVLayoutBox* record, PVInt32 offset) {
    auto block = std::make_unique<PVLinesBlock>(record, offset, 100, 0, 0);
    block->Register();
    return block;
  }
  PVElementBox root, other;
};

// The lines blocks a record starts are kept beside it: they stay with it
// when it moves to another list, leave its chain when they go, and are
// detached when the record goes; a record's links and its list survive the
// flag kept with them.
TEST(RecordLinks, LinesBlocksOfARecordKeepInStepWhenItMovesOrGoes) {
  Fixture f;
  PVTextRunBox* first = f.Run();
  PVTextRunBox* second = f.Run();
  EXPECT_EQ(first->GetLinesBlocks(), nullptr);
  std::unique_ptr<PVLinesBlock> older = Fixture::BlockAt(first, 0);
  std::unique_ptr<PVLinesBlock> newer = Fixture::BlockAt(first, 2);
  std::unique_ptr<PVLinesBlock> own = Fixture::BlockAt(second, 0);
  ASSERT_EQ(first->GetLinesBlocks(), newer.get());
  EXPECT_EQ(newer->nextInRecord, older.get());
  EXPECT_EQ(second->GetLinesBlocks(), own.get());

  // Moved into another record's list, before a sibling and then at the end.
  first->InsertBefore(f.other.GetChildList());
  EXPECT_EQ(first->GetOwnerList(), f.other.GetChildList());
  EXPECT_EQ(first->GetParent(), &f.other);
  EXPECT_EQ(first->GetLinesBlocks(), newer.get());
  EXPECT_EQ(f.root.GetChildList()->First(), second);
  first->Unlink();
  EXPECT_EQ(first->GetOwnerList(), nullptr);
  EXPECT_EQ(first->GetParent(), nullptr);
  EXPECT_EQ(first->GetLinesBlocks(), newer.get());
  first->InsertBefore(second);
  EXPECT_EQ(first->GetParent(), &f.root);
  EXPECT_EQ(f.root.GetChildList()->First(), first);

  // A block deleted from the middle or the front leaves the chain whole.
  newer.reset();
  EXPECT_EQ(first->GetLinesBlocks(), older.get());
  EXPECT_EQ(older->nextInRecord, nullptr);
  older.reset();
  EXPECT_EQ(first->GetLinesBlocks(), nullptr);

  // The record deleted: its block lets go of it and is detached.
  std::unique_ptr<PVLinesBlock> again = Fixture::BlockAt(first, 0);
  first->Unlink();
  delete first;
  EXPECT_EQ(again->runStart.box, nullptr);
  EXPECT_TRUE(again->IsDetached());
  EXPECT_EQ(second->GetLinesBlocks(), own.get());
  // A list head is never a member of a list and names its owner.
  EXPECT_EQ(f.root.GetChildList()->GetOwner(), &f.root);
  EXPECT_EQ(f.root.GetChildList()->GetOwnerList(), nullptr);
  EXPECT_EQ(f.root.GetChildList()->GetParent(), nullptr);
  // The whole list cleared: the last block is detached too.
  f.root.GetChildList()->Clear();
  EXPECT_EQ(own->runStart.box, nullptr);
  EXPECT_TRUE(own->IsDetached());
}

}  // namespace
