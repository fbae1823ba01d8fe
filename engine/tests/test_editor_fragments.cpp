// Text read as fragments of the editor's document (markup with attributes,
// references and tables, or plain text without rules), copies by markup, and
// the element questions of the content model, on DocBook and XHTML
// documents opened through the system catalogs.
#include "editor_test_support.h"
#include "base/memory/pvnametable.h"
#include "base/encoding/pvtextencoder.h"
#include "engine/host/pvenginebase.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/customization/pvselector.h"
#include "parser/builders/pvfragmentreader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class EditorFragmentTest : public testing::Test {
protected:
  void SetUp() override { PVDocEditor::SetFragmentParser(pvReadMarkupFragment); }
  void TearDown() override {
    if (PVDocType* doctype = editor.GetDocType()) doctype->ResetCustomization();
    PVDocEditor::SetFragmentParser(nullptr);
  }
  void Open(const std::string& name) { edtest::open(editor, edtest::testData(name)); }
  // The caret in the first element of the name (its text start, or offset).
  void Select(const char16_t* element, PVUInt32 offset = 0, int skip = 0) {
    PVNode* node = edtest::find(*editor.GetDocument(), element, skip);
    ASSERT_NE(node, nullptr);
    editor.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor, false));
  }
  std::string Name(PVInt16 id) {
    if (id == kPVNoElement) return "none";
    const PVWChar* name = editor.GetDocType()->ElementName(id);
    return name ? pvToUtf8(name) : "?";
  }

  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
};

