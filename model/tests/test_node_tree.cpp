/*
 * Exercises the node classes on small trees built by hand: point comparison, walks, read-only and
 * visibility rules, cloning, streaming and filter visits. Several cases start from SmallTree,
 * where text units and children share one run of offsets, and their expected numbers follow from
 * that layout. Nodes appended to a tree go with its top. The stream cases write a record, rewind
 * the same stream and read it back, so the order of those calls matters.
 */
#include "base/streams/pvbytestream.h"
#include "base/core/pvfailure.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodefilter.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtextmarker.h"
#include "tree_check.h"

#include <gtest/gtest.h>

namespace {

// root: "x" <a>"p" <b/> "q"</a> "y" <c/>
struct SmallTree {
  Owned<PVDocRoot> root{new PVDocRoot};
  PVElement* a = new PVElement(1);
  PVElement* b = new PVElement(2);
  PVElement* c = new PVElement(3);
  SmallTree() {
    // The number given to AppendChild is the parent's length at that moment, so text and children
    // must be added in this order. In the root x is at 0, a at 1, y at 2 and c at 3; inside a, b
    // sits at 1 between p and q.
    AppendText(root.get(), u"x");
    root->AppendChild(a, 1);
    AppendText(root.get(), u"y");
    root->AppendChild(c, 3);
    AppendText(a, u"p");
    a->AppendChild(b, 1);
    AppendText(a, u"q");
  }
};

}  // namespace

TEST(NodeTree, NewNodeIsNewShownAndWritable) {
  PVNode node;
  EXPECT_EQ(node.GetFlags(), 0x4201u);
  EXPECT_TRUE(node.IsInState(u"NewNode"));
  EXPECT_TRUE(node.IsShown());
  EXPECT_FALSE(node.IsInReadOnlyRegion());
}

TEST(NodeTree, StateNamesIgnoreCaseAndUnknownNamesMatchNothing) {
  PVContentNode node;
  AppendText(&node, u"ab");
  EXPECT_TRUE(node.IsInState(u"contentinserted"));
  EXPECT_TRUE(node.IsInState(u"CONTENTINSERTED"));
  EXPECT_FALSE(node.IsInState(u"ContentDeleted"));
  // A name has to match whole: the tail of ContentInserted is not enough.
  EXPECT_FALSE(node.IsInState(u"Inserted"));
  EXPECT_EQ(pvNodeStateBitsOfName(u"attributeschanged"), 8u);
}

TEST(NodeTree, ComparePoints) {
  SmallTree t;
  // Within one node the result is the difference of the offsets, 3 - 5. Between nodes the checks
  // below rely on the sign alone.
  EXPECT_EQ(pvComparePoints(t.a, 3, t.a, 5), -2);
  // a sits at 1 in the root: a point inside it is after (root,1) and before (root,2)
  EXPECT_GT(pvComparePoints(t.a, 0, t.root.get(), 1), 0);
  EXPECT_LT(pvComparePoints(t.a, 3, t.root.get(), 2), 0);
  EXPECT_LT(pvComparePoints(t.root.get(), 1, t.b, 0), 0);
  EXPECT_GT(pvComparePoints(t.c, 0, t.b, 0), 0);
  EXPECT_LT(pvComparePoints(t.b, 0, t.c, 0), 0);
  EXPECT_EQ(pvComparePoints(t.b, 0, t.b, 0), 0);
  PVNode other;
  // Points in separate trees have no document order, yet the result is nonzero and changes its
  // sign when the arguments are swapped.
  const PVInt64 one = pvComparePoints(&other, 0, t.b, 0);
  EXPECT_NE(one, 0);
  EXPECT_EQ(one, -pvComparePoints(t.b, 0, &other, 0));
}

