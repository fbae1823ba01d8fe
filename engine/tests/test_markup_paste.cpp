// Markup in the program's own format: pasted or dropped, it goes in as the
// elements it holds, rebuilt for the target's document type when it came
// from another; markup the target cannot read goes in as text. Copy and cut
// fill that content; other text is read as markup when it holds any.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/operations/pvophistory.h"
#include "base/streams/pvmemstream.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pvnodekinds.h"
#include "model/revisions/pvrevisionmark.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A private folder of files written by a test, removed at its end.
class TempFolder {
public:
  TempFolder() : path_((std::filesystem::temp_directory_path() / "qn_paste_XXXXXX").string()) {
    if (!mkdtemp(path_.data())) path_.clear();
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  std::u16string Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << text;
    return pvFromUtf8(path_ + "/" + name);
  }

private:
  std::string path_;
};

struct OwnFormatClipboard : PVEditorClipboard {
  bool HasText() const override { return !text.empty(); }
  bool HasOwnFormat() const override { return own; }
  std::u16string GetUnicodeText() const override { return text; }
  // A copy puts its markup on the clipboard in both forms.
  bool Announce(const std::u16string& markup) override {
    text = markup;
    own = true;
    ++announced;
    return true;
  }
  std::u16string text;
  bool own = true;
  int announced = 0;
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
  bool Undo() { return Send(PVOperation::kUndoCommand); }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*docbook, command);
  }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    docbook->SetSelection(PVCaretPos(PVSpan(node, start, end), docbook.get(), false));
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

// An entity the copied content's document declares and the target does not
// is declared in the target by the paste, and taken out again by its undo.
TEST_F(MarkupPaste, AnEntityDeclaredByThePasteLeavesWithItsUndo) {
  TempFolder folder;
  const std::u16string other = folder.Write(
      "other.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
                   "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\" [\n<!ENTITY extra \"Extra text\">\n]>\n"
                   "<article><para>&extra;</para></article>\n");
  PVDocEditor source;
  edtest::open(source, pvToUtf8(other));
  PVNode* copiedPara = edtest::find(*source.GetDocument(), u"para");
  ASSERT_NE(copiedPara, nullptr);
  source.SetSelection(PVCaretPos(PVSpan(copiedPara, 0, copiedPara->GetLength()), &source, false));
  PVCommand copy(57634, nullptr);
  ASSERT_TRUE(pvDispatchCommand(source, copy));
  CaretAt(6);

  // The whole document as it would be saved, its prolog included.
  auto saved = [&] {
    PVDocWriter writer(*docbook->GetDocument());
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return pvToUtf8(out.GetText());
  };
  const std::string unpasted = saved();
  ASSERT_TRUE(Paste());
  const std::string pasted = saved();
  EXPECT_NE(pasted.find("<para>Second&extra; para</para>"), std::string::npos) << pasted;
  EXPECT_NE(pasted.find("<!ENTITY extra \"Extra text\">"), std::string::npos) << pasted;
  ASSERT_TRUE(Undo());
  EXPECT_EQ(saved(), unpasted);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(saved(), pasted);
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

TEST_F(MarkupPaste, ACopyPastesBackAsElementsAndChangesNothingItself) {
  PVNode* first = edtest::find(*docbook->GetDocument(), u"para");
  Select(first, 0, 7);  // "First " and the emphasis
  ASSERT_TRUE(Send(57634));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(pvHistoryOf(*docbook).DoneCount(), 0);
  EXPECT_EQ(clipboard.announced, 1);
  EXPECT_EQ(pvToUtf8(clipboard.text), "First <emphasis>stress</emphasis>");

  CaretAt(6);
  ASSERT_TRUE(Paste());
  EXPECT_NE(Now().find("<para>SecondFirst <emphasis>stress</emphasis> para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);
}

TEST_F(MarkupPaste, ACutIsUndoneAndRedoneByteForByteAndItsContentPastes) {
  PVNode* first = edtest::find(*docbook->GetDocument(), u"para");
  Select(first, 6, 7);  // the emphasis
  ASSERT_TRUE(Send(57635));
  const std::string cut = Now();
  EXPECT_NE(cut.find("<para>First  and more.</para>"), std::string::npos) << cut;
  EXPECT_EQ(pvToUtf8(clipboard.text), "<emphasis>stress</emphasis>");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), cut);

  CaretAt(6);
  ASSERT_TRUE(Paste());
  EXPECT_NE(Now().find("<para>Second<emphasis>stress</emphasis> para</para>"), std::string::npos) << Now();
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), cut);
}