TEST_F(EditorFragmentTest, MarkupWithAttributesAndReferencesReadsAsItIsWritten) {
  struct Case {
    const char* document;
    const char16_t* at;
    std::u16string markup;
  };
  const Case cases[] = {
      {"editing/ops.xml", u"para", u"<emphasis role=\"strong\">bold</emphasis> and <ulink url=\"http://a.org/\">a</ulink>"},
      {"editing/ops.xml", u"section", u"<para id=\"p9\" role='x'>By &product;, <!--note--> <?pi data?></para>"},
      {"valid/xhtml.xml", u"p", u"<a href=\"#top\" title=\"up &amp; away\">up</a> <img src=\"b.png\" alt=\"b\"/>"},
      {"valid/xhtml.xml", u"body", u"<p class=\"c\" dir=\"rtl\">x</p><table summary=\"s\"><tr><td>1</td></tr></table>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.markup));
    Open(c.document);
    Select(c.at);
    std::unique_ptr<PVDocument> fragment = editor.ParseFragment(c.markup, false);
    ASSERT_NE(fragment, nullptr);
    std::u16string expected = c.markup;
    for (std::size_t at = expected.find(u'\''); at != std::u16string::npos; at = expected.find(u'\''))
      expected[at] = u'"';
    EXPECT_EQ(edtest::written(*fragment), pvToUtf8(expected));
    EXPECT_EQ(fragment->GetRules(), editor.GetRules());
  }
}

TEST_F(EditorFragmentTest, MarkupTheParserCannotReadGivesNoFragment) {
  Open("editing/ops.xml");
  Select(u"para");
  // Pasted markup is taken as it comes (an open element is closed at the
  // end), but an attribute value without its closing quote cannot be read.
  EXPECT_NE(editor.ParseFragment(u"<para>open", false), nullptr);
  EXPECT_EQ(editor.ParseFragment(u"<emphasis role=\"x>bad</emphasis>", false), nullptr);
  // Without an installed reader no markup is read at all.
  PVDocEditor::SetFragmentParser(nullptr);
  EXPECT_EQ(editor.ParseFragment(u"<emphasis>x</emphasis>", false), nullptr);
}

// Without rules, and with rules when the markup is not to be interpreted
// (a grid then stays text too).
TEST_F(EditorFragmentTest, WithoutRulesOrInterpretationTheTextIsTakenLiterally) {
  for (const bool withRules : {false, true}) {
    SCOPED_TRACE(withRules);
    if (withRules) Open("valid/xhtml.xml");
    else editor.SetDocument(new PVDocument);
    for (const std::u16string text : {u"<b>x</b> & y", u"a\tb\nc\td"}) {
      std::unique_ptr<PVDocument> fragment = editor.ParseFragment(text, true, nullptr, withRules ? false : true);
      ASSERT_NE(fragment, nullptr);
      EXPECT_EQ(fragment->GetRoot()->GetFirstChild(), nullptr);
      EXPECT_EQ(std::u16string(pvNodeText(fragment->GetRoot()), fragment->GetRoot()->GetLength()), text);
    }
  }
}

TEST_F(EditorFragmentTest, PreparedPasteTextMakesGridsTablesAndNeverRunsScripts) {
  Open("valid/xhtml.xml");
  Select(u"p");
  EXPECT_EQ(editor.PreparePasteText(u"one line"), std::nullopt);
  EXPECT_EQ(editor.PreparePasteText(u"JScript:alert(1)"), std::nullopt);
  const std::optional<std::u16string> table = editor.PreparePasteText(u"a\tb\nc\td");
  ASSERT_TRUE(table);
  EXPECT_EQ(pvToUtf8(*table), "<table border=\"1\"><tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></tbody></table>");
  std::unique_ptr<PVDocument> fragment = editor.ParseFragment(u"a\tb\nc\td", true);
  ASSERT_NE(fragment, nullptr);
  EXPECT_EQ(edtest::written(*fragment), pvToUtf8(*table));
}

TEST_F(EditorFragmentTest, ACopyByMarkupWritesAsTheOriginalAndDeclaresItsEntities) {
  const std::string debian = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
  std::vector<std::string> paths = {edtest::testData("editing/ops.xml"), edtest::testData("valid/xhtml.xml")};
  if (std::filesystem::exists(debian)) paths.push_back(debian);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    edtest::open(editor, path);
    PVDocument& original = *editor.GetDocument();
    original.SetOutputEncoding(PVTextEncoder::kUtf16LE);
    std::unique_ptr<PVDocument> copy = editor.CopyDocumentByMarkup(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(edtest::written(*copy), edtest::written(original));
    EXPECT_EQ(copy->GetOutputEncoding(), PVTextEncoder::kUtf16LE);
  }
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  std::unique_ptr<PVDocument> copy = editor.CopyDocumentByMarkup(*editor.GetDocument());
  ASSERT_NE(copy, nullptr);
  const PVUInt16 product = copy->GetEntityTable().Lookup(u"product");
  ASSERT_NE(product, PVNameTable::kNoId);
  EXPECT_EQ(std::u16string_view(copy->GetEntityTable().GetText(product)), u"Quenta");
}

TEST_F(EditorFragmentTest, RangeMarkupAndSpanCopies) {
  Open("editing/ops.xml");
  PVNode* para = edtest::find(*editor.GetDocument(), u"para");
  const PVSpan whole(para, 0, para->GetLength());
  EXPECT_EQ(pvToUtf8(editor.GetRangeMarkup(whole)), "First <emphasis>stress</emphasis> and more.");
  editor.SetSaveEncoding(false, PVTextEncoder::kUtf16BE);
  std::unique_ptr<PVDocument> copy = editor.CopySpanToNewDocument(whole);
  EXPECT_EQ(copy->GetOutputEncoding(), PVTextEncoder::kUtf16BE);
  EXPECT_EQ(copy->GetRules(), editor.GetRules());
  EXPECT_EQ(edtest::written(*copy), "First <emphasis>stress</emphasis> and more.");
}

TEST_F(EditorFragmentTest, TheFirstRequiredElementAtThePosition) {
  // An element put empty at the end of the parent's content.
  auto addEmpty = [&](const char16_t* parent, const char16_t* type) {
    PVNode* container = edtest::find(*editor.GetDocument(), parent);
    PVElement* element = pvNewElementOfType(editor.GetDocType(), editor.GetDocType()->ElementIdByName(type));
    PVSpan(container, container->GetLength(), container->GetLength()).InsertNode(element);
  };
  struct Case {
    const char* document;
    const char16_t* parent;
    const char16_t* added;  // null: the caret goes into the parent's first element of the name
    std::string required;
  };
  const Case cases[] = {
      {"valid/xhtml.xml", u"body", u"ul", "li"},
      {"valid/xhtml.xml", u"body", u"dl", "none"},  // dt or dd: neither is required alone
      {"valid/docbook.xml", u"article", u"section", "title"},
      {"valid/docbook.xml", u"section", u"orderedlist", "listitem"},
      // Where the content is complete, or only text and inline elements go, none.
      {"valid/xhtml.xml", u"head", nullptr, "none"},
      {"valid/xhtml.xml", u"p", nullptr, "none"},
      {"valid/docbook.xml", u"para", nullptr, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " " + pvToUtf8(c.parent));
    Open(c.document);
    if (c.added) addEmpty(c.parent, c.added);
    Select(c.added ? c.added : c.parent, 0, c.added && std::u16string_view(c.added) == u"section" ? 2 : 0);
    EXPECT_EQ(Name(editor.FirstAllowedElement()), c.required);
  }
  // At the document root every declared type is left out.
  Open("valid/docbook.xml");
  const PVCaretPos atRoot(PVSpan(editor.GetDocument()->GetRoot(), 0, 0), &editor, false);
  EXPECT_EQ(editor.FirstAllowedElement(&atRoot), kPVNoElement);
  std::vector<PVInt16> excluded;
  editor.AddObjectElementChoices(&atRoot, 1, excluded);
  EXPECT_FALSE(excluded.empty());
  for (PVInt16 id : excluded) EXPECT_FALSE(editor.GetDocType()->IsUndeclaredElement(id));
  // Nothing is left out inside ordinary content, nor in the source view.
  Select(u"para");
  excluded.clear();
  editor.AddObjectElementChoices(nullptr, 1, excluded);
  EXPECT_TRUE(excluded.empty());
  editor.SetSourceMode(true);
  editor.AddObjectElementChoices(&atRoot, 1, excluded);
  EXPECT_TRUE(excluded.empty());
  editor.SetSourceMode(false);
}

TEST_F(EditorFragmentTest, ElementTypeValuesAreTheListedParents) {
  Open("valid/xhtml.xml");
  PVDocType& doctype = *editor.GetDocType();
  const PVInt16 p = doctype.ElementIdByName(u"p");
  EXPECT_EQ(editor.GetElementTypeValues(p), std::vector<PVInt16>{kPVNoElement});
  doctype.AddParagraph(PVSelector(PVQName::FromQualified(u"p"), {PVQName::FromQualified(u"body")}));
  doctype.AddParagraph(PVSelector(PVQName::FromQualified(u"h1")));
  doctype.AddParagraph(PVSelector(PVQName::FromQualified(u"p"), {PVQName::FromQualified(u"td")}));
  const std::vector<PVInt16> expected = {doctype.ElementIdByName(u"body"), doctype.ElementIdByName(u"td"),
                                         kPVNoElement};
  EXPECT_EQ(editor.GetElementTypeValues(p), expected);
  EXPECT_EQ(editor.GetNodeTypeValues(edtest::find(*editor.GetDocument(), u"p")), expected);
  EXPECT_EQ(editor.GetNodeTypeValues(nullptr), std::vector<PVInt16>{kPVNoElement});
}

TEST_F(EditorFragmentTest, RemoteFlagAndRulesChanges) {
  Open("valid/xhtml.xml");
  EXPECT_FALSE(editor.IsRemote());
  editor.SetRemote(true);
  EXPECT_TRUE(editor.IsRemote());
  // Other rules leave the validator as it is; the document's own attach it again.
  editor.OnRulesChanged(nullptr);
  editor.OnRulesChanged(editor.GetRules());
  Select(u"head");
  EXPECT_EQ(Name(editor.FirstAllowedElement()), "none");
}

}  // namespace
