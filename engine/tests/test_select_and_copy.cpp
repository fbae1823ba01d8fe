// Select all (20112), select element (20107), setting the selection (372),
// and copy and cut (57634, 57635) with the caret inside a node taken whole.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "editor_test_support.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvcopyoperation.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

// Positions in the first p: "a" 0, "b" 1, the whole e element 2, "f" 3. A child takes one place in
// its parent, whatever it holds.
const char* const kSelectMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|e)*><!ELEMENT e (#PCDATA)>]>"
    "<d><p>ab<e>cd</e>f</p><p>gh</p></d>";

class SelectAndCopyTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kSelectMarkup);
  }
  void TearDown() override {
    // The clipboard document is shared by the whole process. Clearing it lets the next test start
    // from "(none)".
    pvClipboardDocument().Set(nullptr);
    pvSetUserInterface(nullptr);
  }

  PVNode* Block(PVUInt32 index) { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(index); }
  // Equal start and end make a caret.
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  // Without a pointer the command goes out bare; a pointed-to object must live until the dispatch
  // returns.
  bool Send(PVInt32 id, void* pointer = nullptr) {
    PVCommand command(id, nullptr);
    if (pointer) command.SetPointer(pointer);
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  // The "(none)" text tells an empty clipboard from a copied document whose markup is empty.
  std::string Clipboard() {
    PVDocument* copy = pvClipboardDocument().Get();
    return copy ? pvToUtf8(pvClipboardMarkupOf(*copy)) : std::string("(none)");
  }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

TEST_F(SelectAndCopyTest, SelectAllTakesTheRootsContentAndIsRecorded) {
  PVMacroRecording recording;
  recording.StartRecording();
  Select(Block(1), 1, 1);
  EXPECT_TRUE(Send(20112));
  const PVCaretPos* all = editor.GetSelection();
  EXPECT_EQ(all->GetContainer(), editor.GetDocument()->GetRoot());
  EXPECT_EQ(all->GetStart(), 0u);
  EXPECT_EQ(all->GetEnd(), editor.GetDocument()->GetRoot()->GetLength());
  // Moving the selection isn't an edit, so it leaves nothing to undo, though the macro recorder
  // does note it.
  EXPECT_EQ(History().GetCount(), 0);
  ASSERT_NE(recording.GetStatements(), nullptr);
  EXPECT_EQ(pvToUtf8(recording.GetStatements()->GetText()), "Selection.SelectAll ");
}

TEST_F(SelectAndCopyTest, SelectAllInAnEmptyDocumentSelectsNothingAtTheRoot) {
  editor.SetDocument(new PVDocument);
  editor.SetSelection(PVCaretPos::AtDocumentStart(&editor, false));
  EXPECT_TRUE(Send(20112));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), editor.GetDocument()->GetRoot());
  // The root has no content, so start and end coincide; the command still succeeds.
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
}

// A caret in e selects e from outside, as the range 2 to 3 of the first p. The root has no parent
// to select it in, so there its whole content is taken instead.
TEST_F(SelectAndCopyTest, SelectElementTakesTheContainerInItsParentThenTheWholeRoot) {
  PVNode* e = Block(0)->ChildAt(0);
  Select(e, 1, 1);
  EXPECT_TRUE(Send(20107));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Block(0));
  EXPECT_EQ(editor.GetSelection()->GetStart(), e->GetAnchor());
  EXPECT_EQ(editor.GetSelection()->GetEnd(), e->GetAnchor() + 1);
  PVDocRoot* root = editor.GetDocument()->GetRoot();
  Select(root, 0, 0);
  EXPECT_TRUE(Send(20107));
  EXPECT_EQ(editor.GetSelection()->GetEnd(), root->GetLength());
}

TEST_F(SelectAndCopyTest, SetSelectionTakesASpanOfTheDocumentOnly) {
  PVSpan span(Block(1), 0, 2);
  EXPECT_TRUE(Send(372, &span));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Block(1));
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 2u);
  PVDocEditor other;
  edtest::load(other, kSelectMarkup);
  // The offsets would be valid in either document; only the node's owner differs. The refusal must
  // leave the earlier selection in place.
  PVSpan foreign(other.GetDocument()->GetRoot(), 0, 0);
  EXPECT_FALSE(Send(372, &foreign));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Block(1));
  EXPECT_EQ(History().GetCount(), 0);
}

