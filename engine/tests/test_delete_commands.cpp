// Deleting at the caret and the selection (40), words (136, 137) and the
// Delete key (57632): what each takes, that one undo gives the document
// back byte for byte, and that redo takes the same again.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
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

constexpr PVInt32 kDelete = 40;
constexpr PVInt32 kClear = 57632;

// Paragraphs with mixed content, an empty inline element, a reference and
// an element declared EMPTY; pre keeps its white space (the customization says so).
const char* const kMarkup =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE d [<!ELEMENT d (p|pre)*><!ELEMENT p (#PCDATA|e|br)*><!ELEMENT e (#PCDATA)>"
    "<!ELEMENT br EMPTY><!ELEMENT pre (#PCDATA)><!ATTLIST pre xml:space (preserve) #FIXED 'preserve'>"
    "<!ENTITY ent \"X\">]>"
    "<d><p>a  b</p><p>a b c</p><p>x<e></e>y</p><p>q&ent;r</p><p>u<e>v</e>w</p><pre>a  b</pre><p>end</p></d>";

class DeleteTest : public testing::Test {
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
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

struct DeleteCase {
  const char* name;
  PVUInt32 block;  // the paragraph of the caret, by index
  PVUInt32 start;
  PVUInt32 end;
  PVInt32 command;
  const char* from;  // what the document held
  const char* to;    // what it holds after the command
};

const DeleteCase kCases[] = {
    {"a caret before two spaces takes both", 0, 1, 1, kClear, "<p>a  b</p>", "<p>ab</p>"},
    {"a caret before a letter after a letter takes the letter", 0, 0, 0, kClear, "<p>a  b</p>", "<p>  b</p>"},
    {"a letter after a space goes with the space after it", 1, 2, 2, kClear, "<p>a b c</p>", "<p>a c</p>"},
    {"an empty inline element goes and nothing else", 2, 1, 1, kClear, "<p>x<e></e>y</p>", "<p>xy</p>"},
    {"a reference goes whole", 3, 1, 1, kClear, "<p>q&ent;r</p>", "<p>qr</p>"},
    // Into an inline element: its last letter goes, then the element it left empty.
    {"the caret walks into an inline element", 4, 1, 1, kClear, "<p>u<e>v</e>w</p>", "<p>uw</p>"},
    {"preformatted text keeps the second space", 5, 1, 1, kClear, "<pre>a  b</pre>", "<pre>a b</pre>"},
    {"the end of a paragraph joins the next one", 0, 4, 4, kClear, "<p>a  b</p><p>a b c</p>", "<p>a  b a b c</p>"},
    {"a selection goes as it is", 1, 1, 3, kClear, "<p>a b c</p>", "<p>a c</p>"},
    {"40 at a caret takes the white-space run", 0, 1, 1, kDelete, "<p>a  b</p>", "<p>ab</p>"},
    {"40 before a reference takes it", 3, 1, 1, kDelete, "<p>q&ent;r</p>", "<p>qr</p>"},
    {"40 on a selection", 1, 0, 2, kDelete, "<p>a b c</p>", "<p>b c</p>"},
    {"136 takes the word after the caret and its space", 1, 2, 2, 136, "<p>a b c</p>", "<p>a c</p>"},
    {"137 takes the word before the caret", 1, 3, 3, 137, "<p>a b c</p>", "<p>a  c</p>"},
};

TEST_F(DeleteTest, EachDeletionIsOneUndoStep) {
  const std::string before = Now();
  for (const DeleteCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string after = before;
    const std::size_t at = after.find(c.from);
    ASSERT_NE(at, std::string::npos) << before;
    after.replace(at, std::string(c.from).size(), c.to);
    Select(Block(c.block), c.start, c.end);
    ASSERT_TRUE(Send(c.command));
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(History().DoneCount(), 1);
    EXPECT_EQ(editor.GetChangeCount(), 1);
    History().Undo(1);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(editor.GetChangeCount(), 0);
    EXPECT_EQ(editor.GetSelection()->GetContainer(), Block(c.block));
    EXPECT_EQ(editor.GetSelection()->GetStart(), c.start);
    EXPECT_EQ(editor.GetSelection()->GetEnd(), c.end);
    History().Redo(1);
    EXPECT_EQ(Now(), after);
    History().Undo(1);
    editor.ForgetHistory();
  }
}

// Where nothing follows the caret in its block, Delete changes nothing and
// leaves no entry; neither does 40 before an element shown as its content.
TEST_F(DeleteTest, NothingToDeleteChangesNothing) {
  const std::string before = Now();
  struct Case {
    const char* name;
    PVUInt32 block;
    PVUInt32 offset;
    PVInt32 command;
  } cases[] = {
      {"the end of the last block", 6, 3, kClear},
      {"40 at the end of a paragraph", 0, 4, kDelete},
      {"40 before an element with content", 4, 1, kDelete},
      {"a word after the last word", 6, 3, 136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(Block(c.block), c.offset, c.offset);
    EXPECT_FALSE(Send(c.command));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(History().GetCount(), 0);
    EXPECT_EQ(editor.GetChangeCount(), 0);
    EXPECT_TRUE(ui.shown().empty());
  }
}

// The caret form deletes one character by itself; undo puts exactly that
// character back where it was.
TEST_F(DeleteTest, OneCharacterGoesAndComesBackByItself) {
  PVNode* p = Block(6);
  Select(p, 1, 1);
  ASSERT_TRUE(Send(kDelete));
  EXPECT_EQ(std::u16string(static_cast<const PVContentNode*>(p)->GetText(), p->GetLength()), u"ed");
  History().Undo(1);
  EXPECT_EQ(std::u16string(static_cast<const PVContentNode*>(p)->GetText(), p->GetLength()), u"end");
  History().Redo(1);
  EXPECT_EQ(std::u16string(static_cast<const PVContentNode*>(p)->GetText(), p->GetLength()), u"ed");
}

// The Delete key runs its steps with recording suspended and records
// nothing itself; 40 records its statement, the word commands none.
TEST_F(DeleteTest, StatementsOfTheDeleteCommands) {
  PVMacroRecording recording;
  recording.StartRecording();
  Select(Block(0), 4, 4);
  ASSERT_TRUE(Send(kClear));  // a join inside
  Select(Block(1), 2, 2);
  ASSERT_TRUE(Send(136));
  Select(Block(1), 0, 0);
  ASSERT_TRUE(Send(kDelete));
  std::vector<std::string> statements;
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
    statements.push_back(pvToUtf8(s->GetText()));
  recording.StopRecording();
  EXPECT_EQ(statements, std::vector<std::string>{"Selection.Delete "});
}

TEST_F(DeleteTest, AReadOnlyDocumentSaysSoWithItsTitle) {
  editor.SetTitle(u"notes.xml");
  editor.GetDocument()->GetRoot()->SetReadOnly();
  const std::string before = Now();
  Select(Block(0), 0, 0);
  EXPECT_FALSE(Send(kClear));
  EXPECT_EQ(Now(), before);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"notes.xml"), std::u16string::npos);
  EXPECT_EQ(History().GetCount(), 0);
}

// A deletion that ends at a deletion mark leaves the caret showing before
// the mark, where the deleted text stood.
TEST_F(DeleteTest, TheCaretStaysBeforeADeletionMarkItDeletedUpTo) {
  edtest::load(editor,
               "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>ab"
               "<?qn-deletion_mark author=\"D\" time=\"20010203T040506Z\" data=\"x\"?>cd</p></d>");
  const std::string before = Now();
  Select(Block(0), 1, 1);
  EXPECT_TRUE(Send(kClear));
  PVCaretPos caret(*editor.GetSelection());
  EXPECT_EQ(caret.GetStart(), 1u);
  ASSERT_NE(caret.GetGoal(), nullptr);
  EXPECT_EQ(caret.GetGoal()->side, PVCaretGoal::kBefore);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

// 40 at a caret in a paragraph with revision marks: the marks after the
// character move back with the text, and with tracking on the character
// goes into a deletion mark; undo gives the document back.
TEST_F(DeleteTest, FortyAtTheCaretKeepsTheRevisionMarksRight) {
  const std::string mark = "<?qn-deletion_mark author=\"D\" time=\"20010203T040506+0000\" data=\"x\"?>";
  PVRevisionMark::SetUserName(u"E");
  for (const bool tracked : {false, true}) {
    SCOPED_TRACE(tracked ? "tracked" : "untracked");
    edtest::load(editor, "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>abc" +
                             mark + "de</p></d>");
    editor.SetTrackChanges(tracked);
    const std::string before = Now();
    Select(Block(0), 1, 1);
    ASSERT_TRUE(Send(kDelete));
    const std::string after = Now();
    if (tracked) {
      EXPECT_NE(after.find("<p>a<?qn-deletion_mark author=\"E\""), std::string::npos) << after;
      EXPECT_NE(after.find("data=\"b\"?>c" + mark + "de</p>"), std::string::npos) << after;
    } else {
      EXPECT_EQ(after, "<d><p>ac" + mark + "de</p></d>");
    }
    History().Undo(1);
    EXPECT_EQ(Now(), before);
  }
  PVRevisionMark::SetUserName(nullptr);
}

}  // namespace
