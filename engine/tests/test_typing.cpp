// Typed characters through the editor's factory: one typing run is one undo
// step, backspace takes a run of white space at once where white space is
// not kept, a character outside the BMP goes as one, and a container that
// takes no text first gets an element that does.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

class TypingTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // Each character as its own key; true when every key was taken.
  bool Type(const std::u16string& text) {
    bool all = true;
    for (char16_t c : text) {
      PVCommand command(PVCommand::kTypedCharacter, nullptr);
      command.SetChar(c);
      all = pvDispatchCommand(editor, command) && all;
    }
    return all;
  }
  void CaretAt(PVNode* node, PVUInt32 offset) {
    editor.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor, false));
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  static std::u16string TextOf(const PVNode* node) {
    return std::u16string(static_cast<const PVContentNode*>(node)->GetText(), node->GetLength());
  }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

TEST_F(TypingTest, OneRunIsOneUndoStep) {
  edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>xy</p></d>");
  PVNode* p = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
  const std::string before = Now();
  CaretAt(p, 1);
  EXPECT_TRUE(Type(u"abc"));
  EXPECT_EQ(TextOf(p), u"xabcy");
  EXPECT_EQ(History().DoneCount(), 1);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 4u);
  EXPECT_EQ(editor.GetChangeCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  History().Redo(1);
  EXPECT_EQ(TextOf(p), u"xabcy");
  // A caret moved elsewhere starts a new run.
  CaretAt(p, 0);
  Type(u"-");
  EXPECT_EQ(History().DoneCount(), 2);
}

// Undo, redo, dropping old steps and the recording command end the run first.
TEST_F(TypingTest, CommandsThatEndTheRunEndItBeforeTheyRun) {
  for (PVInt32 id : {36, 20817, 57643, 57644}) {
    SCOPED_TRACE(id);
    edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>xy</p></d>");
    CaretAt(editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0), 1);
    ASSERT_TRUE(Type(u"ab"));
    ASSERT_TRUE(editor.HasTypingRun());
    PVCommand command(id, nullptr);
    pvDispatchCommand(editor, command);
    EXPECT_FALSE(editor.HasTypingRun());
    if (id == 57643) { EXPECT_EQ(Now().find("xaby"), std::string::npos); }
  }
}

TEST_F(TypingTest, BackspaceTakesAWhiteSpaceRunAtOnce) {
  edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>a   </p></d>");
  PVNode* d = editor.GetDocument()->GetRoot()->ChildAt(0);
  CaretAt(d->ChildAt(0), 4);
  EXPECT_TRUE(Type(u"\b"));
  EXPECT_EQ(TextOf(d->ChildAt(0)), u"a");
  EXPECT_EQ(History().DoneCount(), 1);
  // Backspace at the start of the document is refused and changes nothing.
  CaretAt(d->ChildAt(0), 0);
  const std::string before = Now();
  EXPECT_FALSE(Type(u"\b"));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 1);
}

TEST_F(TypingTest, BackspaceJoinsTheRunAndTakesAPairAsOneCharacter) {
  edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>x</p></d>");
  PVNode* p = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
  CaretAt(p, 1);
  Type(u"a\U0001F600");
  EXPECT_EQ(p->GetLength(), 4u);
  Type(u"\b");
  EXPECT_EQ(p->GetLength(), 2u);
  EXPECT_EQ(History().DoneCount(), 1);
  Type(u"\b\b");  // the typed a, then the x before the run
  EXPECT_EQ(p->GetLength(), 0u);
  History().Undo(1);
  EXPECT_EQ(TextOf(p), u"x");
}

TEST_F(TypingTest, TypingWhereNoTextIsAllowedInsertsAParagraph) {
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  PVNode* section = edtest::find(*editor.GetDocument(), u"section");
  ASSERT_NE(section, nullptr);
  PVNode* title = section->ChildAt(0);
  CaretAt(section, title->GetAnchor() + 1);
  Type(u"x");
  PVNode* container = editor.GetSelection()->GetContainer();
  ASSERT_TRUE(container->IsElement());
  EXPECT_EQ(std::u16string(editor.GetElementTypeName(container)), u"para");
  EXPECT_EQ(container->GetParent(), section);
  EXPECT_EQ(TextOf(container), u"x");
}

}  // namespace

// What the author types keeps the markup well-formed: nothing but white
// space beside the root element, no closing delimiter inside a comment,
// an instruction or a CDATA section, and an instruction's target first and
// a name.
TEST_F(TypingTest, TypingKeepsTheMarkupWellFormed) {
  edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]>"
                       "<d><p><!--a--><?t?><![CDATA[b]]></p></d>");
  PVNode* root = editor.GetDocument()->GetRoot();
  PVNode* p = root->ChildAt(0)->ChildAt(0);
  struct Case {
    const char* name;
    PVNode* node;
    PVUInt32 offset;
    std::u16string typed;
    std::u16string text;  // the node's text after typing
  };
  const Case cases[] = {
      {"a dash after a dash", p->ChildAt(0), 1, u"--", u"a-"},
      {"a dash before a dash", p->ChildAt(0), 0, u"-x-", u"-x-a-"},
      {"the close of an instruction", p->ChildAt(1), 1, u" ?>", u"t ?"},
      {"white space before the target", p->ChildAt(1), 0, u" ", u"t ?"},
      {"a letter that lengthens the target", p->ChildAt(1), 1, u"x", u"tx ?"},
      {"a character no name holds, after the target", p->ChildAt(1), 2, u"<", u"tx ?"},
      {"the close of a CDATA section", p->ChildAt(2), 1, u"]]>", u"b]]"},
      {"text beside the root element", root, 0, u"x", TextOf(root)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaretAt(c.node, c.offset);
    Type(c.typed);
    EXPECT_EQ(TextOf(c.node), c.text);
  }
  // An XML document takes no control characters, but both halves of a pair.
  CaretAt(p, p->GetLength());
  Type(u"\x01\U0001F600");
  EXPECT_TRUE(TextOf(p).ends_with(u"\U0001F600"));
}

// A recorded typing run replays to the same document: the characters taken
// back before the run are backspace characters ahead of the typed text.
TEST_F(TypingTest, ARecordedRunReplaysToTheSameText) {
  const char* markup = "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>xyz</p></d>";
  edtest::load(editor, markup);
  PVMacroRecording recording;
  recording.StartRecording();
  PVNode* p = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
  CaretAt(p, 2);
  EXPECT_TRUE(Type(u"ab\b\b\bcd"));
  EXPECT_EQ(TextOf(p), u"xcdz");
  editor.EndTypingRun();  // the statement is written when the run ends
  const PVRecordedStatement* statement = recording.GetStatements();
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(statement->GetNext(), nullptr);
  // The backspace goes into the statement as chr(8): a raw one is no
  // character of a script's literal.
  EXPECT_EQ(pvToUtf8(statement->GetText()), "Selection.PasteStringAsText \"\"+chr(8)+\"cd\"");
  recording.StopRecording();

  PVDocEditor replay;
  edtest::load(replay, markup);
  PVNode* q = replay.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
  replay.SetSelection(PVCaretPos(PVSpan(q, 2, 2), &replay, false));
  PVCommand command(pvcmd::kPasteStringAsText, nullptr);
  command.SetString(u"\bcd");
  ASSERT_TRUE(pvDispatchCommand(replay, command));
  EXPECT_EQ(TextOf(q), u"xcdz");
}
