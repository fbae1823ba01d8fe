/*
 * Exercises the text buffer alone, then the tree edits built on text with children in it. A child
 * occupies one unit of its parent's text, its placeholder, at the offset GetAnchor gives; TextOf
 * shows that unit as '#', so "a#b" has length 3. Edits must keep placeholders, anchors and sibling
 * links in step, which TreeIsSound checks after them. Owned holds the roots, while nodes that
 * leave a tree are deleted by the test itself.
 */
#include "model/nodes/pvdocroot.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/storage/pvtextbuffer.h"
#include "tree_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// The new element has no parent, and the caller owns it until an edit links it into a tree.
PVElement* Element(const std::u16string& text = u"", PVInt16 id = 1) {
  auto* e = new PVElement(id);
  AppendText(e, text);
  return e;
}

// Runs an edit and gives the reason of its refusal, -1 when nothing was thrown, or -2 for a
// failure of another kind. Failures are thrown by pointer, so this deletes the one it catches,
// after reading the reason and clearing the current failure.
PVInt32 RefusalOf(const std::function<void()>& edit) {
  try {
    edit();
  } catch (Failure* failure) {
    auto* refused = dynamic_cast<PVEditFailure*>(failure);
    const PVInt32 reason = refused ? refused->GetReason() : -2;
    pvSetFailure(nullptr);
    delete failure;
    return reason;
  }
  return -1;
}

}  // namespace

TEST(TextBuffer, CapacityFollowsTheContentBothWays) {
  PVTextBuffer buffer;
  buffer.Assign(u"abcdef", 6);  // 7 units with the terminator
  EXPECT_EQ(buffer.GetCapacity(), 8u);
  // Seven units and the terminator need 8, yet the capacity goes to 16: the rule steps up on
  // reaching 8, not on passing it.
  buffer.Insert(6, u"g", 1);
  EXPECT_EQ(buffer.GetCapacity(), 16u);
  buffer.DeleteRange(2, 7);
  EXPECT_EQ(buffer.GetCapacity(), 8u);
  EXPECT_EQ(std::u16string(buffer.GetText()), u"ab");
  buffer.ReplaceRange(0, 1, u"xyz", 3);
  EXPECT_EQ(std::u16string(buffer.GetText()), u"xyzb");
  buffer.ReplaceRange(0, 3, u"q", 1);
  EXPECT_EQ(std::u16string(buffer.GetText()), u"qb");
  // A position past the end removes nothing and answers 0; "qb" is still whole for the next call.
  EXPECT_EQ(buffer.RemoveCharAt(5), 0);
  EXPECT_EQ(buffer.RemoveCharAt(0), u'q');
  PVTextBuffer other;
  other.MoveFrom(buffer);
  EXPECT_EQ(std::u16string(other.GetText()), u"b");
  EXPECT_EQ(buffer.GetLength(), 0u);
}

TEST(TextBuffer, LongTextsGrowAndShrinkUnitByUnitKeepingTheRule) {
  // Appending one unit at a time past the pool's cells and deleting back
  // keeps the content and the capacity rule at every size; the block moves
  // under it (a wrong block size would corrupt the pool or the heap).
  PVTextBuffer buffer;
  std::u16string expected;
  for (PVUInt32 i = 0; i < 5000; ++i) {
    const PVWChar unit = PVWChar(u'a' + i % 26);
    buffer.Insert(buffer.GetLength(), &unit, 1);
    expected += unit;
    ASSERT_EQ(buffer.GetCapacity(), PVTextBuffer::CapacityFor(buffer.GetLength() + 1));
  }
  EXPECT_EQ(std::u16string(buffer.GetText()), expected);
  PVTextBuffer copy(buffer);
  EXPECT_EQ(std::u16string(copy.GetText()), expected);
  // Shrinking is checked at each size as well. It stops at three units, the first three appended,
  // hence "abc".
  while (buffer.GetLength() > 3) {
    buffer.DeleteRange(buffer.GetLength() - 1, buffer.GetLength());
    ASSERT_EQ(buffer.GetCapacity(), PVTextBuffer::CapacityFor(buffer.GetLength() + 1));
  }
  EXPECT_EQ(std::u16string(buffer.GetText()), u"abc");
}

