// Exchanges over content that already holds revision marks: the deletion an
// exchange records holds the content as it stood before the earlier marks
// (deleted text back, inserted text gone), and the earlier marks come back
// as they were at every undo and redo.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using edtest::find;

// One exchange as an operation keeps it: the place and the scratch document
// that trade contents at every run.
struct Exchange {
  std::unique_ptr<PVDocument> scratch;
  std::unique_ptr<PVSpan> place;
};

struct NestedCase {
  const char* name;
  // The earlier tracked edits, each run once.
  std::function<std::vector<Exchange>(PVDocEditor&, PVDocument&)> earlier;
  // The exchange under test: what it takes out, as a span of the document.
  std::function<PVSpan(PVDocument&)> outer;
  const char* heldText;  // what the new deletion holds (escaped as written)
};

Exchange deletion(PVDocEditor& e, PVNode* container, PVUInt32 start, PVUInt32 end) {
  return {PVDocument::PVDocumentCopy(*e.GetDocument()), std::make_unique<PVSpan>(container, start, end)};
}

Exchange insertion(PVDocEditor& e, PVNode* container, PVUInt32 at, const PVWChar* text) {
  Exchange x = deletion(e, container, at, at);
  PVSpan(x.scratch->GetRoot(), 0, 0).InsertText(text);
  return x;
}

void run(PVDocEditor& e, Exchange& x) {
  PVSpan fragment(x.scratch->GetRoot(), 0, x.scratch->GetRoot()->GetLength());
  e.CopySpanTo(*x.place, fragment, *x.scratch);
}

// The first paragraph's first emphasis ("stress") and the words around it.
PVSpan aroundEmphasis(PVDocument& d) {
  const PVUInt32 anchor = find(d, u"emphasis")->GetAnchor();
  return PVSpan(find(d, u"para"), anchor - 2, anchor + 2);
}

const NestedCase kNested[] = {
    {"aDeletionInside",
     [](PVDocEditor& e, PVDocument& d) {
       std::vector<Exchange> v;
       v.push_back(deletion(e, find(d, u"emphasis"), 1, 3));
       return v;
     },
     aroundEmphasis, "s &lt;emphasis&gt;stress&lt;/emphasis&gt; "},
    {"anInsertionInside",
     [](PVDocEditor& e, PVDocument& d) {
       std::vector<Exchange> v;
       v.push_back(insertion(e, find(d, u"emphasis"), 2, u"XY"));
       return v;
     },
     aroundEmphasis, "s &lt;emphasis&gt;stress&lt;/emphasis&gt; "},
    {"aDeletionAndAnInsertionInOneElement",
     [](PVDocEditor& e, PVDocument& d) {
       std::vector<Exchange> v;
       v.push_back(insertion(e, find(d, u"emphasis"), 1, u"XY"));
       v.push_back(deletion(e, find(d, u"emphasis"), 4, 6));
       return v;
     },
     aroundEmphasis, "s &lt;emphasis&gt;stress&lt;/emphasis&gt; "},
    {"marksTwoLevelsDown",
     [](PVDocEditor& e, PVDocument& d) {
       std::vector<Exchange> v;
       v.push_back(deletion(e, find(d, u"firstname"), 0, 2));
       v.push_back(insertion(e, find(d, u"surname"), 3, u"Q"));
       return v;
     },
     [](PVDocument& d) {
       PVNode* author = find(d, u"author");
       return PVSpan(author->GetParent(), author->GetAnchor(), author->GetAnchor() + 1);
     },
     "&lt;author&gt;&lt;firstname&gt;Ann&lt;/firstname&gt;&lt;surname&gt;Writer&lt;/surname&gt;"},
};

class NestedMarks : public testing::TestWithParam<NestedCase> {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVRevisionMark::SetUserName(u"alice");
  }
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    pvSetUserInterface(nullptr);
  }
  PVHeadlessUserInterface ui{false};
};

