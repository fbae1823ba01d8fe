#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/streams/pvbytestream.h"
#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/document/pvprologitems.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// Records every status text shown.
class StatusRecorder : public PVHeadlessUserInterface {
public:
  StatusRecorder() : PVHeadlessUserInterface(false) {}
  void ShowStatusText(std::u16string_view text) override { texts.emplace_back(text); }
  std::vector<std::u16string> texts;
};

class DocBuilderTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  bool Parse(PVDocBuilder& builder, const std::string& bytes) {
    PVByteStream stream;
    stream.WriteArray(bytes.data(), bytes.size());
    return builder.ParseStream(&document, stream, u"test.xml");
  }

  // The element children of the root's first element, depth first, as a
  // compact outline: names for elements, kinds in brackets for other nodes.
  std::string Outline(const PVNode* node) {
    std::string out;
    for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext()) {
      switch (child->GetKind()) {
        case kKindElement:
        case kKindAttrElement:
          out += pvToUtf8(document.GetDocType()->ElementName(child->GetElementId()));
          break;
        case kKindComment: out += "[comment]"; break;
        case kKindPI: out += "[pi]"; break;
        case kKindMarkedSection: out += "[section]"; break;
        case kKindEntityRef: out += "[entity]"; break;
        case kKindCharRef: out += "[charref]"; break;
        default: out += "[?]";
      }
      if (child->GetFirstChild()) out += "(" + Outline(child) + ")";
    }
    return out;
  }

  static std::u16string TextOf(const PVNode* node) {
    return std::u16string(static_cast<const PVContentNode*>(node)->GetText(), node->GetLength());
  }

  StatusRecorder ui;
  PVDocument document;
};