TEST(TextBuffer, EmptyTextsHoldNoBlockAndFittedTextsTheirExactSize) {
  PVTextBuffer buffer;
  EXPECT_EQ(buffer.GetCapacity(), 0u);
  // Even without a block GetText can be read: it gives a terminator, not null.
  EXPECT_EQ(buffer.GetText()[0], 0);
  buffer.Assign(u"", 0);
  buffer.FitToContent();
  EXPECT_EQ(buffer.GetCapacity(), 0u);
  // Texts of every length around the steps and the pool's largest cell.
  for (PVUInt32 n : {1u, 7u, 8u, 9u, 127u, 128u, 129u, 300u, 4097u}) {
    // With n = 7 the fitted block holds 8 units, whereas a copy of the same text gets 16 by the
    // ordinary rule.
    std::u16string text(n, u'x');
    buffer.Assign(text.data(), n);
    buffer.FitToContent();
    ASSERT_EQ(buffer.GetCapacity(), n + 1);
    ASSERT_EQ(std::u16string(buffer.GetText()), text);
    PVTextBuffer copy(buffer);  // a copy follows the rule again
    ASSERT_EQ(copy.GetCapacity(), PVTextBuffer::CapacityFor(n + 1));
    buffer.Insert(n, u"y", 1);  // the next change returns to the rule
    ASSERT_EQ(buffer.GetCapacity(), PVTextBuffer::CapacityFor(n + 2));
    ASSERT_EQ(std::u16string(buffer.GetText()), text + u"y");
    buffer.FitToContent();
    // The appended "y" made the text n + 1 units long, so this range is all of it.
    buffer.DeleteRange(0, n + 1);  // back to no block
    ASSERT_EQ(buffer.GetCapacity(), 0u);
    ASSERT_EQ(buffer.GetText()[0], 0);
  }
  buffer.Assign(u"abc", 3);
  buffer.FitToContent();
  PVTextBuffer other;
  // Capacity 4 is "abc" with its terminator, so the exact fit has survived the swap. The
  // replacement after it must cope with a block that has no spare room.
  other.Swap(buffer);  // the fitted block travels with its text
  EXPECT_EQ(other.GetCapacity(), 4u);
  EXPECT_EQ(buffer.GetCapacity(), 0u);
  other.ReplaceRange(1, 2, u"XYZ", 3);
  EXPECT_EQ(std::u16string(other.GetText()), u"aXYZc");
}

