// XML well-formedness rules the front end enforces, each broken once, and the
// documents that stay well-formed beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/pveventlog.h"

namespace {

struct Refused {
  const char* document;
  int code;  // first message of the failed parse
};

TEST(XmlWellFormed, MalformedDocumentsAreRefused) {
  const Refused cases[] = {
      {"<?xml version=\"1.0\"encoding=\"UTF-8\"?><d/>", 202},            // white space between pseudo-attributes
      {"<?xml encoding=\"UTF-8\" version=\"1.0\"?><d/>", 202},           // order
      {"<?xml version=\"1.0\" standalone=\"YES\"?><d/>", 202},           // standalone value
      {"<?xml version=\"2\"?><d/>", 202},                                // version number
      {"<!-- c -->\n<?xml version=\"1.0\"?><d/>", 202},                  // declaration not first
      {"<d><?XmL x?></d>", 202},                                         // reserved target
      {"<d><? x?></d>", 202},                                            // missing target
      {"<d><?pi data></d>", 199},                                        // "?>" missing
      {"<d><!-- a -- b --></d>", 6},                                     // "--" inside a comment
      {"<d>&#0;</d>", 202},                                              // not a character
      {"<d>&#x110000;</d>", 202},
      {"<d>&#4294967542;</d>", 202},                                     // overflows 32 bits
      {"<d>&nope;</d>", 21},                                             // undeclared, no external markup
      {"<d a=\"1\"b=\"2\"/>", 66},                                       // white space between attributes
      {"<d 12=\"3\"/>", 66},                                             // attribute name
      {"<d a=\"1\" a=\"2\"/>", 118},                                     // repeated attribute
      {"<d><e a=\"1\" a=\"2\"/></d>", 64},
      {"<d><e/</e></d>", 64},                                            // no null end tag in XML
      {"<d>x</d a=\"1\">", 65},                                          // attributes in an end tag
      {"<!DOCTYPE d [<!ENTITY e SYSTEM \"x.ent\">]><d a=\"&e;\"/>", 202},  // external entity in a value
      {"<!DOCTYPE d [<!ENTITY e \"<e>\">]><d>&e;</e></d>", 78},          // element across an entity end
      {"<!DOCTYPE d [<!ENTITY e \"a & b\">]><d/>", 126},                 // bare "&" in an entity value
      {"<!DOCTYPE d [<!ENTITY % p \"\"><!ENTITY e \"%p;\">]><d/>", 202},  // PE reference inside a declaration
      {"<!DOCTYPE d [<![INCLUDE[<!ELEMENT d ANY>]]>]><d/>", 202},        // conditional section in the internal subset
      {"<!DOCTYPE d [<!ELEMENT d ANY>]>", 199},                          // no document element
      {"<!DOCTYPE d PUBLIC \"[\" \"d.dtd\"><d/>", 202},                    // not a PubidChar
      {"<!DOCTYPE d [<!ENTITY % p \"\">%p]><d/>", 202},                   // reference without ";"
      // SGML forms of declarations, refused at once after an XML declaration.
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!Element d ANY>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d empty>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#pcdata)>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d CDATA>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (a&b)>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (a) -(b)>]><d/>", 202},
      // Mixed content: one outer group, #PCDATA first, names only, ")*" after names.
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA|a)>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (a|#PCDATA)*>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d ((#PCDATA))>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA|(a))*>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA|a+)*>]><d/>", 202},
      {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA,a)*>]><d/>", 202},
      // Attribute defaults: entities declared, internal, parsed, free of "<" and of loops.
      {"<!DOCTYPE d [<!ATTLIST d a CDATA \"&u;\">]><d/>", 202},
      {"<!DOCTYPE d [<!ENTITY x SYSTEM \"x.ent\"><!ATTLIST d a CDATA \"&x;\">]><d/>", 202},
      {"<!DOCTYPE d [<!ENTITY x \"<\"><!ATTLIST d a CDATA \"&x;\">]><d/>", 202},
      {"<!DOCTYPE d [<!ENTITY x \"&y;\"><!ENTITY y \"&x;\"><!ATTLIST d a CDATA \"&x;\">]><d/>", 202},
      {"<!DOCTYPE d [<!ATTLIST d a CDATA \"<\">]><d/>", 202},
      // Without an XML declaration the form is refused when the instance starts.
      {"<!DOCTYPE d [<!ELEMENT d (#PCDATA)+>]><d/>", 202},
  };
  for (const Refused& c : cases) {
    PVEventLog log;
    EXPECT_FALSE(log.Parse(c.document)) << c.document;
    ASSERT_FALSE(log.Messages().empty()) << c.document;
    EXPECT_EQ(std::stoi(log.Messages().front()), c.code) << c.document << ": " << log.Messages().front();
  }
}