TEST_F(MarkupPaste, NothingSelectedIsNothingToCopyOrCut) {
  CaretAt(6);
  EXPECT_FALSE(Send(57634));
  EXPECT_FALSE(Send(57635));
  EXPECT_EQ(clipboard.announced, 0);
  EXPECT_EQ(Now(), before);
}

// Text of other programs: what holds markup of the document's type goes in
// as that markup (a comment alone too), everything else exactly as text.
TEST_F(MarkupPaste, OtherTextIsReadAsMarkupWhenItHoldsAny) {
  struct Case {
    std::u16string text;
    std::string expected;
  };
  const Case cases[] = {
      {u"<emphasis>x</emphasis>", "<para>Second<emphasis>x</emphasis> para</para>"},
      {u"<!-- note -->", "<para>Second<!-- note --> para</para>"},
      {u"a < b", "<para>Seconda &lt; b para</para>"},
      {u"x &amp; y", "<para>Secondx &amp;amp; y para</para>"},
      {u"plain", "<para>Secondplain para</para>"},
  };
  clipboard.own = false;
  for (const Case& c : cases) {
    clipboard.text = c.text;
    CaretAt(6);
    ASSERT_TRUE(Paste()) << pvToUtf8(c.text);
    EXPECT_NE(Now().find(c.expected), std::string::npos) << Now();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Now(), before);
  }
}

// Pasted or dropped text comes from outside: a DTD or entity file that the
// text names itself is never read into the document, whatever form it
// arrives in.
TEST_F(MarkupPaste, OutsideTextReadsNoFileItNamesItself) {
  TempFolder folder;
  const std::u16string secret = folder.Write("secret.txt", "SECRET-FILE");
  const std::u16string dtd = folder.Write("secret.dtd", "<!ENTITY leak \"SECRET-DTD\">");
  const std::u16string parameter = folder.Write("secret.ent", "<!ENTITY leak \"SECRET-PE\">");
  const std::u16string texts[] = {
      u"<!DOCTYPE article [<!ENTITY leak SYSTEM \"" + secret + u"\">]><emphasis>&leak;</emphasis>",
      u"<!DOCTYPE article [<!ENTITY leak SYSTEM \"file://" + secret + u"\">]><emphasis>&leak;</emphasis>",
      u"<!DOCTYPE article [<!ENTITY leak SYSTEM \"" + secret + u"\">]><emphasis role=\"&leak;\">x</emphasis>",
      u"<!DOCTYPE article SYSTEM \"" + dtd + u"\"><emphasis>&leak;</emphasis>",
      u"<!DOCTYPE article [<!ENTITY % p SYSTEM \"" + parameter + u"\"> %p;]><emphasis>&leak;</emphasis>",
      u"<!DOCTYPE article [<!ENTITY % p SYSTEM \"" + secret + u"\"><!ENTITY % q \"<!ENTITY leak '%p;'>\"> %q;]>"
      u"<emphasis>&leak;</emphasis>",
  };
  for (const std::u16string& text : texts) {
    for (const bool own : {true, false}) {
      clipboard.own = own;
      clipboard.text = text;
      CaretAt(6);
      if (Paste()) {
        EXPECT_EQ(Now().find("SECRET"), std::string::npos) << pvToUtf8(text) << "\n" << Now();
        ASSERT_TRUE(Undo());
      }
      EXPECT_EQ(Now(), before);
    }
    CaretAt(6);
    if (pvDropMarkup(*docbook, text)) {
      EXPECT_EQ(Now().find("SECRET"), std::string::npos) << pvToUtf8(text) << "\n" << Now();
      ASSERT_TRUE(Undo());
    }
    EXPECT_EQ(Now(), before);
  }
}