TEST(ContentEditing, RandomEditsAtBothEndsKeepTheLinks) {
  // Children inserted, unlinked, deleted, moved and exchanged at the front,
  // the back and in between: the chain stays sound forwards and backwards
  // (the first child's prev link holds the last child).
  Owned<PVElement> root(Element(u"...."));
  Owned<PVElement> other(Element(u".."));
  // A fixed seed makes each run take the same steps, so a failing step number can be reproduced.
  std::uint32_t seed = 12345;
  auto next = [&](PVUInt32 bound) {
    // The unsigned product wraps by definition. The low 8 bits are shifted out because they repeat
    // with short periods in such a generator, and a bound of 0 gives 0 instead of a division by
    // zero.
    seed = seed * 1103515245u + 12345u;
    return bound ? PVUInt32((seed >> 8) % bound) : 0u;
  };
  // Ends only if GetPrev gives null at the first child, although that child's link holds the last
  // one.
  auto backwardsCount = [](const PVNode* n) {
    PVUInt32 count = 0;
    for (const PVNode* c = n->LastChild(); c; c = c->GetPrev()) ++count;
    return count;
  };
  for (int step = 0; step < 3000; ++step) {
    // Three steps in four work on root, the rest on other.
    PVElement* holder = next(4) ? root.get() : other.get();
    const PVUInt32 length = holder->GetLength();
    const PVUInt32 children = holder->ChildCount();
    switch (next(7)) {
      case 0:
      case 1:
        // Half of the insertions go to the end; the others may fall at any offset, the end
        // included.
        holder->InsertChild(Element(u"c"), next(2) ? length : next(length + 1));
        break;
      case 2:
        if (PVNode* c = next(2) ? holder->GetFirstChild() : holder->LastChild()) {
          c->Unlink();
          c->DeleteSubtree();
        }
        break;
      case 3: {
        const PVUInt32 a = next(length + 1);
        // The clamp keeps the range valid near the end; with a equal to length it is empty, which
        // must be harmless.
        holder->DeleteRange(a, std::min(length, a + next(4)));
        break;
      }
      case 4: {
        PVElement* target = holder == root.get() ? other.get() : root.get();
        const PVUInt32 a = next(length + 1);
        // A range travels to the other tree by way of a detached element: the move takes text and
        // children out of holder, AbsorbContent empties them into target, and only the bare
        // carrier is deleted.
        PVElement* moved = Element();
        moved->MoveRangeFrom(holder, a, std::min(length, a + next(5)));
        target->AbsorbContent(moved, next(2) ? 0 : target->GetLength());
        moved->DeleteSubtree();
        break;
      }
      case 5:
        // With two children or more, neither choice of partner is null or the first child itself.
        // Neighbours and far ends are both tried, since their links overlap differently.
        if (children >= 2) {
          PVNode* first = holder->GetFirstChild();
          PVNode* partner = next(2) ? holder->LastChild() : first->GetNext();
          first->SwapNodeData(partner);
        }
        break;
      default:
        AppendText(holder, u"t");
        break;
    }
    ASSERT_TRUE(TreeIsSound(root.get())) << "step " << step;
    ASSERT_TRUE(TreeIsSound(other.get())) << "step " << step;
    ASSERT_EQ(backwardsCount(root.get()), root->ChildCount()) << "step " << step;
    ASSERT_EQ(backwardsCount(other.get()), other->ChildCount()) << "step " << step;
  }
  Owned<PVNode> copy(root->CloneDeep());
  EXPECT_TRUE(TreeIsSound(copy.get()));
  EXPECT_EQ(backwardsCount(copy.get()), root->ChildCount());
}

TEST(ContentEditing, ChildPlaceholderEndsATextRun) {
  Owned<PVElement> e(Element(u"a"));
  e->AppendChild(new PVElement(2), 1);
  AppendText(e.get(), u"bc");
  EXPECT_EQ(e->GetLength(), 4u);
  // The units are 'a', a zero placeholder, 'b', 'c'. The length counts all four, but text read up
  // to a terminator stops at the child, so the rest is read from offset 2.
  EXPECT_EQ(e->GetFirstChild()->GetAnchor(), 1u);
  EXPECT_EQ(std::u16string(e->GetText() + 2), u"bc");
  EXPECT_EQ(std::u16string(e->GetText()), u"a");
  EXPECT_TRUE(TreeIsSound(e.get()));
}

TEST(ContentEditing, InsertTextMovesChildrenAtAndAfter) {
  Owned<PVElement> e(Element(u"ab"));
  e->InsertChild(new PVElement(2), 1);  // a#b
  const PVUInt32 before = e->GetFlags();
  // A count of 0 inserts nothing even though the pointer has text, and must not mark the element
  // as changed.
  e->InsertText(1, u"XY", 0);
  EXPECT_EQ(e->GetFlags(), before);  // nothing, no state
  // Cleared so that the state checked below can come only from the next insertion.
  e->ClearChangeFlags();
  // Text inserted at a child's own offset goes before the child: its anchor moves from 1 to 1 + 2
  // = 3.
  e->InsertText(1, u"XY", 2);
  EXPECT_EQ(TextOf(e.get()), u"aXY#b");
  EXPECT_EQ(e->GetFirstChild()->GetAnchor(), 3u);
  EXPECT_TRUE(e->IsInState(u"ContentInserted"));
  EXPECT_TRUE(TreeIsSound(e.get()));
}

