#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"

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

// Without an SGML declaration of its own the document is read under the
// reference concrete syntax: ESIS gives names and name tokens in upper case.
TEST(EventLogSgml, EsisOfInternalSubsetDocument) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse(kMemo));
  std::vector<std::string> expected = {
      "ASTATUS TOKEN DRAFT", "AID TOKEN M1", "(MEMO", "(TO", "-Ann", ")TO", "AIMG IMPLIED", "(BODY",
      "-From Company with ", "(EM", "-care", ")EM", "?sgml-pi", "-.", ")BODY", ")MEMO", "C",
  };
  EXPECT_EQ(log.Lines(), expected);
}

// SDATA text in ESIS stands between \| marks, in data and in CDATA values
// alike (given in the tag or by a default whose reference has no ";"); a
// record end before an SDATA reference is data, as before any data.
TEST(EventLogSgml, EsisOfSdataInDataAndAttributeValues) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - (#PCDATA|u)*><!ELEMENT u - O EMPTY>\n"
                        "<!ENTITY lowbar SDATA \"[lowbar]\"><!ENTITY nam SDATA \"nam\">\n"
                        "<!ATTLIST u url CDATA #IMPLIED name CDATA \"&nam\">]>\n"
                        "<d>a\n&lowbar;b<u url=\"x&lowbar;y\"></d>\n"))
      << (log.Messages().empty() ? "" : log.Messages().front());
  std::vector<std::string> expected = {
      "(D", "-a\\n\\|[lowbar]\\|b", "AURL CDATA x\\|[lowbar]\\|y", "ANAME CDATA \\|nam\\|", "(U", ")U", ")D", "C",
  };
  EXPECT_EQ(log.Lines(), expected);
}

// A required attribute that the tag does not give has no value: ESIS has no
// line for it, where an implied one is IMPLIED.
TEST(EventLogSgml, EsisHasNoLineForARequiredAttributeNotGiven) {
  PVEventLog log(PVEventLog::kEsis);
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!ATTLIST d alt CDATA #REQUIRED n CDATA #IMPLIED>]>"
                         "<d>x</d>"));
  std::vector<std::string> expected = {"AN IMPLIED", "(D", "-x", ")D"};
  EXPECT_EQ(log.Lines(), expected);
}

// Each tag of an element gets its own attribute values, whatever the tag
// before gave: implied ones (a tag that gives none sets up no entry), declared
// defaults (a tag that gives none takes the entries of the element's last
// such tag), CURRENT values (the last one given) and SDATA defaults.
TEST(EventLogSgml, EsisOfRepeatedTagsGivesEachItsOwnValues) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - (i|v|c|u)*><!ELEMENT (i|v|c|u) - O EMPTY>\n"
                        "<!ENTITY nam SDATA \"nam\">\n"
                        "<!ATTLIST i a CDATA #IMPLIED b CDATA #IMPLIED>\n"
                        "<!ATTLIST v a CDATA \"one\" b (x|y) y>\n"
                        "<!ATTLIST c a CDATA #CURRENT>\n"
                        "<!ATTLIST u name CDATA \"&nam\">]>\n"
                        "<d><i b=\"given\"><i><v><v a=\"two\" b=\"x\"><v><c a=\"first\"><c><u><u name=\"n\"><u></d>\n"))
      << (log.Messages().empty() ? "" : log.Messages().front());
  std::vector<std::string> expected = {
      "(D",
      "AA IMPLIED", "AB CDATA given", "(I", ")I",
      "AA IMPLIED", "AB IMPLIED", "(I", ")I",
      "AA CDATA one", "AB TOKEN Y", "(V", ")V",
      "AA CDATA two", "AB TOKEN X", "(V", ")V",
      "AA CDATA one", "AB TOKEN Y", "(V", ")V",
      "AA CDATA first", "(C", ")C",
      "AA CDATA first", "(C", ")C",
      "ANAME CDATA \\|nam\\|", "(U", ")U",
      "ANAME CDATA n", "(U", ")U",
      "ANAME CDATA \\|nam\\|", "(U", ")U",
      ")D", "C",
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

// End tags: named, empty (closing the open element), and malformed ones,
// each with what it gives in SGML and in XML.
TEST(EventLogSgml, EndTagForms) {
  const std::string memo =
      "<!DOCTYPE memo [<!ELEMENT memo - - (to, body)><!ELEMENT to - - (#PCDATA)>"
      "<!ELEMENT body - - (#PCDATA|em)*><!ELEMENT em - - (#PCDATA)>]>\n";
  struct Case {
    std::string document;
    bool validating;
    std::vector<std::string> esis;  // for a document read to its end
    PVInt32 fatalCode;              // 0: read to the end
    std::string message;            // the start of the first message
  };
  const Case cases[] = {
      {memo + "<memo><to>Ann</><body>A <em>b</> c</body  ></>", true,
       {"(MEMO", "(TO", "-Ann", ")TO", "(BODY", "-A ", "(EM", "-b", ")EM", "- c", ")BODY", ")MEMO", "C"}, 0, ""},
      {"<?xml version=\"1.0\"?>\n<a><b>x</b ></a>", false, {"?xml version=\"1.0\"", "(a", "(b", "-x", ")b", ")a", "C"}, 0, ""},
      {"<?xml version=\"1.0\"?>\n<a><b>x</></a>", false, {}, 65, "65 3 32:"},
      {"<?xml version=\"1.0\"?>\n<a><b>x</ b></a>", false, {}, 65, "65 3 31:"},
  };
  for (const Case& c : cases) {
    PVEventLog log(PVEventLog::kEsis);
    const bool read = log.Parse(c.document, nullptr, c.validating);
    EXPECT_EQ(log.FatalCode(), c.fatalCode) << c.document;
    if (c.fatalCode == 0) {
      EXPECT_TRUE(read) << c.document;
      EXPECT_EQ(log.Lines(), c.esis) << c.document;
      EXPECT_TRUE(log.Messages().empty()) << c.document << ": " << log.Messages().front();
    } else {
      ASSERT_FALSE(log.Messages().empty()) << c.document;
      EXPECT_EQ(log.Messages().front().rfind(c.message, 0), 0u) << log.Messages().front();
    }
  }
}

}  // namespace
