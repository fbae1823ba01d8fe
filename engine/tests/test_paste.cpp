// Paste: the drop-text events come in order, once per paste, never again
// from inside their own macros; the clipboard's text is pasted as text, even
// when it carries the script-language marker.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class TextClipboard : public PVEditorClipboard {
public:
  bool HasText() const override { return !text.empty(); }
  std::u16string GetUnicodeText() const override { return text; }
  std::u16string text;
};

// Records the macros the editor raises; a macro may run a step.
class MacroHost : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  bool FireEventMacro(std::u16string_view name, bool) override { return Ran(name); }
  bool RunNamedMacro(std::u16string_view name) override { return Ran(name); }
  bool Ran(std::u16string_view name) {
    ran.push_back(pvToUtf8(std::u16string(name)));
    if (during) during(ran.back());
    return true;
  }
  std::vector<std::string> ran;
  std::function<void(const std::string&)> during;
};

class PasteTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    previous = pvSetEditorClipboard(&clipboard);
    edtest::open(*editor, edtest::testData("editing/ops.xml"));
    para = editor->GetDocument()->GetRoot()->ChildAt(0)->ChildAt(2);
    editor->SetSelection(PVCaretPos(PVSpan(para, 6, 6), editor.get(), false));
    before = edtest::written(*editor->GetDocument());
  }
  void TearDown() override {
    editor.reset();
    pvSetEditorClipboard(previous);
    pvSetUserInterface(nullptr);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*editor, command);
  }
  std::string Now() { return edtest::written(*editor->GetDocument()); }

  PVHeadlessUserInterface ui{false};
  MacroHost host;
  PVEngineBase engine{&host};
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  TextClipboard clipboard;
  PVEditorClipboard* previous = nullptr;
  PVNode* para = nullptr;
  std::string before;
};

const std::vector<std::string> kOnePaste = {
    "On_Application_Document_Before_DropText", "On_Document_Before_DropText",
    "On_Application_Document_After_DropText", "On_Document_After_DropText"};

TEST_F(PasteTest, EachPasteRaisesItsDropEventsInOrderOnce) {
  clipboard.text = u" more";
  ASSERT_TRUE(Send(57637));
  EXPECT_EQ(host.ran, kOnePaste);
  ASSERT_TRUE(Send(57637));
  std::vector<std::string> two = kOnePaste;
  two.insert(two.end(), kOnePaste.begin(), kOnePaste.end());
  EXPECT_EQ(host.ran, two);
  EXPECT_NE(Now().find("<para>Second more more para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

TEST_F(PasteTest, APasteFromInsideTheBeforeMacrosRaisesNoEventsOfItsOwn) {
  clipboard.text = u"x";
  bool nested = false;
  host.during = [&](const std::string& name) {
    if (name != "On_Document_Before_DropText" || nested) return;
    nested = true;
    Send(57637);
  };
  ASSERT_TRUE(Send(57637));
  EXPECT_EQ(std::count(host.ran.begin(), host.ran.end(), "On_Document_Before_DropText"), 1);
  EXPECT_EQ(std::count(host.ran.begin(), host.ran.end(), "On_Application_Document_Before_DropText"), 1);
}

// A script on the clipboard is text like any other: it lands in the
// document and nothing runs it.
TEST_F(PasteTest, TextWithTheScriptMarkerIsPastedAsText) {
  for (const std::u16string script : {u"<!--JScript:alert(1)-->", u"VBScript:MsgBox 1", u"JScript:x=1"}) {
    clipboard.text = script;
    host.ran.clear();
    ASSERT_TRUE(Send(57637));
    EXPECT_EQ(host.ran, kOnePaste);
    const PVCaretPos* caret = editor->GetSelection();
    EXPECT_EQ(caret->GetContainer(), para);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  }
  clipboard.text = u"JScript:x=1";
  ASSERT_TRUE(Send(57637));
  EXPECT_NE(Now().find("SecondJScript:x=1 para"), std::string::npos) << Now();
}

TEST_F(PasteTest, AnEmptyClipboardPastesNothing) {
  EXPECT_FALSE(Send(57637));
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(host.ran.empty());
}

}  // namespace
