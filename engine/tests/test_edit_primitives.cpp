// The edit primitives of the document editor: every primitive done, undone
// and redone on DocBook and XHTML documents gives the document back byte for
// byte, revision marks included; bad spans are refused before anything
// changes; the mementos take their steps in order.
#include <gtest/gtest.h>

#include "base/core/pvfailure.h"
#include "editor_test_support.h"
#include "engine/operations/pvoperationmemento.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvelement.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <functional>
#include <memory>

namespace {

using edtest::find;

// One primitive as an operation runs it: do (and redo) and undo.
struct Step {
  // Both closures hold references to the editor and the Keep, so those two must outlive the Step,
  // and the Keep must not be moved once a Step has been made from it.
  std::function<void()> run;
  std::function<void()> undo;
};

// What a case keeps alive between its steps: scratch documents and spans.
struct Keep {
  // Supplies what a primitive puts in and receives what it takes out. Members are destroyed in
  // reverse order, so the spans further down go before the documents they may stand in.
  std::unique_ptr<PVDocument> scratch;
  std::unique_ptr<PVDocument> fragment;
  std::unique_ptr<PVSpan> a;
  std::unique_ptr<PVSpan> b;
  // Filled by MoveSpanTo through its address; the undo passes the same holder again, so it has to
  // live from the first run to the last undo.
  std::unique_ptr<PVObject> pair;
  // A plain pointer, not deleted here: the node belongs to whichever tree it stands in, and each
  // run or undo carries it between the edited document and the scratch document.
  PVNode* node = nullptr;
  // Where split cuts the container, and where join finds the seam again.
  PVUInt32 offset = 0;
};

PVUInt32 lengthOf(PVNode* node) { return node->GetLength(); }

// An empty element of the node's type, held in the scratch document's root.
PVNode* emptyCopyIn(PVDocument& scratch, PVNode* like) {
  auto* copy = new PVElement(like->GetElementId());
  // An empty span at offset 0 is an insertion place before whatever the root holds. The very node
  // is inserted, not a copy, so the pointer returned stays usable for the steps.
  PVSpan(scratch.GetRoot(), 0, 0).InsertNode(copy);
  return copy;
}

std::unique_ptr<PVDocument> scratchOf(PVDocEditor& editor) { return PVDocument::PVDocumentCopy(*editor.GetDocument()); }

// The length is read at the moment of the call, so a span made before an exchange does not fit the
// content after it; callers build a new one for each run.
PVSpan whole(PVNode* node) { return PVSpan(node, 0, node->GetLength()); }

// ---- The primitives ----

// A copy of an element exchanged in at the place; the exchange again takes it out.
Step insertFragment(PVDocEditor& e, Keep& k, PVNode* container, PVUInt32 start, PVUInt32 end, PVNode* copied) {
  k.scratch = scratchOf(e);
  // A deep clone goes into the scratch document, so the element it was copied from stays where it
  // is in the edited document.
  PVSpan(k.scratch->GetRoot(), 0, 0).InsertNode(copied->CloneDeep());
  // This one span serves do, undo and redo, which works because CopySpanTo leaves it over what it
  // has just put in. An element put in at the empty span [3,3) has to be covered as [3,4) before
  // the undo can take it out again.
  k.a = std::make_unique<PVSpan>(container, start, end);
  auto exchange = [&e, &k] {
    // Measured anew on each run, because every exchange leaves other content, usually of another
    // length, in the scratch root.
    PVSpan fragment = whole(k.scratch->GetRoot());
    e.CopySpanTo(*k.a, fragment, *k.scratch);
  };
  return {exchange, exchange};
}

// Do and redo differ here. The first run takes the content from the fragment document and puts
// what it replaced into the scratch document; from then on the two sides simply trade through the
// scratch document.
Step replaceWithDocument(PVDocEditor& e, Keep& k, PVNode* container, PVUInt32 start, PVUInt32 end, PVNode* copied) {
  k.scratch = scratchOf(e);
  k.fragment = scratchOf(e);
  PVSpan(k.fragment->GetRoot(), 0, 0).InsertNode(copied->CloneDeep());
  k.a = std::make_unique<PVSpan>(container, start, end);
  // Captured by value in a mutable lambda, so the flag lives inside the Step's own run function.
  // It must be that same function object that is called again for the redo; a copy made before the
  // first run would start over.
  bool first = true;
  auto exchange = [&e, &k] {
    PVSpan held = whole(k.scratch->GetRoot());
    e.CopySpanTo(*k.a, held, *k.scratch);
  };
  return {[&e, &k, first, exchange]() mutable {
            // After an undo the inserted content lies in the scratch document, so the redo fetches
            // it from there and leaves the fragment alone.
            if (!first) return exchange();
            first = false;
            e.ReplaceWithDocument(*k.a, *k.fragment, *k.scratch);
          },
          exchange};
}

// The new node becomes the container's next sibling and takes the content from the offset on.
// Split at 3, the container keeps [0,3) and the node gets the rest; the undo joins the node to its
// previous sibling and returns it, empty, to the scratch root.
Step split(PVDocEditor& e, Keep& k, PVNode* container, PVUInt32 at) {
  k.scratch = scratchOf(e);
  k.node = emptyCopyIn(*k.scratch, container);
  k.offset = at;
  return {[&e, &k, container] {
            PVSpan place(container, k.offset, k.offset);
            // The primitives are handed a node as an empty span at offset 0 inside it: the span's
            // container is what counts.
            PVSpan node(k.node, 0, 0);
            e.SplitWithNode(place, node, *k.scratch);
          },
          [&e, &k] {
            PVSpan node(k.node, 0, 0);
            PVSpan back(k.scratch->GetRoot(), 0, 0);
            e.MoveNodeJoining(node, back, *k.scratch);
          }};
}

// The mirror of split: its do is split's undo and the other way round. The second node must have a
// previous sibling already when the step is made, since that sibling is read right here.
Step join(PVDocEditor& e, Keep& k, PVNode* second) {
  k.scratch = scratchOf(e);
  k.node = second;
  // Must be read before the join. If the first node has length 10 and the second 4, the joined
  // node has 14 and nothing in it tells that the seam was at 10.
  k.offset = second->GetPrev()->GetLength();
  // Remembered apart from the second node, which after the join stands in the scratch document and
  // no longer has this sibling.
  PVNode* first = second->GetPrev();
  return {[&e, &k] {
            PVSpan node(k.node, 0, 0);
            PVSpan out(k.scratch->GetRoot(), 0, 0);
            e.MoveNodeJoining(node, out, *k.scratch);
          },
          [&e, &k, first] {
            PVSpan place(first, k.offset, k.offset);
            PVSpan node(k.node, 0, 0);
            e.SplitWithNode(place, node, *k.scratch);
          }};
}

// Do moves the span's content into an empty element from the scratch document; undo takes the
// element out again and leaves its content in place.
Step wrap(PVDocEditor& e, Keep& k, PVNode* container, PVUInt32 start, PVUInt32 end, PVNode* like) {
  k.scratch = scratchOf(e);
  k.node = emptyCopyIn(*k.scratch, like);
  k.a = std::make_unique<PVSpan>(container, start, end);
  return {[&e, &k] {
            PVSpan wrapper(k.node, 0, 0);
            e.RewrapNode(*k.a, wrapper, *k.scratch);
          },
          [&e, &k] {
            PVSpan node(k.node, 0, 0);
            PVSpan out(k.scratch->GetRoot(), 0, 0);
            const PVSpan place = e.UnwrapNodeTo(node, out, *k.scratch);
            // The span is replaced by the one the unwrapping returns, which covers the freed
            // content where it stands now, so that a redo wraps exactly this content again.
            k.a = std::make_unique<PVSpan>(place);
          }};
}

Step unwrap(PVDocEditor& e, Keep& k, PVNode* node) {
  k.scratch = scratchOf(e);
  k.node = node;
  return {[&e, &k] {
            PVSpan at(k.node, 0, 0);
            PVSpan out(k.scratch->GetRoot(), 0, 0);
            // The undo depends on this span: k.a is empty until the first run, so undo cannot come
            // before it. Every redo sets it anew.
            k.a = std::make_unique<PVSpan>(e.UnwrapNodeTo(at, out, *k.scratch));
          },
          [&e, &k] {
            PVSpan wrapper(k.node, 0, 0);
            e.RewrapNode(*k.a, wrapper, *k.scratch);
          }};
}

// Undo is the same call with source and target changed over. That relies on MoveSpanTo updating
// both spans: the target must end up over the moved content, such as [2,7) for five positions put
// in at 2, and the source must mark the place they came from.
Step move(PVDocEditor& e, Keep& k, PVNode* from, PVUInt32 start, PVUInt32 end, PVNode* to, PVUInt32 at) {
  k.a = std::make_unique<PVSpan>(from, start, end);
  k.b = std::make_unique<PVSpan>(to, at, at);
  return {[&e, &k] { e.MoveSpanTo(*k.a, *k.b, &k.pair); }, [&e, &k] { e.MoveSpanTo(*k.b, *k.a, &k.pair); }};
}

// The element and an empty one of another type trade places, each with its own content.
Step exchange(PVDocEditor& e, Keep& k, PVNode* node, PVNode* otherType) {
  k.scratch = scratchOf(e);
  k.node = emptyCopyIn(*k.scratch, otherType);
  k.b = std::make_unique<PVSpan>(node, 0, 0);
  // Serves as do and undo alike, because it ends with the roles turned round: k.b marks the
  // element now in the tree and k.node the one now in the scratch document.
  auto swap = [&e, &k] {
    PVNode* inTree = k.b->GetContainer();
    PVSpan mine(inTree, 0, 0);
    PVSpan theirs(k.node, 0, 0);
    e.ExchangeContainers(mine, theirs, *k.scratch);
    // Must come before k.node is overwritten. In the other order both would name the element that
    // has just left the tree, and the next exchange would have no partner.
    k.b = std::make_unique<PVSpan>(k.node, 0, 0);
    k.node = inTree;
  };
  return {swap, swap};
}

Step typeChar(PVDocEditor& e, PVNode* container, PVUInt32 at) {
  // Needs no Keep: the character is fixed and the undo brings the length back, so the same offset
  // is right for each redo. The undo also checks that it removes the very character typed.
  return {[&e, container, at] { e.InsertChar(u'Q', container, at); },
          [&e, container, at] { EXPECT_EQ(e.DeleteCharAt(container, at), u'Q'); }};
}

struct Case {
  const char* name;
  const char* file;
  // Builds the step for one freshly opened document. Nodes are looked up here and not stored in
  // the table, because their pointers hold for that document alone. It must leave the edited
  // document as it is and change only scratch documents.
  std::function<Step(PVDocEditor&, Keep&, PVDocument&)> make;
};

// Nodes by name: the n-th element of that name.
PVNode* el(PVDocument& d, const char16_t* name, int n = 0) { return find(d, name, n); }

// Each name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores. The cases cover the places where offsets go wrong most easily: start, middle and
// end of a container, and spans running across inline elements.
const Case kCases[] = {
    // DocBook: paragraphs with inline elements, a note, a table.
    {"docbookInsertAtParaStart", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return insertFragment(e, k, el(d, u"para"), 0, 0, el(d, u"emphasis")); }},
    {"docbookInsertInParaMiddle", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return insertFragment(e, k, el(d, u"para"), 3, 3, el(d, u"emphasis")); }},
    {"docbookInsertAtParaEnd", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) {
       // The end position equals the length, one past the last content, and is a valid place to
       // insert.
       PVNode* p = el(d, u"para");
       return insertFragment(e, k, p, lengthOf(p), lengthOf(p), el(d, u"emphasis"));
     }},
    {"docbookReplaceAcrossElements", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return insertFragment(e, k, el(d, u"para"), 2, 9, el(d, u"filename")); }},
    {"docbookReplaceWithDocument", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return replaceWithDocument(e, k, el(d, u"para"), 1, 4, el(d, u"emphasis")); }},
    {"docbookSplitParaMiddle", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return split(e, k, el(d, u"para"), 3); }},
    {"docbookSplitParaStart", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return split(e, k, el(d, u"para", 1), 0); }},
    {"docbookSplitParaEnd", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) {
       // Splitting at the full length leaves the new paragraph empty; the case before it, at
       // offset 0, leaves the old one empty.
       PVNode* p = el(d, u"para", 1);
       return split(e, k, p, lengthOf(p));
     }},
    {"docbookJoinParas", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return join(e, k, el(d, u"para", 2)); }},
    {"docbookWrapAcrossElements", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return wrap(e, k, el(d, u"para"), 0, 8, el(d, u"emphasis")); }},
    {"docbookUnwrapEmphasis", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return unwrap(e, k, el(d, u"emphasis", 1)); }},
    {"docbookMoveBetweenParas", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return move(e, k, el(d, u"para"), 0, 5, el(d, u"para", 2), 2); }},
    {"docbookExchangeElement", "style/docbook.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return exchange(e, k, el(d, u"emphasis"), el(d, u"filename")); }},
    {"docbookTypeAtParaEnd", "style/docbook.xml",
     [](PVDocEditor& e, Keep&, PVDocument& d) {
       PVNode* p = el(d, u"para", 1);
       return typeChar(e, p, lengthOf(p));
     }},
    {"docbookInsertInTableEntry", "editing/table.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return insertFragment(e, k, el(d, u"entry", 1), 0, 0, el(d, u"emphasis")); }},
    {"docbookWrapInTableEntry", "editing/table.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return wrap(e, k, el(d, u"entry", 2), 1, 3, el(d, u"emphasis")); }},
    {"docbookMoveBetweenEntries", "editing/table.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return move(e, k, el(d, u"entry"), 0, 6, el(d, u"entry", 3), 4); }},
    {"docbookExchangeRows", "editing/table.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return exchange(e, k, el(d, u"entry", 3), el(d, u"entry")); }},
    // XHTML: paragraphs, lists and a table.
    {"xhtmlInsertAtStart", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return insertFragment(e, k, el(d, u"p"), 0, 0, el(d, u"em")); }},
    {"xhtmlReplaceAcrossElements", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return insertFragment(e, k, el(d, u"p"), 1, 5, el(d, u"code")); }},
    {"xhtmlSplitListItem", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return split(e, k, el(d, u"li"), 1); }},
    {"xhtmlJoinListItems", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return join(e, k, el(d, u"li", 1)); }},
    {"xhtmlWrapInTableCell", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return wrap(e, k, el(d, u"td"), 0, 4, el(d, u"em")); }},
    {"xhtmlUnwrapStrong", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return unwrap(e, k, el(d, u"strong")); }},
    {"xhtmlMoveIntoTableCell", "style/xhtml.xml",
     [](PVDocEditor& e, Keep& k, PVDocument& d) { return move(e, k, el(d, u"p", 1), 0, 5, el(d, u"td"), 2); }},
    {"xhtmlTypeInTableHead", "style/xhtml.xml",
     [](PVDocEditor& e, Keep&, PVDocument& d) { return typeChar(e, el(d, u"th"), 2); }},
};

