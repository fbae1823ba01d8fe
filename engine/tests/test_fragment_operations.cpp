// Fragments put in and content moved: 462 inserts a copy of a fragment
// (revision marks with it), 464 replaces a span, 465 moves a span, 466 an
// empty copy of a marked section; one undo step each, byte for byte.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>
#include <string>

namespace {

// Sends editing commands through the dispatcher to a document of two paragraphs, "ab" and "cd"
// plus a CDATA section, and compares the written text with an exact expectation. The fixture keeps
// the text from before the edit, and ExpectOneStep undoes, redoes and undoes again, so a test can
// run several commands in a row, each from the starting document. Spans count positions inside a
// container: a character takes one, and so does a whole child element, whatever it contains.
const char* const kFragmentMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|e)*><!ELEMENT e (#PCDATA)>]>"
    "<d><p>ab</p><p>cd<![CDATA[x]]></p></d>";

class FragmentOperationTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    // The parser is set on the class, not on this editor, so TearDown has to take it off again or
    // it would stay set for later tests.
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::load(editor, kFragmentMarkup);
    before = Now();
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  // Root child 0 is the d element, whose children are the paragraphs. The node is looked up on
  // each call, so no test depends on a pointer taken before an undo or a new load.
  PVNode* Block(PVUInt32 index) { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(index); }
  std::unique_ptr<PVDocument> Fragment(const std::u16string& markup) {
    // The markup is read as content for the start of the first paragraph, even when the test puts
    // the fragment somewhere else. The caller owns the result.
    PVSpan at(Block(0), 0, 0);
    return editor.ParseFragment(markup, false, &at);
  }
  bool Send(PVInt32 id, std::initializer_list<void*> objects) {
    PVCommand command(id, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    // The order of the list is the order of the arguments. Only raw pointers are passed, so the
    // spans and fragments must stay alive until the dispatch returns.
    for (void* object : objects) args->Append(PVCommandArg::MakeObject(object));
    command.SetArgs(std::move(args));
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  // One undo gives the document back, redo the edit.
  void ExpectOneStep(const std::string& after) {
    EXPECT_EQ(Now(), after);
    PVOpHistory& history = pvHistoryOf(editor);
    // The count is exactly 1 even on a second use in one test, because the last undo below left no
    // done step behind. On a failure only this helper returns, and the edit stays in the document.
    ASSERT_EQ(history.DoneCount(), 1);
    history.Undo(1);
    EXPECT_EQ(Now(), before);
    history.Redo(1);
    EXPECT_EQ(Now(), after);
    // Leaves the document at the starting text for whatever the test does next.
    history.Undo(1);
  }

  // Declared before the editor and so destroyed after it.
  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string before;
};

TEST_F(FragmentOperationTest, AFragmentGoesInAsACopyAndTheTrackingSpanTakesItsRange) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 0, 0), &editor, false));
  std::unique_ptr<PVDocument> fragment = Fragment(u"<e>in</e>z");
  // Position 1 lies between "a" and "b". The e element takes one position and "z" another, so the
  // tracking span ends up as 1 to 3.
  PVSpan at(Block(0), 1, 1);
  PVSpan tracked;
  ASSERT_TRUE(Send(462, {fragment.get(), &at, &tracked}));
  EXPECT_EQ(tracked.GetContainer(), Block(0));
  EXPECT_EQ(tracked.GetStart(), 1u);
  EXPECT_EQ(tracked.GetEnd(), 3u);
  EXPECT_EQ(edtest::written(*fragment), "<e>in</e>z");  // the given fragment stays as it was
  ExpectOneStep("<d><p>a<e>in</e>zb</p><p>cd<![CDATA[x]]></p></d>");
}

TEST_F(FragmentOperationTest, AFragmentKeepsTheRevisionMarksOfItsNodes) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 0, 0), &editor, false));
  std::unique_ptr<PVDocument> fragment =
      Fragment(u"<e>i<?qn-insertion_mark_start author=\"A\" time=\"20010203T040506Z\"?>n<?qn-insertion_mark_end?></e>");
  // No target span is passed here. The check below looks for the start of the marked element
  // anywhere in the text, so the undo is tested directly instead of through ExpectOneStep, which
  // needs the full text.
  ASSERT_TRUE(Send(462, {fragment.get()}));
  EXPECT_NE(Now().find("<e>i<?qn-insertion_mark_start author=\"A\""), std::string::npos) << Now();
  pvHistoryOf(editor).Undo(1);
  EXPECT_EQ(Now(), before);
}

