#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"

namespace {

std::vector<std::string> eventsOf(const std::string& document, bool validating = true) {
  PVEventLog log;
  EXPECT_TRUE(log.Parse(document, nullptr, validating)) << (log.Messages().empty() ? "" : log.Messages().front());
  return log.Lines();
}

TEST(EventLogXml, ElementsDataCommentsAndProcessingInstructions) {
  std::vector<std::string> expected = {
      "encoding bom=0 code=4",
      "pi \"xml version=\\\"1.0\\\" encoding=\\\"UTF-8\\\"\"",
      "comment \" head \"",
      "start doc",
      "data \"Hello \"",
      "start b",
      "data \"bold\"",
      "end b",
      "pi \"target data\"",
      "start br",
      "end br omitted",
      "end doc",
  };
  EXPECT_EQ(eventsOf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- head -->\n"
                     "<doc>Hello <b>bold</b><?target data?><br/></doc>\n"),
            expected);
}

TEST(EventLogXml, AttributesAndNamespaces) {
  std::vector<std::string> expected = {
      "start r {urn:a} xmlns=\"urn:a\" xmlns:p=\"urn:p\"",
      "start p:x {urn:p} p:at{urn:p}=\"1\" plain=\"two words\"",
      "end p:x omitted",
      "start y {urn:a}",
      "end y",
      "end r",
  };
  EXPECT_EQ(eventsOf("<r xmlns=\"urn:a\" xmlns:p='urn:p'><p:x p:at=\"1\" plain=\"two words\"/><y></y></r>"),
            expected);
}

// A declaration is in scope for its element's descendants only: a nearer one
// hides it, and it ends with the element that made it, however deep the
// elements between them without declarations go.
TEST(EventLogXml, NamespaceScopesEndWithTheirDeclaringElement) {
  std::vector<std::string> expected = {
      "start r",
      "start a {urn:a} xmlns=\"urn:a\"",
      "start b {urn:a}",
      "start c {urn:c} xmlns=\"urn:c\"",
      "start d {urn:c}",
      "end d omitted",
      "end c",
      "start e {urn:a}",
      "end e omitted",
      "end b",
      "end a",
      "start f",
      "end f omitted",
      "end r",
  };
  EXPECT_EQ(eventsOf("<r><a xmlns=\"urn:a\"><b><c xmlns=\"urn:c\"><d/></c><e/></b></a><f/></r>"), expected);
}

TEST(EventLogXml, CdataSectionsAndCharacterReferences) {
  std::vector<std::string> expected = {
      "start a",
      "data \"x\"",
      "marked-section status=8 literal=8 references=0",
      "data \"<raw>&amp;\"",
      "marked-section-end",
      "data \"AB\"",
      "end a",
  };
  EXPECT_EQ(eventsOf("<a>x<![CDATA[<raw>&amp;]]>&#65;&#x42;</a>"), expected);
}

// The section's text comes whole up to the first "]]>", however its
// brackets, line ends, length and characters beyond ASCII fall.
TEST(EventLogXml, CdataSectionsEndAtTheirFirstClose) {
  const std::string longText(600, 'x');
  const struct {
    std::string text, data;
  } cases[] = {
      {"]", "]"},
      {"a]]b]>c", "a]]b]>c"},
      {"a]]]", "a]]]"},
      {"]]]", "]]]"},
      {"a\nb", "a\\nb"},
      {"\xC3\xA9]x", "\xC3\xA9]x"},
      {longText + "]" + longText, longText + "]" + longText},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> expected = {
        "start a", "marked-section status=8 literal=8 references=0", "data \"" + c.data + "\"",
        "marked-section-end", "data \"z\"", "end a",
    };
    EXPECT_EQ(eventsOf("<a><![CDATA[" + c.text + "]]>z</a>"), expected) << c.text;
  }
  EXPECT_EQ(eventsOf("<a><![CDATA[]]></a>"),
            (std::vector<std::string>{"start a", "marked-section status=8 literal=8 references=0",
                                      "marked-section-end", "end a"}));
}

TEST(EventLogXml, RecordEndsInValidatingMode) {
  // A record end right after a start tag and right before an end tag is not data.
  EXPECT_EQ(eventsOf("<a>\nline\n</a>"),
            (std::vector<std::string>{"start a", "data \"line\"", "end a"}));
  EXPECT_EQ(eventsOf("<a>\nline\n</a>", false),
            (std::vector<std::string>{"start a", "data \"\\nline\\n\"", "end a"}));
}

// A tag's values are its own: a REQUIRED attribute given by one tag of an
// element is missing from the next one that leaves it out, a default comes
// back after a tag that gave another value, and an element whose attributes
// are all implied reports nothing for a tag that gives none, nor a value an
// earlier tag gave (its later tags, giving one value each, give only theirs).
TEST(EventLogXml, RepeatedTagsOfAnElementEachGetTheirOwnAttributes) {
  PVEventLog log;
  log.Parse("<!DOCTYPE d [<!ELEMENT d (x|i)*><!ELEMENT x EMPTY><!ELEMENT i EMPTY>\n"
            "<!ATTLIST x id ID #REQUIRED kind (a|b) 'a'><!ATTLIST i n CDATA #IMPLIED m CDATA #IMPLIED>]>\n"
            "<d><x id='one' kind='b'/><x/><x id='two'/><i n='3'/><i/><i m='4'/><i n='5' m='6'/><i n='7'/></d>");
  const std::vector<std::string> expected = {
      "doctype d",
      "start d",
      "start x id=\"one\" kind=\"b\"", "end x omitted",
      "start x kind=\"a\"", "end x omitted",
      "start x id=\"two\" kind=\"a\"", "end x omitted",
      "start i n=\"3\"", "end i omitted",
      "start i", "end i omitted",
      "start i m=\"4\"", "end i omitted",
      "start i n=\"5\" m=\"6\"", "end i omitted",
      "start i n=\"7\"", "end i omitted",
      "end d",
  };
  EXPECT_EQ(log.Lines(), expected);
  // One missing value, then the summary of a document with errors.
  ASSERT_EQ(log.Messages().size(), 2u);
  EXPECT_EQ(log.Messages()[0].rfind("44 ", 0), 0u) << log.Messages()[0];
  EXPECT_NE(log.Messages()[0].find("attribute id"), std::string::npos) << log.Messages()[0];
  EXPECT_EQ(log.Messages()[1].rfind("105 ", 0), 0u) << log.Messages()[1];
}

TEST(EventLogXml, EsisNotation) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse("<a href=\"x\">t<?p q?>u</a>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Ahref CDATA x", "(a", "-t", "?p q", "-u", ")a", "C"}));
}

}  // namespace