// The parameter pairs a case with whether changes are tracked, so one test body covers both ways
// of editing.
class PrimitiveRoundTrip : public testing::TestWithParam<std::tuple<Case, bool>> {
protected:
  void SetUp() override {
    // The interface and the user name are global to the process, so what is set here has to be
    // reset in TearDown, or a later test would meet a pointer to a destroyed interface.
    pvSetUserInterface(&ui);
    PVRevisionMark::SetUserName(u"alice");
  }
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    pvSetUserInterface(nullptr);
  }
  PVHeadlessUserInterface ui{false};
};

TEST_P(PrimitiveRoundTrip, DoUndoRedoGiveTheDocumentBackByteForByte) {
  const auto& [c, tracking] = GetParam();
  PVDocEditor editor;
  edtest::open(editor, edtest::testData(c.file));
  editor.SetTrackChanges(tracking);
  PVDocument& document = *editor.GetDocument();
  // Declared after the editor and so destroyed before it: the spans kept here are gone while the
  // document they stand in still exists.
  Keep keep;
  Step step = c.make(editor, keep, document);
  // Taken once the step is built, so the comparisons measure run and undo alone.
  const std::string before = edtest::written(document);
  step.run();
  const std::string after = edtest::written(document);
  // Fatal on purpose: with a primitive that did nothing, all comparisons below would hold without
  // proving anything.
  ASSERT_NE(after, before) << "the primitive changed nothing";
  step.undo();
  EXPECT_EQ(edtest::written(document), before) << "undo";
  step.run();
  // With tracking on, the marks are part of the text compared, author and time included, so a redo
  // has to bring back the marks of the first run and not make new ones at a later time.
  EXPECT_EQ(edtest::written(document), after) << "redo";
  // Shows that the redo left its spans and nodes as the first run did; a span not brought up to
  // date would show up here.
  step.undo();
  EXPECT_EQ(edtest::written(document), before) << "second undo";
  // Every lock of the view taken by the four steps has been released again.
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
}

