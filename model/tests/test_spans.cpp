/*
 * Edits a small tree through one span and checks where other spans, registered with the root, end
 * up. The performer makes the change and is itself moved to fit the result, while the root adjusts
 * its live spans according to their position, active end and container. Positions count text
 * units, and a child element takes up one position, which TextOf shows as #. After most edits
 * TreeIsSound checks the whole tree as well. The later tests cover normalizing, comparing and
 * extending spans, and content that is linked before its text is there.
 */
#include "base/core/pvfailure.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvtableelement.h"
#include "model/storage/pvtextsharing.h"
#include "model/nodes/pvtextmarker.h"
#include "tree_check.h"

#include <gtest/gtest.h>

namespace {

// A root holding one element whose text is "0123456789ab"; live spans are
// registered with the root and deleted with it.
struct SpanFixture : ::testing::Test {
  Owned<PVDocRoot> root{new PVDocRoot};
  // A plain pointer, because the tree owns the element once SetUp has appended it. Tests that
  // delete body must not use it afterwards.
  PVElement* body = new PVElement(1);
  void SetUp() override {
    root->AppendChild(body, 0);
    AppendText(body, u"0123456789ab");
  }
  // The root owns the returned span until RemoveSpan takes it out again. With no node given, the
  // span lies in body.
  PVSpan* Live(PVUInt32 s, PVUInt32 e, PVInt32 active = 1, PVNode* in = nullptr) {
    auto* span = new PVSpan(in ? in : body, s, e);
    span->SetActiveEnd(active);
    root->AddSpan(span);
    return span;
  }
  static std::pair<PVUInt32, PVUInt32> At(const PVSpan* s) { return {s->GetStart(), s->GetEnd()}; }
  using Range = std::pair<PVUInt32, PVUInt32>;
};

}  // namespace

TEST_F(SpanFixture, InsertionsBeforeInsideAndAfter) {
  PVSpan* caret = Live(5, 5);
  PVSpan* atStart = Live(5, 8);
  PVSpan* inside = Live(5, 8);
  PVSpan* after = Live(9, 10);
  PVSpan performer(body, 5, 5);
  // At the insertion point an empty span stays in front of the new text, while a span that starts
  // there and isn't empty moves behind it as a whole: [5, 8) becomes [7, 10). The performer ends
  // up covering the two units it inserted.
  performer.InsertText(u"XY");
  EXPECT_EQ(At(caret), Range(5, 5));
  EXPECT_EQ(At(atStart), Range(7, 10));
  EXPECT_EQ(At(after), Range(11, 12));
  EXPECT_EQ(At(&performer), Range(5, 7));
  PVSpan middle(body, 8, 8);
  middle.InsertText(u"Q");  // strictly inside [7, 10)
  EXPECT_EQ(At(atStart), Range(7, 11));
  (void)inside;
  EXPECT_TRUE(TreeIsSound(root.get()));
}

TEST_F(SpanFixture, InsertionInsideWidens) {
  PVSpan* span = Live(5, 8);
  PVSpan(body, 6, 6).InsertText(u"XY");
  EXPECT_EQ(At(span), Range(5, 10));
}

TEST_F(SpanFixture, WrapAdjustsByActiveEnd) {
  PVSpan* startActive = Live(2, 6, 0);
  PVSpan* endActive = Live(2, 6, 1);
  PVSpan* covering = Live(2, 9, 1);
  PVSpan* later = Live(10, 11);
  PVSpan* within = Live(5, 7);
  PVElement* wrapper = new PVElement(2);
  PVSpan performer(body, 4, 8);
  // Units 4 to 8 move into the wrapper, which takes one position in body, so later positions drop
  // by 3: 10 becomes 7, and the covering end 9 becomes 6. A span cut by the wrapper's edge keeps
  // the side of its active end: with the start active it stays in body as [2, 4), with the end
  // active it moves into the wrapper as [0, 2).
  performer.WrapIn(wrapper);
  EXPECT_TRUE(TreeIsSound(root.get()));
  EXPECT_EQ(startActive->GetContainer(), body);
  EXPECT_EQ(At(startActive), Range(2, 4));
  EXPECT_EQ(endActive->GetContainer(), wrapper);
  EXPECT_EQ(At(endActive), Range(0, 2));
  EXPECT_EQ(At(covering), Range(2, 6));
  EXPECT_EQ(At(later), Range(7, 8));
  EXPECT_EQ(within->GetContainer(), wrapper);
  EXPECT_EQ(At(within), Range(1, 3));
  EXPECT_EQ(performer.GetContainer(), wrapper);
  EXPECT_EQ(At(&performer), Range(0, 4));
}

