// List indent and outdent inside lists (20123, 20122): one undo step each,
// giving the tree and the selection back.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

// Runs the indent and outdent commands over a table of small documents and compares the written
// text before and after. Load puts a row's content into the document element and registers the two
// list types; the row then names the element that gets the caret and the command to send. The same
// rows run plain and under change tracking, and an empty expected text marks a command that must
// be refused. The declarations here let an item hold text and either kind of list, while a term
// holds text alone.
const char* const kProlog =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (ul|dl)*><!ELEMENT ul (li)*>"
    "<!ELEMENT li (#PCDATA|ul|dl)*><!ELEMENT dl (dt|dd)*><!ELEMENT dt (#PCDATA)><!ELEMENT dd (#PCDATA|ul)*>]>";

PVQName anyName(const char16_t* name) { return PVQName(u"*", name); }

struct ListCase {
  const char* name;
  PVInt32 command;
  const char* before;    // the document element's content
  const char16_t* item;  // the caret's container: the nth element of the name
  // Counts from zero in document order, nested elements included. In the first row the li elements
  // are a, b and z, so 1 means the nested b.
  int skip;
  const char* after;  // empty: refused
};

// Items that are not the target keep their depth where the list types allow it. In the third row c
// moves out and e, which followed it, joins c's own list after x. When b is indented with a list
// of the same type, that list dissolves and c becomes b's sibling, still at the second level; a dl
// inside b cannot merge with the ul and travels within b.
const ListCase kCases[] = {
    {"outdentOfTheOnlyNestedItemRemovesTheEmptyList", 20122, "<ul><li>a<ul><li>b</li></ul></li><li>z</li></ul>", u"li", 1,
     "<ul><li>a</li><li>b</li><li>z</li></ul>"},
    {"outdentFromTheMiddleCarriesTheFollowingItems", 20122, "<ul><li>a<ul><li>b</li><li>c</li><li>e</li></ul></li></ul>",
     u"li", 2, "<ul><li>a<ul><li>b</li></ul></li><li>c<ul><li>e</li></ul></li></ul>"},
    {"outdentIntoTheItemsOwnNestedList", 20122,
     "<ul><li>a<ul><li>b</li><li>c<ul><li>x</li></ul></li><li>e</li></ul></li></ul>", u"li", 2,
     "<ul><li>a<ul><li>b</li></ul></li><li>c<ul><li>x</li><li>e</li></ul></li></ul>"},
    {"outdentOfTheFirstItemTakesItsListAlong", 20122, "<ul><li>a<ul><li>b</li><li>c</li></ul></li></ul>", u"li", 1,
     "<ul><li>a</li><li>b<ul><li>c</li></ul></li></ul>"},
    {"aTermOutdentedIntoAnItemisedListBecomesAnItem", 20122, "<ul><li>a<dl><dt>t</dt><dd>x</dd></dl></li></ul>", u"dt",
     0, "<ul><li>a</li><li>t<dl><dd>x</dd></dl></li></ul>"},
    {"anItemOutdentedIntoADefinitionListBecomesADefinition", 20122, "<dl><dd>x<ul><li>i</li></ul></dd></dl>", u"li", 0,
     "<dl><dd>x</dd><dd>i</dd></dl>"},
    {"outdentOfAnOutermostItemIsNoNestedOutdent", 20122, "<ul><li>a</li></ul>", u"li", 0, ""},
    {"indentOfTheFirstItemIsRefused", 20123, "<ul><li>a</li><li>b</li></ul>", u"li", 0, ""},
    {"indentMakesANewListInThePreviousItem", 20123, "<ul><li>a</li><li>b</li><li>c</li></ul>", u"li", 1,
     "<ul><li>a<ul><li>b</li></ul></li><li>c</li></ul>"},
    {"indentAppendsToThePreviousItemsList", 20123, "<ul><li>a<ul><li>b</li></ul></li><li>c</li></ul>", u"li", 2,
     "<ul><li>a<ul><li>b</li><li>c</li></ul></li></ul>"},
    {"indentOfAnItemWithItsOwnListLiftsThatList", 20123, "<ul><li>a</li><li>b<ul><li>c</li></ul></li></ul>", u"li",
     1, "<ul><li>a<ul><li>b</li><li>c</li></ul></li></ul>"},
    {"aLiftedListJoinsThePreviousItemsList", 20123,
     "<ul><li>a<ul><li>x</li></ul></li><li>b<ul><li>c</li></ul></li></ul>", u"li", 2,
     "<ul><li>a<ul><li>x</li><li>b</li><li>c</li></ul></li></ul>"},
    {"aListOfAnotherTypeInTheItemMovesWithIt", 20123, "<ul><li>a</li><li>b<dl><dd>c</dd></dl></li></ul>", u"li", 1,
     "<ul><li>a<ul><li>b<dl><dd>c</dd></dl></li></ul></li></ul>"},
};

