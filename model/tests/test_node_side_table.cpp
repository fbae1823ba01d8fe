#include "model/pvnode.h"
#include "model/pvnodepool.h"
#include "model/pvnodesidetable.h"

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
