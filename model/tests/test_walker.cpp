/*
 * Checks the order in which PVDocWalker meets text runs and child elements, and how the answers of
 * its hooks steer it. Recorder turns the hook calls into one string, so a test compares a whole
 * walk with a single expected text. Stepper instead stops at each piece and moves the walker's own
 * position, which tests walks that are resumed while the tree changes. A child takes one unit, a
 * placeholder, in its parent's text, so offsets count children as well as characters.
 */
#include "model/document/pvdocwalker.h"

#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::u16string Str(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The text is set while the new element has no children, so a later insertion position counts
// within that text: p at 2 in "xyz" leaves "xy", the placeholder and "z".
PVElement* AddElement(PVContentNode* parent, PVUInt32 at, const char16_t* text) {
  auto* element = new PVElement(0);
  parent->InsertChild(element, at);
  element->SetText(text, PVUInt32(std::char_traits<char16_t>::length(text)));
  return element;
}

// The tree  "A" <sect> "xy" <p> "hello" </p> "z" </sect> "B"  under a root.
struct Tree {
  // The root already exists here, since its member initializer runs before this body. Its content
  // is three units long: A, the placeholder of sect, B.
  Tree() {
    root->SetText(u"AB", 2);
    sect = AddElement(root.get(), 1, u"xyz");
    p = AddElement(sect, 2, u"hello");
  }
  std::unique_ptr<PVDocRoot> root = std::make_unique<PVDocRoot>();
  PVElement* sect;
  PVElement* p;
};

// Records every hook call as text; the answers of EnterNode come from a map.
class Recorder : public PVDocWalker {
public:
  using PVDocWalker::PVDocWalker;

  PVInt32 WalkBegin() override { return begin; }
  PVInt32 VisitText(const PVWChar* text, PVUInt32 length) override {
    EXPECT_EQ(text[length], 0) << "runs are 0-terminated during the call";
    EXPECT_EQ(GetTerminatorPlace(), text + length);
    // Built without a length, so it ends at the first 0 and proves on the next line that the run
    // has no 0 inside it.
    std::u16string run(text);
    EXPECT_EQ(run.size(), length);
    EXPECT_EQ(GetEnd() - GetStart(), length) << "the span covers the run";
    if (throwOnText) throw std::runtime_error("hook failed");
    events += u"T(" + run + u")";
    return 1;
  }
  PVInt32 VisitEmpty(PVNode*, PVUInt32 start, PVUInt32 offset) override {
    events += u"V(" + Str(std::to_string(start)) + u"," + Str(std::to_string(offset)) + u")";
    return 1;
  }
  PVInt32 EnterNode(PVNode* node) override {
    // Tests that leave sect or p null get "?" for that node.
    events += node == sect ? u"E(sect)" : node == p ? u"E(p)" : u"E(?)";
    // The first entry for the node wins; a node without an entry is entered. An answer of 0 ends
    // the walk and 2 passes over the node without a LeaveContainer call.
    for (const auto& [n, answer] : answers) {
      if (n == node) return answer;
    }
    return kEnterNode;
  }
  PVInt32 LeaveContainer(PVNode* node) override {
    events += node == sect ? u"L(sect)" : node == p ? u"L(p)" : u"L(?)";
    return 1;
  }
  PVInt32 WalkEnd(PVInt32 result) override {
    events += u"End(" + Str(std::to_string(result)) + u")";
    // The added 1000 shows that Walk hands back what this hook returns, not the raw result.
    return result + 1000;
  }

  PVNode* sect = nullptr;
  PVNode* p = nullptr;
  PVInt32 begin = 1;
  bool throwOnText = false;
  std::vector<std::pair<PVNode*, PVInt32>> answers;
  std::u16string events;
};

TEST(DocWalker, ForwardAndBackwardInDocumentOrder) {
  Tree tree;
  Recorder forward(tree.root.get(), 0, 0);
  forward.sect = tree.sect;
  forward.p = tree.p;
  EXPECT_EQ(forward.Walk(false, false, false, false), 1001);
  EXPECT_EQ(forward.events, u"T(A)E(sect)T(xy)E(p)T(hello)L(p)T(z)L(sect)T(B)End(1)");

  // Offset 3 is the end of the root's content, so the backward walk starts behind B. Enter still
  // comes before leave in this direction; only the order of the contents turns round.
  Recorder backward(tree.root.get(), 3, 3);
  backward.sect = tree.sect;
  backward.p = tree.p;
  backward.Walk(false, true, false, false);
  EXPECT_EQ(backward.events, u"T(B)E(sect)T(z)E(p)T(hello)L(p)T(xy)L(sect)T(A)End(1)");
}