// Combine runs each case twice, with tracking off and on; the suffix added to the name keeps the
// two apart.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveRoundTrip, testing::Combine(testing::ValuesIn(kCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Case, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Tracked" : "Untracked");
                         });

TEST(TrackedPrimitive, AnInsertionInsideOwnInsertedTextKeepsTheMarkAsAfterDo) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVRevisionMark::SetUserName(u"alice");
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  editor.SetTrackChanges(true);
  PVDocument& d = *editor.GetDocument();
  PVNode* para = el(d, u"para");
  // Each step needs its own Keep, since making the second step would otherwise replace the scratch
  // document the first still refers to.
  Keep first, second;
  Step typed = insertFragment(editor, first, para, 2, 2, el(d, u"filename"));
  typed.run();  // own inserted content at [2,3)
  // Offset 3 is the very end of the first insertion [2,3), the border at which the mark can either
  // grow to [2,4) or be followed by a second one.
  Step inside = insertFragment(editor, second, para, 3, 3, el(d, u"emphasis"));
  inside.run();
  const std::string after = edtest::written(d);
  // The first and the last occurrence fall together when there is no second start mark.
  EXPECT_EQ(after.find("qn-insertion_mark_start"), after.rfind("qn-insertion_mark_start")) << "one mark, grown";
  inside.undo();
  inside.run();
  EXPECT_EQ(edtest::written(d), after);
  PVRevisionMark::SetUserName(nullptr);
  pvSetUserInterface(nullptr);
}

