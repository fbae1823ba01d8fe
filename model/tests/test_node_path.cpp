/*
 * Checks that a node can be found again by its place in the tree. Rebuild empties a root and fills
 * it afresh, which deletes the nodes of the previous build, so a pointer from before a call must
 * not be followed after it. Paths and path spans taken earlier are then resolved against the new
 * tree and compared with the pointer the latest build returned.
 */
#include "model/nodes/pvnodepath.h"
#include "model/document/pvpathspan.h"

#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A root holding count elements, the last one with a child of its own.
PVElement* Rebuild(PVDocRoot& root, int count) {
  if (root.GetLength()) root.DeleteRange(0, root.GetLength());
  PVElement* last = nullptr;
  for (int i = 0; i < count; ++i) {
    last = new PVElement(PVInt16(i));
    // A child takes one unit of its parent's length, so in a root without text the offset i is
    // also the child's index.
    root.InsertChild(last, PVUInt32(i));
    last->SetText(u"ab", 2);
  }
  if (!last) return nullptr;
  auto* child = new PVElement(9);
  last->InsertChild(child, 1);
  child->SetText(u"text", 4);
  return child;
}

TEST(NodePath, PathOfARootIsEmptyAndResolvesToIt) {
  PVDocRoot root;
  const PVNodePath path(&root);
  EXPECT_EQ(path.GetCount(), 0u);
  EXPECT_EQ(path.Resolve(&root), &root);
  EXPECT_EQ(PVNodePath(nullptr).GetCount(), 0u);
  EXPECT_EQ(path.Resolve(nullptr), nullptr);
}

TEST(NodePath, ChildIndexesFromTheRoot) {
  PVDocRoot root;
  PVElement* child = Rebuild(root, 6);  // more levels than inline values: 2, more siblings: 6
  const PVNodePath path(child);
  ASSERT_EQ(path.GetCount(), 2u);
  // The path holds child indexes, not text offsets: the last of six elements gives 5, and its
  // child, at offset 1 in a#b, gives 0.
  EXPECT_EQ(path[0], 5);
  EXPECT_EQ(path[1], 0);
  EXPECT_EQ(path.Resolve(&root), child);

  std::unique_ptr<PVNodePath> copy(path.Clone());
  EXPECT_EQ(copy->Resolve(&root), child);
}

TEST(NodePath, APathNamesAPlaceNotANode) {
  PVDocRoot root;
  Rebuild(root, 3);
  PVNode* third = root.ChildAt(2);
  const PVNodePath second(root.ChildAt(1));
  const PVNodePath ofThird(third);
  root.DeleteRange(0, 1);  // the first element goes
  // second still says index 1, where the third element now stands, and nothing is left at index 2.
  EXPECT_EQ(second.Resolve(&root), third);
  EXPECT_EQ(ofThird.Resolve(&root), nullptr);
}

TEST(PathSpan, FindsTheNodeAgainAfterTheTreeIsRebuilt) {
  PVDocRoot root;
  PVElement* child = Rebuild(root, 2);
  PVPathSpan span(child, 1, 3);
  EXPECT_EQ(span.GetContainer(), child);

  PVElement* fresh = Rebuild(root, 2);
  EXPECT_EQ(span.GetContainer(), fresh);
  EXPECT_EQ(span.GetStart(), 1u);
  EXPECT_EQ(span.GetEnd(), 3u);

  Rebuild(root, 1);  // the place is gone
  // Failing to resolve does not spoil the path: the span keeps 1, 0 and finds the child of the
  // next two-element build.
  EXPECT_EQ(span.GetContainer(), nullptr);
  PVElement* back = Rebuild(root, 2);  // and comes back
  EXPECT_EQ(span.GetContainer(), back);
}

TEST(PathSpan, CopiesAndNewContainersKeepTheirPaths) {
  PVDocRoot root;
  PVElement* child = Rebuild(root, 2);
  PVSpan plain(child, 0, 2);
  PVPathSpan fromSpan(plain);
  std::unique_ptr<PVPathSpan> clone(fromSpan.Clone());
  PVPathSpan copy(fromSpan);
  EXPECT_EQ(fromSpan.GetPath().GetCount(), 2u);
  EXPECT_EQ(clone->GetContainer(), child);

  copy.SetContainer(root.ChildAt(0));
  EXPECT_EQ(copy.GetPath().GetCount(), 1u);
  copy.Set(0, 1, child);  // the base span moves on: the path follows it
  EXPECT_EQ(copy.GetContainer(), child);

  PVElement* fresh = Rebuild(root, 2);
  EXPECT_EQ(clone->GetContainer(), fresh);
  EXPECT_EQ(copy.GetContainer(), fresh);

  PVPathSpan detached;
  EXPECT_EQ(detached.GetContainer(), nullptr);
}

}  // namespace