TEST(ContentEditing, StructuralEditsKeepThePlaceholderInvariant) {
  Owned<PVDocRoot> root(new PVDocRoot);
  AppendText(root.get(), u"0123456789");
  // ASSERT leaves only the lambda, so the test goes on after an unsound tree is reported.
  auto check = [&] { ASSERT_TRUE(TreeIsSound(root.get())); };

  PVElement* w = Element();
  w->WrapRange(root.get(), 2, 5);  // 01#56789, w = 234
  check();
  EXPECT_EQ(TextOf(root.get()), u"01#56789");
  EXPECT_EQ(TextOf(w), u"234");
  EXPECT_EQ(w->GetAnchor(), 2u);

  PVElement* x = Element(u"x");
  // The second argument is the number of parent units between the two siblings: 0 puts x right
  // beside w, and the 1 used for y below leaves the "1" between y and w.
  w->InsertAfter(x, 0);  // 01##56789
  check();
  EXPECT_EQ(x->GetAnchor(), 3u);
  PVElement* y = Element(u"y");
  w->InsertBefore(y, 1);  // 0#1##56789
  check();
  EXPECT_EQ(TextOf(root.get()), u"0#1##56789");

  PVElement* second = Element();
  // The new half gets a placeholder of its own right after w's, so the root's text grows by one
  // unit until the join takes it out again.
  w->SplitAt(1, second);  // w = 2, second = 34
  check();
  EXPECT_EQ(TextOf(w), u"2");
  EXPECT_EQ(TextOf(second), u"34");
  EXPECT_EQ(second->GetAnchor(), w->GetAnchor() + 1);

  // The content goes back to w and second leaves the tree empty, which is why it can be deleted
  // here without harming the root.
  second->JoinWithPrevious();  // w = 234 again
  second->DeleteSubtree();
  check();
  EXPECT_EQ(TextOf(w), u"234");

  w->InsertChild(Element(u"in"), 1);  // w = 2#34
  // w's placeholder gives way to w's content, and the child "in" now belongs to root. The detached
  // w has nothing left, so a plain delete is enough.
  w->Unwrap();
  delete w;
  check();
  EXPECT_EQ(TextOf(root.get()), u"0#12#34#56789");

  // Offsets count placeholders: 0 is "0", 1 is y, 2 and 3 are "12", 4 is the child "in" and 5 is
  // "3". The child goes with its placeholder.
  root->DeleteRange(2, 6);  // "12#3" goes
  check();
  EXPECT_EQ(TextOf(root.get()), u"0#4#56789");

  PVElement* r = Element(u"r");
  root->ReplaceRange(0, 1, r);
  check();
  EXPECT_EQ(TextOf(root.get()), u"##4#56789");

  PVElement* copyHolder = Element();
  // Takes y, "4" and x as copies: the holder has two children of its own and root keeps its text.
  copyHolder->CopyRangeFrom(root.get(), 1, 4);
  check();
  EXPECT_TRUE(TreeIsSound(copyHolder));
  EXPECT_EQ(TextOf(copyHolder), u"#4#");
  EXPECT_EQ(copyHolder->ChildCount(), 2u);

  PVElement* mover = Element();
  // Unlike the copy, this takes x itself out of root along with "56".
  mover->MoveRangeFrom(root.get(), 3, 6);
  check();
  EXPECT_TRUE(TreeIsSound(mover));
  EXPECT_EQ(TextOf(mover), u"#56");
  EXPECT_EQ(TextOf(root.get()), u"##4789");

  // Offset 3 is just after "##4"; the holder's three units go in there and leave it empty.
  root->AbsorbContent(copyHolder, 3);
  check();
  EXPECT_EQ(TextOf(root.get()), u"##4#4#789");
  EXPECT_EQ(copyHolder->GetLength(), 0u);
  copyHolder->DeleteSubtree();
  mover->DeleteSubtree();

  PVElement* replacement = Element(u"new");
  // The nodes trade both place and content: replacement stands in the tree with "r", while r comes
  // out, without a parent, holding "new".
  r->ReplaceWith(replacement);
  check();
  EXPECT_EQ(TextOf(replacement), u"r");
  EXPECT_EQ(TextOf(r), u"new");
  EXPECT_EQ(r->GetParent(), nullptr);
  r->DeleteSubtree();

  PVNode* last = root->LastChild();
  last->SwapNodeData(replacement);
  check();
  last->Unlink();
  check();
  last->DeleteSubtree();
}