// An exchange of text for longer or shorter text, or of nothing for text,
// moves the marks beyond it once by the difference, and undone and redone by
// what that run of the exchange puts in and takes out.
TEST(TrackedPrimitive, MarksBeyondATextExchangeStandAsBeforeAfterUndoAndRedo) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVRevisionMark::SetUserName(u"alice");
  // The span to replace, counted in the paragraph's text, and the text that takes its place.
  struct Exchanged {
    PVUInt32 start, end;
    const char16_t* text;
  };
  // The first two replace "bc", the third inserts before it. The differences in length are +2, -1
  // and +2, so "gh", which starts at offset 6, should start at 8, 5 and 8.
  for (const Exchanged& x : {Exchanged{1, 3, u"WXYZ"}, Exchanged{1, 3, u"W"}, Exchanged{1, 1, u"WX"}}) {
    PVDocEditor editor;
    // The mark belongs to another author than the current user, so it cannot merge with marks the
    // exchange itself makes and its place can be checked alone.
    edtest::load(editor,
                 "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>abcdef"
                 "<?qn-insertion_mark_start author=\"bob\" time=\"20010203T040506Z\"?>gh<?qn-insertion_mark_end?>ij</p></d>");
    editor.SetTrackChanges(true);
    PVDocument& d = *editor.GetDocument();
    Keep k;
    k.scratch = scratchOf(editor);
    PVSpan(k.scratch->GetRoot(), 0, 0).InsertText(x.text);
    k.a = std::make_unique<PVSpan>(find(d, u"p"), x.start, x.end);
    auto exchange = [&] {
      PVSpan fragment = whole(k.scratch->GetRoot());
      editor.CopySpanTo(*k.a, fragment, *k.scratch);
    };
    const std::string before = edtest::written(d);
    exchange();
    const std::string after = edtest::written(d);
    // The mark must still enclose "gh" and nothing else. The time was loaded with "Z" and is
    // written with "+0000"; the texts compared below all come from the writer, so this difference
    // does not touch them.
    EXPECT_NE(after.find("author=\"bob\" time=\"20010203T040506+0000\"?>gh<?qn-insertion_mark_end?>ij"),
              std::string::npos);
    // A second round catches a shift that is off by a little and adds up, or one that was stored
    // at the first run and does not fit a later one.
    for (int round = 0; round < 2; ++round) {
      exchange();
      EXPECT_EQ(edtest::written(d), before) << "undo";
      exchange();
      EXPECT_EQ(edtest::written(d), after) << "redo";
    }
  }
  PVRevisionMark::SetUserName(nullptr);
  pvSetUserInterface(nullptr);
}

