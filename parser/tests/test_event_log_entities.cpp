#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"

// ESIS writes internal CDATA entities as data, internal SDATA entities as
// \|text\| inside the data, and only external data entities as "&name".
TEST(EventLogEntities, DataEntitiesInEsis) {
  const char document[] =
      "<!DOCTYPE p [\n"
      "<!ELEMENT p - - (#PCDATA)>\n"
      "<!ENTITY eacute CDATA \"&#233;\">\n"
      "<!ENTITY amp SDATA \"[amp ]\">\n"
      "<!NOTATION gif SYSTEM \"gif\">\n"
      "<!ENTITY pic SYSTEM \"pic.gif\" CDATA gif>\n"
      "]>\n"
      "<p>caf&eacute; &amp; back\\slash &pic; end</p>";
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse(document)) << (log.Messages().empty() ? "" : log.Messages().front());
  const std::vector<std::string> expected = {"(P", "-caf\xC3\xA9 \\|[amp ]\\| back\\\\slash ", "&pic", "- end", ")P", "C"};
  EXPECT_EQ(log.Lines(), expected);
}
