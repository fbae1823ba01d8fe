// The typing run as one operation: what it leaves in the history, what it
// records, where backspace stops, and how it prepares its place.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/operations/pvophistory.h"
#include "engine/macros/pvrecordedstatement.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

// Counts the warning beeps.
class BeepingUserInterface : public PVHeadlessUserInterface {
public:
  BeepingUserInterface() : PVHeadlessUserInterface(false) {}
  void Beep() override { ++beeps; }
  int beeps = 0;
};

const char* const kMarkup =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<!DOCTYPE d [<!ELEMENT d (p|pre)*><!ELEMENT p (#PCDATA|e)*><!ELEMENT e (#PCDATA)><!ELEMENT pre (#PCDATA)>]>"
    "<d><p>xyz</p><p>cd</p><pre>ab</pre></d>";

class TypingRunTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kMarkup);
    editor.GetDocType()->AddPreserveSpace(u"pre");
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVNode* Block(PVUInt32 index) { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(index); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  bool Type(const std::u16string& text) {
    bool all = true;
    for (char16_t c : text) {
      PVCommand command(PVCommand::kTypedCharacter, nullptr);
      command.SetChar(c);
      all = pvDispatchCommand(editor, command) && all;
    }
    return all;
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  PVOpHistory& History() { return pvHistoryOf(editor); }
  std::vector<std::string> Statements() {
    std::vector<std::string> list;
    for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
      list.push_back(pvToUtf8(s->GetText()));
    return list;
  }

  BeepingUserInterface ui;
  PVDocEditor editor;
  PVMacroRecording recording;
};

TEST_F(TypingRunTest, ARunWithBackspacesIsOneEntryAndOneStatement) {
  const std::string before = Now();
  recording.StartRecording();
  Select(Block(0), 3, 3);
  EXPECT_TRUE(Type(u"abc\b\b"));
  EXPECT_EQ(Now(), "<d><p>xyza</p><p>cd</p><pre>ab</pre></d>");
  EXPECT_EQ(History().DoneCount(), 1);
  editor.EndTypingRun();
  EXPECT_EQ(Statements(), std::vector<std::string>{"Selection.PasteStringAsText \"a\""});
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  History().Redo(1);
  EXPECT_EQ(Now(), "<d><p>xyza</p><p>cd</p><pre>ab</pre></d>");
}

// Characters erased from before the run come back on undo; the statement
// erases them again before it types what the run typed.
TEST_F(TypingRunTest, ErasedTextIsKeptAndRecordedBeforeTheTypedText) {
  const std::string before = Now();
  recording.SetMacroLanguage(u"JScript");
  recording.StartRecording();
  Select(Block(0), 3, 3);
  EXPECT_TRUE(Type(u"\b\bQR"));
  EXPECT_EQ(Now(), "<d><p>xQR</p><p>cd</p><pre>ab</pre></d>");
  editor.EndTypingRun();
  EXPECT_EQ(Statements(), std::vector<std::string>{"Selection.PasteStringAsText(\"\\u0008\\u0008QR\");"});
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 3u);

  // Replayed, the statement's command gives the same document.
  PVCommand replay(312, nullptr);
  replay.SetString(u"\b\bQR");
  Select(Block(0), 3, 3);
  ASSERT_TRUE(pvDispatchCommand(editor, replay));
  EXPECT_EQ(Now(), "<d><p>xQR</p><p>cd</p><pre>ab</pre></d>");
}

TEST_F(TypingRunTest, TypingOverASelectionDeletesItInTheSameEntry) {
  const std::string before = Now();
  Select(Block(0), 0, 2);
  EXPECT_TRUE(Type(u"ab"));
  EXPECT_EQ(Now(), "<d><p>abz</p><p>cd</p><pre>ab</pre></d>");
  EXPECT_EQ(History().DoneCount(), 1);
  EXPECT_EQ(editor.GetChangeCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetChangeCount(), 0);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 2u);
}

