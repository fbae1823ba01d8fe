/*
 * Exercises the XML document class through its public functions with small literal documents, and
 * compares names, texts, attributes, selections and errors with values worked out by hand. The
 * tests share no document, and those that need files write them under the temporary folder and
 * remove them at the end. Several load twice into one object, because a failed load must also do
 * away with what was there before.
 */
#include "platform/msxml/pvxmldom.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Turns a list into plain strings so that one comparison checks both its content and its order.
std::vector<std::u16string> names(const PVXmlDomNodeList& list) {
  std::vector<std::u16string> all;
  for (std::size_t i = 0; i < list.length(); ++i) all.push_back(list.item(i).nodeName());
  return all;
}

TEST(XmlDom, FindsElementsByNameInDocumentOrder) {
  PVXmlDomDocument document;
  // The declaration names an encoding other than that of the text handed over, and must not
  // disturb the load.
  ASSERT_TRUE(document.loadXML(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                               u"<r><a n=\"1\"><a n=\"2\"/></a><b/><a n=\"3\">x</a></r>"));
  const PVXmlDomNodeList as = document.getElementsByTagName(u"a");
  // The nested element counts too and follows its parent, so the order is n=1, n=2, n=3 and
  // item(2) is the one holding "x".
  ASSERT_EQ(as.length(), 3u);
  EXPECT_EQ(as.item(2).text(), u"x");
  EXPECT_FALSE(as.item(3));
  EXPECT_EQ(as.item(3).nodeName(), u"");
  EXPECT_EQ(names(document.getElementsByTagName(u"*")), (std::vector<std::u16string>{u"r", u"a", u"a", u"b", u"a"}));
  EXPECT_EQ(document.getElementsByTagName(u"A").length(), 0u) << "names compare with case";
}

TEST(XmlDom, NodesHaveNamesChildrenAndJoinedText) {
  PVXmlDomDocument document;
  ASSERT_TRUE(document.loadXML(u"<r>\t <k> a <![CDATA[<b>&]]> c\u00e9 </k><!-- n --><e/></r>"));
  const PVXmlDomNode root = document.getElementsByTagName(u"r").item(0);
  // The tab and blank before <k> form a text node of their own, so the first child is "#text" and
  // not "k".
  EXPECT_EQ(names(root.childNodes()), (std::vector<std::u16string>{u"#text", u"k", u"#comment", u"e"}));
  const PVXmlDomNode k = document.getElementsByTagName(u"k").item(0);
  // Joins " a ", "<b>&" and " é ". The markup inside the CDATA section stays plain characters, and
  // no blank is trimmed.
  EXPECT_EQ(k.text(), u" a <b>& c\u00e9 ");
  EXPECT_EQ(names(k.childNodes()), (std::vector<std::u16string>{u"#text", u"#cdata-section", u"#text"}));
  EXPECT_EQ(document.getElementsByTagName(u"e").item(0).text(), u"");
}

TEST(XmlDom, LoadsFilesAndRefusesWhatDoesNotParse) {
  const std::string path = testing::TempDir() + "xmldom-test.xml";
  // C3 A9 is "é" in UTF-8, the encoding that holds when a file declares none.
  std::ofstream(path, std::ios::binary) << "<r><s>caf\xC3\xA9</s></r>";
  PVXmlDomDocument document;
  ASSERT_TRUE(document.load(std::u16string(path.begin(), path.end())));
  EXPECT_EQ(document.getElementsByTagName(u"s").item(0).text(), u"caf\u00e9");

  // Uses the object that has just loaded a good file, so an old tree left in place would still
  // show its <s>.
  EXPECT_FALSE(document.loadXML(u"<r><s></r>"));
  EXPECT_EQ(document.getElementsByTagName(u"s").length(), 0u) << "a failed load leaves no document";
  EXPECT_FALSE(document.load(u"/no/such/file.xml"));
  std::remove(path.c_str());
}