TEST_F(SpanFixture, DeleteCollapsesAndShrinks) {
  PVSpan* inside = Live(5, 7);
  PVSpan* around = Live(1, 12);
  PVSpan* tracking = Live(4, 6);
  tracking->SetTrackFlag(true);
  PVSpan performer(body, 3, 9);
  // Six units go, so an end behind them drops by 6, from 12 to 6. Spans wholly inside the deleted
  // range collapse to its start, 3, and stay registered.
  performer.DeleteContents();
  EXPECT_EQ(TextOf(body), u"0129ab");
  // A new span tracks by default; a span that does not, collapses.
  EXPECT_EQ(inside->GetContainer(), body);
  EXPECT_EQ(At(inside), Range(3, 3));
  EXPECT_EQ(At(around), Range(1, 6));
  EXPECT_TRUE(root->HasSpan(tracking));
  EXPECT_EQ(tracking->GetContainer(), body);
  EXPECT_EQ(At(tracking), Range(3, 3));
  EXPECT_TRUE(TreeIsSound(root.get()));
}

TEST_F(SpanFixture, DeleteWithoutTrackingUsesTheDeleteRule) {
  PVSpan* inside = Live(5, 7);
  inside->SetTrackFlag(false);
  PVSpan* around = Live(1, 12);
  around->SetTrackFlag(false);
  // With the track flag off, the same delete gives the same positions as in the test before.
  PVSpan(body, 3, 9).DeleteContents();
  EXPECT_EQ(At(inside), Range(3, 3));
  EXPECT_EQ(At(around), Range(1, 6));
}

TEST_F(SpanFixture, SplitMovesSpansIntoTheNewNode) {
  PVSpan* startActive = Live(2, 6, 0);
  PVSpan* endActive = Live(2, 6, 1);
  PVSpan* inParent = Live(1, 1, 1, root.get());  // just after body
  PVElement* second = new PVElement(1);
  PVSpan performer(body, 4, 4);
  // Body keeps units 0 to 4 and second gets the rest. For a span across the cut the choice is the
  // reverse of WrapIn: with the start active it goes to second, where 6 - 4 gives the end 2, and
  // with the end active it stays in body, cut off at 4.
  performer.SplitContainer(second);
  EXPECT_TRUE(TreeIsSound(root.get()));
  EXPECT_EQ(startActive->GetContainer(), second);
  EXPECT_EQ(At(startActive), Range(0, 2));
  EXPECT_EQ(endActive->GetContainer(), body);
  EXPECT_EQ(At(endActive), Range(2, 4));
  // The position just behind body moves on to lie behind the new node as well.
  EXPECT_EQ(At(inParent), Range(2, 2));
}

TEST_F(SpanFixture, JoinAndUnwrapFollowTheContent) {
  PVElement* second = new PVElement(1);
  AppendText(second, u"cd");
  root->AppendChild(second, 1);
  PVSpan* inSecond = Live(1, 2, 1, second);
  PVSpan* afterSecond = Live(2, 2, 1, root.get());
  // The content of second is appended to body's 12 units, so its [1, 2) becomes [13, 14). The
  // joined node is left to the caller to delete.
  PVSpan(second, 0, 0).JoinContainerWithPrevious();
  second->DeleteSubtree();
  EXPECT_EQ(inSecond->GetContainer(), body);
  EXPECT_EQ(At(inSecond), Range(13, 14));
  EXPECT_EQ(At(afterSecond), Range(1, 1));
  EXPECT_TRUE(TreeIsSound(root.get()));

  PVSpan* inBody = Live(2, 3);
  PVSpan* rootEnd = Live(1, 1, 1, root.get());
  // Body's 14 units take the place of the one position it had in root, so the caret behind it goes
  // from 1 to 1 - 1 + 14 = 14. Spans in body start from position 0 of root and keep their numbers.
  PVSpan(body, 0, 0).UnwrapContainer();
  delete body;
  EXPECT_EQ(inBody->GetContainer(), root.get());
  EXPECT_EQ(At(inBody), Range(2, 3));
  EXPECT_EQ(At(rootEnd), Range(14, 14));
  EXPECT_TRUE(TreeIsSound(root.get()));
}

TEST_F(SpanFixture, InsertNodeAndMoveToSpan) {
  PVSpan* later = Live(6, 7);
  PVSpan at(body, 3, 3);
  at.InsertNode(new PVElement(5));
  EXPECT_EQ(At(&at), Range(3, 4));
  EXPECT_EQ(At(later), Range(7, 8));
  PVSpan source(body, 0, 2);
  PVSpan target(body, 10, 10);
  // The element inserted at 3 has shifted the text by one, so position 10 is in front of the 9,
  // not the a.
  source.MoveToSpan(target);
  EXPECT_EQ(TextOf(body), u"2#345678019ab");  // "01" now before the 9
  EXPECT_TRUE(TreeIsSound(root.get()));
}