const char kArticle[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<!-- before -->\r\n"
    "<!DOCTYPE article [\r\n"
    "<!ELEMENT article (title, p*)>\r\n"
    "<!ELEMENT title (#PCDATA)>\r\n"
    "<!ELEMENT p (#PCDATA)>\r\n"
    "<!ATTLIST p id ID #IMPLIED>\r\n"
    "<!ENTITY co \"Quenta &amp; Co\">\r\n"
    "]>\r\n"
    "<article><title>T &lt; &co;</title><!--c--><?pi data?>"
    "<p id=\"a\">caf\xC3\xA9 &#233; &#x1F600; <![CDATA[<raw>]]></p></article>\r\n";

TEST_F(DocBuilderTest, BuildsTreeWithPrologAttributesAndReferences) {
  PVDocBuilder builder;
  ASSERT_TRUE(Parse(builder, kArticle));
  const PVNode* article = document.GetRoot()->GetFirstChild();
  ASSERT_NE(article, nullptr);
  // The line break after the DOCTYPE is not content of the root.
  EXPECT_EQ(article->GetAnchor(), 0u);
  EXPECT_EQ(Outline(document.GetRoot()), "article(title([entity])[comment][pi]p([charref][charref][section]))");
  const PVNode* title = article->GetFirstChild();
  EXPECT_EQ(TextOf(title).substr(0, 4), u"T < ");  // "&lt;" is a character, not a reference
  const auto* entity = static_cast<const PVEntityRefNode*>(title->GetFirstChild());
  EXPECT_EQ(std::u16string(document.GetEntityTable().NameOf(entity->GetEntityId())), u"co");
  EXPECT_EQ(TextOf(entity), u"Quenta & Co");

  const PVNode* p = title->GetNext()->GetNext()->GetNext();
  const auto* e9 = static_cast<const PVCharRefNode*>(p->GetFirstChild());
  EXPECT_EQ(e9->GetCodePoint(), 0xE9u);
  // Above the BMP: one reference for the code point.
  EXPECT_EQ(static_cast<const PVCharRefNode*>(e9->GetNext())->GetCodePoint(), 0x1F600u);
  const auto* section = static_cast<const PVMarkedSectionNode*>(e9->GetNext()->GetNext());
  EXPECT_TRUE(section->GetStatus() & PVMarkedSectionNode::kCData);
  EXPECT_EQ(TextOf(section), u"<raw>");
  EXPECT_EQ(TextOf(p).substr(0, 5), u"caf\u00E9 ");

  const PVWChar* value = nullptr;
  PVInt16 idAttr = document.GetDocType()->AttributeIdByName(u"id", p->GetElementId(), true);
  ASSERT_GE(idAttr, 0);
  EXPECT_EQ(static_cast<const PVElement*>(p)->GetAttrCount(), 1);
  value = static_cast<const PVElement*>(p)->GetAttrValueAt(0);
  EXPECT_EQ(std::u16string(value), u"a");

  // The XML declaration and the comment before the DOCTYPE.
  ASSERT_EQ(document.GetPrologItems().GetCount(), 2);
  EXPECT_EQ(document.GetPrologItems().GetItem(0)->target, u"xml");
  EXPECT_EQ(document.GetPrologItems().GetItem(1)->data, u" before ");
  EXPECT_EQ(document.GetOwnPrologMode(), PVDocument::kLineEndCRLF);
  EXPECT_TRUE(document.IsDoctypePresent());
  ASSERT_NE(document.GetInternalSubset(), nullptr);
  EXPECT_NE(std::u16string(document.GetInternalSubset()).find(u"<!ENTITY co"), std::u16string::npos);
}

// A builder that overrides PollInput is asked before each look at the
// input throughout the parse, and again while it answers 14; only the one
// inherited, which polls nothing, stops being asked.
class PollingBuilder : public PVDocBuilder {
public:
  PVInt32 PollInput() override { return ++polls == 1 ? 14 : 0; }
  int polls = 0;
};

TEST_F(DocBuilderTest, AnOverriddenPollIsAskedThroughoutTheParse) {
  PollingBuilder builder;
  ASSERT_TRUE(Parse(builder, kArticle));
  EXPECT_GE(builder.polls, 8);
  EXPECT_EQ(Outline(document.GetRoot()), "article(title([entity])[comment][pi]p([charref][charref][section]))");
}

// Only "lt", "gt" and "amp" become characters: names that begin as they do,
// or are a part of them, stay references to entities of their own.
TEST_F(DocBuilderTest, OnlyThePredefinedNamesBecomeCharacters) {
  PVDocBuilder builder;
  ASSERT_TRUE(Parse(builder,
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ELEMENT r (#PCDATA)>\n"
                    "<!ENTITY l \"1\"><!ENTITY ltx \"2\"><!ENTITY g \"3\"><!ENTITY gtt \"4\">"
                    "<!ENTITY a \"5\"><!ENTITY ampx \"6\">\n]>\n"
                    "<r>&lt;&l;&ltx;&gt;&g;&gtt;&amp;&a;&ampx;</r>\n"));
  const PVNode* r = document.GetRoot()->GetFirstChild();
  ASSERT_NE(r, nullptr);
  std::vector<std::u16string> names;
  for (const PVNode* ref = r->GetFirstChild(); ref; ref = ref->GetNext()) {
    ASSERT_EQ(ref->GetKind(), kKindEntityRef);
    names.emplace_back(document.GetEntityTable().NameOf(static_cast<const PVEntityRefNode*>(ref)->GetEntityId()));
  }
  EXPECT_EQ(names, (std::vector<std::u16string>{u"l", u"ltx", u"g", u"gtt", u"a", u"ampx"}));
  // Each character, then the places of the two references after it.
  EXPECT_EQ(TextOf(r), std::u16string(u"<\0\0>\0\0&\0\0", 9));
}

TEST_F(DocBuilderTest, LineEndModeFollowsTheInput) {
  struct Case {
    const char* text;
    PVInt32 mode;
  } cases[] = {
      {"<!DOCTYPE d [<!ELEMENT d (#PCDATA)>]>\n<d>x\ny</d>\n", PVDocument::kLineEndLF},
      {"<!DOCTYPE d [<!ELEMENT d (#PCDATA)>]>\r<d>x</d>\r", PVDocument::kLineEndCR},
      {"<!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d>x</d>", PVDocument::kLineEndCRLF},
  };
  for (const Case& c : cases) {
    PVDocument doc;
    PVDocBuilder builder;
    PVByteStream stream;
    stream.WriteArray(c.text, std::strlen(c.text));
    ASSERT_TRUE(builder.ParseStream(&doc, stream, u"t.xml")) << c.text;
    EXPECT_EQ(doc.GetOwnPrologMode(), c.mode) << c.text;
  }
}

TEST_F(DocBuilderTest, SmallFileReportsHundredPercentOnce) {
  PVDocBuilder builder;
  ASSERT_TRUE(Parse(builder, kArticle));
  ASSERT_EQ(ui.texts.size(), 1u);
  EXPECT_NE(ui.texts[0].find(u"100"), std::u16string::npos) << pvToUtf8(ui.texts[0]);
}

TEST_F(DocBuilderTest, LargeFileReportsInFivePercentSteps) {
  // About 40 KB of two-byte characters: chunks end inside characters, which
  // must reach the tree whole.
  std::string body;
  for (int i = 0; i < 20000; ++i) body += "\xC3\xA9";
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d>a" + body + "</d>";
  PVDocBuilder builder;
  ASSERT_TRUE(Parse(builder, text));
  std::u16string content = TextOf(document.GetRoot()->GetFirstChild());
  EXPECT_TRUE(content == u"a" + std::u16string(20000, u'\u00E9')) << content.size();
  ASSERT_EQ(ui.texts.size(), 20u);
  EXPECT_NE(ui.texts.front().find(u"5"), std::u16string::npos);
  EXPECT_NE(ui.texts.back().find(u"100"), std::u16string::npos);
}

// XML without a signature or declaration is UTF-8 where its bytes above 0x7F
// are, wherever in the file the first of them stands; others are read a
// byte at a time.
TEST_F(DocBuilderTest, UndeclaredEncodingIsDecidedByTheFirstHighBytes) {
  struct Case {
    std::size_t asciiBefore;  // bytes of ASCII text before the high bytes
    const char* high;
    std::u16string expected;
  };
  const Case cases[] = {
      {1, "Zo\xC3\xAB \xC3\x80", u"Zo\u00EB \u00C0"},
      {300000, "Zo\xC3\xAB \xC3\x80", u"Zo\u00EB \u00C0"},
      {1, "Zo\xEB \xC0", u"Zo\u00EB \u00C0"},
      {300000, "Zo\xEB \xC0", u"Zo\u00EB \u00C0"},
  };
  for (const Case& c : cases) {
    PVWellFormedDocBuilder builder;
    PVDocument parsed;
    const std::string text = "<d><a>" + std::string(c.asciiBefore, 'x') + "</a><b>" + c.high + "</b></d>";
    PVByteStream stream;
    stream.WriteArray(text.data(), text.size());
    ASSERT_TRUE(builder.ParseStream(&parsed, stream, u"test.xml")) << c.asciiBefore;
    const PVNode* b = parsed.GetRoot()->GetFirstChild()->GetFirstChild()->GetNext();
    ASSERT_TRUE(b) << c.asciiBefore;
    EXPECT_EQ(TextOf(b), c.expected) << c.asciiBefore << " " << c.high;
  }
}

TEST_F(DocBuilderTest, BaseBuilderNeedsADocumentType) {
  PVDocBuilder builder;
  EXPECT_FALSE(Parse(builder, "<a><b x=\"1\"/></a>"));
}

TEST_F(DocBuilderTest, WellFormedBuilderDeclaresWhatItMeets) {
  PVWellFormedDocBuilder builder;
  ASSERT_TRUE(Parse(builder, "<!--lead--><a><b x=\"1\" y=\"2\"/>t<b x=\"3\"/></a>"));
  EXPECT_EQ(Outline(document.GetRoot()), "a(bb)");
  EXPECT_EQ(document.GetPrologItems().GetCount(), 1);
  const auto* b = static_cast<const PVElement*>(document.GetRoot()->GetFirstChild()->GetFirstChild());
  ASSERT_EQ(b->GetAttrCount(), 2);
  EXPECT_EQ(std::u16string(document.GetDocType()->AttributeName(b->GetAttrIdAt(1, document.GetDocType()))), u"y");
  EXPECT_EQ(std::u16string(b->GetAttrValueAt(1)), u"2");
  EXPECT_TRUE(b->GetFlags() & 0x800);  // empty-element tag
}

// An attribute met later for an element type moves up the attribute ids of
// the types declared after it: the elements built before keep their names.
TEST_F(DocBuilderTest, AttributesKeepTheirNamesAsEarlierTypesGainAttributes) {
  PVWellFormedDocBuilder builder;
  ASSERT_TRUE(Parse(builder, "<d><x p=\"1\"/><a href=\"#\">t</a><x q=\"2\"/><a href=\"#2\" id=\"i\"/></d>"));
  PVDocType* doctype = document.GetDocType();
  std::vector<std::string> names;
  for (const PVNode* n = document.GetRoot()->GetFirstChild()->GetFirstChild(); n; n = n->GetNext()) {
    const auto* element = static_cast<const PVElement*>(n);
    for (PVUInt16 i = 0; i < element->GetAttrCount(); ++i)
      names.push_back(pvToUtf8(doctype->AttributeName(element->GetAttrIdAt(i, doctype))));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"p", "href", "q", "href", "id"}));
}