TEST(XmlDom, ReadsNoExternalEntities) {
  const std::string secret = testing::TempDir() + "xmldom-secret.txt";
  std::ofstream(secret) << "secret";
  // The entity names a file that does exist, so "ab" shows that it was refused and not merely
  // missing; a parser that read it would give "asecretb".
  const std::string text = "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r>a&e;b</r>";
  PVXmlDomDocument document;
  // An entity that could not be loaded is no reason to refuse the document; its place just stays
  // empty.
  ASSERT_TRUE(document.loadXML(std::u16string(text.begin(), text.end())));
  EXPECT_EQ(document.getElementsByTagName(u"r").item(0).text(), u"ab");
  std::remove(secret.c_str());
}

TEST(XmlDom, ElementsAnswerWrittenNamesPrefixesAndAttributes) {
  PVXmlDomDocument document;
  ASSERT_TRUE(document.loadXML(u"<xs:r xmlns:xs='urn:x' xmlns='urn:d' a='1' xs:b='&amp;2'><xs:c/>t</xs:r>"));
  const PVXmlDomNode root = document.documentElement();
  EXPECT_EQ(root.nodeName(), u"xs:r");
  EXPECT_EQ(root.baseName(), u"r");
  EXPECT_EQ(root.prefix(), u"xs");
  EXPECT_EQ(root.nodeType(), kPVXmlDomElement);
  std::vector<std::u16string> written;
  for (const PVXmlDomAttribute& attribute : root.attributes()) written.push_back(attribute.name + u"=" + attribute.value);
  // Declarations come first, then the attributes in written order, with &amp; already resolved to
  // "&".
  EXPECT_EQ(written, (std::vector<std::u16string>{u"xmlns:xs=urn:x", u"xmlns=urn:d", u"a=1", u"xs:b=&2"}));
  EXPECT_EQ(root.getAttribute(u"xs:b"), std::optional<std::u16string>(u"&2"));
  EXPECT_EQ(root.getAttribute(u"b"), std::nullopt) << "attributes are found by the name as written";
  // Item 0 is <xs:c/>, item 1 the text "t".
  EXPECT_EQ(root.childNodes().item(1).nodeType(), kPVXmlDomText);
  // A node made without a pointer behaves like one past the end of a list: each question gets an
  // empty answer instead of a crash.
  const PVXmlDomNode none;
  EXPECT_EQ(none.nodeType(), 0);
  EXPECT_TRUE(none.attributes().empty());
  EXPECT_EQ(none.getAttribute(u"a"), std::nullopt);
  EXPECT_EQ(none.baseName(), u"");
}

TEST(XmlDom, FailedLoadsTellReasonLineAndColumn) {
  PVXmlDomDocument document;
  EXPECT_FALSE(document.loadXML(u"<r>\n  <s></r>"));
  // The end tag that does not fit <s> stands on the second line, after the line break.
  EXPECT_EQ(document.parseError().line, 2);
  EXPECT_GT(document.parseError().column, 0);
  EXPECT_FALSE(document.parseError().reason.empty());
  EXPECT_FALSE(document.documentElement());

  // The "%1" must come back in the reason as it stands, not be taken for a place where text is
  // filled in.
  EXPECT_FALSE(document.load(u"/no/such/%1file.xml"));
  EXPECT_EQ(document.parseError().line, 0) << "an unreadable file has no position";
  EXPECT_NE(document.parseError().reason.find(u"/no/such/%1file.xml"), std::u16string::npos);
}

TEST(XmlDom, FilesLoadNoExternalSubsetOrEntity) {
  const std::string folder = testing::TempDir();
  // Both outside files exist, and are named relative to the document's folder, so only the refusal
  // keeps them out.
  std::ofstream(folder + "xmldom-subset.dtd") << "<!ENTITY d 'from the subset'>";
  std::ofstream(folder + "xmldom-entity.txt") << "outside";
  const std::string path = folder + "xmldom-outside.xml";
  std::ofstream(path) << "<!DOCTYPE r SYSTEM 'xmldom-subset.dtd' [<!ENTITY e SYSTEM 'xmldom-entity.txt'>]><r>a&e;b</r>";
  PVXmlDomDocument document;
  ASSERT_TRUE(document.load(std::u16string(path.begin(), path.end())));
  EXPECT_EQ(document.documentElement().text(), u"ab");
  for (const char* name : {"xmldom-subset.dtd", "xmldom-entity.txt", "xmldom-outside.xml"})
    std::remove((folder + name).c_str());
}

