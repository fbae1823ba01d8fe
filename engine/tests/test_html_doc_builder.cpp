// HTML pages read with the HTML builder: the page structure implied where it
// is left out, paragraphs and list items around what cannot stand where it
// was written, repeated structure tags merged, stray end tags taken.
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "engine/tests/engine_startup_fixture.h"
#include "base/encoding/pvqname.h"
#include "base/streams/pvbytestream.h"
#include "model/nodes/pvelement.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidationerrors.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

constexpr char kDoctype[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n";

class HtmlDocBuilder : public testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/share/sgml/html/dtd/4.01/loose.dtd")) GTEST_SKIP() << "no HTML 4.01 DTD";
    edtest::loadCatalogs();
  }

  // The element paths of the page, one a line, in document order.
  std::string Paths(const std::string& body, bool* parsed = nullptr) {
    static int count = 0;
    const std::u16string path = u"html-builder-test" + pvFromUtf8(std::to_string(++count)) + u".htm";
    document_ = std::make_unique<PVDocument>();
    PVByteStream stream;
    const std::string text = kDoctype + body;
    stream.WriteArray(text.data(), text.size());
    PVHtmlDocBuilder builder;
    const bool ok = builder.ParseStream(document_.get(), stream, path.c_str());
    if (parsed) *parsed = ok;
    std::string paths;
    PVNode* root = document_->GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (!n->IsElement()) continue;
      std::string line;
      for (PVNode* up = n; up && up != root; up = up->GetParent()) {
        PVWChar* name = document_->GetElementName(up);
        line = pvToUtf8(name ? name : u"?") + (line.empty() ? "" : "/") + line;
        pvFree(name);
      }
      paths += line + "\n";
    }
    return paths;
  }

  PVNode* Find(const char16_t* name) { return edtest::find(*document_, name); }

  std::unique_ptr<PVDocument> document_;
};

TEST_F(HtmlDocBuilder, TheMissingPageStructureIsImplied) {
  struct Case {
    const char* markup;
    const char* paths;
  };
  const Case cases[] = {
      // The document type lets B stand in BODY: no paragraph is implied around it.
      {"<b>bold</b>", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/B\n"},
      {"<title>t</title><p>one<p>two", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P\n"},
      {"<body><li>a<li>b</body>",
       "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/UL\nHTML/BODY/UL/LI\nHTML/BODY/UL/LI\n"},
      {"<ul>text</ul>", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/UL\nHTML/BODY/UL/LI\n"},
  };
  for (const Case& c : cases) {
    bool parsed = false;
    EXPECT_EQ(Paths(c.markup, &parsed), c.paths) << c.markup;
    EXPECT_TRUE(parsed) << c.markup;
  }
}

TEST_F(HtmlDocBuilder, ASecondBodyIsDroppedAndItsAttributesMerged) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><body text=black><p>x<body bgcolor=white><p>y", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P\n");
  EXPECT_TRUE(parsed);
  const PVWChar* value = nullptr;
  auto* body = static_cast<PVElement*>(Find(u"BODY"));
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(body->GetAttr(PVQName(u"", u"BGCOLOR"), document_->GetDocType(), &value));
  EXPECT_EQ(std::u16string_view(value), u"white");
  ASSERT_TRUE(body->GetAttr(PVQName(u"", u"TEXT"), document_->GetDocType(), &value));
  EXPECT_EQ(std::u16string_view(value), u"black");
}

TEST_F(HtmlDocBuilder, StrayEndTagsOfThePageAndOfTablePartsAreTaken) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><p>a</body><p>b</html><p>c", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P\nHTML/BODY/P\n");
  EXPECT_TRUE(parsed);
  EXPECT_EQ(Paths("<title>t</title><table><tr><td>a</td></tr></td></tr><tr><td>b</table>", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/TABLE\nHTML/BODY/TABLE/TBODY\n"
            "HTML/BODY/TABLE/TBODY/TR\nHTML/BODY/TABLE/TBODY/TR/TD\nHTML/BODY/TABLE/TBODY/TR\n"
            "HTML/BODY/TABLE/TBODY/TR/TD\n");
  EXPECT_TRUE(parsed);
}

}  // namespace

namespace {

TEST_F(HtmlDocBuilder, ListedElementsAreDroppedWithAWarningAndOthersEndTheImport) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><p>x<bodytext>y</bodytext>z", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\n");
  EXPECT_TRUE(parsed);
  const PVValidationErrors* messages = document_->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  int refusedStarts = 0, ignoredEnds = 0;
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    refusedStarts += messages->Item(i)->code == 109;
    ignoredEnds += messages->Item(i)->code == 108;
  }
  EXPECT_EQ(refusedStarts, 1);
  EXPECT_EQ(ignoredEnds, 1);

  Paths("<title>t</title><p>x<foo>z</foo>", &parsed);
  EXPECT_FALSE(parsed);
}

TEST_F(HtmlDocBuilder, ImagesLoseTheirNaturalSizeFlag) {
  Paths("<title>t</title><p><img src=\"a.gif\" naturalsizeflag=\"3\" alt=\"x\">");
  auto* image = static_cast<PVElement*>(Find(u"IMG"));
  ASSERT_NE(image, nullptr);
  const PVWChar* value = nullptr;
  EXPECT_FALSE(image->GetAttr(PVQName(u"", u"NATURALSIZEFLAG"), document_->GetDocType(), &value) && value);
  ASSERT_TRUE(image->GetAttr(PVQName(u"", u"ALT"), document_->GetDocType(), &value));
  EXPECT_EQ(std::u16string_view(value), u"x");
}

}  // namespace