TEST_F(SelectAndCopyTest, SetSelectionWithARangeListReplacesTheEditorsByACopy) {
  // This older range shows that the list is replaced: appending would give three ranges below, not
  // two.
  editor.GetMultiCellRanges().push_back(std::make_unique<PVSpan>(Block(0), 0, 1));
  std::vector<std::unique_ptr<PVSpan>> ranges;
  ranges.push_back(std::make_unique<PVSpan>(Block(1), 0, 1));
  ranges.push_back(std::make_unique<PVSpan>(Block(1), 1, 2));
  PVSpan span(Block(1), 0, 2);
  // The span goes first and the list second. Both are passed by address, so they must outlive the
  // call.
  auto send = [&](std::vector<std::unique_ptr<PVSpan>>& list) {
    PVCommand command(372, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    args->Append(PVCommandArg::MakeObject(&span));
    args->Append(PVCommandArg::MakeObject(&list));
    command.SetArgs(std::move(args));
    return pvDispatchCommand(editor, command);
  };
  ASSERT_TRUE(send(ranges));
  const auto& held = editor.GetMultiCellRanges();
  ASSERT_EQ(held.size(), 2u);
  // The editor holds its own spans, so the caller's list keeps ownership of the ones it passed.
  EXPECT_NE(held[0].get(), ranges[0].get());
  EXPECT_EQ(held[1]->GetContainer(), Block(1));
  EXPECT_EQ(held[1]->GetStart(), 1u);
  // A range of another document refuses and leaves the list alone.
  PVDocEditor other;
  edtest::load(other, kSelectMarkup);
  // The first two ranges are still good, but one foreign range refuses the whole list, and the
  // editor keeps the two it already had.
  ranges.push_back(std::make_unique<PVSpan>(other.GetDocument()->GetRoot(), 0, 0));
  EXPECT_FALSE(send(ranges));
  EXPECT_EQ(editor.GetMultiCellRanges().size(), 2u);
  EXPECT_EQ(History().GetCount(), 0);
}

// Only the cut changes the document, so the history count goes from 0 to 1 with the cut and not
// with the copy.
TEST_F(SelectAndCopyTest, CopyKeepsNoEntryAndCutOneThatGivesTheContentBack) {
  const std::string before = Now();
  Select(Block(1), 0, 2);
  EXPECT_TRUE(Send(57634));
  EXPECT_EQ(Clipboard(), "gh");
  EXPECT_EQ(History().GetCount(), 0);
  Select(Block(0), 0, 1);
  EXPECT_TRUE(Send(57635));
  EXPECT_EQ(Clipboard(), "a");
  EXPECT_EQ(History().GetCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(Clipboard(), "a");  // undoing the cut leaves the clipboard as it is
}

// The same kind of caret gives two results. In a plain p it covers nothing, and the copy fails. In
// e, flagged as collapsed, it stands for the element, which is copied with its tags.
TEST_F(SelectAndCopyTest, ACaretInsideAFoldedNodeCopiesAndCutsTheNodeAndAPlainCaretNothing) {
  const std::string before = Now();
  Select(Block(1), 1, 1);
  EXPECT_FALSE(Send(57634));
  EXPECT_EQ(Clipboard(), "(none)");
  PVNode* e = Block(0)->ChildAt(0);
  e->SetFlags(kNodeCollapsedTags);
  Select(e, 1, 1);
  EXPECT_TRUE(Send(57634));
  EXPECT_EQ(Clipboard(), "<e>cd</e>");
  Select(e, 1, 1);
  EXPECT_TRUE(Send(57635));
  // The element leaves with its content, and the text on either side, "ab" and "f", closes up to
  // "abf".
  EXPECT_EQ(Now(), "<d><p>abf</p><p>gh</p></d>");
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

}  // namespace
