// Markup in the program's own format: pasted or dropped, it goes in as the
// elements it holds, rebuilt for the target's document type when it came
// from another; markup the target cannot read goes in as text.
#include <gtest/gtest.h>

#include "base/pvcommand.h"
#include "base/pvoperation.h"
#include "editor_test_support.h"
#include "engine/pvclipboarddocument.h"
#include "engine/pvcmddispatch.h"
#include "engine/pveditorclipboard.h"
#include "engine/pvdroptracking.h"
#include "engine/pvenginebase.h"
#include "engine/pvenginehost.h"
#include "model/pvrevisionmark.h"
#include "parser/pvfragmentreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>
#include <string>

namespace {

struct OwnFormatClipboard : PVEditorClipboard {
  bool HasText() const override { return !text.empty(); }
  bool HasOwnFormat() const override { return true; }
  std::u16string GetUnicodeText() const override { return text; }
  std::u16string text;
};

struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

class MarkupPaste : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    previousConverter = pvSetFragmentConverter(&converter);
    previousClipboard = pvSetEditorClipboard(&clipboard);
    edtest::open(*docbook, edtest::testData("editing/ops.xml"));
    edtest::open(*xhtml, edtest::testData("editing/lists.html"));
    para = edtest::find(*docbook->GetDocument(), u"para", 1);  // "Second para"
    CaretAt(6);
    before = Now();
  }
  void TearDown() override {
    pvClipboardDocument().Set(nullptr);
    docbook.reset();
    xhtml.reset();
    pvSetEditorClipboard(previousClipboard);
    pvSetFragmentConverter(previousConverter);
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }
  void CaretAt(PVUInt32 offset) {
    docbook->SetSelection(PVCaretPos(PVSpan(para, offset, offset), docbook.get(), false));
  }
  bool Paste() {
    PVCommand command(57637, nullptr);
    return pvDispatchCommand(*docbook, command);
  }
  bool Undo() {
    PVCommand command(PVOperation::kUndoCommand, nullptr);
    return pvDispatchCommand(*docbook, command);
  }
  std::string Now() { return edtest::written(*docbook->GetDocument()); }

  PVHeadlessUserInterface ui{false};
  QuietHost host;
  PVEngineBase engine{&host};
  PVMarkupFragmentConverter converter;
  OwnFormatClipboard clipboard;
  PVFragmentConverter* previousConverter = nullptr;
  PVEditorClipboard* previousClipboard = nullptr;
  std::unique_ptr<PVDocEditor> docbook = std::make_unique<PVDocEditor>();
  std::unique_ptr<PVDocEditor> xhtml = std::make_unique<PVDocEditor>();
  PVNode* para = nullptr;
  std::string before;
};

TEST_F(MarkupPaste, OwnFormatMarkupIsPastedAsElementsAndUndoneAsOneStep) {
  clipboard.text = u"<emphasis>new</emphasis> ";
  ASSERT_TRUE(Paste());
  EXPECT_NE(Now().find("<para>Second<emphasis>new</emphasis>  para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);
}

TEST_F(MarkupPaste, ContentCopiedFromAnotherDocumentTypeIsRebuiltForTheTarget) {
  // Copied from the XHTML document: its rules, not DocBook's.
  PVNode* item = edtest::find(*xhtml->GetDocument(), u"li");
  ASSERT_NE(item, nullptr);
  std::unique_ptr<PVDocument> copied = xhtml->ParseFragment(u"<code>x = 1</code>", false, nullptr);
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->GetRules(), xhtml->GetRules());
  pvClipboardDocument().Set(std::move(copied));
  clipboard.text = u"<code>x = 1</code>";

  ASSERT_TRUE(Paste());
  EXPECT_NE(Now().find("<para>Second<code>x = 1</code> para</para>"), std::string::npos) << Now();
  ASSERT_NE(pvClipboardDocument().Get(), nullptr);
  EXPECT_EQ(pvClipboardDocument().Get()->GetRules(), docbook->GetRules());
}

TEST_F(MarkupPaste, DroppedMarkupGoesInAsElementsOrAsTextWhenItIsNoMarkup) {
  struct Case {
    std::u16string dropped;
    std::string expected;
  };
  const Case cases[] = {
      {u"<emphasis>dropped</emphasis>", "<para>Second<emphasis>dropped</emphasis> para</para>"},
      {u"a < b", "<para>Seconda &lt; b para</para>"},
      {u"<emphasis role=\"x\">r</emphasis>", "<para>Second<emphasis role=\"x\">r</emphasis> para</para>"},
  };
  for (const Case& c : cases) {
    CaretAt(6);
    ASSERT_TRUE(pvDropMarkup(*docbook, c.dropped)) << pvToUtf8(c.dropped);
    EXPECT_NE(Now().find(c.expected), std::string::npos) << Now();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Now(), before);
  }
  // The dropped data never becomes the clipboard's content.
  EXPECT_EQ(pvClipboardDocument().Get(), nullptr);
  EXPECT_FALSE(pvDropMarkup(*docbook, u""));
}

}  // namespace
