// Faults of the front end found by comparing it with other SGML and XML tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"

namespace {

// Ends each line with a newline, the last one too, so expected texts must end in "\n".
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(FrontEndFaults, XmlPredefinedEntitiesNeedNoDeclaration) {
  const char* documents[] = {
      "<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ELEMENT d (#PCDATA)>]>\n<d>&amp;&lt;&gt;&apos;&quot;</d>",
      "<d>&amp;&lt;&gt;&apos;&quot;</d>",
  };
  for (const char* document : documents) {
    PVEventLog log(PVEventLog::kEsis);
    ASSERT_TRUE(log.Parse(document)) << document;
    EXPECT_TRUE(log.Messages().empty()) << joined(log.Messages());
    // Only data lines are compared, because the first document also gives a line for its XML
    // declaration. The five references must come as one run of data, not as five.
    std::vector<std::string> data;
    for (const std::string& line : log.Lines())
      if (line[0] == '-') data.push_back(line);
    EXPECT_EQ(data, std::vector<std::string>{"-&<>'\""}) << document;
  }
}

TEST(FrontEndFaults, DeclaredEntityStillWinsOverPredefinedOne) {
  PVEventLog log(PVEventLog::kEsis);
  // The quote is written as &#34; because a bare one would end the entity's literal.
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ENTITY quot \"&#34;\">]><d>&quot;</d>"));
  EXPECT_EQ(joined(log.Lines()), "(d\n-\"\n)d\nC\n");
}

TEST(FrontEndFaults, SgmlOmittedEndTagsAreInferred) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - (x*)><!ELEMENT x - O (#PCDATA)>]><d><x>one<x>two</d>"))
      << joined(log.Messages());
  EXPECT_FALSE(log.ErrorsSeen()) << joined(log.Messages());
  // Element x may omit its end tag and holds only text, so the second x start tag closes the first
  // x, and the end tag of d closes the second. Both ends are marked as omitted, and neither counts
  // as an error.
  EXPECT_EQ(joined(log.Lines()),
            "doctype d\nstart d\nstart x\ndata \"one\"\nend x omitted\nstart x\ndata \"two\"\nend x omitted\nend d\n");
}

TEST(FrontEndFaults, XmlDeclarationKeepsTagsRequired) {
  // With an XML declaration minimisation flags do not switch tag omission on.
  PVEventLog log;
  // The DTD and content are those of the test above; only the XML declaration differs, and it
  // alone turns the accepted document into a refused one.
  EXPECT_FALSE(log.Parse("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d - - (x*)><!ELEMENT x - O (#PCDATA)>]>"
                         "<d><x>one<x>two</d>"));
}

TEST(FrontEndFaults, MessageLocationGivesLineAndColumn) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<?xml version=\"1.0\"?>\n<d>\n\n\n\n\n\n<a></b>\n</d>\n"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_NE(log.Messages().back().find("line 8, character 7:"), std::string::npos) << log.Messages().back();
}

TEST(FrontEndFaults, ColumnSurvivesLookAheadOverLineEnds) {
  // A comment spanning lines is read with look-ahead and push-back.
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<d>\n<!-- a\nb -->\nxy</e>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_NE(log.Messages().back().find("line 4, character 6:"), std::string::npos) << log.Messages().back();
}

TEST(FrontEndFaults, EntityReferencesInAttributeValuesAreExpanded) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ATTLIST d a CDATA #IMPLIED><!ENTITY co \"C\">]>"
                        "<d a=\"1&co;2&#65;&lt;&amp;\">x</d>"))
      << joined(log.Messages());
  EXPECT_EQ(log.Lines().at(1), "start d a=\"1C2A<&\"");
}

TEST(FrontEndFaults, MarkedSectionsWorkInTheInternalSubset) {
  PVEventLog log(PVEventLog::kEsis);
  // The ignored section declares d with other content. Were it read, d would be declared twice and
  // the text "x" would not fit the first model, so the parse succeeds only if the parameter
  // entity's keyword takes effect.
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ENTITY % skip \"IGNORE\"><![ %skip; [<!ELEMENT d - - (b)>]]>"
                        "<![ INCLUDE [<!ELEMENT d - - (#PCDATA)>]]>]><d>x</d>"))
      << joined(log.Messages());
  EXPECT_EQ(joined(log.Lines()), "(D\n-x\n)D\nC\n");
}

// An SGML instance marks its sections as a DTD does: keywords and parameter
// entities; the event names the entities the section itself names.
TEST(FrontEndFaults, AnSgmlInstanceMarksSectionsByKeywordsAndEntities) {
  const std::string document = "<!DOCTYPE d [<!ENTITY % skip \"IGNORE\"><!ENTITY % both \"%skip; TEMP\">"
                               "<!ELEMENT d - - (#PCDATA)>]><d>a<![ %skip; [b]]>c<![ INCLUDE [d]]>"
                               "<![ %both; [e]]><![CDATA[<f>]]></d>";
  PVEventLog esis(PVEventLog::kEsis);
  ASSERT_TRUE(esis.Parse(document)) << joined(esis.Messages());
  // "b" and "e" are ignored, while the CDATA section gives its "<f>" as text. Sections have no
  // ESIS lines of their own, so the remaining pieces join into a single data line.
  EXPECT_EQ(joined(esis.Lines()), "(D\n-acd<f>\n)D\nC\n") << "IGNORE skipped as onsgmls does";
  PVEventLog log;
  ASSERT_TRUE(log.Parse(document)) << joined(log.Messages());
  // The status is the combined effect of the keywords, the literal part only those written in the
  // section itself. So %skip gives 16 with literal 0, INCLUDE gives 2 and 2, and %both adds TEMP's
  // 1 to the 16 of the nested %skip. That inner entity is not named in the event.
  const std::vector<std::string> sections = {
      "marked-section status=16 literal=0 references=0 %skip",
      "marked-section status=2 literal=2 references=0",
      "marked-section status=17 literal=0 references=0 %both",
      "marked-section status=8 literal=8 references=0",
  };
  std::vector<std::string> starts;
  // The longer prefix leaves out the marked-section-end lines.
  for (const std::string& line : log.Lines())
    if (line.starts_with("marked-section status")) starts.push_back(line);
  EXPECT_EQ(starts, sections);
}

// XML's instance has CDATA sections only.
TEST(FrontEndFaults, AnXmlInstanceRefusesStatusKeywords) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d><![INCLUDE[x]]></d>"));
  ASSERT_FALSE(log.Messages().empty());
  // The same log is used again, so the first document's failure must not carry over into this
  // parse.
  EXPECT_TRUE(log.Parse("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d><![CDATA[<x>]]></d>"))
      << joined(log.Messages());
}

}  // namespace
