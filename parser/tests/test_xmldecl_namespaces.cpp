// Encoding detection, the XML attribute list, namespaces and CDATA content.
#include "parser/tests/parserfixture.h"

#include "parser/instance/pveventlog.h"
#include "parser/instance/pvxmlattrs.h"
#include "parser/input/pvxmldecl.h"

#include <algorithm>

namespace {

// Case is ignored, and 0 stands for an unknown or empty name. Since utf-16be also begins with
// UTF-16, the longer name has to win: it gives 6, not 5.
TEST(EncodingCode, NamesAreMatchedAsPrefixes) {
  struct Case {
    const char16_t* name;
    PVInt32 code;
  };
  const Case cases[] = {{u"UTF-8", 4},   {u"utf-8", 4},      {u"us-ascii", 1}, {u"us", 1},
                        {u"l1", 2},      {u"ISO-8859-1", 2}, {u"UTF-16", 5},   {u"utf-16be", 6},
                        {u"Shift_JIS", 0}, {u"", 0}};
  for (const Case& c : cases) EXPECT_EQ(encodingCode(c.name), c.code) << std::string(c.name, c.name + 3);
}

TEST(XmlDeclaration, EncodingIsReportedAndApplied) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<?xml version=\"1.0\"?><d>caf\xC3\xA9</d>"));
  EXPECT_EQ(log.Lines().front(), "encoding bom=0 code=4");  // no encoding named: UTF-8
  // Checks that the reported code was also used for decoding: C3 A9 is one character in UTF-8 but
  // would be two in ISO-8859-1.
  EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "data \"caf\xC3\xA9\""), log.Lines().end());
}

// The name that encodingCode maps to 0 ends the parse here; there is no fallback to UTF-8.
TEST(XmlDeclaration, UnknownEncodingIsFatal) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<?xml version=\"1.0\" encoding='Shift_JIS'?><d/>"));
  EXPECT_EQ(log.FatalCode(), 117);
}

// Puts the little-endian mark FF FE first and a zero byte after each character, so "x" becomes 78
// 00. This holds for ASCII text only, as bytes of a longer UTF-8 sequence would each be widened
// separately.
std::string utf16le(const std::string& text) {
  std::string out("\xFF\xFE", 2);
  for (char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST(XmlDeclaration, Utf16WithByteOrderMarkStaysUtf16) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse(utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><d>x</d>")));
  EXPECT_EQ(log.Lines().front(), "encoding bom=1 code=5");
  EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "data \"x\""), log.Lines().end());
}

// The byte-order mark decides; a declaration naming another family is refused.
TEST(XmlDeclaration, DeclarationDisagreeingWithTheByteOrderMarkIsRefused) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse(utf16le("<?xml version=\"1.0\" encoding=\"UTF-8\"?><d>x</d>")));
  EXPECT_EQ(log.FatalCode(), 202);
  // The same rule with the UTF-8 mark EF BB BF: the declaration's own bytes read alike in both
  // encodings, but the name still conflicts.
  PVEventLog utf8;
  EXPECT_FALSE(utf8.Parse("\xEF\xBB\xBF<?xml version='1.0' encoding='iso-8859-1'?><x/>"));
  EXPECT_EQ(utf8.FatalCode(), 202);
}

TEST(XmlAttributes, RepeatedAttributeIsFatalBeforeTheListIsRead) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<a x=\"1\" x=\"2\"/>"));
  EXPECT_EQ(log.FatalCode(), 118);
}

using NamespaceTest = ParserFixture;

TEST_F(NamespaceTest, ScanRecordsDeclarationsAndResolvesPrefixes) {
  pushText(u"xmlns='urn:d' xmlns:p=\"urn:p\" a=\"x\ty\"  p:b='2'>");
  // Fills the global list that the namespaceOf calls below search, so the scan has to come first.
  // Entries keep the order of the text, and the tab in the value of "a" is normalized to a space.
  scanXmlAttributes(gXmlAttrList);
  ASSERT_EQ(gXmlAttrList->entries.size(), 4u);
  EXPECT_EQ(gXmlAttrList->entries[0].kind, kXmlAttrXmlns);
  EXPECT_EQ(gXmlAttrList->entries[1].kind, kXmlAttrXmlnsPrefix);
  EXPECT_EQ(std::u16string(xmlAttrValue(gXmlAttrList, &gXmlAttrList->entries[2])), u"x y");
  EXPECT_EQ(std::u16string(namespaceOf(gXmlAttrList, u"p:b", true)), u"urn:p");
  // The last argument is true for an attribute name and false for an element name: only an
  // unprefixed element takes the default namespace urn:d.
  EXPECT_EQ(std::u16string(namespaceOf(gXmlAttrList, u"e", false)), u"urn:d");
  EXPECT_EQ(namespaceOf(gXmlAttrList, u"a", true), nullptr);  // unprefixed attributes: no namespace
  // The xml prefix is bound without any declaration in the text, whereas the undeclared "q" below
  // is fatal.
  EXPECT_EQ(std::u16string(namespaceOf(gXmlAttrList, u"xml:lang", true)), kXmlNamespace);
  EXPECT_EQ(fatalCodeOf([] { namespaceOf(gXmlAttrList, u"q:x", false); }), 122);
}

TEST_F(NamespaceTest, SchemaInstanceAttributesAreClassified) {
  pushText(u"xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:nil='true' "
           u"xsi:noNamespaceSchemaLocation='s.xsd'>");
  scanXmlAttributes(gXmlAttrList);
  ASSERT_EQ(gXmlAttrList->entries.size(), 3u);
  EXPECT_EQ(gXmlAttrList->entries[1].kind, kXmlAttrXsiNil);
  EXPECT_EQ(gXmlAttrList->entries[2].kind, kXmlAttrXsiNoNamespaceSchemaLocation);
}