TEST(DocWalker, EmptyElementsAreWalkedWithoutWritingTheirText) {
  // An empty text has no block of its own: a run over it must not be
  // terminated by writing into the shared terminator.
  std::unique_ptr<PVDocRoot> root = std::make_unique<PVDocRoot>();
  root->SetText(u"AB", 2);
  AddElement(root.get(), 1, u"");
  for (bool backward : {false, true}) {
    Recorder walker(root.get(), backward ? 3 : 0, backward ? 3 : 0);
    walker.Walk(false, backward, false, false);
    // Only both ends of the record are compared, which leaves open what is reported inside the
    // empty element.
    EXPECT_TRUE(walker.events.starts_with(backward ? u"T(B)E(?)" : u"T(A)E(?)"));
    EXPECT_TRUE(walker.events.ends_with(backward ? u"L(?)T(A)End(1)" : u"L(?)T(B)End(1)"));
  }
}

TEST(DocWalker, UnlimitedWalkStartsAtTheActiveEndAndClimbs) {
  Tree tree;
  Recorder walker(tree.p, 1, 3);
  walker.sect = tree.sect;
  walker.p = tree.p;
  // Chooses the end offset, 3, as the starting point, so "hello" is met from "lo" on. Being
  // unlimited, the walk then leaves p and sect and goes on to the end of the root.
  walker.SetActiveEnd(1);
  walker.Walk(false, false, false, false);
  EXPECT_EQ(walker.events, u"T(lo)L(p)T(z)L(sect)T(B)End(1)");
}

// A limited walk stays within its two offsets and does not climb, so no leave call for the
// container itself appears.
TEST(DocWalker, LimitedWalks) {
  Tree tree;
  Recorder inText(tree.p, 1, 4);
  inText.Walk(true, false, false, false);
  EXPECT_EQ(inText.events, u"T(ell)End(1)");

  Recorder backward(tree.p, 1, 4);
  backward.Walk(true, true, false, false);
  EXPECT_EQ(backward.events, u"T(ell)End(1)");

  // Units 1 and 2 of sect are "y" and the placeholder of p. The child is walked whole, while "z"
  // at 3 lies outside the range.
  Recorder whole(tree.sect, 1, 3);
  whole.sect = tree.sect;
  whole.p = tree.p;
  whole.Walk(true, false, false, false);
  EXPECT_EQ(whole.events, u"T(y)E(p)T(hello)L(p)End(1)");

  Recorder beyond(tree.p, 4, 40);  // offsets past the content are clamped
  beyond.Walk(true, false, false, false);
  EXPECT_EQ(beyond.events, u"T(o)End(1)");
}

TEST(DocWalker, HookAnswersStopOrStepOver) {
  Tree tree;
  Recorder stopped(tree.root.get(), 0, 0);
  stopped.sect = tree.sect;
  stopped.answers = {{tree.sect, 0}};
  stopped.Walk(false, false, false, false);
  EXPECT_EQ(stopped.events, u"T(A)E(sect)End(0)");

  Recorder over(tree.root.get(), 0, 0);
  over.sect = tree.sect;
  over.answers = {{tree.sect, 2}};
  over.Walk(false, false, false, false);
  EXPECT_EQ(over.events, u"T(A)E(sect)T(B)End(1)");

  Recorder refused(tree.root.get(), 0, 0);
  // A WalkBegin answer of 0 prevents every visit, yet WalkEnd still runs and gets the 0.
  refused.begin = 0;
  EXPECT_EQ(refused.Walk(false, false, false, false), 1000);
  EXPECT_EQ(refused.events, u"End(0)");
}

TEST(DocWalker, SkippedAndHiddenChildren) {
  Tree tree;
  tree.sect->SetFlags(kNodeWalkSkip);
  Recorder skipping(tree.root.get(), 0, 0);
  // With the last argument true, a flagged node is passed over with its whole subtree and
  // EnterNode is not asked.
  skipping.Walk(false, false, false, true);
  EXPECT_EQ(skipping.events, u"T(A)T(B)End(1)");

  tree.sect->ClearFlags(kNodeWalkSkip);
  tree.p->Hide(false);
  Recorder hidden(tree.root.get(), 0, 0);
  hidden.sect = tree.sect;
  hidden.p = tree.p;
  hidden.Walk(false, false, false, false);
  // The hidden p is not reported, but its placeholder still parts the text, so "xy" and "z" arrive
  // as two runs.
  EXPECT_EQ(hidden.events, u"T(A)E(sect)T(xy)T(z)L(sect)T(B)End(1)");

  Recorder offered(tree.root.get(), 0, 0);
  offered.sect = tree.sect;
  offered.p = tree.p;
  offered.answers = {{tree.p, 2}};
  // The third argument offers hidden children to EnterNode, which here answers 2 to step over p.
  offered.Walk(false, false, true, false);
  EXPECT_EQ(offered.events, u"T(A)E(sect)T(xy)E(p)T(z)L(sect)T(B)End(1)");
}

