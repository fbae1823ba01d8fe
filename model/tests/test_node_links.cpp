#include "model/nodes/pvnode.h"
#include "model/storage/pvnodelink.h"
#include "model/storage/pvnodepool.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// A node placed in storage the test owns: it leaves through its destructor.
struct PlacedNode {
  explicit PlacedNode(void* storage) : node(::new (storage) PVNode) {}
  ~PlacedNode() { node->~PVNode(); }
  PVNode* node;
};

}  // namespace

TEST(NodeLinks, NameNodesOfTheArenaNodesElsewhereAndNull) {
  PVNodePool pool;  // its blocks come from the arena
  void* cell = pool.Alloc(sizeof(PVNode));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(pvnodearena::Holds(cell));
  alignas(PVNode) unsigned char elsewhere[sizeof(PVNode)];
  {
    PlacedNode inArena(cell);
    PlacedNode outside(elsewhere);
    PVNode onStack;
    for (PVNode* node : {inArena.node, outside.node, &onStack, static_cast<PVNode*>(nullptr)}) {
      PVNodeLink link = node;
      const PVNodeLink copy = link;
      EXPECT_EQ(static_cast<PVNode*>(link), node);
      EXPECT_EQ(static_cast<PVNode*>(copy), node);
      link = nullptr;
      EXPECT_EQ(static_cast<PVNode*>(link), nullptr);
    }
  }
  pool.Free(cell, sizeof(PVNode));
}

TEST(NodeLinks, ANodeDestroyedElsewhereLeavesItsNumberWithoutConfusingLaterNodes) {
  alignas(PVNode) unsigned char first[sizeof(PVNode)];
  alignas(PVNode) unsigned char second[sizeof(PVNode)];
  PVNodeLink toSecond;
  {
    PlacedNode gone(first);
    PVNodeLink toGone = gone.node;
    EXPECT_EQ(static_cast<PVNode*>(toGone), gone.node);
  }
  PlacedNode later(second);  // takes the number the first node gave up
  toSecond = later.node;
  PlacedNode again(first);  // at the first node's address, with a number of its own
  PVNodeLink toAgain = again.node;
  EXPECT_EQ(static_cast<PVNode*>(toSecond), later.node);
  EXPECT_EQ(static_cast<PVNode*>(toAgain), again.node);
}

TEST(NodeLinks, TreesMixNodesOfThePoolAndTheStack) {
  PVNode root;  // outside the arena, children from the pool
  auto* child = new PVNode;
  auto* grandchild = new PVNode;
  root.AppendChild(child, 0);
  root.AppendChild(new PVNode, 1);
  child->AppendChild(grandchild, 0);
  EXPECT_EQ(child->GetParent(), &root);
  EXPECT_EQ(grandchild->GetParent(), child);
  EXPECT_EQ(root.GetFirstChild(), child);
  EXPECT_EQ(root.LastChild(), child->GetNext());
  EXPECT_EQ(root.LastChild()->GetPrev(), child);
  EXPECT_EQ(root.ChildCount(), 2u);
}