// The parser and the model know one vendor namespace: "dctm:" attributes bound
// to it are the vendor's class, and the model names that class's namespace
// with the same URI.
TEST_F(NamespaceTest, VendorAttributesAreClassifiedByTheModelsNamespace) {
  const std::u16string vendor = kVendorNamespace;
  pushText((u"xmlns:dctm='" + vendor + u"' dctm:id='1' xmlns:o='" + vendor + u"' o:id='2' " +
            u"xmlns:dctn='urn:other' dctn:id='3'>").c_str());
  scanXmlAttributes(gXmlAttrList);
  ASSERT_EQ(gXmlAttrList->entries.size(), 6u);
  // Declarations and attributes alternate, so the attributes sit at 1, 3 and 5. Entry 1 has both
  // the prefix and the URI, entry 3 the URI alone, entry 5 neither.
  EXPECT_EQ(gXmlAttrList->entries[1].kind, kXmlAttrVendor);
  EXPECT_EQ(gXmlAttrList->entries[3].kind, kXmlAttrOrdinary);  // the vendor's prefix is "dctm"
  EXPECT_EQ(gXmlAttrList->entries[5].kind, kXmlAttrOrdinary);
  EXPECT_EQ(std::u16string(PVExtraAttrs::NamespaceOfClass(PVExtraAttrs::kVendor)), vendor);
}

TEST_F(NamespaceTest, BareXmlnsColonIsFatal) {
  pushText(u"xmlns:='u'>");
  EXPECT_EQ(fatalCodeOf([] { scanXmlAttributes(gXmlAttrList); }), 127);
}

TEST(CdataContent, FullRunEndingInLineFeedHoldsItBack) {
  // A run holds at most 512 characters. The line feed would be the 512th, but it is held back and
  // opens the next run, giving 511 and then 3 for "\nbc".
  std::string content(511, 'a');
  content += "\nbc";
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - CDATA>]><d>" + content + "</d>")) << log.Messages().front();
  EXPECT_EQ(log.DataRuns(), (std::vector<int>{511, 3}));
}

TEST(CdataContent, MarkupInsideIsData) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - CDATA>]><d><x>&amp;</d>"));
  EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "data \"<x>&amp;\""), log.Lines().end());
}

TEST(CdataContent, EndOfInputInsideIsFatal) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - CDATA>]><d>text"));
  EXPECT_EQ(log.FatalCode(), 199);
}

// Content read in runs is delivered in the same pieces, with the same text
// and messages, as content read a character at a time.
TEST(CdataContent, RunsSplitAndEndWhereCharactersDo) {
  struct Case {
    const char* kind;
    std::string content;
    // Lengths of the pieces in order, counted after references are expanded and line ends are
    // normalized; an empty list leaves them unchecked.
    std::vector<int> runs;
    const char* data;  // a data line expected among the events, or null
  };
  const std::string a300(300, 'a');
  // 1100 characters split as 512 + 512 + 76. In RCDATA the text of an entity forms a run of its
  // own, here the 2 characters of "xy". A "<" or "&" before a space is data, as is "</" before a
  // space, and CR LF arrives as one line feed.
  const Case cases[] = {
      {"CDATA", std::string(1100, 'a'), {512, 512, 76}, nullptr},
      {"RCDATA", std::string(511, 'a') + "\nbc", {511, 3}, nullptr},
      {"RCDATA", a300 + "&e;" + a300, {300, 2, 300}, nullptr},
      {"RCDATA", "a < b && c;\r\nd\x7F]]>e&#66;", {}, "data \"a < b && c;\\nd\x7F]]>eB\""},
      {"CDATA", "x\r\n\r\ny </ z&e;", {}, "data \"x\\n\\ny </ z&e;\""},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    // The entity "e" is declared in every case, so where CDATA leaves "&e;" as written, the cause
    // is the content kind and not a missing declaration.
    ASSERT_TRUE(log.Parse(std::string("<!DOCTYPE d [<!ELEMENT d - - ") + c.kind + "><!ENTITY e \"xy\">]><d>" +
                          c.content + "</d>"))
        << c.content;
    if (!c.runs.empty()) { EXPECT_EQ(log.DataRuns(), c.runs) << c.content; }
    if (c.data) {
      EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), c.data), log.Lines().end()) << c.content;
    }
  }
}

TEST(RcdataContent, MessagesAfterTheContentKeepTheirPositions) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - (t,u)><!ELEMENT (t,u) - - RCDATA>]>"
                         "<d><t>one\ntwo &amp; three</t>\n<x>"));
  // The second number is the severity: the parse goes on after the two errors of 2 and ends at the
  // 3. Positions name the last character read: in "two &amp;" the semicolon is character 9, and in
  // "<x>" the ">" is character 3. They stay right only if the line feeds inside the RCDATA content
  // are counted.
  const std::vector<std::string> expected = {
      "21 2 83: In the document, line 2, character 9: A general entity is not declared. [Entity \"amp\".]",
      "3 2 97: In the document, line 3, character 3: An element is not allowed here. [Element \"x\" is not allowed in "
      "\"d\".]",
      "199 3 97: In the document, line 3, character 3: The input ended inside a construct. [The input ended before the "
      "open elements were ended.]"};
  EXPECT_EQ(log.Messages(), expected);
}

TEST(RcdataContent, ReferencesAreExpanded) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - RCDATA><!ENTITY e \"<i>\">]><d>a&e;&#66;</d>"))
      << log.Messages().front();
  // Markup that comes from an entity stays text in RCDATA, so "<i>" opens no element. The log
  // joins neighbouring pieces into one data line; only DataRuns shows where they were split.
  EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "data \"a<i>B\""), log.Lines().end());
}

}  // namespace
