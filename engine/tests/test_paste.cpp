// Paste: the drop-text events come in order, once per paste, never again
// from inside their own macros; the clipboard's text is pasted as text, even
// when it carries the script-language marker.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/clipboard/pvenginedropstate.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "parser/builders/pvfragmentreader.h"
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

// A DropText put by a before-drop macro is what the paste takes, read as
// markup, for that paste alone; the next paste takes the clipboard again.
TEST_F(PasteTest, TheDropTextABeforeMacroPutsReplacesTheClipboard) {
  PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  clipboard.text = u" clip";
  host.during = [](const std::string& name) {
    if (name == "On_Document_Before_DropText") pvPutDropText(u"<emphasis>put</emphasis>");
  };
  ASSERT_TRUE(Send(57637));
  EXPECT_NE(Now().find("<para>Second<emphasis>put</emphasis> para</para>"), std::string::npos) << Now();
  EXPECT_EQ(host.ran, kOnePaste);
  host.during = nullptr;
  ASSERT_TRUE(Send(57637));
  EXPECT_NE(Now().find("</emphasis> clip para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
  PVDocEditor::SetFragmentParser(nullptr);
}

// The after-drop macros see what the paste put in as the dropped span, also
// when a before-drop macro selected another place for it; it is gone once
// they have run.
TEST_F(PasteTest, TheAfterDropMacrosSeeThePastedTextAsTheDroppedSpan) {
  clipboard.text = u" more";
  std::u16string dropped = u"(not run)";
  PVEngineDropState& drop = engine.GetDropState();
  host.during = [&](const std::string& name) {
    if (name == "On_Document_Before_DropText") editor->SelectSpan(PVSpan(para, 0, 0));
    if (name != "On_Document_After_DropText") return;
    dropped = drop.GetDroppedSpan() ? pvSpanText(*drop.GetDroppedSpan()) : u"(none)";
  };
  ASSERT_TRUE(Send(57637));
  EXPECT_NE(Now().find("<para> moreSecond para</para>"), std::string::npos) << Now();
  EXPECT_EQ(dropped, u" more");
  EXPECT_EQ(drop.GetDroppedSpan(), nullptr);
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

// The basic paste (8) raises no drop events; the drop text an event macro
// put in place of the dropped one goes in as markup, never empty.
class BasicPasteTest : public PasteTest {
protected:
  void SetUp() override {
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    PasteTest::SetUp();
  }
  void TearDown() override {
    pvPasteState().replacementDropText.reset();
    PasteTest::TearDown();
    PVDocEditor::SetFragmentParser(nullptr);
  }
  bool SendSpanCopy(PVSpan& span) {
    PVCommand command(48, nullptr);
    command.SetPointer(&span);
    return pvDispatchCommand(*editor, command);
  }
};

TEST_F(BasicPasteTest, TakesTheClipboardWithoutDropEvents) {
  clipboard.text = u" more";
  ASSERT_TRUE(Send(8));
  EXPECT_TRUE(host.ran.empty());
  EXPECT_NE(Now().find("<para>Second more para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

// Markup of the plain-text view (338) goes in as 306's does, as it stands.
TEST_F(BasicPasteTest, ConvertedMarkupGoesInAsItStands) {
  PVCommand command(338, nullptr);
  command.SetString(u"<emphasis>conv</emphasis>");
  ASSERT_TRUE(pvDispatchCommand(*editor, command));
  EXPECT_NE(Now().find("<para>Second<emphasis>conv</emphasis> para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

TEST_F(BasicPasteTest, AnEmptyReplacementDropTextIsRefused) {
  clipboard.text = u"x";
  pvPasteState().replacementDropText = u"";
  EXPECT_FALSE(Send(8));
  EXPECT_EQ(Now(), before);
}

// In a document without a document type, where namespace declarations
// stand as written.
TEST_F(BasicPasteTest, FragmentsLoseTheirNamespaceDeclarations) {
  edtest::load(*editor, "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d ANY><!ELEMENT p ANY><!ELEMENT b ANY><!ATTLIST b xmlns CDATA #IMPLIED xmlns:q CDATA #IMPLIED xmlns:r CDATA #IMPLIED>]><d><p>Second para</p></d>");
  para = edtest::find(*editor->GetDocument(), u"p");
  editor->SetSelection(PVCaretPos(PVSpan(para, 6, 6), editor.get(), false));
  before = Now();
  pvPasteState().replacementDropText = u"<b xmlns:q=\"urn:q\">dropped</b>";
  ASSERT_TRUE(Send(8));
  EXPECT_NE(Now().find("Second<b>dropped</b> para"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);

  // A span copy (48) of an element that declares a prefix.
  PVCommand paste(306, nullptr);
  paste.SetString(u"<b xmlns:r=\"urn:r\">kept</b>");
  ASSERT_TRUE(pvDispatchCommand(*editor, paste));
  const std::string withDecl = Now();
  ASSERT_NE(withDecl.find("<b xmlns:r=\"urn:r\">kept</b>"), std::string::npos) << withDecl;
  PVNode* b = edtest::find(*editor->GetDocument(), u"b");
  ASSERT_NE(b, nullptr);
  PVSpan source(b->GetParent(), b->GetAnchor(), b->GetAnchor() + 1);
  editor->SetSelection(PVCaretPos(PVSpan(para, 0, 0), editor.get(), false));
  ASSERT_TRUE(SendSpanCopy(source));
  EXPECT_NE(Now().find("<p><b>kept</b>Second"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), withDecl);
}

TEST_F(PasteTest, AnEmptyClipboardPastesNothing) {
  EXPECT_FALSE(Send(57637));
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(host.ran.empty());
}

}  // namespace