TEST_F(SpanFixture, RefusedEditsLeaveSpansWhereTheyWere) {
  PVSpan* span = Live(5, 8);
  PVSpan performer(body, 3, 3);
  PVElement* linked = body;  // already in the tree
  try {
    performer.InsertNode(linked);
    FAIL();
  } catch (Failure* failure) {
    // The failure is caught by pointer and deleted here, after it has been cleared as the current
    // one.
    pvSetFailure(nullptr);
    delete failure;
  }
  EXPECT_EQ(At(span), Range(5, 8));
}

// With no live span an edit has nobody to tell: it still does its work, and
// a refused one leaves the performer where it stood.
TEST_F(SpanFixture, EditsOnARootWithoutLiveSpans) {
  PVSpan performer(body, 3, 3);
  performer.InsertUnits(u"XYZ", 2);  // the count ends the text, not its terminator
  EXPECT_EQ(TextOf(body), u"012XY3456789ab");
  EXPECT_EQ(At(&performer), Range(3, 5));
  // Body now has 14 units, so this caret stands at its very end.
  PVSpan caret(body, 14, 14);
  try {
    caret.InsertNode(body);  // already in the tree
    FAIL();
  } catch (Failure* failure) {
    pvSetFailure(nullptr);
    delete failure;
  }
  EXPECT_EQ(At(&caret), Range(14, 14));
  caret.InsertNode(new PVElement(5));
  EXPECT_EQ(At(&caret), Range(14, 15));
  // Passing true collapses to the end, 15, so the next text lands behind the new element instead
  // of in front of it.
  caret.Collapse(true);
  caret.InsertText(u"cd");
  EXPECT_EQ(TextOf(body), u"012XY3456789ab#cd");
  EXPECT_TRUE(TreeIsSound(root.get()));
}

TEST_F(SpanFixture, NormalizeLeavesNodesThatTakeNoText) {
  auto* row = new PVTableElement(3, 7, 2);  // a row takes no text without the document's flag
  AppendText(row, u"abcd");
  body->AppendChild(row, body->GetLength());
  // The row lies at position 12 of body, so 12 is in front of it and 13 behind it. This range ends
  // past the row's four units and comes out empty behind the row; the range [1, 3), which fits,
  // comes out around the whole row.
  PVSpan span(row, 3, 9);
  span.Normalize();
  EXPECT_EQ(span.GetContainer(), body);
  EXPECT_EQ(At(&span), Range(13, 13));
  PVSpan wide(row, 1, 3);
  wide.Normalize();
  EXPECT_EQ(At(&wide), Range(12, 13));
}

TEST_F(SpanFixture, ComparisonsAndContainment) {
  PVElement* inner = new PVElement(2);
  body->InsertChild(inner, 4);
  PVSpan outer(body, 2, 6);
  PVSpan deep(inner, 0, 0);
  EXPECT_TRUE(deep.IsInside(outer, false));
  EXPECT_TRUE(outer.Contains(deep, false));
  EXPECT_TRUE(outer.ContainsNode(inner));
  PVSpan atFour(body, 4, 4);
  EXPECT_TRUE(atFour.IsStartBefore(deep));  // inside the child at 4 is after (body, 4)
  // The second argument decides whether a shared edge counts as inside: the caret at 2 is inside
  // [2, 5) only when it is true.
  EXPECT_FALSE(PVSpan(body, 2, 2).IsInside(PVSpan(body, 2, 5), false));
  EXPECT_TRUE(PVSpan(body, 2, 2).IsInside(PVSpan(body, 2, 5), true));
  EXPECT_TRUE(PVSpan(body, 1, 3).Touches(PVSpan(body, 3, 4)));
  // Overlap needs a common unit: [1, 4) and [3, 6) share unit 3, while [1, 3) and [3, 6) only meet
  // at an edge.
  EXPECT_TRUE(PVSpan(body, 1, 4).OverlapsInContainer(PVSpan(body, 3, 6)));
  EXPECT_FALSE(PVSpan(body, 1, 3).OverlapsInContainer(PVSpan(body, 3, 6)));
  EXPECT_EQ(outer.FirstChildInRange(), inner);
  EXPECT_FALSE(outer.HasOnlyReferences());
}

