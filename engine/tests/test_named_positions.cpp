// Named positions: stored, gone to, removed and replaced through their
// commands with undo; the table refuses a taken name; a position whose text
// leaves the document loses its name and gets it back when the text returns.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/caret/pvnamedposition.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

// Drives named positions through command ids, as the editor's own dispatch would receive them, and
// reads the results back from the editor's table, selection and undo history. Every test gets a
// freshly opened document and a headless user interface, which SetUp installs before the document
// is opened. A test selects a span, sends a command, then moves the selection away so that a later
// match can come from nothing but the command. Some tests add a position directly on the editor,
// which leaves the store command out of what they check.
class NamedPositionsTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(editor, edtest::testData("editing/ops.xml"));
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // Looks the node up again at every call, so after an undo the comparison is with the node that
  // stands at that index by then.
  PVNode* Para(PVUInt32 index) { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(index); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  // Without a name the command carries no string, as for undo, redo and the ids that hold an
  // index. The result is what the dispatch returned, so a false means the command was not carried
  // out.
  bool Send(PVInt32 id, const PVWChar* name = nullptr) {
    PVCommand command(id, nullptr);
    if (name) command.SetString(name);
    return pvDispatchCommand(editor, command);
  }
  bool SelectionIs(PVNode* node, PVUInt32 start, PVUInt32 end) {
    const PVCaretPos* s = editor.GetSelection();
    return s->GetContainer() == node && s->GetStart() == start && s->GetEnd() == end;
  }

  // Declared before the editor and so destroyed after it. TearDown has already taken the global
  // pointer back by then.
  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

TEST_F(NamedPositionsTest, StoreGoToAndRemoveWithUndo) {
  Select(Para(2), 1, 3);
  ASSERT_TRUE(Send(366, u"mark  "));
  EXPECT_EQ(editor.NamedPositionCount(), 1);
  EXPECT_EQ(std::u16string(editor.NamedPositionNameAt(0)), u"mark") << "trailing blanks are cut";
  Select(Para(1), 0, 0);
  ASSERT_TRUE(Send(161, u"mark"));
  EXPECT_TRUE(SelectionIs(Para(2), 1, 3));
  Select(Para(1), 0, 0);
  // The id less 1000 is the index, so 1000 itself means the first position, here the one just
  // stored.
  ASSERT_TRUE(Send(1000)) << "ids from 1000 go to the position at that index";
  EXPECT_TRUE(SelectionIs(Para(2), 1, 3));
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 1) << "going to a position is not kept";
  EXPECT_FALSE(Send(161, u"none"));

  ASSERT_TRUE(Send(323, u"mark"));
  EXPECT_EQ(editor.FindNamedPosition(u"mark"), nullptr);
  // The history holds the store and the removal. This undo takes back the removal, the next one
  // the store, and a single redo then stores the name again without removing it.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_NE(editor.FindNamedPosition(u"mark"), nullptr);
  EXPECT_EQ(editor.FindNamedPosition(u"mark")->GetStart(), 1u);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(editor.NamedPositionCount(), 0);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(editor.NamedPositionCount(), 1);
}

TEST_F(NamedPositionsTest, StoringUnderATakenNameAsksAndUndoPutsTheOldPositionBack) {
  Select(Para(2), 1, 1);
  ASSERT_TRUE(Send(366, u"mark"));
  Select(Para(2), 4, 4);
  ASSERT_TRUE(Send(366, u"mark"));
  EXPECT_FALSE(ui.shown().empty()) << "the question was asked";
  // The start moves from 1 to 4 while the name stays the same: the new position took the place of
  // the old. One undo must reverse both halves, leaving one entry and not two or none.
  EXPECT_EQ(editor.FindNamedPosition(u"mark")->GetStart(), 4u);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(editor.FindNamedPosition(u"mark")->GetStart(), 1u);
  EXPECT_EQ(editor.NamedPositionCount(), 1);
}

TEST_F(NamedPositionsTest, TheTableRefusesATakenNameAndKeepsTheOldPosition) {
  Select(Para(2), 2, 2);
  ASSERT_TRUE(editor.AddNamedPosition(u"a"));
  PVNamedPosition* first = editor.FindNamedPosition(u"a");
  Select(Para(2), 5, 5);
  EXPECT_FALSE(editor.AddNamedPosition(u"a"));
  EXPECT_EQ(editor.FindNamedPosition(u"a"), first);
  PVNamedPositionTable table;
  // A successful Add returns the index, 0 in this empty table, and a refused one returns -1. The
  // same object is passed twice, so it is the name that decides.
  EXPECT_EQ(table.Add(first, u"x"), 0);
  EXPECT_EQ(table.Add(first, u"x"), -1);
  EXPECT_EQ(table.Remove(u"y"), nullptr);
}

TEST_F(NamedPositionsTest, APositionFollowsTextInsertedBeforeIt) {
  Select(Para(2), 6, 6);
  ASSERT_TRUE(editor.AddNamedPosition(u"m"));
  Select(Para(2), 0, 0);
  PVCommand text(421, nullptr);
  text.SetString(u"New ");
  ASSERT_TRUE(pvDispatchCommand(editor, text));
  // The four characters of the inserted text, its blank included, move the start from 6 to 10.
  EXPECT_EQ(editor.FindNamedPosition(u"m")->GetStart(), 10u);
}

// The paragraph that holds the position goes into a comment's scratch
// document: the name leaves the table; undo brings the text and the name back.
TEST_F(NamedPositionsTest, APositionWhoseTextLeavesLosesItsNameUntilTheTextReturns) {
  Select(Para(2), 3, 3);
  ASSERT_TRUE(editor.AddNamedPosition(u"inside"));
  PVNode* article = editor.GetDocument()->GetRoot()->ChildAt(0);
  // The paragraph's place in its parent, so that the span from it to the next place takes the
  // whole paragraph as one child instead of the text in it.
  const PVUInt32 at = Para(2)->GetAnchor();
  Select(article, at, at + 1);
  ASSERT_TRUE(Send(20310));
  EXPECT_EQ(editor.FindNamedPosition(u"inside"), nullptr);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_NE(editor.FindNamedPosition(u"inside"), nullptr);
  EXPECT_EQ(editor.FindNamedPosition(u"inside")->GetContainer(), Para(2));
}

}  // namespace