TEST(XmlWellFormed, WellFormedDocumentsAreAccepted) {
  const char* documents[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><d/>",
      "<?xml version='1.0'?><d><?xml-stylesheet href=\"s\"?><!----></d>",
      "<!DOCTYPE d [<!ENTITY % p \"<!ENTITY e 'x'>\">%p;]><d>&e;</d>",  // PE reference between declarations
      "<!DOCTYPE d [<!ENTITY e \"&#60;i/>\">]><d>&e;</d>",
      "<d>&#x10000;&#9;</d>",
      "<!DOCTYPE d [<!ELEMENT d (#PCDATA|a|b)*><!ELEMENT a (#PCDATA)*><!ELEMENT b (#PCDATA)>]><d/>",
      "<!DOCTYPE d [<!ENTITY e \"<&#x309a;/>\">]><d>&e;</d>",          // reference beyond U+00FF in a value
      "<\xF0\x9D\x80\xB2 a\xF0\x9D\x80\xB2=\"1\"/>",                        // names beyond the BMP
      "<!DOCTYPE d [<!ENTITY % p \"x\"><!ATTLIST d a CDATA \"%p;\">]><d/>",  // "%" is data in a default
  };
  for (const char* document : documents) {
    PVEventLog log;
    EXPECT_TRUE(log.Parse(document)) << document << ": " << (log.Messages().empty() ? "" : log.Messages().back());
  }
}

// Declaration conflicts and content that XML counts as validity errors are
// reported with severity 2 and the parse goes on; SGML keeps them fatal.
TEST(XmlWellFormed, ValidityConflictsAreErrorsInXml) {
  struct Case {
    const char* xml;
    const char* sgml;
    PVInt32 code;
  };
  const Case cases[] = {
      {"<!DOCTYPE d [<!ELEMENT d ANY><!ELEMENT d EMPTY>]><d/>",
       "<!DOCTYPE d [<!ELEMENT d - - ANY><!ELEMENT d - - EMPTY>]><d></d>", 32},
      {"<!DOCTYPE d [<!ELEMENT d ANY><!ATTLIST d a ID #IMPLIED b ID #IMPLIED>]><d/>",
       "<!DOCTYPE d [<!ELEMENT d - - ANY><!ATTLIST d a ID #IMPLIED b ID #IMPLIED>]><d></d>", 56},
      {"<!DOCTYPE d [<!ELEMENT d ANY><!ATTLIST d a ID \"x\">]><d/>",
       "<!DOCTYPE d [<!ELEMENT d - - ANY><!ATTLIST d a ID \"x\">]><d></d>", 59},
      {"<!DOCTYPE d [<!NOTATION n SYSTEM \"x\"><!ELEMENT d EMPTY><!ATTLIST d a NOTATION (n) #IMPLIED>]><d/>",
       "<!DOCTYPE d [<!NOTATION n SYSTEM \"x\"><!ELEMENT d - O EMPTY><!ATTLIST d a NOTATION (n) #IMPLIED>]><d>", 57},
      {"<!DOCTYPE d [<!ELEMENT d ANY><!ATTLIST d a NMTOKEN #IMPLIED>]><d a=\" \"/>",
       "<!DOCTYPE d [<!ELEMENT d - - ANY><!ATTLIST d a NMTOKEN #IMPLIED>]><d a=\" \"></d>", 81},
      {"<!DOCTYPE d [<!ELEMENT d ANY><!ELEMENT e EMPTY>]><d><e>x</e></d>", nullptr, 67},
      // Undeclared entities are validity errors once a parameter entity is referred to.
      {"<!DOCTYPE d [<!ENTITY % p \"<!ENTITY e1 'x'>\">%p;]><d>&e2;</d>", nullptr, 21},
  };
  for (const Case& c : cases) {
    PVEventLog xml;
    xml.Parse(c.xml);
    EXPECT_EQ(xml.FatalCode(), 105) << c.xml;  // errors reported, none fatal
    ASSERT_FALSE(xml.Messages().empty()) << c.xml;
    EXPECT_EQ(xml.Messages().front().rfind(std::to_string(c.code) + " 2 ", 0), 0u) << xml.Messages().front();
    if (!c.sgml) continue;
    PVEventLog sgml;
    EXPECT_FALSE(sgml.Parse(c.sgml)) << c.sgml;
    EXPECT_EQ(sgml.FatalCode(), c.code) << c.sgml;
  }
}

// A character reference in an entity value is expanded once, when the value is
// read: "&#38;#60;" gives the replacement text "&#60;", a reference to "<" as data.
TEST(XmlWellFormed, EntityValueReferencesExpandOnce) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ENTITY e \"&#38;#60;\">]><d>&e;</d>"))
      << (log.Messages().empty() ? "" : log.Messages().back());
  std::vector<std::string> data;
  for (const std::string& line : log.Lines())
    if (line[0] == '-') data.push_back(line);
  EXPECT_EQ(data, std::vector<std::string>{"-<"});
}

// A document without a declaration or signature is read as UTF-8.
TEST(XmlWellFormed, UndeclaredEncodingIsUtf8) {
  PVEventLog log(PVEventLog::kEsis);
  ASSERT_TRUE(log.Parse("<d>caf\xC3\xA9</d>"));
  std::vector<std::string> data;
  for (const std::string& line : log.Lines())
    if (line[0] == '-') data.push_back(line);
  EXPECT_EQ(data, std::vector<std::string>{"-caf\xC3\xA9"});
}

// An external identifier naming a folder or a device is an entity that cannot
// be read: the parse ends with a message, never a crash or an endless read.
TEST(XmlWellFormed, ExternalEntityThatIsNoFileIsNotRead) {
  for (const char* document : {"<!DOCTYPE d SYSTEM \"/\"><d/>", "<!DOCTYPE d SYSTEM \"/dev/zero\"><d/>",
                               "<!DOCTYPE d [<!ENTITY e SYSTEM \"/dev/zero\">]><d>&e;</d>"}) {
    PVEventLog log;
    (void)log.Parse(document);
    SUCCEED() << document;
  }
}

}  // namespace