// ---- Refusals ----

struct Refusal {
  const char* name;
  // The other document plays the part of the scratch document. An attempt may prepare something in
  // it, but must leave the edited document alone, which is compared afterwards.
  std::function<void(PVDocEditor&, PVDocument&, PVDocument& other)> attempt;
};

const Refusal kRefusals[] = {
    {"placeInAnotherDocument",
     [](PVDocEditor& e, PVDocument&, PVDocument& o) {
       // The place to change has to lie in the edited document; here it lies in the other one.
       PVSpan place(o.GetRoot(), 0, 0), fragment(o.GetRoot(), 0, 0);
       e.CopySpanTo(place, fragment, o);
     }},
    {"fragmentNotInTheOtherDocument",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       // The place is good, but the fragment stands in the edited document while the other one is
       // named as its home.
       PVSpan place(el(d, u"para"), 0, 0), fragment(el(d, u"para", 1), 0, 2);
       e.CopySpanTo(place, fragment, o);
     }},
    {"offsetsBeyondTheContent",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       // The start is valid and the fragment is empty and in the right document, which leaves the
       // end offset as the reason for the refusal.
       PVSpan place(el(d, u"para"), 2, 9999), fragment(o.GetRoot(), 0, 0);
       e.CopySpanTo(place, fragment, o);
     }},
    {"charBeyondTheContent", [](PVDocEditor& e, PVDocument& d, PVDocument&) { e.InsertChar(u'x', el(d, u"para"), 9999); }},
    {"splitNodeFromTheEditedDocument",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       // The node to split with has to come from the other document, as emptyCopyIn provides it;
       // this one is already in use in the edited text.
       PVSpan at(el(d, u"para"), 2, 2), node(el(d, u"emphasis"), 0, 0);
       e.SplitWithNode(at, node, o);
     }},
    {"joinWithoutPreviousSibling",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       PVSpan node(el(d, u"title"), 0, 0), out(o.GetRoot(), 0, 0);
       e.MoveNodeJoining(node, out, o);
     }},
    {"wrapperThatHoldsContent",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       PVNode* full = el(d, u"emphasis")->CloneDeep();
       // The wrapper is in the right document, so its content is the reason to refuse: RewrapNode
       // wants an empty one, to hold the span's content and nothing else.
       PVSpan(o.GetRoot(), 0, 0).InsertNode(full);
       PVSpan span(el(d, u"para"), 0, 3), wrapper(full, 0, 0);
       e.RewrapNode(span, wrapper, o);
     }},
    {"unwrapAReleasedNode",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       // The clone belongs to no tree, so the test owns and frees it; a refusal must not take it
       // over.
       std::unique_ptr<PVNode> released(el(d, u"emphasis")->CloneDeep());
       PVSpan node(released.get(), 0, 0), out(o.GetRoot(), 0, 0);
       e.UnwrapNodeTo(node, out, o);
     }},
    {"moveToAnotherDocument",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       PVSpan source(el(d, u"para"), 0, 3), target(o.GetRoot(), 0, 0);
       std::unique_ptr<PVObject> pair;
       e.MoveSpanTo(source, target, &pair);
     }},
    {"exchangeTheDocumentRoot",
     [](PVDocEditor& e, PVDocument& d, PVDocument& o) {
       // A proper partner for an exchange, so that the refusal is owed to the root alone.
       PVNode* x = emptyCopyIn(o, el(d, u"para"));
       PVSpan root(d.GetRoot(), 0, 0), other(x, 0, 0);
       e.ExchangeContainers(root, other, o);
     }},
};

class PrimitiveRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(PrimitiveRefusal, BadSpansAreRefusedAndChangeNothing) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  // Declared before the editor, because the display handed to the editor writes into this log and
  // must not outlive it.
  std::vector<std::string> log;
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  editor.SetTrackChanges(true);
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  // Drops what opening the document and attaching the display recorded, leaving the lines of the
  // attempt.
  log.clear();
  std::unique_ptr<PVDocument> other = scratchOf(editor);
  const std::string before = edtest::written(*editor.GetDocument());
  const std::string otherBefore = edtest::written(*other);
  EXPECT_TRUE(edtest::refused([&] { GetParam().attempt(editor, *editor.GetDocument(), *other); }));
  EXPECT_EQ(edtest::written(*editor.GetDocument()), before);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  // Hiding and redrawing are allowed, as a primitive may begin with them before it checks its
  // spans; any other line would mean the view was told of a change that did not happen.
  for (const std::string& line : log) EXPECT_TRUE(line == "hide" || line == "refresh" || line == "show-erased") << line;
  pvSetUserInterface(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PrimitiveRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// ---- Mementos ----

TEST(OperationMemento, StepsAreTakenOnlyInTheirOrder) {
  PVOperationMemento memento;
  // Expect checks the step without taking it, which is why several calls can follow one another;
  // Advance is what moves the memento on.
  EXPECT_FALSE(edtest::refused([&] { memento.Expect(PVMementoStep::kFirst); }));
  EXPECT_TRUE(edtest::refused([&] { memento.Expect(PVMementoStep::kUndo); }));
  EXPECT_TRUE(edtest::refused([&] { memento.Expect(PVMementoStep::kRedo); }));
  // From here the order goes undo, redo, undo: after each Advance just one of the three steps is
  // accepted.
  memento.Advance();
  EXPECT_TRUE(edtest::refused([&] { memento.Expect(PVMementoStep::kFirst); }));
  EXPECT_TRUE(edtest::refused([&] { memento.Expect(PVMementoStep::kRedo); }));
  EXPECT_FALSE(edtest::refused([&] { memento.Expect(PVMementoStep::kUndo); }));
  memento.Advance();
  EXPECT_FALSE(edtest::refused([&] { memento.Expect(PVMementoStep::kRedo); }));
  EXPECT_TRUE(edtest::refused([&] { memento.Expect(PVMementoStep::kUndo); }));
  memento.Advance();
  EXPECT_FALSE(edtest::refused([&] { memento.Expect(PVMementoStep::kUndo); }));
  EXPECT_EQ(memento.GetPhase(), PVMarkChangeSet::kUndoneAgain);
}

TEST(OperationMemento, TheMementoTravelsOnTheScratchRootAndCanBeTakenOff) {
  PVDocument scratch;
  PVOperationMemento& made = PVOperationMemento::Of(scratch);
  // Of makes the memento at the first call and finds the same object at the next, so the steps of
  // one operation share it through their scratch document.
  EXPECT_EQ(&PVOperationMemento::Of(scratch), &made);
  std::unique_ptr<PVOperationMemento> taken = PVOperationMemento::Take(scratch);
  // Take hands over the object itself, and with it the ownership: the scratch document has none
  // left, and a second Take gives null.
  EXPECT_EQ(taken.get(), &made);
  EXPECT_EQ(PVOperationMemento::Take(scratch), nullptr);
}

TEST(OperationMemento, AMoveWithoutHolderLeavesNoRecord) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  PVDocument& d = *editor.GetDocument();
  PVSpan source(el(d, u"para"), 0, 5), target(el(d, u"para", 2), 0, 0);
  // Without a holder there is nowhere to keep what an undo would need, so no memento may be left
  // behind on the nodes either.
  editor.MoveSpanTo(source, target, nullptr);
  // The target was an empty place at 0 and now covers the five positions moved, which the undo of
  // a kept move builds on.
  EXPECT_EQ(target.GetEnd() - target.GetStart(), 5u);
  // Walks the whole tree, since a record could hang on any node and not just on the two
  // paragraphs.
  for (PVNode* n = d.GetRoot(); n; n = n->NextInSubtree(d.GetRoot()))
    EXPECT_EQ(n->FindProperty(kOperationMementoName), nullptr);
  pvSetUserInterface(nullptr);
}

}  // namespace