TEST(XmlDom, AnswersToItsProgramIdentifiers) {
  for (std::u16string_view progId : kPVXmlDomProgIds) EXPECT_NE(pvCreateXmlDomByProgId(progId), nullptr);
  // Pins the first entry, since the order is that in which callers try them.
  EXPECT_EQ(kPVXmlDomProgIds[0], u"MSXML2.DOMDocument.4.0");
  EXPECT_EQ(pvCreateXmlDomByProgId(u"Other.Document"), nullptr);
  EXPECT_EQ(pvCreateXmlDomByProgId(u"{00000000-0000-0000-0000-000000000000}"), nullptr);
}

}  // namespace

TEST(XmlDom, SelectsNodesByXPathFromANodeOrTheDocument) {
  PVXmlDomDocument document;
  ASSERT_TRUE(document.loadXML(u"<?xml version=\"1.0\"?><!-- lead -->"
                               u"<R xmlns:q=\"urn:q\"><S K=\"a\"><A N=\"x\" V=\"1\"/><A N=\"y\" V=\"2\"/>"
                               u"<A N=\"x\" V=\"3\"/></S><S K=\"b\"/><q:T/></R>"));
  // Two of the three A elements under the first S have N="x", giving "1" and "3". The q:T case
  // expects one empty text, which is a node found without content and differs from the empty
  // lists. The last two are a number and a malformed expression.
  const struct {
    const char16_t* expression;
    std::vector<std::u16string> texts;
  } cases[] = {
      {u"/R/S[@K=\"a\"]/A[@N=\"x\"]/@V", {u"1", u"3"}},
      {u"/R/S[@K=\"c\"]/A", {}},
      {u"//q:T", {u""}},
      {u"count(//A)", {}},
      {u"/R/[", {}},
  };
  for (const auto& c : cases) {
    // Narrowing each character is enough because the expressions are plain ASCII.
    SCOPED_TRACE(std::string(c.expression, c.expression + std::char_traits<char16_t>::length(c.expression)));
    const PVXmlDomNodeList found = document.selectNodes(c.expression);
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < found.length(); ++i) texts.push_back(found.item(i).text());
    EXPECT_EQ(texts, c.texts);
  }
  const PVXmlDomNode set = document.selectSingleNode(u"/R/S");
  EXPECT_EQ(set.getAttribute(u"K"), u"a");
  // The path has no leading slash, so it starts at the first S and not at the document.
  const PVXmlDomNode value = set.selectSingleNode(u"A[@N=\"y\"]/@V");
  EXPECT_EQ(value.nodeType(), kPVXmlDomAttributeNode);
  EXPECT_EQ(value.text(), u"2");
  EXPECT_FALSE(set.selectSingleNode(u"A[@N=\"z\"]/@V"));
  EXPECT_EQ(document.selectSingleNode(u"//q:T").nodeName(), u"q:T");
}

TEST(XmlDom, SavesAsUtf8ThroughATemporaryFile) {
  const std::string folder = ::testing::TempDir() + "xmldom-save";
  // Leftovers of a run that broke off would upset the count of files below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/out.xml";
  PVXmlDomDocument document;
  EXPECT_FALSE(document.save(pvFromUtf8(path))) << "nothing loaded";
  ASSERT_TRUE(document.loadXML(u"<r a=\"\u00e9\">caf\u00e9 &amp; <b/></r>"));
  ASSERT_TRUE(document.save(pvFromUtf8(path)));
  PVXmlDomDocument reread;
  ASSERT_TRUE(reread.load(pvFromUtf8(path)));
  // The blank before <b/> must survive, which it would not if saving changed the layout of the
  // text.
  EXPECT_EQ(reread.documentElement().text(), u"caf\u00e9 & ");
  EXPECT_EQ(reread.documentElement().getAttribute(u"a"), u"\u00e9");
  // Counts the folder's entries: just out.xml, so the temporary file was renamed and not copied.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left";
  // The temporary file goes beside the target, so a missing folder already stops its creation.
  EXPECT_FALSE(document.save(pvFromUtf8(folder + "/missing/out.xml")));
  std::filesystem::remove_all(folder);
}

