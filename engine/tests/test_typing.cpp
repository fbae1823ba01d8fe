// Typed characters through the editor's factory: one typing run is one undo
// step, backspace takes a run of white space at once where white space is
// not kept, a character outside the BMP goes as one, and a container that
// takes no text first gets an element that does.
#include <gtest/gtest.h>

#include "base/pvcommand.h"
#include "editor_test_support.h"
#include "engine/pvcmddispatch.h"
#include "engine/pvophistory.h"
#include "model/pvcontentnode.h"
#include "model/pvdocroot.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

class TypingTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  void Type(const std::u16string& text) {
    for (char16_t c : text) {
      PVCommand command(PVCommand::kTypedCharacter, nullptr);
      command.SetChar(c);
      ASSERT_TRUE(pvDispatchCommand(editor, command));
    }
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
  Type(u"abc");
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

TEST_F(TypingTest, BackspaceTakesAWhiteSpaceRunAtOnce) {
  edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>a   </p></d>");
  PVNode* d = editor.GetDocument()->GetRoot()->ChildAt(0);
  CaretAt(d->ChildAt(0), 4);
  Type(u"\b");
  EXPECT_EQ(TextOf(d->ChildAt(0)), u"a");
  EXPECT_EQ(History().DoneCount(), 1);
  // Backspace at a child's place or at offset 0 does nothing.
  CaretAt(d->ChildAt(0), 0);
  const std::string before = Now();
  Type(u"\b");
  EXPECT_EQ(Now(), before);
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
