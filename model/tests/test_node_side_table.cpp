#include "model/nodes/pvnode.h"
#include "model/storage/pvnodepool.h"
#include "model/storage/pvnodesidetable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Nodes from the pool and on the stack, values from the node storage and
// from the heap: each pair names the other in four bytes its own way.
TEST(NodeSideTable, ValuesOfNodesInAndOutsideTheArenaSurviveGrowthReplacementAndErase) {
  PVNodeSideTable table(75);
  PVNode onStack;
  std::vector<PVNode*> nodes;
  std::vector<std::unique_ptr<int>> heapValues;
  std::vector<void*> poolValues;
  for (int i = 0; i < 3000; ++i) nodes.push_back(new PVNode);
  nodes.push_back(&onStack);
  auto valueFor = [&](std::size_t i) -> void* {
    if (i % 2) {
      heapValues.push_back(std::make_unique<int>(int(i)));
      return heapValues.back().get();
    }
    poolValues.push_back(pvAllocNode(12));
    return poolValues.back();
  };
  std::vector<void*> expected;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    expected.push_back(valueFor(i));
    table.Set(nodes[i], expected[i]);
  }
  for (std::size_t i = 0; i < nodes.size(); i += 3) {
    expected[i] = valueFor(i + 1);  // a heap value in place of whichever it was
    table.Set(nodes[i], expected[i]);
  }
  for (std::size_t i = 1; i < nodes.size(); i += 4) table.Erase(nodes[i]);
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (i % 4 != 1) {
      EXPECT_EQ(table.Find(nodes[i]), expected[i]) << i;
    }
  for (std::size_t i = 1; i < nodes.size(); i += 4) {
    table.Set(nodes[i], nullptr);  // null is a value too
    EXPECT_EQ(table.Find(nodes[i]), nullptr);
    table.Erase(nodes[i]);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) table.Erase(nodes[i]);
  nodes.pop_back();
  for (PVNode* node : nodes) delete node;
  for (void* value : poolValues) pvFreeNode(value, 12);
}

// At a high load the runs of taken slots are long and wrap round the end of
// the array, whose size is not a power of two: every entry an erase moves
// back must still be found from its home slot.
TEST(NodeSideTable, ErasesInLongRunsThatWrapRoundTheEndKeepEveryOtherEntryFindable) {
  for (const std::size_t count : {60u, 97u, 500u, 2000u}) {
    PVNodeSideTable table(95);
    std::vector<std::unique_ptr<PVNode>> nodes;
    std::vector<std::unique_ptr<int>> values;
    for (std::size_t i = 0; i < count; ++i) {
      nodes.push_back(std::make_unique<PVNode>());
      values.push_back(std::make_unique<int>(int(i)));
      table.Set(nodes[i].get(), values[i].get());
    }
    std::vector<bool> erased(count, false);
    for (std::size_t step = 0; step < count; step += 2) {
      const std::size_t i = (step * 7919) % count;  // an order unrelated to the slots
      table.Erase(nodes[i].get());
      erased[i] = true;
      for (std::size_t j = 0; j < count; ++j) {
        if (erased[j]) continue;
        ASSERT_EQ(table.Find(nodes[j].get()), values[j].get()) << count << " after erasing " << i;
      }
    }
    for (std::size_t i = 0; i < count; ++i) table.Erase(nodes[i].get());
  }
}