TEST_F(DocBuilderTest, UndeclaredEntitiesGetEmptyDeclarations) {
  PVWellFormedDocBuilder builder;
  builder.SetLenient();
  // A parameter-entity reference could have declared them: no well-formedness error.
  ASSERT_TRUE(Parse(builder, "<!DOCTYPE a [<!ENTITY % p \"\">%p;]><a>&nowhere;&elsewhere;&nowhere;</a>"));
  const PVEntityTable& table = document.GetEntityTable();
  std::vector<PVUInt16> ids;
  for (const PVNode* ref = document.GetRoot()->GetFirstChild()->GetFirstChild(); ref; ref = ref->GetNext()) {
    ASSERT_EQ(ref->GetKind(), kKindEntityRef);
    EXPECT_EQ(ref->GetLength(), 0u);
    ids.push_back(static_cast<const PVEntityRefNode*>(ref)->GetEntityId());
    // With a document type linked each name is added, undeclared.
    EXPECT_TRUE(table.IsUndeclared(ids.back()));
  }
  ASSERT_EQ(ids.size(), 3u);
  // The parser describes every undeclared name in one record: each name keeps its own entity.
  EXPECT_EQ(std::u16string(table.NameOf(ids[0])), u"nowhere");
  EXPECT_EQ(std::u16string(table.NameOf(ids[1])), u"elsewhere");
  EXPECT_EQ(ids[2], ids[0]);
}