// The document's own entities, internal and external, still expand in
// pasted text.
TEST_F(MarkupPaste, TheDocumentsOwnEntitiesStillExpandInPastedText) {
  clipboard.text = u"<emphasis>&product;</emphasis>";
  ASSERT_TRUE(Paste());
  EXPECT_NE(Now().find("<para>Second<emphasis>&product;</emphasis> para</para>"), std::string::npos) << Now();

  // So do they in a string pasted by command.
  ASSERT_TRUE(Undo());
  CaretAt(6);
  const std::u16string markup = u"<emphasis>&product;</emphasis>";
  PVCommand pasteString(306, nullptr);
  pasteString.SetString(markup.c_str());
  ASSERT_TRUE(pvDispatchCommand(*docbook, pasteString));
  EXPECT_NE(Now().find("<para>Second<emphasis>&product;</emphasis> para</para>"), std::string::npos) << Now();

  // An external entity is read from beside the document, whether its system
  // id is a full path or relative to the document.
  TempFolder folder;
  const std::u16string part = folder.Write("part.xml", "<para>A part of its own.</para>");
  for (const std::string& systemId : {pvToUtf8(part), std::string("part.xml")}) {
    const std::u16string book = folder.Write(
        "book.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
                    "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\" [\n<!ENTITY part SYSTEM \"" +
                        systemId + "\">\n]>\n<article><para>x</para></article>\n");
    PVDocEditor editor;
    edtest::open(editor, pvToUtf8(book));
    std::unique_ptr<PVDocument> pasted = editor.ParseFragment(u"<para>&part;</para>", false, nullptr);
    ASSERT_NE(pasted, nullptr) << systemId;
    PVNode* root = pasted->GetRoot();
    PVNode* reference = root->GetFirstChild();
    while (reference && reference->GetKind() != kKindEntityRef) reference = reference->NextInSubtree(root);
    ASSERT_NE(reference, nullptr) << systemId;
    EXPECT_EQ(pvToUtf8(pvSpanText(PVSpan(reference, 0, reference->GetLength()))), "A part of its own.") << systemId;
  }
}

// A copied paragraph pasted at the end of a paragraph goes in after it, the
// caret at the end of the pasted one; in the middle it splits the paragraph
// around it (21): one undo step each.
TEST_F(MarkupPaste, APastedBlockGoesOutOfTheParagraphOrSplitsIt) {
  PVNode* article = para->GetParent();
  Select(article, para->GetAnchor(), para->GetAnchor() + 1);
  ASSERT_TRUE(Send(57634));
  PVNode* first = edtest::find(*docbook->GetDocument(), u"para");
  Select(first, first->GetLength(), first->GetLength());
  ASSERT_TRUE(Paste());
  EXPECT_NE(Now().find("and more.</para><para>Second para</para>"), std::string::npos) << Now();
  const PVCaretPos* caret = docbook->GetSelection();
  EXPECT_EQ(caret->GetContainer(), first->GetNext());
  EXPECT_EQ(caret->GetStart(), first->GetNext()->GetLength());
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);

  Select(first, 2, 2);
  EXPECT_FALSE(Paste());  // handed over to the split (21), which is the step in the history
  EXPECT_NE(Now().find("<para>FiSecond para</para><para>rst <emphasis>"), std::string::npos) << Now();
  EXPECT_EQ(pvHistoryOf(*docbook).DoneCount(), 1);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);
}

}  // namespace