namespace {

// ---- Attributes ----

// The element and a working copy trade their attribute values and
// content-reference flags; trading again gives the document back.
TEST(AttributeExchange, AWorkingCopyTradesItsValuesAndFlagsAndTradesBack) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  PVDocument& d = *editor.GetDocument();
  auto* bold = static_cast<PVAttrElement*>(el(d, u"emphasis", 1));
  ASSERT_TRUE(bold->IsAttrElement());
  const std::string before = edtest::written(d);
  // Clone and not CloneDeep: the copy lends its attributes and flags, and its content plays no
  // part. It stands in no document, so the test owns it.
  std::unique_ptr<PVAttrElement> copy(static_cast<PVAttrElement*>(bold->Clone()));
  ASSERT_TRUE(copy->SetAttrValueByString(u"role", d.GetDocType(), u"strong"));
  copy->SetFlags(kNodeContentRefGiven);
  // Set by hand so that the check below can show that the exchange clears it.
  d.SetValidated(true);
  editor.ExchangeAttributes(bold, copy.get());
  const std::string after = edtest::written(d);
  // The element now says its content comes by reference: it is written empty.
  EXPECT_NE(after.find("<emphasis role=\"strong\"/>"), std::string::npos) << after;
  EXPECT_TRUE(bold->HasFlags(kNodeContentRefGiven));
  // The flag has changed sides, not been copied: the copy now holds the state the element had.
  EXPECT_FALSE(copy->HasFlags(kNodeContentRefGiven));
  EXPECT_FALSE(d.IsValidated());
  editor.ExchangeAttributes(bold, copy.get());
  // The content is back too. It stayed in the element all along and was left out by the writer
  // only while the flag was set.
  EXPECT_EQ(edtest::written(d), before);
  EXPECT_FALSE(bold->HasFlags(kNodeContentRefGiven));
  editor.ExchangeAttributes(bold, copy.get());
  EXPECT_EQ(edtest::written(d), after);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  pvSetUserInterface(nullptr);
}

TEST(AttributeExchange, AnElementOutsideTheDocumentIsRefused) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  PVDocument& d = *editor.GetDocument();
  auto* bold = static_cast<PVElement*>(el(d, u"emphasis", 1));
  // A clone outside any document. The first element must be in the edited document, while the
  // second may stand free, as the working copy in the test above does.
  std::unique_ptr<PVElement> loose(static_cast<PVElement*>(bold->CloneDeep()));
  const std::string before = edtest::written(d);
  EXPECT_TRUE(edtest::refused([&] { editor.ExchangeAttributes(loose.get(), bold); }));
  EXPECT_TRUE(edtest::refused([&] { editor.ExchangeAttributes(bold, nullptr); }));
  // An element cannot trade with itself; this is refused like the missing partner before it, and
  // not passed over as an exchange without effect.
  EXPECT_TRUE(edtest::refused([&] { editor.ExchangeAttributes(bold, bold); }));
  EXPECT_EQ(edtest::written(d), before);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  pvSetUserInterface(nullptr);
}

}  // namespace