TEST_F(FragmentOperationTest, ASpanIsReplacedByAFragmentOrEmptied) {
  std::unique_ptr<PVDocument> fragment = Fragment(u"<e>q</e>");
  // The caret stands in the other paragraph, so the result shows that the span argument decides
  // what is replaced.
  editor.SetSelection(PVCaretPos(PVSpan(Block(1), 0, 0), &editor, false));
  PVSpan target(Block(0), 0, 2);
  ASSERT_TRUE(Send(464, {&target, fragment.get()}));
  ExpectOneStep("<d><p><e>q</e></p><p>cd<![CDATA[x]]></p></d>");
  // An empty fragment turns the replacement into a deletion: span 0 to 1 covers "a", and "b" is
  // left.
  std::unique_ptr<PVDocument> empty = Fragment(u"");
  PVSpan again(Block(0), 0, 1);
  ASSERT_TRUE(Send(464, {&again, empty.get()}));
  ExpectOneStep("<d><p>b</p><p>cd<![CDATA[x]]></p></d>");
}

TEST_F(FragmentOperationTest, ASpanMovesButNeverIntoItself) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 0, 0), &editor, false));
  // Positions 0 to 2 are "cd", and the target is the end of "ab", which gives "abcd". The CDATA
  // section at position 2 stays behind.
  PVSpan source(Block(1), 0, 2);
  PVSpan target(Block(0), 2, 2);
  ASSERT_TRUE(Send(465, {&source, &target}));
  ExpectOneStep("<d><p>abcd</p><p><![CDATA[x]]></p></d>");
  PVSpan whole(Block(1), 0, 2);
  // Position 1 falls between "c" and "d", inside the span to be moved, so the command is refused.
  // An empty source is refused as well.
  PVSpan inside(Block(1), 1, 1);
  EXPECT_FALSE(Send(465, {&whole, &inside}));
  PVSpan empty(Block(1), 1, 1);
  EXPECT_FALSE(Send(465, {&empty, &target}));
  EXPECT_EQ(Now(), before);
}

TEST_F(FragmentOperationTest, NoMarkedSectionGoesIntoACDataSection) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 0, 0), &editor, false));
  // ChildAt counts nodes and not characters, so index 0 is the CDATA section although "cd" stands
  // before it.
  PVSpan inside(Block(1)->ChildAt(0), 0, 0);
  EXPECT_FALSE(Send(466, {&inside}));
  EXPECT_EQ(Now(), before);
  // A refused command leaves no step in the history, not even an undone one.
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
}

// A paragraph fragment where no paragraph may stand goes in before the
// paragraph holding the caret, which gives its part before the caret to it.
TEST_F(FragmentOperationTest, ABlockThatMayNotStandAtTheCaretSplitsTheBlockAroundIt) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 1, 1), &editor, false));
  std::unique_ptr<PVDocument> fragment = Fragment(u"<p>X</p>");
  // A p may not stand inside a p, so the paragraph is split at 1: "a" goes in front of "X" in the
  // new paragraph, and "b" keeps its own.
  PVSpan target(Block(0), 1, 1);
  ASSERT_TRUE(Send(21, {fragment.get(), &target}));
  ExpectOneStep("<d><p>aX</p><p>b</p><p>cd<![CDATA[x]]></p></d>");
  // Checked after the helper's last undo, so this is about the selection in the restored document.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Block(0));
}

TEST_F(FragmentOperationTest, AMoveByTheWayOfTheSplitTakesContentWithNodes) {
  edtest::load(editor,
               "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|e)*><!ELEMENT e (#PCDATA)>]>"
               "<d><p>ab</p><p><e>q</e></p></d>");
  // The text kept by SetUp belongs to the document just replaced, and ExpectOneStep would compare
  // its undo with the wrong one.
  before = Now();
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 0, 0), &editor, false));
  PVNode* d = Block(0)->GetParent();
  // The span lies in d, so 1 to 2 is the whole second paragraph. Its content arrives after "a",
  // and the emptied paragraph does not remain.
  PVSpan source(d, 1, 2);
  PVSpan target(Block(0), 1, 1);
  ASSERT_TRUE(Send(280, {&source, &target}));
  ExpectOneStep("<d><p>a<e>q</e></p><p>b</p></d>");
}

