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

// Kept to its messages, the log reports what a full log reports of the same
// parse, validating or not, and records no events.
TEST(EventLogMessagesOnly, TheSameMessagesWithoutEvents) {
  struct Case {
    const char* what;
    const char* document;
    bool validating;
  };
  const Case cases[] = {
      {"well-formed, no DTD", "<doc><p a='1'>text &amp; <b/></p><!-- c --><?pi x?></doc>", true},
      {"an end tag that closes nothing", "<doc><p>text</q></doc>", false},
      {"not well-formed: an attribute twice", "<doc a='1' a='2'/>", false},
      {"an undefined entity", "<doc>&nowhere;</doc>", true},
      {"invalid against its DTD",
       "<!DOCTYPE doc [<!ELEMENT doc (p)><!ELEMENT p (#PCDATA)>]><doc><q/></doc>", true},
      {"the same without validation",
       "<!DOCTYPE doc [<!ELEMENT doc (p)><!ELEMENT p (#PCDATA)>]><doc><q/></doc>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PVEventLog full;
    const bool fullParsed = full.Parse(c.document, nullptr, c.validating);
    PVEventLog messages(PVEventLog::kMessagesOnly);
    const bool parsed = messages.Parse(c.document, nullptr, c.validating);
    EXPECT_EQ(parsed, fullParsed);
    EXPECT_EQ(messages.Messages(), full.Messages());
    EXPECT_EQ(messages.ErrorsSeen(), full.ErrorsSeen());
    EXPECT_EQ(messages.FatalCode(), full.FatalCode());
    EXPECT_TRUE(messages.Lines().empty());
  }
}
