/*
 * Checks how the enclosing element and its attributes are found from a caret in markup text, and
 * where word moves stop. Each context test puts a text with a marked caret into a Window, gives a
 * SrcEditTagContext the rules of the compiled DocBook type, and compares names, attribute ids and
 * positions with values counted by hand. The document and its folder are shared by the whole suite
 * and made before its first test; without the installed DTD these tests are skipped. The word
 * tests need no document type and run on plain strings.
 */
#include "base/tests/temp_folder.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/tags/srcedittagcontext.h"
#include "sourceview/tags/srceditwords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A source window over a text; "|" in the text marks the caret.
class Window : public SrcEditCaretHost {
public:
  // The text must hold a "|": without one, find gives npos and erase throws. Only the first bar is
  // taken out, so the caret index is also the index of the character that followed the bar.
  explicit Window(std::u16string text) {
    const std::size_t bar = text.find(u'|');
    text.erase(bar, 1);
    buffer_.SetText(text.data(), text.size());
    buffer_.Recolour();
    // The caret's line and offset from its index in the text.
    SrcEditLine* line = buffer_.GetFirstLine();
    std::size_t at = bar;
    // Only a line's own size is subtracted, so its text has to include its line end. With
    // "<xref\r\n" as the first line, index 19 becomes offset 12 of the second (19 - 7). The last
    // line takes whatever is left, so a caret at the end of the text gets an offset equal to that
    // line's size.
    while (line->next && at >= line->text.size()) {
      at -= line->text.size();
      line = line->next;
    }
    caret_ = {line, PVInt32(at)};
  }
  SrcEditMarkupBuffer* GetSourceBuffer() override { return &buffer_; }
  SrcEditPos GetCaret() const override { return caret_; }
  // Lines count from 1 here and offsets from 0.
  SrcEditPos At(PVInt32 line, PVInt32 offset) { return {buffer_.LineAt(line), offset}; }

private:
  SrcEditMarkupBuffer buffer_;
  SrcEditPos caret_;
};

// The rules of DocBook 4.5 from the system catalog, compiled into the
// test's own cache.
class TagContext : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // Returning early leaves document_ null, which SetUp reads as the sign to skip.
    if (!std::filesystem::exists("/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd") ||
        !std::filesystem::exists("/etc/sgml/catalog"))
      return;
    // The cache folder has to be set before the builder runs, so that the compiled rules land in
    // the temporary folder and not in the user's cache.
    folder_ = new TempFolder;
    ::setenv("XDG_CACHE_HOME", folder_->Native("cache").c_str(), 1);
    pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, false);
    folder_->Write("book.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
                               "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<article><para/></article>\n");
    document_ = new PVDocument;
    PVDocTypeBuilder builder(true);
    const std::u16string path = folder_->Wide("book.xml");
    const std::string bytes = folder_->Read("book.xml");
    // Widening byte by byte is right only because the sample is plain ASCII.
    const std::u16string text(bytes.begin(), bytes.end());
    builder.ParseText(document_, text.c_str(), PVInt32(text.size()), path.c_str());
  }
  static void TearDownTestSuite() {
    delete document_;
    delete folder_;
  }
  void SetUp() override {
    // The rules are checked too, so a parse that gave none also skips the tests instead of passing
    // null to them.
    if (!document_ || !document_->GetRules()) GTEST_SKIP() << "DocBook 4.5 XML is not installed";
  }
  static PVRules* Rules() { return document_->GetRules(); }
  // Attribute ids are asked for together with the element's id, so the expectations follow the
  // compiled type instead of fixed numbers.
  static PVInt16 Attribute(const char16_t* element, const char16_t* name) {
    PVDocType* type = Rules()->GetDocType();
    return type->AttributeIdByName(name, type->ElementIdByName(element), true);
  }

  // Both pointers stay null when the set-up returned early; the deletes in the tear-down accept
  // that.
  static inline TempFolder* folder_ = nullptr;
  static inline PVDocument* document_ = nullptr;
};

struct Found {
  bool found;
  std::u16string name;
};