// Backspace at a paragraph's start joins it to the paragraph before: one
// entry, recorded as one backspace.
TEST_F(TypingRunTest, BackspaceAtAParagraphStartJoinsTheOneBefore) {
  const std::string before = Now();
  recording.StartRecording();
  Select(Block(1), 0, 0);
  EXPECT_TRUE(Type(u"\b"));
  EXPECT_EQ(Now(), "<d><p>xyz cd</p><pre>ab</pre></d>");
  EXPECT_EQ(History().DoneCount(), 1);
  editor.EndTypingRun();
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

TEST_F(TypingRunTest, EnterSplitsOutsidePreformattedTextAndTypesALineFeedInside) {
  const std::string before = Now();
  Select(Block(0), 1, 1);
  EXPECT_TRUE(Type(u"\r"));
  // The split is command 430's, an entry of its own.
  EXPECT_EQ(Now(), "<d><p>x</p><p>yz</p><p>cd</p><pre>ab</pre></d>");
  EXPECT_EQ(History().GetCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  Select(Block(2), 1, 1);
  EXPECT_TRUE(Type(u"\r"));
  const PVNode* pre = Block(2);
  EXPECT_EQ(std::u16string(static_cast<const PVContentNode*>(pre)->GetText(), pre->GetLength()), u"a\nb");
}

TEST_F(TypingRunTest, AReadOnlyDocumentSaysSoWithItsTitle) {
  editor.SetTitle(u"notes.xml");
  editor.GetDocument()->GetRoot()->SetReadOnly();
  const std::string before = Now();
  Select(Block(0), 1, 1);
  EXPECT_FALSE(Type(u"q"));
  EXPECT_EQ(Now(), before);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"notes.xml"), std::u16string::npos);
  EXPECT_EQ(History().GetCount(), 0);
}

TEST_F(TypingRunTest, BackspaceStopsSilentlyInATableCellAndBeepsAtTheDocumentStart) {
  edtest::open(editor, edtest::testData("editing/table.xml"));
  const std::string before = Now();
  PVNode* entry = edtest::find(*editor.GetDocument(), u"entry");
  ASSERT_NE(entry, nullptr);
  Select(entry, 0, 0);
  EXPECT_FALSE(Type(u"\b"));
  EXPECT_EQ(ui.beeps, 0);
  PVNode* title = edtest::find(*editor.GetDocument(), u"title");
  Select(title, 0, 0);
  EXPECT_FALSE(Type(u"\b"));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().GetCount(), 0);
}

// The marks after the run move with the text that the run typed and erased;
// undo and redo give the bytes back.
TEST_F(TypingRunTest, RevisionMarksAfterTheRunFollowItsText) {
  struct Case {
    PVUInt32 caret;
    std::u16string keys;
    const char* after;
  };
  const Case cases[] = {
      {2, u"XYZ", "<p>abXYZ<?qn-insertion_mark_start author=\"A\" time=\"T\"?>cd<?qn-insertion_mark_end?>e</p>"},
      {1, u"\bQ", "<p>Qb<?qn-insertion_mark_start author=\"A\" time=\"T\"?>cd<?qn-insertion_mark_end?>e</p>"},
      {2, u"\b\b", "<p><?qn-insertion_mark_start author=\"A\" time=\"T\"?>cd<?qn-insertion_mark_end?>e</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.keys));
    edtest::load(editor,
                 "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>ab"
                 "<?qn-insertion_mark_start author=\"A\" time=\"20010203T040506Z\"?>cd<?qn-insertion_mark_end?>e</p></d>");
    const std::string before = Now();
    const std::size_t time = before.find("time=\"") + 6;
    const std::string stamp = before.substr(time, before.find('"', time) - time);
    std::string expected = std::string("<d>") + c.after + "</d>";
    expected.replace(expected.find("time=\"T\"") + 6, 1, stamp);
    Select(Block(0), c.caret, c.caret);
    EXPECT_TRUE(Type(c.keys));
    editor.EndTypingRun();
    EXPECT_EQ(Now(), expected);
    History().Undo(1);
    EXPECT_EQ(Now(), before);
    History().Redo(1);
    EXPECT_EQ(Now(), expected);
    History().Undo(1);
    EXPECT_EQ(Now(), before);
  }
}

// Backspace after an empty inline element that is all its paragraph holds
// takes the paragraph with it.
TEST_F(TypingRunTest, BackspaceTakesTheBlockThatItWouldLeaveEmpty) {
  edtest::load(editor,
               "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|e)*><!ELEMENT e (#PCDATA)>]>"
               "<d><p>x</p><p><e></e></p></d>");
  const std::string before = Now();
  Select(Block(1), 1, 1);
  EXPECT_TRUE(Type(u"\b"));
  EXPECT_EQ(Now(), "<d><p>x</p></d>");
  editor.EndTypingRun();
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

}  // namespace