TEST(ContentEditing, UnwrapPutsTheTextInPlace) {
  Owned<PVElement> parent(Element(u"xy"));
  PVElement* e = Element(u"ab");
  parent->InsertChild(e, 1);  // x#y
  e->InsertChild(Element(u"c"), 1);  // a#b
  // The child's anchor becomes 2: one unit of the parent before e, plus one of e before the child.
  e->Unwrap();
  EXPECT_EQ(TextOf(parent.get()), u"xa#by");
  EXPECT_EQ(parent->GetFirstChild()->GetAnchor(), 2u);
  EXPECT_TRUE(TreeIsSound(parent.get()));
  delete e;
}

TEST(ContentEditing, SplitAtTheEndLeavesAnEmptyNodeAfter) {
  Owned<PVElement> parent(Element(u""));
  PVElement* e = Element(u"ab");
  parent->AppendChild(e, 0);
  PVElement* second = Element();
  // Splitting at the full length is allowed. The empty second node is linked all the same, so
  // parent owns it and the test deletes neither.
  e->SplitAt(2, second);
  EXPECT_EQ(second->GetLength(), 0u);
  EXPECT_EQ(e->GetNext(), second);
  EXPECT_TRUE(TreeIsSound(parent.get()));
}

TEST(ContentEditing, JoinWithATextlessPreviousSiblingDoesNothing) {
  Owned<PVNode> parent(new PVNode);
  auto* plain = new PVNode;
  parent->AppendChild(plain, 0);
  PVElement* e = Element(u"ab");
  parent->AppendChild(e, 1);
  // The previous sibling is a plain PVNode, which cannot take text. The call returns without a
  // failure, unlike a join with no previous sibling at all, which is refused in the table further
  // down.
  e->JoinWithPrevious();
  EXPECT_EQ(e->GetParent(), parent.get());
  EXPECT_EQ(TextOf(e), u"ab");
}

TEST(ContentEditing, EntityReferencesIgnoreTheirOwnEdits) {
  Owned<PVElement> parent(Element(u"ab"));
  auto* ref = new PVEntityRefNode(3);
  parent->InsertChild(ref, 1);
  // The request is ignored without a failure: the reference stays linked, and parent goes on
  // owning it.
  ref->Unlink();
  EXPECT_EQ(ref->GetParent(), parent.get());
  EXPECT_TRUE(ref->IsInReadOnlyRegion());
  EXPECT_TRUE(TreeIsSound(parent.get()));
}