// The name is copied into the result, so it outlives the window and context made here. It is empty
// when nothing was found, whatever the element held.
Found enclosing(const std::u16string& text, PVRules* rules) {
  Window window(text);
  SrcEditTagContext context(window);
  context.SetRules(rules);
  SrcEditTagContext::Element element;
  const bool found = context.FindEnclosingElement(&element);
  return {found, found ? element.name : u""};
}

// The pairs of cases show where an element stops counting: with the caret inside "</para>" the
// answer is still para, but just after its ">" it is section. An empty xref likewise counts only
// while the caret is in its own tag.
TEST_F(TagContext, FindsTheElementAroundTheCaret) {
  struct Case {
    const char* what;
    std::u16string text;
    bool found;
    std::u16string name;
  } cases[] = {
      {"the second of p, /p, p", u"<article><para>one</para><para>tw|o", true, u"para"},
      {"inside an end tag", u"<article><section><para>x</pa|ra>", true, u"para"},
      {"after an end tag", u"<article><section><para>x</para>|", true, u"section"},
      {"an empty element before the caret is skipped", u"<article><para>a <xref linkend='x'/> b|", true, u"para"},
      {"inside the empty element's own tag", u"<article><para>a <xref link|end='x'/>", true, u"xref"},
      {"a tag closed in itself is skipped", u"<article><section><para/> |", true, u"section"},
      {"comments and declarations are skipped", u"<article><!-- <para> -->\r\n<!ENTITY x 'y'> |", true,
       u"article"},
      {"a tag over lines", u"<article><para\r\n role='a'\r\n>text|", true, u"para"},
      {"inside a start tag", u"<article><para ro|le='a'>", true, u"para"},
      {"before every tag", u"|<article>", false, u""},
      {"nothing open", u"<article></article> |", false, u""},
  };
  for (const Case& c : cases) {
    const Found found = enclosing(c.text, Rules());
    EXPECT_EQ(found.found, c.found) << c.what;
    EXPECT_EQ(found.name, c.name) << c.what;
  }
}

// The para is open at the caret, so only the null rules can make the search fail.
TEST_F(TagContext, AnswersNoElementWithoutADocumentType) {
  EXPECT_FALSE(enclosing(u"<article><para>x|", nullptr).found);
}

// Of the five attributes written, two are kept: "checked" and "type=" have no value, and "bogus"
// is not declared for ulink. Asking for the dropped "type" gives an empty string.
TEST_F(TagContext, KeepsTheDeclaredAttributesWithTheirValues) {
  Window window(u"<article><para><ulink checked url=\"http://x/\" role='r' bogus='1' type=>text|");
  SrcEditTagContext context(window);
  context.SetRules(Rules());
  SrcEditTagContext::Element element;
  ASSERT_TRUE(context.GetEnclosingElement(&element));
  EXPECT_EQ(element.name, u"ulink");
  ASSERT_EQ(element.attributes.size(), 2u);
  EXPECT_EQ(element.attributes[0].id, Attribute(u"ulink", u"url"));
  EXPECT_EQ(element.attributes[0].value, u"http://x/");
  EXPECT_EQ(element.attributes[1].id, Attribute(u"ulink", u"role"));
  EXPECT_EQ(element.attributes[1].value, u"r");
  EXPECT_EQ(context.GetEnclosingAttribute(Attribute(u"ulink", u"url")), u"http://x/");
  EXPECT_EQ(context.GetEnclosingAttribute(Attribute(u"ulink", u"type")), u"");
  // The tag starts at 15, the length of "<article><para>". It is 56 characters long, so 70 is the
  // index of its ">" itself and not the place after it.
  EXPECT_EQ(element.start, window.At(1, 15));
  EXPECT_EQ(element.end, window.At(1, 70));
}