TEST(NodeTree, Walks) {
  SmallTree t;
  PVNode* root = t.root.get();
  ASSERT_TRUE(TreeIsSound(root));
  EXPECT_EQ(root->ChildCount(), 2u);
  EXPECT_EQ(t.b->Depth(), 2u);
  EXPECT_EQ(t.c->IndexInParent(), 1u);
  EXPECT_EQ(root->ChildAt(1), t.c);
  EXPECT_EQ(root->ChildAt(2), nullptr);
  EXPECT_EQ(root->LastDescendant(), t.c);
  EXPECT_EQ(t.a->LastDescendant(), t.b);
  EXPECT_EQ(t.b->FindTop(), root);
  EXPECT_EQ(t.b->GetDocRoot(), t.root.get());
  EXPECT_TRUE(t.b->HasAncestor(root));
  EXPECT_EQ(root->ChildTowards(t.b), t.a);
  EXPECT_EQ(t.c->ChildTowards(t.b), nullptr);
  // b has no next sibling, so the search climbs to a and takes its next sibling, c. Bounded by a,
  // it may not climb out and ends in null.
  EXPECT_EQ(t.b->NextAfterSubtree(), t.c);
  EXPECT_EQ(t.b->NextAfterSubtreeWithin(t.a), nullptr);
  EXPECT_EQ(t.c->PrevInDocOrder(), t.b);
  EXPECT_EQ(t.a->PrevInDocOrder(), root);
  // The node before b is a, the bound itself, which does not count as a result.
  EXPECT_EQ(t.b->PrevInSubtree(t.a), nullptr);
  std::vector<PVNode*> order;
  for (PVNode* n = root; n; n = n->NextInDocOrder()) order.push_back(n);
  EXPECT_EQ(order, (std::vector<PVNode*>{root, t.a, t.b, t.c}));
  // Children sit at 1 and 3. Before 3 is strict and leaves c out, while at or after 2 finds it.
  EXPECT_EQ(root->LastChildBefore(3), t.a);
  EXPECT_EQ(root->FirstChildAtOrAfter(2), t.c);
  const PVNode::ChildRange range = root->ChildrenInRange(0, 2);
  EXPECT_EQ(range.first, t.a);
  EXPECT_EQ(range.last, t.a);
  EXPECT_EQ(range.count, 1u);
  EXPECT_EQ(range.after, 1u);
  // The range runs from 2 up to but not including 3 and covers just the y. With no child inside,
  // first and last name the neighbours instead, a before and c behind, so count must be looked at
  // before the two are taken as a run.
  const PVNode::ChildRange empty = root->ChildrenInRange(2, 3);
  EXPECT_EQ(empty.count, 0u);
  EXPECT_EQ(empty.first, t.a);
  EXPECT_EQ(empty.last, t.c);
  EXPECT_TRUE(root->HasRealContent());
}

TEST(NodeTree, ReadOnlyRegionsStopAtEditableIslands) {
  SmallTree t;
  t.root->SetReadOnly();
  // The nearest marked node on the way up decides: b falls under the root's mark, is then freed by
  // the island at a, and is last locked by its own mark.
  EXPECT_TRUE(t.b->IsInReadOnlyRegion());
  t.a->MakeEditableIsland();
  EXPECT_FALSE(t.b->IsInReadOnlyRegion());
  t.b->SetReadOnly();
  EXPECT_TRUE(t.b->IsInReadOnlyRegion());
}

TEST(NodeTree, VisibilityAndExplicitMode) {
  SmallTree t;
  // The argument tells whether the explicit mode is set. Show(true) overrides the earlier
  // Hide(false), but after Hide(true) a Show(false) does not bring the node back.
  t.b->Hide(false);
  EXPECT_TRUE(t.b->IsHidden());
  t.b->Show(true);  // the explicit mode now decides
  EXPECT_TRUE(t.b->IsShown());
  t.b->Hide(true);
  t.b->Show(false);
  EXPECT_TRUE(t.b->IsHidden());
  // a: "p" <b hidden> "q": visible content after 1 once b is stepped over
  EXPECT_TRUE(t.a->HasVisibleContentAfter(1));
  EXPECT_TRUE(t.a->HasVisibleContentBefore(1));
  EXPECT_FALSE(t.a->HasVisibleContentBefore(0));
  EXPECT_FALSE(t.a->HasVisibleContentAfter(3));
  EXPECT_TRUE(t.root->HasVisibleContentAfterWithin(t.a, 3));  // "y" after a
}

TEST(NodeTree, CloneDeepCopiesStructureNotProperties) {
  SmallTree t;
  Owned<PVNode> copy(t.a->CloneDeep());
  ASSERT_TRUE(TreeIsSound(copy.get()));
  EXPECT_EQ(copy->GetParent(), nullptr);
  EXPECT_EQ(TextOf(copy.get()), u"p#q");
  ASSERT_NE(copy->GetFirstChild(), nullptr);
  EXPECT_NE(copy->GetFirstChild(), t.b);
  EXPECT_EQ(copy->GetFirstChild()->GetElementId(), 2);
  EXPECT_EQ(copy->GetFirstChild()->GetAnchor(), 1u);
  EXPECT_TRUE(copy->IsInState(u"NewNode"));
  Owned<PVNode> rootCopy(t.root->CloneDeep());  // a root clones empty, children copied after
  EXPECT_TRUE(TreeIsSound(rootCopy.get()));
}