// A reference takes the id its name has in its own document's table: where
// the parser makes a record again for another name (more entities than it
// keeps records for), and in a second document that declares the same
// entities in another order.
TEST_F(DocBuilderTest, ReferencesTakeTheIdsOfTheirOwnDocument) {
  const auto referencedNames = [](const PVDocument& built) {
    std::vector<std::u16string> names;
    for (const PVNode* ref = built.GetRoot()->GetFirstChild()->GetFirstChild(); ref; ref = ref->GetNext())
      if (ref->GetKind() == kKindEntityRef)
        names.emplace_back(built.GetEntityTable().NameOf(static_cast<const PVEntityRefNode*>(ref)->GetEntityId()));
    return names;
  };
  const auto documentText = [](int first, int step, int count) {
    std::string declarations, references;
    for (int i = 0, k = first; i < count; ++i, k = (k + step) % count) {
      const std::string name = "e" + std::to_string(k);
      declarations += "<!ENTITY " + name + " \"" + std::to_string(k) + "\">";
    }
    for (int round = 0; round < 2; ++round)
      for (int k = 0; k < count; ++k) references += "&e" + std::to_string(k) + ";";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ELEMENT r (#PCDATA)>\n" + declarations + "\n]>\n<r>" +
           references + "</r>\n";
  };
  std::vector<std::u16string> expected;
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 100; ++k) expected.push_back(u"e" + pvFromUtf8(std::to_string(k)));
  PVDocBuilder builder;
  ASSERT_TRUE(Parse(builder, documentText(0, 1, 100)));
  EXPECT_EQ(referencedNames(document), expected);
  PVDocument second;
  PVByteStream stream;
  const std::string bytes = documentText(99, 7, 100);
  stream.WriteArray(bytes.data(), bytes.size());
  ASSERT_TRUE(builder.ParseStream(&second, stream, u"second.xml"));
  EXPECT_EQ(referencedNames(second), expected);
}