// A request with nullopt asks for the attribute to be gone: it is kPresent for the role that is
// there, and kSame for the id that is already missing. Values match without regard to case, as
// "intro" does with "Intro".
TEST_F(TagContext, ComparesARequestedAttribute) {
  Window window(u"<article><para role='Intro'>x|");
  SrcEditTagContext context(window);
  context.SetRules(Rules());
  ASSERT_TRUE(context.IsInsideElement());
  const PVInt16 role = Attribute(u"para", u"role"), id = Attribute(u"para", u"id");
  struct Case {
    SrcEditRequestedAttr requested;
    int comparison;
  } cases[] = {
      {{role, u"intro"}, SrcEditTagContext::kSame},
      {{role, std::nullopt}, SrcEditTagContext::kPresent},
      {{role, u"other"}, SrcEditTagContext::kOtherValue},
      {{id, u"x"}, SrcEditTagContext::kAbsent},
      {{id, std::nullopt}, SrcEditTagContext::kSame},
  };
  for (const Case& c : cases) EXPECT_EQ(context.CompareAttribute(c.requested), c.comparison);
  // The attribute found is handed back with its value as written, capital included.
  SrcEditAttr present;
  context.CompareAttribute({role, std::nullopt}, &present);
  EXPECT_EQ(present.value, u"Intro");
}

TEST_F(TagContext, LocatesWhereAnAttributeIsEdited) {
  const PVInt16 linkend = Attribute(u"xref", u"linkend"), role = Attribute(u"xref", u"role");
  const PVInt16 paraId = Attribute(u"para", u"id");
  struct Case {
    const char* what;
    std::u16string text;
    SrcEditRequestedAttr requested;
    int comparison;
    PVInt32 startLine, startOffset, endLine, endOffset;
  } cases[] = {
      {"absent, before \"/>\"", u"<xref linkend='a' |/>", {role, u"r"}, 2, 1, 18, 1, 18},
      {"absent, before \">\"", u"<para role='a'>|", {paraId, u"r"}, 2, 1, 14, 1, 14},
      {"replaced with the blank before it", u"<xref  linkend='a'|/>", {linkend, u"b"}, 3, 1, 5, 1, 18},
      {"removed from the start of a line", u"<xref\r\nlinkend=\"a\" |/>", {linkend, std::nullopt}, 1, 1, 5, 2, 11},
  };
  for (const Case& c : cases) {
    Window window(c.text);
    SrcEditTagContext context(window);
    context.SetRules(Rules());
    // Starting from -1, which no case expects, shows up a call that leaves the comparison unset.
    int comparison = -1;
    SrcEditPos start, end;
    ASSERT_TRUE(context.LocateAttributeEdit(c.requested, comparison, start, end)) << c.what;
    EXPECT_EQ(comparison, c.comparison) << c.what;
    EXPECT_EQ(start, window.At(c.startLine, c.startOffset)) << c.what;
    EXPECT_EQ(end, window.At(c.endLine, c.endOffset)) << c.what;
  }
}

// The words of the text start at 0, 3, 10 and 15, each markup word at its "<". From 15 no further
// start follows, so the answer is -1.
TEST(SrcEditWords, FindMarkupAwareWordBoundaries) {
  const std::u16string_view text = u"ab <para> </x> <!d_1>";
  struct Case {
    PVInt32 index;
    bool stay;
    PVInt32 next;
  } nexts[] = {{0, false, 3}, {3, false, 10}, {1, false, 3}, {2, true, 3}, {10, false, 15}, {15, false, -1}};
  for (const Case& c : nexts) EXPECT_EQ(pvNextWordStart(text, PVInt32(text.size()), c.index, c.stay), c.next) << c.index;
  // The next start after 3 is 10, beyond the limit of 5, so the search gives up.
  EXPECT_EQ(pvNextWordStart(text, 5, 3, false), -1);
  struct Back {
    PVInt32 index, previous;
  } backs[] = {{2, 0}, {8, 3}, {13, 10}, {21, 15}, {0, -1}, {3, 0}};
  for (const Back& c : backs) EXPECT_EQ(pvPrevWordStart(text, c.index), c.previous) << c.index;
  // The run around an index leaves the "<" out, unlike the word moves: index 6 in "<para>" gives 4
  // to 8, the end being one past the last letter.
  EXPECT_EQ(pvWordStartBefore(text, 6), 4);
  EXPECT_EQ(pvWordEndAfter(text, 6), 8);
  EXPECT_EQ(pvWordEndAfter(text, 17), 20);
}

}  // namespace