// 297 pastes a string at a span, reading its markup unless told not to,
// and records itself; 81 pastes a given fragment and records nothing.
TEST_F(FragmentOperationTest, AStringAndAFragmentArePastedAtTheirSpans) {
  PVMacroRecording recording;
  recording.StartRecording();
  editor.SetSelection(PVCaretPos(PVSpan(Block(1), 0, 0), &editor, false));
  {
    PVCommand paste(297, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    args->Append(PVCommandArg::MakeString(u"<e>m</e>"));
    PVSpan at(Block(0), 1, 1);
    args->Append(PVCommandArg::MakeObject(&at));
    paste.SetArgs(std::move(args));
    ASSERT_TRUE(pvDispatchCommand(editor, paste));
  }
  ExpectOneStep("<d><p>a<e>m</e>b</p><p>cd<![CDATA[x]]></p></d>");
  ASSERT_NE(recording.GetStatements(), nullptr);
  // Finding the text at position 0 makes this a prefix test; the rest of the recorded statement is
  // left open.
  EXPECT_EQ(pvToUtf8(recording.GetStatements()->GetText()).rfind("Selection.PasteStringWithInterpret \"", 0), 0u);
  {
    PVCommand paste(297, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    args->Append(PVCommandArg::MakeString(u"<e>m</e>"));
    PVSpan at(Block(0), 1, 1);
    args->Append(PVCommandArg::MakeObject(&at));
    // With false as third argument the string goes in as plain text, so its angle brackets are
    // written as entities.
    args->Append(PVCommandArg::MakeBool(false));
    paste.SetArgs(std::move(args));
    ASSERT_TRUE(pvDispatchCommand(editor, paste));
  }
  ExpectOneStep("<d><p>a&lt;e&gt;m&lt;/e&gt;b</p><p>cd<![CDATA[x]]></p></d>");
  const auto statementCount = [&recording] {
    int n = 0;
    for (const PVRecordedStatement* st = recording.GetStatements(); st; st = st->GetNext()) ++n;
    return n;
  };
  // Taken after both string pastes, so the comparison below concerns command 81 alone.
  const int recorded = statementCount();
  std::unique_ptr<PVDocument> fragment = Fragment(u"<e>f</e>");
  PVSpan end(Block(0), 2, 2);
  ASSERT_TRUE(Send(81, {fragment.get(), &end}));
  EXPECT_EQ(statementCount(), recorded);
  ExpectOneStep("<d><p>ab<e>f</e></p><p>cd<![CDATA[x]]></p></d>");
}

TEST_F(FragmentOperationTest, TheSelectionMovesDirectlyOrByTheWayOfTheSplit) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(1), 0, 2), &editor, false));
  PVSpan target(Block(0), 1, 1);
  PVCommand move(281, nullptr);
  // This command takes its target as the command's pointer and not from an argument list; what
  // moves is the selection, here "cd".
  move.SetPointer(&target);
  ASSERT_TRUE(pvDispatchCommand(editor, move));
  ExpectOneStep("<d><p>acdb</p><p><![CDATA[x]]></p></d>");

  PVNode* d = Block(0)->GetParent();
  // Now a whole paragraph is selected, which may not stand inside the target paragraph. The
  // dispatch returns false although the document does change, so the return value alone does not
  // tell whether anything moved.
  editor.SetSelection(PVCaretPos(PVSpan(d, 1, 2), &editor, false));
  PVSpan inside(Block(0), 1, 1);
  PVCommand split(281, nullptr);
  split.SetPointer(&inside);
  EXPECT_FALSE(pvDispatchCommand(editor, split));  // handed to 280
  ExpectOneStep("<d><p>acd<![CDATA[x]]></p><p>b</p></d>");
}

TEST_F(FragmentOperationTest, ACopyOfASpanAndStringsArePastedAtTheSelection) {
  editor.SetSelection(PVCaretPos(PVSpan(Block(0), 1, 1), &editor, false));
  PVSpan source(Block(1), 0, 2);
  PVCommand copy(48, nullptr);
  copy.SetPointer(&source);
  ASSERT_TRUE(pvDispatchCommand(editor, copy));
  // The source keeps its "cd", which sets this copy apart from the moves above.
  ExpectOneStep("<d><p>acdb</p><p>cd<![CDATA[x]]></p></d>");
  for (PVInt32 id : {307, 351}) {
    SCOPED_TRACE(id);
    // Set again on each pass, so the second command does not depend on where the first one and its
    // undo left the selection.
    editor.SetSelection(PVCaretPos(PVSpan(Block(0), 1, 1), &editor, false));
    PVCommand paste(id, nullptr);
    paste.SetString(u"<e>z</e>");
    ASSERT_TRUE(pvDispatchCommand(editor, paste));
    ExpectOneStep("<d><p>a<e>z</e>b</p><p>cd<![CDATA[x]]></p></d>");
  }
}

}  // namespace