TEST_P(NestedMarks, TheDeletionHoldsTheOriginalAndEveryRunGivesTheDocumentBack) {
  const NestedCase& c = GetParam();
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  editor.SetTrackChanges(true);
  PVDocument& doc = *editor.GetDocument();
  const std::string original = edtest::written(doc);
  std::vector<Exchange> earlier = c.earlier(editor, doc);
  for (Exchange& x : earlier) run(editor, x);
  const std::string marked = edtest::written(doc);
  ASSERT_NE(marked, original);
  Exchange outer{PVDocument::PVDocumentCopy(doc), std::make_unique<PVSpan>(c.outer(doc))};
  run(editor, outer);
  const std::string removed = edtest::written(doc);
  EXPECT_NE(removed.find(std::string("data=\"") + c.heldText), std::string::npos) << removed;
  run(editor, outer);
  EXPECT_EQ(edtest::written(doc), marked) << "undo";
  run(editor, outer);
  EXPECT_EQ(edtest::written(doc), removed) << "redo";
  run(editor, outer);
  EXPECT_EQ(edtest::written(doc), marked) << "second undo";
  for (auto it = earlier.rbegin(); it != earlier.rend(); ++it) run(editor, *it);
  EXPECT_EQ(edtest::written(doc), original) << "the earlier edits undone";
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, NestedMarks, testing::ValuesIn(kNested),
                         [](const testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.name); });

// Without change tracking the marks travel with their nodes untouched.
TEST(NestedMarksUntracked, AnUntrackedExchangeLeavesEarlierMarksAsTheyAre) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVRevisionMark::SetUserName(u"alice");
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  PVDocument& doc = *editor.GetDocument();
  editor.SetTrackChanges(true);
  Exchange inner = deletion(editor, find(doc, u"emphasis"), 1, 3);
  run(editor, inner);
  editor.SetTrackChanges(false);
  const std::string marked = edtest::written(doc);
  // The emphasis moves out and back in: its deletion mark comes back active.
  Exchange outer{PVDocument::PVDocumentCopy(doc), std::make_unique<PVSpan>(aroundEmphasis(doc))};
  run(editor, outer);
  run(editor, outer);
  EXPECT_EQ(edtest::written(doc), marked);
  EXPECT_EQ(editor.CollectMarks().size(), 1u);
  PVRevisionMark::SetUserName(nullptr);
  pvSetUserInterface(nullptr);
}

}  // namespace

namespace {

// A tracked move of content that holds an earlier deletion: the deletion
// left behind holds the original text, and undo and redo give the document
// back byte for byte.
TEST(NestedMarksMove, ATrackedMoveOverAnEarlierDeletionReplays) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVRevisionMark::SetUserName(u"alice");
  {
    PVDocEditor editor;
    edtest::open(editor, edtest::testData("style/docbook.xml"));
    editor.SetTrackChanges(true);
    PVDocument& doc = *editor.GetDocument();
    Exchange inner = deletion(editor, find(doc, u"emphasis"), 1, 3);
    run(editor, inner);
    const std::string marked = edtest::written(doc);
    PVSpan source = aroundEmphasis(doc);
    PVSpan target(find(doc, u"para", 2), 0, 0);
    std::unique_ptr<PVObject> pair;
    editor.MoveSpanTo(source, target, &pair);
    const std::string moved = edtest::written(doc);
    EXPECT_NE(moved.find("data=\"s &lt;emphasis&gt;stress&lt;/emphasis&gt; \""), std::string::npos) << moved;
    editor.MoveSpanTo(target, source, &pair);
    EXPECT_EQ(edtest::written(doc), marked) << "undo";
    editor.MoveSpanTo(source, target, &pair);
    EXPECT_EQ(edtest::written(doc), moved) << "redo";
    editor.MoveSpanTo(target, source, &pair);
    EXPECT_EQ(edtest::written(doc), marked) << "second undo";
  }
  PVRevisionMark::SetUserName(nullptr);
  pvSetUserInterface(nullptr);
}

}  // namespace
