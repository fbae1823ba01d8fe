// Folding by kind (177, 392, 388) and the structure view's outline levels
// (20901-20919): what changes, and that undo puts back exactly that.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvnode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The node flag read here to tell whether a node is open in the structure view.
constexpr PVUInt32 kOpenInStructure = 0x200;

class FoldingTest : public testing::Test {
protected:
  // Gives five sections, numbered in document order: 0 (a) holds 1 (b) and 3 (d), 1 holds 2 (c),
  // and 4 (e) stands beside 0. The tests rely on these numbers and on the nesting.
  void SetUp() override {
    edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (s)*><!ELEMENT s (t,s*)><!ELEMENT t (#PCDATA)>]>"
                         "<d><s><t>a</t><s><t>b</t><s><t>c</t></s></s><s><t>d</t></s></s><s><t>e</t></s></d>");
  }
  PVNode* Section(int skip) { return edtest::find(*editor.GetDocument(), u"s", skip); }
  void Select(PVNode* node, PVUInt32 offset) {
    editor.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor, false));
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  // "+" for each section shown, "-" for each folded one, in document order.
  std::string Shown() {
    std::string states;
    // Section gives null past the last one, which ends the loop. With nothing folded the result is
    // "+++++".
    for (int i = 0; PVNode* s = Section(i); ++i) states += s->IsShown() ? '+' : '-';
    return states;
  }
  // The nodes come in document order, so comparing two of these lists checks that exactly the same
  // nodes are open.
  std::vector<PVNode*> OpenInStructure() {
    std::vector<PVNode*> open;
    PVNode* root = editor.GetDocument()->GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
      if (n->HasFlags(kOpenInStructure)) open.push_back(n);
    return open;
  }

  PVDocEditor editor;
};

TEST_F(FoldingTest, FoldingASectionFoldsEverySectionInsideItAndUndoUnfoldsExactlyThose) {
  editor.SetShown(Section(2), false);  // folded before the command
  Select(Section(0), 0);
  ASSERT_TRUE(Send(392));
  // Sections 1, 2 and 3 lie inside 0 and fold with it; 4 lies outside and stays.
  EXPECT_EQ(Shown(), "----+");
  // Folding several sections counts as one step, so a single undo is enough.
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 1);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  // Section 2 was folded beforehand, so undo must leave it folded: it puts back the earlier state
  // and does not simply unfold everything.
  EXPECT_EQ(Shown(), "++-++");
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Section(0));
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Shown(), "----+");
}

TEST_F(FoldingTest, UnfoldingAnExpandedContainerOrFoldingAtTheRootDoesNothing) {
  Select(Section(0), 0);
  EXPECT_FALSE(Send(177));
  Select(editor.GetDocument()->GetRoot(), 0);
  EXPECT_FALSE(Send(392));
  EXPECT_EQ(Shown(), "+++++");
  // A refused command leaves no step behind that could be undone.
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
}

TEST_F(FoldingTest, ShowingCommentsSwitchesTheFlagAndRecordsItsStatement) {
  PVMacroRecording recording;
  recording.StartRecording();
  const bool before = editor.GetViewOptions().showComments;
  Select(Section(0), 0);
  ASSERT_TRUE(Send(388));
  EXPECT_NE(editor.GetViewOptions().showComments, before);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(editor.GetViewOptions().showComments, before);
  ASSERT_NE(recording.GetStatements(), nullptr);
  // The command has been undone by now, yet its statement stays in the recording. The trailing
  // space is part of the expected text.
  EXPECT_EQ(pvToUtf8(recording.GetStatements()->GetText()), "ActiveDocument.ShowComments ");
}

TEST_F(FoldingTest, OpeningEveryNodeInTheStructureViewIsUndoneForExactlyTheNodesThatWereClosed) {
  // Two sections are closed by hand, so that undo has to tell nodes the command opened from those
  // already open.
  pvClearKeptFlag(Section(1));
  pvClearKeptFlag(Section(4));
  const std::vector<PVNode*> before = OpenInStructure();
  ASSERT_TRUE(Send(20910));
  // The sample has eleven elements, one d, five s and five t, so with all of them open the count
  // must pass ten.
  EXPECT_GT(OpenInStructure().size(), 10u);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(OpenInStructure(), before);
}

TEST_F(FoldingTest, AnOutlineDepthOpensTheUpperNodesAndClosesTheDeeperOnes) {
  pvSetKeptFlag(Section(2));  // depth 4: closed by depth 2
  // Section 0 is closed so that the command has something to open as well as something to close.
  // Counting d as depth 1, section 0 is at 2, section 1 at 3 and section 2 at 4.
  pvClearKeptFlag(Section(0));
  const std::vector<PVNode*> before = OpenInStructure();
  ASSERT_TRUE(Send(20912));
  PVNode* document = editor.GetDocument()->GetRoot()->GetFirstChild();
  EXPECT_TRUE(document->HasFlags(kOpenInStructure));
  EXPECT_TRUE(Section(0)->HasFlags(kOpenInStructure));
  EXPECT_FALSE(Section(1)->HasFlags(kOpenInStructure));
  EXPECT_FALSE(Section(2)->HasFlags(kOpenInStructure));
  // The same depth asked as an outline level changes nothing more.
  ASSERT_TRUE(Send(20902));
  // Two undos are needed: the second command is a step of its own even though it left the flags as
  // they were.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(OpenInStructure(), before);
}

}  // namespace