class NestedLists : public testing::TestWithParam<ListCase> {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  void Load(const char* content) {
    edtest::load(editor, std::string(kProlog) + "<d>" + content + "</d>");
    PVDocType& doctype = *editor.GetDocType();
    // Registered after the load, because the document type comes from the document just opened.
    // The ul is given no term name, while the dl has both dt and dd, which is what the rows that
    // change t or i into another element rely on.
    doctype.AddListElement(0, PVSelector(anyName(u"ul")), PVQName(), anyName(u"li"));
    doctype.AddListElement(2, PVSelector(anyName(u"dl")), anyName(u"dt"), anyName(u"dd"));
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

TEST_P(NestedLists, RunsAsOneUndoStep) {
  const ListCase& c = GetParam();
  Load(c.before);
  PVNode* item = edtest::find(*editor.GetDocument(), c.item, c.skip);
  ASSERT_NE(item, nullptr);
  // An empty selection after the first character of the item's text. The undo check below expects
  // this same offset.
  editor.SetSelection(PVCaretPos(PVSpan(item, 1, 1), &editor, false));
  const std::string before = Now();
  PVCommand command(c.command, nullptr);
  const bool ran = pvDispatchCommand(editor, command);
  PVOpHistory& history = pvHistoryOf(editor);
  // A refused command must leave neither a changed text nor an entry in the history, so there is
  // nothing to undo here.
  if (!*c.after) {
    EXPECT_FALSE(ran);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(history.DoneCount(), 0);
    return;
  }
  ASSERT_TRUE(ran);
  const std::string after = std::string("<d>") + c.after + "</d>";
  EXPECT_EQ(Now(), after);
  EXPECT_EQ(history.DoneCount(), 1);
  history.Undo(1);
  EXPECT_EQ(Now(), before);
  // Compares node pointers, not text: undo has to bring back the very node that held the caret,
  // and an equal copy would fail.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), item);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 1u);
  history.Redo(1);
  EXPECT_EQ(Now(), after);
  history.Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
}

// Under Track Changes the rework leaves marks: rejecting all of them gives
// the document as it was, accepting all the untracked result; one undo
// step, and the selection always in the document.
TEST_P(NestedLists, TrackedLeavesMarksThatRejectingTakesBack) {
  const ListCase& c = GetParam();
  // The refused rows leave no marks to resolve, so they end here.
  if (!*c.after) return;
  Load(c.before);
  PVRevisionMark::SetUserName(u"alice");
  editor.SetTrackChanges(true);
  PVNode* item = edtest::find(*editor.GetDocument(), c.item, c.skip);
  ASSERT_NE(item, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(item, 1, 1), &editor, false));
  const std::string before = Now();
  PVCommand command(c.command, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, command));
  // A node moved to a scratch document has another root, so this catches a selection left behind
  // on content that the tracked edit took out.
  auto selectionInDocument = [&] {
    return editor.GetSelection()->GetContainer()->GetDocRoot() == editor.GetDocument()->GetRoot();
  };
  const std::string tracked = Now();
  EXPECT_NE(tracked.find("qn-deletion_mark"), std::string::npos) << tracked;
  EXPECT_TRUE(selectionInDocument());
  PVOpHistory& history = pvHistoryOf(editor);
  EXPECT_EQ(history.DoneCount(), 1);
  auto resolve = [&](PVInt32 id) {
    PVCommand all(id, nullptr);
    return pvDispatchCommand(editor, all);
  };
  ASSERT_TRUE(resolve(20854));
  EXPECT_EQ(Now(), before) << "rejected";
  // Takes back the rejection so that accepting starts from the same marks. Accepting then takes
  // its place in the history, and the Undo of 2 below covers it and the list command.
  history.Undo(1);
  ASSERT_TRUE(resolve(20853));
  EXPECT_EQ(Now(), std::string("<d>") + c.after + "</d>") << "accepted";
  history.Undo(2);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), item);
  history.Redo(1);
  EXPECT_EQ(Now(), tracked);
  EXPECT_TRUE(selectionInDocument());
  PVRevisionMark::SetUserName(nullptr);
}

using TrackedNestedLists = NestedLists;

// An outdent of what a tracked indent inserted changes the author's own
// insertion: the one deletion still holds the items as they were read.
TEST_F(TrackedNestedLists, AnOutdentOfTheIndentedItemLeavesTheFirstDeletionAlone) {
  Load("<ul><li>a</li><li>b</li></ul>");
  PVRevisionMark::SetUserName(u"alice");
  editor.SetTrackChanges(true);
  const std::string before = Now();
  auto send = [&](PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  };
  editor.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor.GetDocument(), u"li", 1), 1, 1), &editor, false));
  ASSERT_TRUE(send(20123));
  // Searched for again, not kept from before: b is still the second li in document order, though
  // it now stands in a list inside a.
  editor.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor.GetDocument(), u"li", 1), 1, 1), &editor, false));
  ASSERT_TRUE(send(20122));
  const std::string twice = Now();
  // The first and the last occurrence are at the same place, so the outdent has added no second
  // deletion mark.
  EXPECT_EQ(twice.find("qn-deletion_mark"), twice.rfind("qn-deletion_mark")) << twice;
  ASSERT_TRUE(send(20854));
  EXPECT_EQ(Now(), before);
  pvHistoryOf(editor).Undo(1);
  EXPECT_EQ(Now(), twice);
  // The step before took back the rejection; these two are the outdent and the indent.
  pvHistoryOf(editor).Undo(2);
  EXPECT_EQ(Now(), before);
  PVRevisionMark::SetUserName(nullptr);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, NestedLists, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
