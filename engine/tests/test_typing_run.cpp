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
#include "model/revisions/pvrevisionmark.h"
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

// ---- Under Track Changes ----

#define INS(text) "<?qn-insertion_mark_start author=\"alice\" time=\"T\"?>" text "<?qn-insertion_mark_end?>"
#define DEL(data) "<?qn-deletion_mark author=\"alice\" time=\"T\" data=\"" data "\"?>"

// The marks a run leaves, their times left out.
std::string withoutTimes(std::string markup) {
  const std::string key = "time=\"";
  for (std::size_t at = markup.find(key); at != std::string::npos; at = markup.find(key, at + key.size() + 2)) {
    const std::size_t end = markup.find('"', at + key.size());
    markup.replace(at + key.size(), end - at - key.size(), "T");
  }
  return markup;
}

class TrackedTypingRunTest : public TypingRunTest {
protected:
  void SetUp() override {
    TypingRunTest::SetUp();
    PVRevisionMark::SetUserName(u"alice");
    editor.SetTrackChanges(true);
  }
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    TypingRunTest::TearDown();
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
};

// The typed characters get an insertion mark, the characters erased from
// before the run a deletion mark holding them; what the run typed and erased
// itself leaves nothing. Rejecting all gives the text before the run back,
// accepting all the run's text without a mark; undo takes run and marks back
// in one step, redo brings both again; the statement is the untracked one's.
TEST_F(TrackedTypingRunTest, TheRunLeavesMarksForWhatItTypedAndErased) {
  struct Case {
    const char* name;
    std::u16string keys;
    const char* tracked;   // the first paragraph after the run
    const char* accepted;  // the same, every change accepted
    const char* statement;
  };
  const Case cases[] = {
      {"typed only", u"QR", "<p>xyz" INS("QR") "</p>", "<p>xyzQR</p>", "Selection.PasteStringAsText \"QR\""},
      {"erased only", u"\b\b", "<p>x" DEL("yz") "</p>", "<p>x</p>",
       "Selection.PasteStringAsText \"\"+chr(8)+\"\"+chr(8)+\"\""},
      {"erased then typed", u"\b\bQ", "<p>x" DEL("yz") INS("Q") "</p>", "<p>xQ</p>",
       "Selection.PasteStringAsText \"\"+chr(8)+\"\"+chr(8)+\"Q\""},
      {"erased across the run start", u"QR\b\b\b", "<p>xy" DEL("z") "</p>", "<p>xy</p>",
       "Selection.PasteStringAsText \"\"+chr(8)+\"\""},
      {"typed and erased in the run", u"QR\b", "<p>xyz" INS("Q") "</p>", "<p>xyzQ</p>",
       "Selection.PasteStringAsText \"Q\""},
      {"all taken back in the run", u"Q\b", "<p>xyz</p>", "<p>xyz</p>", "Selection.PasteStringAsText \"\""},
  };
  const std::string rest = "<p>cd</p><pre>ab</pre></d>";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edtest::load(editor, kMarkup);
    recording.ClearStatements();
    const std::string before = Now();
    recording.StartRecording();
    Select(Block(0), 3, 3);
    EXPECT_TRUE(Type(c.keys));
    editor.EndTypingRun();
    recording.StopRecording();
    const std::string tracked = "<d>" + std::string(c.tracked) + rest;
    EXPECT_EQ(withoutTimes(Now()), tracked);
    EXPECT_EQ(History().DoneCount(), 1);
    EXPECT_EQ(Statements(), std::vector<std::string>{c.statement});

    History().Undo(1);
    EXPECT_EQ(Now(), before);
    History().Redo(1);
    EXPECT_EQ(withoutTimes(Now()), tracked);
    if (std::string(c.tracked) == c.accepted) continue;  // no mark to resolve
    const std::string redone = Now();
    ASSERT_TRUE(Send(20854));
    EXPECT_EQ(Now(), before) << "rejected";
    History().Undo(1);
    EXPECT_EQ(Now(), redone);
    ASSERT_TRUE(Send(20853));
    EXPECT_EQ(Now(), "<d>" + std::string(c.accepted) + rest) << "accepted";
  }
}

// A run typed while tracking was off has no marks to take back: its undo is
// no tracked change either, with tracking switched on since.
TEST_F(TrackedTypingRunTest, AnUntrackedRunUndoneUnderTrackingLeavesNoMarks) {
  editor.SetTrackChanges(false);
  const std::string before = Now();
  Select(Block(0), 3, 3);
  EXPECT_TRUE(Type(u"\bQ"));
  editor.EndTypingRun();
  EXPECT_EQ(Now(), "<d><p>xyQ</p><p>cd</p><pre>ab</pre></d>");
  editor.SetTrackChanges(true);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  History().Redo(1);
  EXPECT_EQ(Now(), "<d><p>xyQ</p><p>cd</p><pre>ab</pre></d>");
}

// Another author's mark after the run moves with the text, and stands where
// it stood after every undo and redo.
TEST_F(TrackedTypingRunTest, AnotherAuthorsMarkAfterTheRunFollowsItsText) {
  const std::string bob =
      "<?qn-insertion_mark_start author=\"bob\" time=\"20010203T040506+0000\"?>gh<?qn-insertion_mark_end?>";
  struct Case {
    std::u16string keys;
    const char* run;  // the paragraph up to "def"
  };
  const Case cases[] = {
      {u"\b\bQRS", "a" DEL("bc") INS("QRS")},
      {u"QR", "abc" INS("QR")},
      {u"\b", "ab" DEL("c")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    edtest::load(editor, "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>abcdef" +
                             bob + "ij</p></d>");
    const std::string before = Now();
    Select(Block(0), 3, 3);
    EXPECT_TRUE(Type(c.keys));
    editor.EndTypingRun();
    const std::string after = Now();
    EXPECT_EQ(withoutTimes(after), withoutTimes("<d><p>" + std::string(c.run) + "def" + bob + "ij</p></d>"));
    for (int round = 0; round < 2; ++round) {
      History().Undo(1);
      EXPECT_EQ(Now(), before);
      History().Redo(1);
      EXPECT_EQ(Now(), after);
    }
  }
}

}  // namespace