TEST_F(DocBuilderTest, FirstErrorEndsTheParseUnlessLenient) {
  const char* broken = "<!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d>x<!-- a -- b --></d>";
  PVDocBuilder strict;
  EXPECT_FALSE(Parse(strict, broken));
  PVDocument other;
  PVDocBuilder lenient;
  lenient.SetLenient();
  PVByteStream stream;
  stream.WriteArray(broken, std::strlen(broken));
  bool lenientOk = lenient.ParseStream(&other, stream, u"t.xml");
  EXPECT_NE(other.GetValidationErrors(), nullptr) << lenientOk;
}

}  // namespace

namespace {

TEST_F(DocBuilderTest, SixteenBitInputKeepsPairsAcrossChunks) {
  // UTF-16LE with a byte-order mark; a surrogate pair straddles the first
  // 512-byte boundary and reaches the tree as one character reference.
  std::u16string text = u"<!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d>";
  std::size_t before = (512 - 2) / 2 - 1 - text.size();  // units before the pair
  text += std::u16string(before, u'x') + u"\U0001F600" + u"y</d>";
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  PVDocBuilder builder;
  ASSERT_TRUE(Parse(builder, bytes));
  const PVNode* d = document.GetRoot()->GetFirstChild();
  ASSERT_NE(d->GetFirstChild(), nullptr);
  EXPECT_EQ(static_cast<const PVCharRefNode*>(d->GetFirstChild())->GetCodePoint(), 0x1F600u);
  EXPECT_EQ(TextOf(d), std::u16string(before, u'x') + std::u16string(1, u'\0') + u"y");
}

TEST_F(DocBuilderTest, TextParseKeepsLeadingCommentsUnlessADoctypeFollows) {
  {
    PVWellFormedDocBuilder builder;
    std::u16string fragment = u"<!--c--><a/>";
    ASSERT_TRUE(builder.ParseText(&document, fragment.c_str(), PVInt32(fragment.size()), nullptr));
    EXPECT_EQ(Outline(document.GetRoot()), "[comment]a");
    EXPECT_EQ(document.GetPrologItems().GetCount(), 0);
  }
  PVDocument other;
  PVWellFormedDocBuilder builder;
  std::u16string whole = u"<!--c--><!DOCTYPE a [<!ELEMENT a EMPTY>]><a/>";
  ASSERT_TRUE(builder.ParseText(&other, whole.c_str(), PVInt32(whole.size()), nullptr));
  EXPECT_EQ(other.GetPrologItems().GetCount(), 1);
}

}  // namespace

// The line end after an end tag that first closes an element whose end tag
// is omitted belongs after the element it ends, not inside it.
TEST_F(DocBuilderTest, LineEndAfterPendingEndTagFollowsTheElement) {
  PVWellFormedDocBuilder builder;
  ASSERT_TRUE(Parse(builder,
                    "<!DOCTYPE list [\n<!ELEMENT list - - (item+)>\n<!ELEMENT item - O (#PCDATA)>\n]>\n"
                    "<list><item>one<item>two</list>\n<!-- c -->\n"));
  const PVNode* list = document.GetRoot()->GetFirstChild();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Outline(document.GetRoot()), "list(itemitem)[comment]");
  EXPECT_EQ(TextOf(list).size(), 2u);  // the two items' placeholders and nothing else
  EXPECT_EQ(TextOf(document.GetRoot()).substr(list->GetAnchor(), 3), std::u16string(u"\0\n\0", 3));
}