TEST_F(SpanFixture, ExtendToMovesTheActiveEnd) {
  PVSpan span(body, 5, 5);
  span.SetActiveEnd(1);
  span.ExtendTo(body, 8, false);
  EXPECT_EQ(At(&span), Range(5, 8));
  // The fixed end stays at 5 while the active one goes from 8 to 2. It has passed the fixed end,
  // so the range becomes [2, 5) and the start is now the active end.
  span.ExtendTo(body, 2, false);
  EXPECT_EQ(At(&span), Range(2, 5));
  EXPECT_EQ(span.GetActiveEnd(), 0);
}

TEST_F(SpanFixture, RootDeletesItsRegisteredSpansAndClonesRegister) {
  PVSpan* span = Live(1, 2);
  PVSpan* clone = span->CloneInto(root.get());
  EXPECT_TRUE(root->HasSpan(clone));
  root->RemoveSpan(span);
  EXPECT_FALSE(root->HasSpan(span));
  // RemoveSpan hands the span back, so it has to be deleted here.
  delete span;
  // clone goes with the root (no leak under the sanitizer)
}

// Content a builder holds until the node is complete (children linked as
// they come, the units after them appended or placed complete) leaves the
// tree that inserting the text and the nodes in turn leaves. Edits are quiet
// only while no span is registered and no text marker lives.
TEST_F(SpanFixture, HeldContentEndsAsInsertedInTurn) {
  const struct {
    const char* name;
    bool complete;  // placed with PlaceCompleteText, else appended
  } cases[] = {{"appended", false}, {"placed complete", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PVElement* held = new PVElement(2);
    PVElement* inTurn = new PVElement(2);
    root->AppendChild(held, root->GetLength());
    root->AppendChild(inTurn, root->GetLength());
    for (PVElement* e : {held, inTurn}) AppendText(e, u"ab");
    ASSERT_TRUE(PVSpan(held, 2, 2).EditsQuietly());
    // The anchors are places in the finished text, not in the two units present now: a b c d take
    // 0 to 3, the first child 4, e 5, the second child 6 and f 7.
    held->LinkHeldChild(new PVElement(3), 4);
    held->LinkHeldChild(new PVElement(4), 6);
    // Each zero unit holds the place of a linked child: indexes 2 and 4 behind the existing "ab"
    // give anchors 4 and 6. The length is passed because the string would otherwise end at the
    // first zero.
    const std::u16string units(u"cd\0e\0f", 6);
    PVTextSharing sharing, sharedInTurn;
    if (c.complete)
      held->PlaceCompleteText(units.data(), PVUInt32(units.size()), sharing);
    else
      held->AppendText(units.data(), PVUInt32(units.size()));
    PVSpan step(inTurn, 2, 2);
    for (const std::u16string_view text : {u"cd", u"e"}) {
      step.InsertUnits(text.data(), PVUInt32(text.size()));
      // Each insertion leaves the span around what it added, so it is collapsed to the end before
      // the next one.
      step.Collapse(true);
      step.InsertNode(new PVElement(text == u"cd" ? 3 : 4));
      step.Collapse(true);
    }
    step.InsertUnits(u"f", 1);
    if (c.complete) inTurn->FitTextToContent(sharedInTurn);
    EXPECT_EQ(TextOf(held), TextOf(inTurn));
    EXPECT_EQ(held->GetFlags(), inTurn->GetFlags());
    const PVNode* b = inTurn->GetFirstChild();
    // The loop runs while either list has a node, so a missing or extra child fails the assertion
    // below rather than going unnoticed.
    for (const PVNode* a = held->GetFirstChild(); a || b; a = a->GetNext(), b = b->GetNext()) {
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->GetAnchor(), b->GetAnchor());
      EXPECT_EQ(a->GetElementId(), b->GetElementId());
      EXPECT_EQ(a->GetFlags(), b->GetFlags());
    }
    EXPECT_EQ(held->GetTextBuffer().GetCapacity(), inTurn->GetTextBuffer().GetCapacity());
    EXPECT_TRUE(TreeIsSound(root.get()));
  }

  PVSpan inBody(body, 3, 3);
  EXPECT_TRUE(inBody.EditsQuietly());
  // One registered span anywhere under the root is enough to end quiet editing, even an empty one
  // at 0; removing it restores it.
  PVSpan* live = Live(0, 0);
  EXPECT_FALSE(inBody.EditsQuietly());
  root->RemoveSpan(live);
  delete live;
  EXPECT_TRUE(inBody.EditsQuietly());
  body->InsertTextMarkerAfter(1);  // deleted with the tree
  EXPECT_FALSE(inBody.EditsQuietly());
  PVNode plain;
  EXPECT_FALSE(PVSpan(&plain, 0, 0).EditsQuietly());  // no text to edit
}
