#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/pveventlog.h"
#include "parser/pvparsercallbacks.h"
#include "parser/pvsgmldecl.h"

namespace {

// The default declaration has OMITTAG NO; these documents switch it on the
// way a declaration of their own would.
bool switchOnOmittag() {
  gSGMLDec->omittag = 1;
  sgmlApplyDeclaration();
  return false;
}

std::vector<std::string> omittagEvents(const std::string& document, PVEventLog& log) {
  log.SetCustomiser([] { gParserCallbacks.import.sgmlDeclaration = switchOnOmittag; });
  EXPECT_TRUE(log.Parse(document)) << (log.Messages().empty() ? "" : log.Messages().back());
  return log.Lines();
}

TEST(StateMachine, OmittedStartAndEndTagsAreInferred) {
  PVEventLog log;
  std::vector<std::string> events = omittagEvents(
      "<!DOCTYPE d [<!ELEMENT d O O (head, body)><!ELEMENT head O O (#PCDATA)>"
      "<!ELEMENT body - O (#PCDATA|p)*><!ELEMENT p - O (#PCDATA)>]>"
      "<d>Title text<body>para<p>one<p>two</d>",
      log);
  std::vector<std::string> expected = {
      "doctype d",       "start d",     "start head implied", "data \"Title text\"",
      "end head omitted", "start body", "data \"para\"",      "start p",
      "data \"one\"",     "end p omitted", "start p",         "data \"two\"",
      "end p omitted",    "end body omitted", "end d",
  };
  EXPECT_EQ(events, expected);
  // Notices 106 and 107 name the implied tags.
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("106 0 ", 0), 0u) << log.Messages().front();
}

TEST(StateMachine, ElementNotAllowedIsContentError3) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE a [<!ELEMENT a - - (b, c)><!ELEMENT b - - EMPTY><!ELEMENT c - - EMPTY>]>"
                         "<a><c></c><b></b></a>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("3 2 ", 0), 0u) << log.Messages().front();
}

TEST(StateMachine, IncompleteContentIsContentError12) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE a [<!ELEMENT a - - (b, c)><!ELEMENT b - - EMPTY><!ELEMENT c - - EMPTY>]>"
                         "<a><b></b></a>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("12 2 ", 0), 0u) << log.Messages().front();
}

TEST(StateMachine, OutsideValidatingModeAnEndTagClosesInnerElements) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<a><b><c>x</a>", nullptr, false));
  std::vector<std::string> expected = {"start a", "start b", "start c", "data \"x\"",
                                       "end c omitted", "end b omitted", "end a"};
  EXPECT_EQ(log.Lines(), expected);
}

TEST(StateMachine, EmptyElementEndsAtOnceAndDataThereIsFatal67) {
  PVEventLog log;
  const char* dtd = "<!DOCTYPE a [<!ELEMENT a - - (#PCDATA|e)*><!ELEMENT e - - EMPTY>]>";
  ASSERT_TRUE(log.Parse(std::string(dtd) + "<a><e></e><e/>t</a>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"doctype a", "start a", "start e", "end e", "start e",
                                                   "end e omitted", "data \"t\"", "end a"}));
  EXPECT_FALSE(log.Parse(std::string(dtd) + "<a><e>text</e></a>"));
  EXPECT_EQ(log.FatalCode(), 67);
}

TEST(StateMachine, DeepNestingAsksOnceAndGoesOn) {
  std::string document;
  for (int i = 0; i < 60; ++i) document += "<x>";
  for (int i = 0; i < 60; ++i) document += "</x>";
  PVEventLog log;
  ASSERT_TRUE(log.Parse(document));
  EXPECT_EQ(log.Lines().size(), 120u);
}

}  // namespace
