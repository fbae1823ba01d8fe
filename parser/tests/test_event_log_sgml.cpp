#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/pveventlog.h"

namespace {

const char kMemo[] =
    "<!DOCTYPE memo [\n"
    "<!ELEMENT memo - - (to, body)>\n"
    "<!ELEMENT to - - (#PCDATA)>\n"
    "<!ELEMENT body - - (#PCDATA|em)*>\n"
    "<!ELEMENT em - - (#PCDATA)>\n"
    "<!ELEMENT img - O EMPTY>\n"
    "<!ATTLIST memo status (draft|final) \"draft\" id ID #IMPLIED>\n"
    "<!ATTLIST body img CDATA #IMPLIED>\n"
    "<!ENTITY co \"Company\">\n"
    "<!-- comment in the subset -->\n"
    "]>\n"
    "<memo id=\"m1\">\n<to>Ann</to>\n<body>From &co; with <em>care</em><?sgml-pi>.\n</body>\n</memo>\n";

TEST(EventLogSgml, InternalSubsetDocument) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse(kMemo)) << (log.Messages().empty() ? "" : log.Messages().front());
  std::vector<std::string> expected = {
      "doctype memo",
      "comment \" comment in the subset \"",
      "start memo status=\"draft\" id=\"m1\"",
      "start to",
      "data \"Ann\"",
      "end to",
      "start body",
      "data \"From Company with \"",
      "start em",
      "data \"care\"",
      "end em",
      "pi \"sgml-pi\"",
      "data \".\"",
      "end body",
      "end memo",
  };
  EXPECT_EQ(log.Lines(), expected);
  EXPECT_TRUE(log.Messages().empty());
}

TEST(EventLogSgml, EsisOfInternalSubsetDocument) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse(kMemo));
  std::vector<std::string> expected = {
      "Astatus TOKEN draft", "Aid TOKEN m1", "(memo", "(to", "-Ann", ")to", "Aimg IMPLIED", "(body",
      "-From Company with ", "(em", "-care", ")em", "?sgml-pi", "-.", ")body", ")memo", "C",
  };
  EXPECT_EQ(log.Lines(), expected);
}

TEST(EventLogSgml, ContentErrorsCarryNumberSeverityAndPosition) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE a [<!ELEMENT a - - (b)><!ELEMENT b - - EMPTY>]><a>text<b></b></a>"));
  ASSERT_FALSE(log.Messages().empty());
  // Data where the model allows none (67), then the validating parse fails (105).
  EXPECT_EQ(log.Messages().front().rfind("67 2 ", 0), 0u) << log.Messages().front();
  EXPECT_EQ(log.FatalCode(), 105);
}

}  // namespace