// Building appends at the end of the content: many siblings cost no more per
// child than a few (the tree is checked, not timed).
TEST_F(DocBuilderTest, ManySiblingsKeepTheirOrderAndAnchors) {
  std::string text = "<r>";
  for (int i = 0; i < 20000; ++i) text += "<e/>x";
  text += "</r>";
  PVWellFormedDocBuilder builder;
  ASSERT_TRUE(Parse(builder, text));
  const PVNode* r = document.GetRoot()->GetFirstChild();
  ASSERT_EQ(r->ChildCount(), 20000u);
  EXPECT_EQ(r->GetLength(), 40000u);
  EXPECT_EQ(r->LastChild()->GetAnchor(), 39998u);
  EXPECT_EQ(r->LastChild()->GetPrev()->GetAnchor(), 39996u);
  EXPECT_EQ(r->FirstChildAtOrAfter(39997), r->LastChild());
  EXPECT_EQ(r->LastChildBefore(1), r->GetFirstChild());
}

namespace {

std::string WriteBackOf(PVDocument& document) {
  PVMemStream text;
  PVDocWriter(document).WriteDocument(text, false, false);
  PVByteStream bytes;
  PVTextEncoder(PVTextEncoder::kUtf8, bytes).WriteChars(text.GetText(), text.GetLength());
  return std::string(bytes.GetData(), bytes.GetLength());
}

}  // namespace

// Equal short texts of the built nodes share one block; an edit of one of
// them leaves the others as they were, and the document writes back the same.
TEST_F(DocBuilderTest, EqualShortTextsShareABlockThatAnEditLeaves) {
  const std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY co \"Quenta &amp; Co\">\n]>\n"
      "<r>\n  <p>same &co;</p>\n  <p>same &co;</p>\n  <p>other</p>\n  <!--same &co;-->\n</r>\n";
  PVWellFormedDocBuilder builder;
  ASSERT_TRUE(Parse(builder, text));
  auto* r = document.GetRoot()->GetFirstChild();
  auto* p1 = static_cast<PVContentNode*>(r->GetFirstChild());
  auto* p2 = static_cast<PVContentNode*>(p1->GetNext());
  auto* p3 = static_cast<PVContentNode*>(p2->GetNext());
  auto* comment = static_cast<PVContentNode*>(p3->GetNext());
  EXPECT_EQ(p1->GetText(), p2->GetText());
  EXPECT_NE(p1->GetText(), p3->GetText());
  // The reference's own text is that of every reference to the entity; the
  // comment's units differ (its reference is text).
  EXPECT_EQ(static_cast<PVContentNode*>(p1->GetFirstChild())->GetText(),
            static_cast<PVContentNode*>(p2->GetFirstChild())->GetText());
  EXPECT_NE(comment->GetText(), p1->GetText());
  // The instance writes back the same (the DOCTYPE line is the writer's own).
  const std::string written = WriteBackOf(document);
  EXPECT_EQ(written.substr(written.find("<r>")), text.substr(text.find("<r>")));

  p2->InsertText(0, u"not ", 4);
  EXPECT_EQ(TextOf(p2), std::u16string(u"not same \0", 10));
  EXPECT_EQ(TextOf(p1), std::u16string(u"same \0", 6));
  EXPECT_EQ(TextOf(p1->GetFirstChild()), u"Quenta & Co");
  p1->ReplaceText(0, 1, u"S", 1);
  EXPECT_EQ(TextOf(p1), std::u16string(u"Same \0", 6));
  EXPECT_EQ(TextOf(p2), std::u16string(u"not same \0", 10));
}

