#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/pveventlog.h"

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

TEST(EventLogXml, RecordEndsInValidatingMode) {
  // A record end right after a start tag and right before an end tag is not data.
  EXPECT_EQ(eventsOf("<a>\nline\n</a>"),
            (std::vector<std::string>{"start a", "data \"line\"", "end a"}));
  EXPECT_EQ(eventsOf("<a>\nline\n</a>", false),
            (std::vector<std::string>{"start a", "data \"\\nline\\n\"", "end a"}));
}

TEST(EventLogXml, EsisNotation) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse("<a href=\"x\">t<?p q?>u</a>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Ahref CDATA x", "(a", "-t", "?p q", "-u", ")a", "C"}));
}

}  // namespace