TEST(ContentEditing, BadRequestsAreRefusedAndChangeNothing) {
  Owned<PVElement> e(Element(u"abc"));
  PVElement* child = Element(u"k");
  e->InsertChild(child, 1);
  Owned<PVElement> loose(Element(u"z"));
  Owned<PVNode> plain(new PVNode);
  // Refused nodes remain with their Owned holders. Were one of these edits accepted, the node
  // would end up with two owners.
  Owned<PVElement> spare(Element());
  const std::u16string before = TextOf(e.get());

  const struct {
    const char* what;
    std::function<void()> edit;
    PVInt32 reason;
  } cases[] = {
      {"text past the end", [&] { e->InsertText(9, u"x", 1); }, PVEditFailure::kBadOffset},
      {"range past the end", [&] { e->DeleteRange(2, 9); }, PVEditFailure::kBadOffset},
      {"reversed range", [&] { e->DeleteRange(3, 1); }, PVEditFailure::kBadOffset},
      {"child past the end", [&] { e->InsertChild(spare.get(), 7); }, PVEditFailure::kBadOffset},
      {"linked child", [&] { e->InsertChild(child, 0); }, PVEditFailure::kBadChild},
      {"self as child", [&] { loose->InsertChild(loose.get(), 0); }, PVEditFailure::kBadChild},
      {"ancestor as child", [&] { child->InsertChild(e.get(), 0); }, PVEditFailure::kBadChild},
      {"null child", [&] { e->InsertChild(nullptr, 0); }, PVEditFailure::kBadChild},
      {"wrap past the end", [&] { loose->WrapRange(e.get(), 1, 8); }, PVEditFailure::kBadOffset},
      {"split past the end", [&] { child->SplitAt(5, loose.get()); }, PVEditFailure::kBadOffset},
      {"unwrap a detached node", [&] { loose->Unwrap(); }, PVEditFailure::kBadChild},
      {"join without a previous sibling", [&] { child->JoinWithPrevious(); }, PVEditFailure::kBadChild},
      {"textless node wraps text", [&] { plain->WrapRange(e.get(), 0, 1); }, PVEditFailure::kWrongKind},
      {"cut past the end", [&] { PVTextBuffer b; e->CutText(0, 10, b); }, PVEditFailure::kBadOffset},
      {"replace with a linked node", [&] { loose->ReplaceWith(child); }, PVEditFailure::kBadChild},
      {"sibling past the next one", [&] { child->InsertAfter(spare.get(), 5); }, PVEditFailure::kBadOffset},
  };
  // The element is "a#bc", four units long. After each refusal its text and links must be as
  // before, so the cases do not depend on their order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RefusalOf(c.edit), c.reason);
    EXPECT_EQ(TextOf(e.get()), before);
    EXPECT_TRUE(TreeIsSound(e.get()));
  }
}

TEST(ContentEditing, TextOperations) {
  Owned<PVElement> e(Element(u"hello"));
  e->InsertChild(Element(u"c"), 2);  // he#llo
  PVTextBuffer buffer;
  e->CopyText(0, 2, buffer);
  EXPECT_EQ(std::u16string(buffer.GetText()), u"he");
  // In "he#llo" the range covers "e" and the placeholder at 2, leaving "hllo".
  e->CutText(1, 3, buffer);  // the child goes too
  EXPECT_EQ(TextOf(e.get()), u"hllo");
  EXPECT_EQ(e->ChildCount(), 0u);
  EXPECT_TRUE(e->IsInState(u"ContentDeleted"));
  e->InsertChild(Element(u"d"), 3);  // hll#o
  // Two units give way to three, so the child after them moves from 3 to 4.
  e->ReplaceText(0, 2, u"XYZ", 3);
  EXPECT_EQ(TextOf(e.get()), u"XYZl#o");
  EXPECT_EQ(e->GetFirstChild()->GetAnchor(), 4u);
  EXPECT_TRUE(TreeIsSound(e.get()));
  // Setting the text replaces all content, so the child goes as well.
  e->SetText(u"  \t", 3);
  EXPECT_EQ(e->ChildCount(), 0u);
  EXPECT_TRUE(e->IsWhitespaceOnly());
  PVTextBuffer fresh;
  fresh.Assign(u"taken", 5);
  // The buffer's content is moved, not copied: fresh is empty afterwards.
  e->TakeText(fresh);
  EXPECT_EQ(TextOf(e.get()), u"taken");
  EXPECT_EQ(fresh.GetLength(), 0u);
}