// The parser hands text in runs (split at references and markup); the tree
// gets each stretch whole before the next node, at the node's end, and where
// the parse stops early, at its end too.
TEST_F(DocBuilderTest, TextInRunsReachesTheTreeWhole) {
  PVWellFormedDocBuilder builder;
  ASSERT_TRUE(Parse(builder,
                    "<r>one &lt; two &amp; three<e/>four &gt; five<?pi x?>six"
                    "<t>a &lt; b</t><!--c &lt; d--><![CDATA[e]]>seven &amp;</r>\n"));
  const PVNode* r = document.GetRoot()->GetFirstChild();
  EXPECT_EQ(Outline(document.GetRoot()), "r(e[pi]t[comment][section])");
  const std::u16string child(1, u'\0');
  EXPECT_EQ(TextOf(r), u"one < two & three" + child + u"four > five" + child + u"six" + child + child + child +
                           u"seven &");
  for (const PVNode* node = r->GetFirstChild(); node; node = node->GetNext())
    EXPECT_EQ(TextOf(r)[node->GetAnchor()], u'\0');
  const PVNode* t = r->GetFirstChild()->GetNext()->GetNext();
  EXPECT_EQ(TextOf(t), u"a < b");
  EXPECT_EQ(TextOf(t->GetNext()), u"c &lt; d");
  EXPECT_EQ(TextOf(document.GetRoot()), std::u16string(u"\0\n", 2));

  // A long text reaches the tree in stretches, whole all the same.
  PVDocument longText;
  PVWellFormedDocBuilder longBuilder;
  PVByteStream input;
  const std::string many = "<l>" + std::string(50000, 'x') + "<e/>" + std::string(40000, 'y') + "</l>";
  input.WriteArray(many.data(), many.size());
  ASSERT_TRUE(longBuilder.ParseStream(&longText, input, u"t.xml"));
  const PVNode* l = longText.GetRoot()->GetFirstChild();
  EXPECT_EQ(TextOf(l), std::u16string(50000, u'x') + child + std::u16string(40000, u'y'));
  EXPECT_EQ(l->GetFirstChild()->GetAnchor(), 50000u);

  PVDocument broken;
  PVWellFormedDocBuilder again;
  PVByteStream stream;
  const std::string text = "<r>kept &lt; text<";
  stream.WriteArray(text.data(), text.size());
  EXPECT_FALSE(again.ParseStream(&broken, stream, u"t.xml"));
  ASSERT_NE(broken.GetRoot()->GetFirstChild(), nullptr);
  EXPECT_EQ(TextOf(broken.GetRoot()->GetFirstChild()), u"kept < text");
}

// The builder holds the content of the nodes it opens until they are
// complete. A message met deep inside gets the place where the parse was,
// with everything before it in the tree; what follows is placed through the
// edits that the message's place sees, and every node ends whole.
TEST_F(DocBuilderTest, MessageDeepInHeldContentFindsTheTreeWhole) {
  PVWellFormedDocBuilder builder;
  builder.SetLenient();
  ASSERT_TRUE(Parse(builder,
                    "<!DOCTYPE r [<!ELEMENT r - - (#PCDATA|s)*><!ELEMENT s - - (#PCDATA|e|t)*>"
                    "<!ELEMENT t - O (#PCDATA|e)*><!ELEMENT e - O EMPTY>]>\n"
                    "<r>a<s>b<e>c<t>d<e>f</s>g<s>h<e>i</s>j</r>\n"));
  ASSERT_NE(document.GetValidationErrors(), nullptr);
  ASSERT_EQ(document.GetValidationErrors()->Count(), 1);  // the end tag of t implied
  const PVSpan* place = document.GetValidationErrors()->Item(0)->place;
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(Outline(document.GetRoot()), "r(s(et(e))s(e))");
  const PVNode* r = document.GetRoot()->GetFirstChild();
  const PVNode* s = r->GetFirstChild();
  const PVNode* t = s->GetFirstChild()->GetNext();
  const PVNode* next = s->GetNext();
  const std::u16string child(1, u'\0');
  EXPECT_EQ(TextOf(r), u"a" + child + u"g" + child + u"j");
  EXPECT_EQ(TextOf(s), u"b" + child + u"c" + child);
  EXPECT_EQ(TextOf(t), u"d" + child + u"f");
  EXPECT_EQ(TextOf(next), u"h" + child + u"i");
  EXPECT_EQ(place->GetContainerNode(), t);
  EXPECT_EQ(place->GetStart(), 3u);
  for (const PVNode* node : {r, s, t, next})
    for (const PVNode* c = node->GetFirstChild(); c; c = c->GetNext()) EXPECT_EQ(TextOf(node)[c->GetAnchor()], u'\0');
}
