// The node property operations: rendered content (468) and inline style
// (469) change a node's property, undoably, without marking the document
// modified or recording anything.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/operations/pvnodepropertyoperations.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

class NodePropertyTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor,
                 "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>ab</p></d>");
    p = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
    editor.SetSelection(PVCaretPos(PVSpan(p, 0, 0), &editor, false));
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // The record sits on the stack and the command is given its address, so it has to live until the
  // dispatch has returned. A null text is passed on as it is.
  bool Send(PVInt32 id, const PVWChar* text) {
    PVNodeTextRecord record{p, text};
    PVCommand command(id, nullptr);
    command.SetPointer(&record);
    return pvDispatchCommand(editor, command);
  }
  // Sends a command without a pointer, which suits the group commands; for 468 and 469 it is the
  // case that must be refused.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  // Missing data becomes "(none)", so a removed property can be told from one that holds an empty
  // text.
  std::u16string Property(const PVWChar* name) {
    const auto* text = static_cast<const PVWChar*>(p->GetPropertyData(name));
    return text ? std::u16string(text) : u"(none)";
  }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  PVMacroRecording recording;
  PVNode* p = nullptr;
};

// The recording runs while the command is sent, so the null statement list shows that nothing was
// recorded. One history entry beside a change count of 0 shows that a step can be undoable without
// counting as a modification.
TEST_F(NodePropertyTest, RenderedContentIsUndoneAndLeavesTheDocumentUnmodified) {
  recording.StartRecording();
  EXPECT_TRUE(Send(468, u"shown"));
  EXPECT_EQ(recording.GetStatements(), nullptr);
  EXPECT_EQ(Property(kRenderedContentName), u"shown");
  EXPECT_EQ(History().DoneCount(), 1);
  EXPECT_EQ(editor.GetChangeCount(), 0);
  History().Undo(1);
  EXPECT_EQ(Property(kRenderedContentName), u"(none)");
  History().Redo(1);
  EXPECT_EQ(Property(kRenderedContentName), u"shown");
}

TEST_F(NodePropertyTest, RenderedContentWithoutATextGoesAndComesBackOnUndo) {
  EXPECT_TRUE(Send(468, u"shown"));
  // Null removes the property as a step of its own. Undoing one step therefore brings back
  // "shown", not the state before the first command.
  EXPECT_TRUE(Send(468, nullptr));
  EXPECT_EQ(Property(kRenderedContentName), u"(none)");
  History().Undo(1);
  EXPECT_EQ(Property(kRenderedContentName), u"shown");
  History().Redo(1);
  EXPECT_EQ(Property(kRenderedContentName), u"(none)");
  // A style string still needs its text.
  EXPECT_FALSE(Send(469, nullptr));
}

TEST_F(NodePropertyTest, AStyleStringIsKeptOnlyInsideAGroup) {
  recording.StartRecording();
  EXPECT_TRUE(Send(469, u"color: red"));
  EXPECT_EQ(recording.GetStatements(), nullptr);
  EXPECT_EQ(Property(kStyleStringName), u"color: red");
  // Outside a group the style is set but leaves no history entry, so this red cannot be undone by
  // itself.
  EXPECT_EQ(History().GetCount(), 0);

  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdBeginGroup));
  EXPECT_TRUE(Send(469, u"color: blue"));
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdEndGroup));
  EXPECT_EQ(Property(kStyleStringName), u"color: blue");
  EXPECT_EQ(editor.GetChangeCount(), 0);
  ASSERT_EQ(History().DoneCount(), 1);
  // The closed group is one entry. Its undo returns to red, the value in place when blue was set,
  // although red has no entry of its own.
  History().Undo(1);
  EXPECT_EQ(Property(kStyleStringName), u"color: red");
  History().Redo(1);
  EXPECT_EQ(Property(kStyleStringName), u"color: blue");
}

TEST_F(NodePropertyTest, ACommandWithoutItsRecordIsRefused) {
  EXPECT_FALSE(Send(468));
  EXPECT_FALSE(Send(469));
  EXPECT_EQ(History().GetCount(), 0);
}

}  // namespace