TEST(NodeTree, NodeRecordsStayCompact) {
  // The open document's size is mostly these records: a field added to the
  // base or a text holder costs every node of every document.
  if constexpr (sizeof(void*) == 8) {
    EXPECT_LE(sizeof(PVNode), 56u);
    EXPECT_LE(sizeof(PVContentNode), 72u);
    EXPECT_LE(sizeof(PVElement), 72u);
    EXPECT_LE(sizeof(PVAttrElement), 80u);
    EXPECT_LE(sizeof(PVEntityRefNode), 72u);
    EXPECT_LE(sizeof(PVCharRefNode), 72u);
    EXPECT_LE(sizeof(PVCommentNode), 72u);
    EXPECT_LE(sizeof(PVMarkedSectionNode), 88u);
  }
}

TEST(NodeTree, DeepTreesAreDeletedWithoutRecursion) {
  // top owns a chain of 200000 levels and is deleted when the test ends. A stack frame per level
  // could overflow the stack there, so getting past the end is the real check; the depth merely
  // confirms that the chain was built.
  Owned<PVElement> top(new PVElement(1));
  PVElement* at = top.get();
  for (int i = 0; i < 200000; ++i) {
    auto* child = new PVElement(1);
    at->AppendChild(child, 0);
    at = child;
  }
  EXPECT_EQ(at->Depth(), 200000u);
}

// A node's class is told by its kind alone: each class's constructors, its
// copies (also a copy taken as a base class) and its clone through a plain
// node pointer keep the right one, the class's own forms answer through such
// a pointer, and deleting through it runs the class's destructor (the leak
// checker sees a character reference's name left behind otherwise).
TEST(NodeTree, EachClassKeepsItsKindThroughCopiesClonesAndDeletes) {
  PVCharRefNode named;
  named.SetName(u"eacute");
  const PVQName attrName(u"", u"id");
  struct Case {
    PVNode* node;
    PVNodeKind kind;
  } cases[] = {
      {new PVNode, kKindNode},
      {new PVEntityRefNode(3), kKindEntityRef},
      {new PVCharRefNode(named), kKindCharRef},
      {new PVContentNode, kKindContent},
      {new PVCommentNode, kKindComment},
      {new PVPINode, kKindPI},
      {new PVElement(4), kKindElement},
      {new PVAttrElement(4), kKindAttrElement},
      {new PVMarkedSectionNode, kKindMarkedSection},
      {new PVDocRoot, kKindDocRoot},
      {new PVTableInfoElement(4, 6), kKindTableInfoElement},
      {new PVTableElement(4, 1), kKindTableElement},
      {new PVTextMarker(2), kKindTextMarker},
      {new PVAttrNode(attrName), kKindAttrNode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.node->GetKind(), c.kind);
    Owned<PVNode> clone(c.node->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetKind(), c.kind);
    EXPECT_EQ(clone->GetFlags() & 0xFF000000u, 0u);  // the kind is not part of the flag word
    EXPECT_EQ(clone->HasText(), c.kind != kKindNode && c.kind != kKindCharRef && c.kind != kKindTextMarker);
    // The clone outlives its original, which goes here, while the clone goes at the end of the
    // loop body. Memory shared between the two would be released twice or read after its release.
    delete c.node;
  }

  PVTableElement table(4, 1);
  const PVContentNode& asContent = table;
  // Copying as a base class makes a real PVContentNode. If it took over the table's kind, later
  // calls would treat it as a class the object is not.
  PVContentNode sliced(asContent);
  EXPECT_EQ(sliced.GetKind(), kKindContent);
  const PVNode plainCopy(table);
  EXPECT_EQ(plainCopy.GetKind(), kKindNode);
  PVNode* plain = &table;
  EXPECT_EQ(plain->GetElementId(), 4);
  EXPECT_TRUE(plain->IsElement());
  PVTableInfoElement info(4, 5);
  EXPECT_FALSE(static_cast<PVNode&>(info).CanTakeText());
  // The cast goes by kind and accepts classes derived from the one asked for; for an unrelated or
  // a more derived class it gives null.
  EXPECT_EQ(pvNodeCast<PVAttrElement>(plain), &table);
  EXPECT_EQ(pvNodeCast<PVCharRefNode>(plain), nullptr);
  EXPECT_EQ(pvNodeCast<PVElement>(static_cast<PVNode*>(&sliced)), nullptr);
}