TEST(XmlDom, IsCreatedByItsClassIdAlone) {
  EXPECT_TRUE(pvCreateXmlDomByClassId(pvGuid("2933BF90-7B36-11D2-B20E-00C04F983E60")));
  // Differs from the accepted identifier in the last digit only.
  EXPECT_FALSE(pvCreateXmlDomByClassId(pvGuid("2933BF90-7B36-11D2-B20E-00C04F983E61")));
}

namespace {

TEST(XmlDom, SelectionNamespacesBindPrefixesOfTheirOwn) {
  const std::unique_ptr<PVXmlDomDocument> document = pvCreateXPathDomDocument();
  ASSERT_TRUE(document->loadXML(u"<a:r xmlns:a=\"urn:one\" xmlns:b=\"urn:two\"><a:x>1</a:x><b:x>2</b:x></a:r>"));
  EXPECT_EQ(document->selectSingleNode(u"/a:r/a:x").text(), u"1") << "the document's own prefixes";
  // Mixes both kinds of quote and two blanks between the declarations. The prefix "a" now means
  // urn:two, although the document binds it to urn:one.
  ASSERT_TRUE(document->setProperty(u"SelectionNamespaces", u"xmlns:p='urn:two'  xmlns:a=\"urn:two\""));
  EXPECT_EQ(document->selectSingleNode(u"/*/p:x").text(), u"2");
  // The root is written as * because it lies in urn:one, which "a" no longer names. The answer
  // changes from "1" to "2".
  EXPECT_EQ(document->selectSingleNode(u"/*/a:x").text(), u"2") << "a selection prefix comes first";
  EXPECT_TRUE(document->setProperty(u"SelectionLanguage", u"XPath"));
  // In turn: no equals sign, no quotes, no xmlns: at the start, an empty prefix, and a quote that
  // is never closed.
  for (const char16_t* wrong : {u"xmlns:p", u"xmlns:p=urn", u"p='urn'", u"xmlns:='u'", u"xmlns:p='u"})
    EXPECT_FALSE(document->setProperty(u"SelectionNamespaces", wrong)) << pvToUtf8(wrong);
  EXPECT_FALSE(document->setProperty(u"SelectionLanguage", u"XSLPattern"));
  EXPECT_FALSE(document->setProperty(u"ProhibitDTD", u"true"));
}

TEST(XmlDom, BytesAreReadInTheEncodingTheyDeclare) {
  PVXmlDomDocument document;
  // A lone E9 is "é" in ISO-8859-1 but malformed in UTF-8, so this load can succeed only if the
  // declaration is obeyed.
  ASSERT_TRUE(document.loadXMLBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xe9</r>"));
  EXPECT_EQ(document.documentElement().text(), u"caf\u00e9");
  ASSERT_TRUE(document.loadXMLBytes("<?xml version=\"1.0\" encoding=\"utf-8\"?><r>caf\xc3\xa9</r>"));
  EXPECT_EQ(document.documentElement().text(), u"caf\u00e9");
  ASSERT_TRUE(document.loadXMLBytes("<r>caf\xc3\xa9</r>"));
  EXPECT_EQ(document.documentElement().text(), u"caf\u00e9") << "UTF-8 without a declaration";
  EXPECT_FALSE(document.loadXMLBytes("<r>"));
  EXPECT_FALSE(document.documentElement());
}

}  // namespace
