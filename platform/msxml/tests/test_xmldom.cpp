#include "platform/msxml/pvxmldom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::vector<std::u16string> names(const PVXmlDomNodeList& list) {
  std::vector<std::u16string> all;
  for (std::size_t i = 0; i < list.length(); ++i) all.push_back(list.item(i).nodeName());
  return all;
}

TEST(XmlDom, FindsElementsByNameInDocumentOrder) {
  PVXmlDomDocument document;
  ASSERT_TRUE(document.loadXML(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                               u"<r><a n=\"1\"><a n=\"2\"/></a><b/><a n=\"3\">x</a></r>"));
  const PVXmlDomNodeList as = document.getElementsByTagName(u"a");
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
  EXPECT_EQ(names(root.childNodes()), (std::vector<std::u16string>{u"#text", u"k", u"#comment", u"e"}));
  const PVXmlDomNode k = document.getElementsByTagName(u"k").item(0);
  EXPECT_EQ(k.text(), u" a <b>& c\u00e9 ");
  EXPECT_EQ(names(k.childNodes()), (std::vector<std::u16string>{u"#text", u"#cdata-section", u"#text"}));
  EXPECT_EQ(document.getElementsByTagName(u"e").item(0).text(), u"");
}

TEST(XmlDom, LoadsFilesAndRefusesWhatDoesNotParse) {
  const std::string path = testing::TempDir() + "xmldom-test.xml";
  std::ofstream(path, std::ios::binary) << "<r><s>caf\xC3\xA9</s></r>";
  PVXmlDomDocument document;
  ASSERT_TRUE(document.load(std::u16string(path.begin(), path.end())));
  EXPECT_EQ(document.getElementsByTagName(u"s").item(0).text(), u"caf\u00e9");

  EXPECT_FALSE(document.loadXML(u"<r><s></r>"));
  EXPECT_EQ(document.getElementsByTagName(u"s").length(), 0u) << "a failed load leaves no document";
  EXPECT_FALSE(document.load(u"/no/such/file.xml"));
  std::remove(path.c_str());
}

TEST(XmlDom, ReadsNoExternalEntities) {
  const std::string secret = testing::TempDir() + "xmldom-secret.txt";
  std::ofstream(secret) << "secret";
  const std::string text = "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r>a&e;b</r>";
  PVXmlDomDocument document;
  ASSERT_TRUE(document.loadXML(std::u16string(text.begin(), text.end())));
  EXPECT_EQ(document.getElementsByTagName(u"r").item(0).text(), u"ab");
  std::remove(secret.c_str());
}

TEST(XmlDom, AnswersToItsProgramIdentifiers) {
  for (std::u16string_view progId : kPVXmlDomProgIds) EXPECT_NE(pvCreateXmlDomByProgId(progId), nullptr);
  EXPECT_EQ(kPVXmlDomProgIds[0], u"MSXML2.DOMDocument.4.0");
  EXPECT_EQ(pvCreateXmlDomByProgId(u"Other.Document"), nullptr);
  EXPECT_EQ(pvCreateXmlDomByProgId(u"{00000000-0000-0000-0000-000000000000}"), nullptr);
}

}  // namespace