TEST(DocWalker, TextIsUnchangedAfterWalksEvenWhenAHookRaises) {
  Tree tree;
  const std::u16string before(tree.sect->GetText(), tree.sect->GetLength());
  Recorder walker(tree.sect, 0, 3);
  walker.Walk(true, false, false, false);
  EXPECT_EQ(std::u16string(tree.sect->GetText(), tree.sect->GetLength()), before);

  Recorder raising(tree.p, 0, 5);
  raising.throwOnText = true;
  raising.SetActiveEnd(0);
  EXPECT_THROW(raising.Walk(true, false, false, false), std::runtime_error);
  // Read up to the first 0, so a terminator left behind inside the text would show as a shorter
  // string.
  EXPECT_EQ(std::u16string(tree.p->GetText()), u"hello");
  tree.p->SetText(u"hel", 3);
  // The run ends before the last "l", so a 0 has to stand in its place during the call and the
  // letter has to come back afterwards.
  Recorder inner(tree.p, 0, 2);
  inner.Walk(true, false, false, false);
  EXPECT_EQ(inner.events, u"T(he)End(1)");
  EXPECT_EQ(std::u16string(tree.p->GetText()), u"hel");
  EXPECT_EQ(raising.GetTerminatorPlace(), nullptr);
}

TEST(DocWalker, EmptyElementAndNullContainer) {
  PVDocRoot root;
  root.SetText(u"", 0);
  auto* empty = new PVElement(0);
  root.InsertChild(empty, 0);
  Recorder walker(&root, 0, 0);
  walker.Walk(false, false, false, false);
  EXPECT_EQ(walker.events, u"E(?)L(?)End(1)");

  // Without a container there is nothing to visit; the walk still counts as completed, with result
  // 1.
  Recorder nowhere;
  EXPECT_EQ(nowhere.Walk(false, false, false, false), 1001);
  EXPECT_EQ(nowhere.events, u"End(1)");
}

// Stops after every piece and starts again where it stopped, as the markup
// source the parser reads does.
class Stepper : public PVDocWalker {
public:
  using PVDocWalker::PVDocWalker;

  PVInt32 VisitText(const PVWChar* text, PVUInt32 length) override {
    events += u"T(" + std::u16string(text, length) + u")";
    // Moves the walker to the end of this run, so that the next Walk goes on behind it; the 0
    // returned then stops the present one.
    Set(GetEnd(), GetEnd());
    return 0;
  }
  PVInt32 EnterNode(PVNode* node) override {
    const auto* element = static_cast<PVContentNode*>(node);
    events += u"E(" + std::u16string(element->GetText(), element->GetLength()) + u")";
    // The place just behind the child's placeholder in the parent: the child is not entered, and
    // the saved position does not refer to it.
    Set(node->GetAnchor() + 1, node->GetAnchor() + 1, node->GetParent());
    return 0;
  }
  // True when a hook stopped the walk, false when it ran to its end; only the low byte of the
  // result is looked at.
  bool StepOnce() { return (Walk(false, false, false, false) & 0xFF) == 0; }

  std::u16string events;
};

TEST(DocWalker, WalksResumedAfterEveryPieceFollowTheTreeAsItIsNow) {
  PVDocRoot root;
  root.SetText(u"", 0);
  for (PVUInt32 i = 0; i < 6; ++i) AddElement(&root, i, std::u16string(1, u'0' + i).c_str());
  Stepper stepper(&root, 0, 0);
  int steps = 0;
  // The limit of 100 steps ends the loop if the walker stops advancing.
  while (stepper.StepOnce() && ++steps < 100) {
    // The child just met goes away between two walks: the next walk must
    // not start from it.
    if (stepper.events == u"E(0)E(1)E(2)") root.DeleteRange(2, 3);
  }
  // After E(2) the position is offset 3. Deleting unit 2 moves child "3" down to offset 2, so the
  // walk resumes at child "4".
  EXPECT_EQ(stepper.events, u"E(0)E(1)E(2)E(4)E(5)");
}

}  // namespace
