// List indent and outdent where no list part holds the selection (20123,
// 20122): blocks become items and the items of an outermost list blocks
// again, in one undo step that gives the tree and the selection back.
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

namespace listblocks {
namespace {

// LI and DD admit P, and D takes blocks and lists in any order, so the trees before and after a
// conversion both fit the document type. UL and OL need at least one LI, which is why a list that
// loses its only item has to vanish, while DL may be left with a DT alone.
const char* const kProlog =
    "<?xml version=\"1.0\"?><!DOCTYPE D [<!ELEMENT D (P|UL|OL|DL)*><!ELEMENT UL (LI)+><!ELEMENT OL (LI)+>"
    "<!ELEMENT LI (P|UL)*><!ELEMENT P (#PCDATA)><!ELEMENT DL (DT|DD)*><!ELEMENT DT (#PCDATA)>"
    "<!ELEMENT DD (P)*>]>";

PVQName anyName(const char16_t* name) { return PVQName(u"*", name); }

// One run of the command: the content goes inside a D element, the selection is set from node,
// skip, start and end, and the written document is compared with after, wrapped in D in the same
// way.
struct BlockCase {
  const char* name;
  PVInt32 command;
  const char* value;     // the command's element name; empty: none
  const char* before;    // the document element's content
  const char16_t* node;  // the selection's container: the nth element of the name
  // Counted from zero: u"P" with 1 is the second P in the document.
  int skip;
  // Offsets within the container: in a P holding "a", 1 and 1 put the caret behind the letter; in
  // a UL or D, 0 and 2 select the first two children.
  PVUInt32 start, end;
  const char* after;  // empty: refused
};

// The outdent rows take an item from the start, middle or end of a list, since each splits it
// differently: from a, b, c the middle item leaves one list before b and one after it. The indent
// rows vary the neighbours: a list of the same type before or after the block takes it in, two
// such lists become one, and a list of another type stays apart.
const BlockCase kCases[] = {
    {"outdentOfTheOnlyItemLeavesItsBlocks", 20122, "", "<UL><LI><P>a</P></LI></UL>", u"P", 0, 1, 1, "<P>a</P>"},
    {"outdentOfTheFirstItemSplitsTheList", 20122, "", "<UL><LI><P>a</P></LI><LI><P>b</P></LI></UL>", u"P", 0, 1, 1,
     "<P>a</P><UL><LI><P>b</P></LI></UL>"},
    {"outdentOfTheLastItemSplitsTheList", 20122, "", "<UL><LI><P>a</P></LI><LI><P>b</P></LI></UL>", u"P", 1, 1, 1,
     "<UL><LI><P>a</P></LI></UL><P>b</P>"},
    {"outdentOfAMiddleItemLeavesTwoLists", 20122, "",
     "<UL><LI><P>a</P></LI><LI><P>b</P></LI><LI><P>c</P></LI></UL>", u"P", 1, 1, 1,
     "<UL><LI><P>a</P></LI></UL><P>b</P><UL><LI><P>c</P></LI></UL>"},
    {"outdentOfSelectedItemsTakesThemAll", 20122, "", "<UL><LI><P>a</P></LI><LI><P>b</P></LI><LI><P>c</P></LI></UL>",
     u"UL", 0, 0, 2, "<P>a</P><P>b</P><UL><LI><P>c</P></LI></UL>"},
    {"anItemOfTwoBlocksGivesBoth", 20122, "", "<OL><LI><P>a</P><P>b</P></LI></OL>", u"P", 1, 0, 0,
     "<P>a</P><P>b</P>"},
    {"outdentOfADefinitionLeavesItsBlocks", 20122, "", "<DL><DT>t</DT><DD><P>d</P></DD></DL>", u"P", 0, 0, 0,
     "<DL><DT>t</DT></DL><P>d</P>"},
    {"indentMakesAListOfTheDefaultType", 20123, "", "<P>a</P>", u"P", 0, 1, 1, "<UL><LI><P>a</P></LI></UL>"},
    {"indentWithANameMakesThatList", 20123, "OL", "<P>a</P><P>b</P>", u"P", 1, 1, 1,
     "<P>a</P><OL><LI><P>b</P></LI></OL>"},
    {"indentAppendsToThePrecedingList", 20123, "", "<UL><LI><P>a</P></LI></UL><P>b</P>", u"P", 1, 0, 0,
     "<UL><LI><P>a</P></LI><LI><P>b</P></LI></UL>"},
    {"indentPrependsToTheFollowingList", 20123, "", "<P>b</P><UL><LI><P>a</P></LI></UL>", u"P", 0, 0, 0,
     "<UL><LI><P>b</P></LI><LI><P>a</P></LI></UL>"},
    {"indentBetweenTwoListsMergesThem", 20123, "", "<UL><LI><P>a</P></LI></UL><P>b</P><UL><LI><P>c</P></LI></UL>",
     u"P", 1, 1, 1, "<UL><LI><P>a</P></LI><LI><P>b</P></LI><LI><P>c</P></LI></UL>"},
    {"indentOfSelectedBlocksMakesAnItemOfEach", 20123, "", "<P>a</P><P>b</P><P>c</P>", u"D", 0, 0, 2,
     "<UL><LI><P>a</P></LI><LI><P>b</P></LI></UL><P>c</P>"},
    {"aListOfAnotherTypeTakesNothing", 20123, "", "<OL><LI><P>a</P></LI></OL><P>b</P>", u"P", 1, 0, 0,
     "<OL><LI><P>a</P></LI></OL><UL><LI><P>b</P></LI></UL>"},
    {"indentWithAnUnknownNameIsRefused", 20123, "XX", "<P>a</P>", u"P", 0, 1, 1, ""},
    {"indentWithANameThatIsNoListIsRefused", 20123, "P", "<P>a</P>", u"P", 0, 1, 1, ""},
};

// The editor is declared after the interface object, so it is destroyed first.
class ListBlocks : public testing::TestWithParam<BlockCase> {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // Called from the test body before nodes are looked up, because loading supplies the document
  // they belong to. The list types are registered afterwards on the loaded document type. UL has
  // index 0 and is the type the cases without a name expect; only DL passes a name for the term
  // element, DT, beside that of the item.
  void Load(const char* content) {
    edtest::load(editor, std::string(kProlog) + "<D>" + content + "</D>");
    PVDocType& doctype = *editor.GetDocType();
    doctype.AddListElement(0, PVSelector(anyName(u"UL")), PVQName(), anyName(u"LI"));
    doctype.AddListElement(1, PVSelector(anyName(u"OL")), PVQName(), anyName(u"LI"));
    doctype.AddListElement(2, PVSelector(anyName(u"DL")), anyName(u"DT"), anyName(u"DD"));
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

// The refused and the successful cases share the setup and part ways once the command has been
// sent.
TEST_P(ListBlocks, RunsAsOneUndoStep) {
  const BlockCase& c = GetParam();
  Load(c.before);
  PVNode* node = edtest::find(*editor.GetDocument(), c.node, c.skip);
  ASSERT_NE(node, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(node, c.start, c.end), &editor, false));
  const std::string before = Now();
  PVCommand command(c.command, nullptr);
  // Widens the name character by character, which is enough for the plain ASCII names in the
  // table.
  const std::u16string value(c.value, c.value + std::char_traits<char>::length(c.value));
  // With an empty value no string is set at all, so the command has to choose the list type
  // itself.
  if (*c.value) command.SetString(value.c_str());
  const bool ran = pvDispatchCommand(editor, command);
  PVOpHistory& history = pvHistoryOf(editor);
  // A refusal must leave no trace: same document, no entry in the history, and the selection still
  // in the same node.
  if (!*c.after) {
    EXPECT_FALSE(ran);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(history.DoneCount(), 0);
    EXPECT_EQ(editor.GetSelection()->GetContainer(), node);
    return;
  }
  ASSERT_TRUE(ran);
  const std::string after = std::string("<D>") + c.after + "</D>";
  EXPECT_EQ(Now(), after);
  EXPECT_EQ(history.DoneCount(), 1);
  // The conversion must leave no view lock held and change tracking not suspended, or later edits
  // would go undrawn or unrecorded.
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  EXPECT_FALSE(editor.IsTrackChangesSuspended());
  history.Undo(1);
  EXPECT_EQ(Now(), before);
  // Compares node pointers, so undo has to bring back the original node and not an equal copy of
  // it.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), node);
  EXPECT_EQ(editor.GetSelection()->GetStart(), c.start);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), c.end);
  history.Redo(1);
  EXPECT_EQ(Now(), after);
  // A second undo after the redo shows that the step can be replayed both ways more than once.
  history.Undo(1);
  EXPECT_EQ(Now(), before);
}

// Under Track Changes the conversion leaves marks: rejecting all of them
// gives the document as it was, accepting all the untracked conversion's
// result; the conversion is still one undo step.
TEST_P(ListBlocks, TrackedLeavesMarksThatRejectingTakesBack) {
  const BlockCase& c = GetParam();
  // Refused cases have no result to mark, so they end here and count as passed.
  if (!*c.after) return;
  Load(c.before);
  // The user name is static state shared beyond this editor, so it is set back to null at the end.
  PVRevisionMark::SetUserName(u"alice");
  editor.SetTrackChanges(true);
  PVNode* node = edtest::find(*editor.GetDocument(), c.node, c.skip);
  ASSERT_NE(node, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(node, c.start, c.end), &editor, false));
  const std::string before = Now();
  PVCommand command(c.command, nullptr);
  const std::u16string value(c.value, c.value + std::char_traits<char>::length(c.value));
  if (*c.value) command.SetString(value.c_str());
  ASSERT_TRUE(pvDispatchCommand(editor, command));
  const std::string tracked = Now();
  // Guards the checks below: without marks in the text, rejecting and accepting would have nothing
  // to work on.
  EXPECT_NE(tracked.find("qn-"), std::string::npos) << tracked;
  // The container must still hang in the document's tree; a selection left in a detached node
  // would fail here.
  EXPECT_EQ(editor.GetSelection()->GetContainer()->GetDocRoot(), editor.GetDocument()->GetRoot());
  PVOpHistory& history = pvHistoryOf(editor);
  EXPECT_EQ(history.DoneCount(), 1);
  auto resolve = [&](PVInt32 id) {
    PVCommand all(id, nullptr);
    return pvDispatchCommand(editor, all);
  };
  ASSERT_TRUE(resolve(20854));
  EXPECT_EQ(Now(), before) << "rejected";
  // Takes back only the rejection, so that accepting starts from the same marked document.
  history.Undo(1);
  ASSERT_TRUE(resolve(20853));
  EXPECT_EQ(Now(), std::string("<D>") + c.after + "</D>") << "accepted";
  // Two steps are on the history now, the conversion and the acceptance; undoing both gives the
  // untouched document.
  history.Undo(2);
  EXPECT_EQ(Now(), before);
  // Redoes the conversion alone, so the marks must come back exactly as first written.
  history.Redo(1);
  EXPECT_EQ(Now(), tracked);
  PVRevisionMark::SetUserName(nullptr);
}

// The row's name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ListBlocks, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// The caret stays in the block it was in, now inside the new item.
TEST(ListBlocksCaret, IndentKeepsTheCaretInItsBlock) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  {
    PVDocEditor editor;
    edtest::load(editor, std::string(kProlog) + "<D><P>abc</P></D>");
    editor.GetDocType()->AddListElement(0, PVSelector(anyName(u"UL")), PVQName(), anyName(u"LI"));
    // Offset 2 in "abc" lies between b and c, so a caret reset to either end of the block would be
    // noticed.
    editor.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor.GetDocument(), u"P"), 2, 2), &editor, false));
    PVCommand command(20123, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, command));
    const PVCaretPos& caret = *editor.GetSelection();
    EXPECT_EQ(caret.GetContainer(), edtest::find(*editor.GetDocument(), u"P"));
    EXPECT_EQ(caret.GetStart(), 2u);
    EXPECT_EQ(caret.GetEnd(), 2u);
  }
  pvSetUserInterface(nullptr);
}

}  // namespace
}  // namespace listblocks