TEST(NodeTree, StreamRecordsRoundTripAndClearStates) {
  PVMarkedSectionNode section;
  AppendText(&section, u"data");
  section.SetStatus(PVMarkedSectionNode::kCData | PVMarkedSectionNode::kTemp);
  section.SetEffectiveStatus(PVMarkedSectionNode::kCData);
  // The count comes first, since index 1 needs two entries.
  section.SetEntityCount(2);
  section.SetEntityId(1, 77);
  PVCharRefNode charRef;
  charRef.SetName(u"x41");
  PVEntityRefNode entityRef(12);
  PVTableElement table(5, 7, 2);
  AppendText(&table, u"t");
  PVTableInfoElement info(6, -3);
  std::vector<PVNode*> originals{&section, &charRef, &entityRef, &table, &info};
  for (PVNode* original : originals) {
    SCOPED_TRACE(original->GetKind());
    // Sets a change state so that Write can be seen to clear it in the node it writes.
    original->SetFlags(kNodeContentInserted);
    TestStream stream;
    original->Write(stream);
    EXPECT_FALSE(original->IsInState(u"ContentInserted"));
    EXPECT_EQ(stream.Size(), original->WrittenSize());
    Owned<PVNode> back(original->Clone());
    // A different state is set beforehand, so equal flags after Read show that it replaces the
    // flags and does not add to them.
    back->SetFlags(kNodeContentDeleted);
    stream.Rewind();
    back->Read(stream);
    EXPECT_EQ(back->GetFlags(), original->GetFlags());
    EXPECT_EQ(back->GetAnchor(), original->GetAnchor());
    EXPECT_EQ(back->WrittenSize(), original->WrittenSize());
  }
  TestStream stream;
  section.Write(stream);
  stream.Rewind();
  // The loop read into clones, which had the values already. An empty section shows that text,
  // status and entity ids really come from the record.
  PVMarkedSectionNode back;
  back.Read(stream);
  EXPECT_EQ(TextOf(&back), u"data");
  EXPECT_EQ(back.GetStatus(), section.GetStatus());
  EXPECT_EQ(back.GetEntityId(1), 77);
  EXPECT_TRUE(back.IsCDataSection());
}

TEST(NodeTree, DamagedTextRecordIsRefused) {
  TestStream stream;
  stream.WriteValue(PVInt32(0));
  stream.WriteValue(PVInt32(0x4201));
  stream.WriteValue(PVInt32(1000000));  // far more units than the stream holds
  stream.Rewind();
  PVContentNode node;
  bool refused = false;
  try {
    node.Read(stream);
  } catch (Failure* failure) {
    // Failures are thrown as pointers, so the handler has to delete the object, after resetting
    // the current failure.
    refused = true;
    pvSetFailure(nullptr);
    delete failure;
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(node.GetLength(), 0u);
}

namespace {

struct CountingFilter : PVNodeFilter {
  int elements = 0;
  int roots = 0;
  // The result stays nonzero for the first 99 elements, more than the trees here have.
  int VisitElement(PVElement*) override { return ++elements < 100; }
  int VisitDocRoot(PVDocRoot*) override {
    ++roots;
    return 1;
  }
};

}  // namespace

TEST(NodeTree, AcceptDispatchesByClassAndForwardsElementVisits) {
  SmallTree t;
  auto* table = new PVTableElement(9, 1, 0);
  t.root->AppendChild(table, t.root->GetLength());
  auto* attrElement = new PVAttrElement(4);
  t.root->AppendChild(attrElement, t.root->GetLength());
  CountingFilter filter;
  EXPECT_TRUE(t.root->AcceptSubtree(filter, true));
  EXPECT_EQ(filter.roots, 1);
  // These are a, b, c, the table and the attribute element. The last two reach VisitElement
  // although the filter overrides no visit for their own classes.
  EXPECT_EQ(filter.elements, 5);
  CountingFilter ancestors;
  EXPECT_TRUE(t.b->AcceptAncestors(ancestors, true));
  // With true the start node is visited too, so b and a are counted.
  EXPECT_EQ(ancestors.elements, 2);
}
