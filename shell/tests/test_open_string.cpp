/*
 * Checks opening a document from a string in memory, from reading its declared encoding to the
 * finished editor. Two text functions come first: one finds the encoding named in an XML
 * declaration, the other takes it out. The remaining tests fill the request in the shared services
 * before the document is opened, since the document takes its text, name and flags from there.
 * They also check what must not happen, such as a disk access under the given name or a fallback
 * to plain text.
 */
#include "shell/docroad/pvopenfileop.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using OpenStringTest = DocRoadTest;

// The rules are in the internal subset, so the text can be parsed without a DTD file and without a
// question.
constexpr char16_t kMemo[] = u"<!DOCTYPE memo [<!ELEMENT memo (#PCDATA)>]>\n<memo>hello</memo>\n";

// Zero stands for no usable encoding, and the function then returns false. Encoding names match in
// either case and both kinds of quote work, but the declaration has to begin at the very first
// character and be closed. An unknown name such as koi8-r counts as none.
TEST(SniffXmlEncoding, OnlyADeclarationAtTheStartNamesAnEncoding) {
  const struct {
    std::u16string text;
    PVInt32 expected;
  } cases[] = {
      {u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", 4},
      {u"<?xml version='1.0' encoding='utf-16'?><a/>", 5},
      {u"<?xml version=\"1.0\" encoding=\"UTF-16BE\"?><a/>", 6},
      {u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a/>", 2},
      {u"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a/>", 1},
      {u"<?XML version=\"1.0\" encoding=\"utf-16\"?><a/>", 0},    // the case of "xml" matters
      {u"<?xml version=\"1.0\"?><a encoding=\"utf-16\"/>", 0},     // past the declaration's end
      {u"<?xml version=\"1.0\" encoding=\"koi8-r\"?><a/>", 0},
      {u"<?xml version=\"1.0\" encoding=\"utf-8\"", 0},            // no ">"
      {u" <?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", 0},
      {u"", 0},
  };
  for (const auto& c : cases) {
    // Starting from -1 shows that the function writes the 0 itself when it finds nothing.
    PVInt32 code = -1;
    EXPECT_EQ(pvSniffXmlEncoding(c.text, code), c.expected != 0) << pvToUtf8(c.text);
    EXPECT_EQ(code, c.expected) << pvToUtf8(c.text);
  }
}

// The blank before the encoding goes with it, so what follows closes up: version="1.0" is followed
// directly by ?>. A declaration that is never closed is left as it is, and so is an encoding
// attribute on an element.
TEST(WithoutDeclaredEncoding, OnlyTheEncodingOfALeadingDeclarationGoes) {
  const struct {
    std::u16string text, expected;
  } cases[] = {
      {u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", u"<?xml version=\"1.0\"?><a/>"},
      {u"<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?><a/>", u"<?xml version='1.0' standalone='yes'?><a/>"},
      {u"<?xml version=\"1.0\"?><a encoding=\"x\"/>", u"<?xml version=\"1.0\"?><a encoding=\"x\"/>"},
      {u"<a/>", u"<a/>"},
      {u"<?xml version=\"1.0\" encoding=\"UTF-8", u"<?xml version=\"1.0\" encoding=\"UTF-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(pvWithoutDeclaredEncoding(c.text), c.expected) << pvToUtf8(c.text);
}

TEST_F(OpenStringTest, AStringOpensUnderTheNameItWasGivenAndIsSavedInItsEncoding) {
  const struct {
    std::u16string text;
    bool treatAsTemplate;
    PVInt32 encoding;
  } cases[] = {
      {kMemo, false, 4},  // no declaration: UTF-8
      {std::u16string(u"<?xml version=\"1.0\"?>\n") + kMemo, true, 4},
      {std::u16string(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n") + kMemo, false, 5},
      // The text is characters: the declared encoding is only how it is saved.
      {std::u16string(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kMemo, false, 4},
      {std::u16string(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") + kMemo, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.text));
    // A fresh request clears the flags of the round before, as the services are shared by all the
    // rounds.
    services.request = PVOpenRequest();
    services.request.fromString = true;
    services.request.inputString = c.text;
    services.request.stringFileName = u"/nowhere/at/all/memo.xml";
    services.request.treatAsTemplate = c.treatAsTemplate;
    PVDoc doc(services);
    ASSERT_TRUE(doc.OnNewDocument()) << (ui.shown().empty() ? "" : pvToUtf8(ui.shown().back().text));
    // The name is taken as given, never looked for on disk.
    EXPECT_EQ(doc.GetPathName(), u"/nowhere/at/all/memo.xml");
    EXPECT_EQ(doc.GetTitle(), u"memo.xml");
    // A document opened from a string is not added to the recent files.
    EXPECT_TRUE(services.recent.empty());
    // A template keeps the given name as path and title but has no file behind it.
    EXPECT_EQ(doc.GetEditor()->HasFile(), !c.treatAsTemplate);
    EXPECT_EQ(doc.GetEditor()->GetDocument()->GetOutputEncoding(), c.encoding);
    // Finding the text in the tree proves that the string was parsed, also where the declaration
    // says UTF-16 although the text is already decoded.
    EXPECT_NE(findText(doc.GetEditor()->GetDocument()->GetRoot(), u"hello"), nullptr);
    doc.OnCloseDocument();
  }
}

TEST_F(OpenStringTest, AStringIsParsedOnceWithoutFallbackAndAsWellFormedWhenAsked) {
  services.request.fromString = true;
  services.request.stringFileName = Path16("notes.xml");
  services.request.inputString = u"<notes><note>one</note></notes>";
  {
    // Without a document type and without the well-formed flag it is not opened.
    PVDoc doc(services);
    EXPECT_FALSE(doc.OnOpenDocument(Path16("notes.xml")));
    // No question was asked, unlike for a file without its rules: the string open simply fails.
    EXPECT_EQ(questions.rulesAsked, 0);
  }
  services.request.editAsWellFormed = true;
  PVDoc doc(services);
  ASSERT_TRUE(doc.OnOpenDocument(Path16("notes.xml")));
  EXPECT_TRUE(doc.GetEditor()->GetDocument()->IsWellFormedMode());
  EXPECT_FALSE(doc.GetEditor()->GetPlainTextSource());
  // The name lies in the test's folder, yet opening must not create a file there.
  EXPECT_FALSE(std::filesystem::exists(Path("notes.xml")));

  // Unreadable markup in a string fails with the parser's message, never as plain text.
  ui.clear();
  services.request.editAsWellFormed = false;
  // The end tag b does not match the open element a, which makes this a markup error and not a
  // missing document type.
  services.request.inputString = u"<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]><a>x</b>";
  PVDoc broken(services);
  EXPECT_FALSE(broken.OnOpenDocument(Path16("broken.xml")));
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_NE(pvToUtf8(ui.shown().back().text).find("does not match the open element"), std::string::npos);
}

}  // namespace
}  // namespace docroad
