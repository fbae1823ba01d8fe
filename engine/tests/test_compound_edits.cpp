// Compound edits that run other commands as one undo step: Enter (430 and
// 20361) and the splits up to a block (15, 16).
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

// Sends Enter and the split commands to an editor holding one small document, then compares the
// written markup and the undo history with what is expected. A table of cases drives one test that
// runs each split, then undo, redo and undo again. Single tests cover macro recording, typing
// after Enter, a split that is refused and a second load. SetUp must come first, since it lends
// the user interface and fragment parser and loads this markup, whose blocks are numbered 0 for
// the first paragraph, 1 for the list, 2 for the second paragraph and 3 for the preformatted text.
const char* const kCompoundMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p|list|pre)*><!ELEMENT p (#PCDATA|e)*>"
    "<!ELEMENT e (#PCDATA)><!ELEMENT list (item)+><!ELEMENT item (#PCDATA)><!ELEMENT pre (#PCDATA)>]>"
    "<d><p>abcd</p><list><item>x</item><item></item></list><p>u<e>vw</e></p><pre>ab</pre></d>";

class CompoundEditTest : public testing::Test {
protected:
  void SetUp() override {
    // The interface is a member of the fixture, so TearDown has to clear this pointer before the
    // fixture goes.
    pvSetUserInterface(&ui);
    // The parser is set on the class, not on one editor, which is why TearDown takes it back.
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::load(editor, kCompoundMarkup);
    // The DTD declares pre like any other text element, so its white space rule is added here,
    // once the load has brought in the document type.
    editor.GetDocType()->AddPreserveSpace(u"pre");
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  // The root's first child is the document element. The block is looked up anew on each call, so
  // an index can name another block after an edit: once paragraph 0 is split, the pre moves from 3
  // to 4.
  PVNode* Block(PVUInt32 index) { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(index); }
  // Equal start and end make a caret instead of a range.
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  // The result tells whether the dispatch carried the command out; a split with nothing to split
  // gives false.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  std::vector<std::string> Statements() {
    std::vector<std::string> list;
    for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
      list.push_back(pvToUtf8(s->GetText()));
    return list;
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  // Never handed to the editor: StartRecording is enough for dispatched commands to land here.
  PVMacroRecording recording;
};

struct SplitCase {
  const char* name;
  PVInt32 command;
  // The caret: a block of the document element, or a child of one (-1: the block).
  PVUInt32 block;
  // Text is not counted as a child: in block 2 the inline element is child 0 although the letter u
  // stands before it.
  PVInt32 child;
  PVUInt32 offset;
  const char* after;  // the document element's content afterwards
};

// Rows 4 and 5 put the caret between v and w in the same inline element: 430 splits both it and
// its paragraph, 16 splits the inline element alone. A new paragraph left empty holds a
// placeholder instruction that names its type in braces.
const SplitCase kSplitCases[] = {
    {"Enter in the middle of a paragraph splits it", 430, 0, -1, 2,
     "<p>ab</p><p>cd</p><list><item>x</item><item></item></list><p>u<e>vw</e></p><pre>ab</pre>"},
    {"Enter at a paragraph's end starts one of its type", 430, 0, -1, 4,
     "<p>abcd</p><p><?qn-replace_text {p}?></p><list><item>x</item><item></item></list><p>u<e>vw</e></p><pre>ab</pre>"},
    {"Enter in an empty list item takes it out and starts a paragraph after the list", 430, 1, 1, 0,
     "<p>abcd</p><list><item>x</item></list><p><?qn-replace_text {p}?></p><p>u<e>vw</e></p><pre>ab</pre>"},
    {"Enter inside an inline element splits it and its block", 430, 2, 0, 1,
     "<p>abcd</p><list><item>x</item><item></item></list><p>u<e>v</e></p><p><e>w</e></p><pre>ab</pre>"},
    {"16 splits up to the block and leaves it whole", 16, 2, 0, 1,
     "<p>abcd</p><list><item>x</item><item></item></list><p>u<e>v</e><e>w</e></p><pre>ab</pre>"},
    {"15 splits through the block", 15, 0, -1, 1,
     "<p>a</p><p>bcd</p><list><item>x</item><item></item></list><p>u<e>vw</e></p><pre>ab</pre>"},
    {"Enter in preformatted text as 20361 splits it", 20361, 3, -1, 1,
     "<p>abcd</p><list><item>x</item><item></item></list><p>u<e>vw</e></p><pre>a</pre><pre>b</pre>"},
};

// The fixture is built again for each row, so no row sees the edits or the history of another.
class SplitCaseTest : public CompoundEditTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCaseTest, IsOneUndoStepThatGivesTheCaretBack) {
  {
    const SplitCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // After a list the customization starts a paragraph.
    editor.GetDocType()->AddFollowedBy(PVSelector(PVQName(u"*", u"list")), PVQName(u"*", u"p"));
    // Taken after the customization but before the edit, so that undo is measured against exactly
    // this state.
    const std::string before = Now();
    PVNode* node = Block(c.block);
    if (c.child >= 0) node = node->ChildAt(PVUInt32(c.child));
    Select(node, c.offset, c.offset);
    EXPECT_TRUE(Send(c.command));
    const std::string after = Now();
    EXPECT_EQ(after, std::string("<d>") + c.after + "</d>");
    PVOpHistory& history = pvHistoryOf(editor);
    // A split may change several nodes, as when an item is removed and a paragraph added, yet has
    // to count as one step.
    EXPECT_EQ(history.DoneCount(), 1);
    history.Undo(1);
    EXPECT_EQ(Now(), before);
    // Compares node addresses: undo must bring back the very node that held the caret, even the
    // list item that Enter had taken out, and not an equal copy.
    EXPECT_EQ(editor.GetSelection()->GetContainer(), node);
    EXPECT_EQ(editor.GetSelection()->GetStart(), c.offset);
    history.Redo(1);
    EXPECT_EQ(Now(), after);
    // A second undo shows that redo left the operation able to be reversed again.
    history.Undo(1);
    EXPECT_EQ(Now(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Splits, SplitCaseTest, testing::ValuesIn(kSplitCases));

TEST_F(CompoundEditTest, EnterRecordsTypingSplitAndItsPreformattedFormNothing) {
  recording.StartRecording();
  Select(Block(0), 2, 2);
  EXPECT_TRUE(Send(430));
  // The first split made five blocks out of four, so the pre is now block 4.
  Select(Block(4), 1, 1);
  EXPECT_TRUE(Send(20361));
  EXPECT_EQ(Statements(), std::vector<std::string>{"Selection.TypingSplit "});
}

// The new element's placeholder is selected: typed characters take its place.
TEST_F(CompoundEditTest, TypingAfterEnterReplacesThePlaceholder) {
  Select(Block(0), 4, 4);
  ASSERT_TRUE(Send(430));
  // Each command carries a single character. The x replaces the selected placeholder and the y
  // must then follow it, giving xy.
  for (const PVWChar c : std::u16string(u"xy")) {
    PVCommand typed(PVCommand::kTypedCharacter, nullptr);
    typed.SetChar(c);
    ASSERT_TRUE(pvDispatchCommand(editor, typed));
  }
  EXPECT_EQ(Now(), "<d><p>abcd</p><p>xy</p><list><item>x</item><item></item></list><p>u<e>vw</e></p><pre>ab</pre></d>");
}

TEST_F(CompoundEditTest, ASplitWithNothingToSplitChangesNothing) {
  const std::string before = Now();
  Select(Block(0), 2, 2);
  EXPECT_FALSE(Send(16));  // the caret's container is the block itself
  EXPECT_EQ(Now(), before);
  // A refused command must not leave an empty step in the history.
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
}

// A new document in the editor takes the place of the old one's history:
// the old operations never reach into the document that went.
TEST_F(CompoundEditTest, ANewDocumentDropsTheOperationsOnTheOldOne) {
  Select(Block(0), 2, 2);
  ASSERT_TRUE(Send(430));
  // Without this check, the zero after the second load would prove nothing.
  ASSERT_EQ(pvHistoryOf(editor).GetCount(), 1);
  edtest::load(editor, kCompoundMarkup);
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
}

}  // namespace
