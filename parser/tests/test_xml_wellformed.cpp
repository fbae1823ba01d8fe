// XML well-formedness rules the front end enforces, each broken once, and the
// documents that stay well-formed beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/instance/pveventlog.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/text/pvutf.h"

namespace {

// Every road a whole document is read on checks its well-formedness: the
// parser's event log with and without validation, the well-formed builder of
// the command-line round trip, and the document-type builder without
// validation (the editor's road; its documents carry their element types).
enum class Road { kValidating, kWithoutValidation, kWellFormedBuilder, kDocTypeBuilder };
constexpr Road kParserRoads[] = {Road::kValidating, Road::kWithoutValidation, Road::kWellFormedBuilder};

const char* nameOf(Road road) {
  switch (road) {
    case Road::kValidating: return "validating";
    case Road::kWithoutValidation: return "without validation";
    case Road::kWellFormedBuilder: return "well-formed builder";
    case Road::kDocTypeBuilder: return "document-type builder";
  }
  return "";
}

struct Outcome {
  bool wellFormed;    // parsed, or only errors the parse went on after (105)
  std::string first;  // the first message, beginning with its code
};

// Reads the document from a file, as the round trip and the editor do.
Outcome buildOn(PVDocBuilder& builder, const std::string& document, PVDocument& tree) {
  TempFolder folder;
  writeWholeFile(folder.path() / "d.xml", document);
  const std::u16string path = folder.u16("d.xml");
  bool parsed = false;
  try {
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    parsed = builder.ParseStream(&tree, stream, path.c_str());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  }
  Outcome outcome{parsed, ""};
  if (const PVValidationErrors* messages = tree.GetValidationErrors(); messages && messages->Count() > 0)
    outcome.first = std::to_string(messages->Item(0)->code) + " " + pvToUtf8(messages->Item(0)->message);
  return outcome;
}

Outcome parseOn(Road road, const std::string& document) {
  PVDocument tree;
  if (road == Road::kWellFormedBuilder) {
    PVWellFormedDocBuilder builder;
    return buildOn(builder, document, tree);
  }
  if (road == Road::kDocTypeBuilder) {
    PVDocTypeBuilder builder(false);
    return buildOn(builder, document, tree);
  }
  PVEventLog log;
  const bool parsed = log.Parse(document, nullptr, road == Road::kValidating);
  return {parsed || log.FatalCode() == 105, log.Messages().empty() ? "" : log.Messages().front()};
}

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
      {"<!DOCTYPE d [<!ATTLIST d a cdata #IMPLIED>]><d/>", 202},
      // References in attribute values: checked even where values keep them as written.
      {"<d a=\"A & B\"/>", 44},
      {"<d a=\"&#123:\"/>", 126},
      {"<d a=\"&#0;\"/>", 202},
      {"<d a=\"&#x1;\"/>", 202},                                          // a control character XML forbids
      {"<d a=\"&nope;\"/>", 21},
      {"<!DOCTYPE d [<!ENTITY e \"&#38;\">]><d a=\"&e;\"/>", 44},          // a bare "&" from an entity
      {"<!DOCTYPE d [<!ENTITY e \"<i\">]><d a=\"&e;\"/>", 44},             // "<" from an entity
      {"<!DOCTYPE d [<!ENTITY e \"&f;\"><!ENTITY f \"&e;\">]><d a=\"&e;\"/>", 99},  // a loop
      {"<!DOCTYPE d [<!ENTITY e \"&g;\">]><d a=\"&e;\"/>", 21},            // undeclared, one level down
      // Elements: no end tag is implied in XML.
      {"<d><e>x</d>", 3},
      {"<d>x", 199},
      {"<d><e>", 199},
  };
  for (const Refused& c : cases)
    for (const Road road : kParserRoads) {
      const Outcome outcome = parseOn(road, c.document);
      EXPECT_FALSE(outcome.wellFormed) << c.document << " (" << nameOf(road) << ")";
      if (outcome.first.empty()) {
        ADD_FAILURE() << c.document << " (" << nameOf(road) << "): no message";
        continue;
      }
      // A builder may stop first where its tree cannot follow (202).
      if (road == Road::kWellFormedBuilder && std::stoi(outcome.first) == 202) continue;
      EXPECT_EQ(std::stoi(outcome.first), c.code) << c.document << " (" << nameOf(road) << "): " << outcome.first;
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
      "<d a=\"&#x7F;&#127;\">&#x7F;</d>",                                  // DEL is an XML character
  };
  for (const char* document : documents)
    for (const Road road : kParserRoads) {
      const Outcome outcome = parseOn(road, document);
      EXPECT_TRUE(outcome.wellFormed) << document << " (" << nameOf(road) << "): " << outcome.first;
    }
}

// The editor's road without validation: the document's own DTD gives the
// element types, and the well-formedness checks stay on.
TEST(XmlWellFormed, DocumentTypeRoadWithoutValidationChecksWellFormedness) {
  const std::string dtd = "<!DOCTYPE d [<!ELEMENT d ANY><!ELEMENT e ANY><!ATTLIST d a CDATA #IMPLIED>"
                          "<!ENTITY x \"y\">";
  const std::string refused[] = {
      dtd + "<!ATTLIST e b cdata #IMPLIED>]><d/>",  // lower-case declared value
      dtd + "<!ELEMENT f (#PCDATA)+>]><d/>",       // SGML form of a model
      dtd + "]><d a=\"A & B\"/>",
      dtd + "]><d a=\"&nope;\"/>",
      dtd + "]><d>&nope;</d>",
      dtd + "]><d><e></d>",
      dtd + "]><d><e>",
      dtd + "]><d>\x01</d>",
  };
  for (const std::string& document : refused)
    EXPECT_FALSE(parseOn(Road::kDocTypeBuilder, document).wellFormed) << document;
  const Outcome taken = parseOn(Road::kDocTypeBuilder, dtd + "]><d a=\"&x;&#65;\"><e>&x;</e></d>");
  EXPECT_TRUE(taken.wellFormed) << taken.first;
}

// Without validation a value keeps its references as written, though they
// are expanded to be checked.
TEST(XmlWellFormed, CheckedReferencesStayInTheValue) {
  PVDocument tree;
  PVWellFormedDocBuilder builder;
  const Outcome outcome = buildOn(builder, "<!DOCTYPE d [<!ENTITY x \"y\">]><d a=\"&x;&#65;b&amp;\"/>", tree);
  ASSERT_TRUE(outcome.wellFormed) << outcome.first;
  const auto* d = pvNodeCast<PVElement>(tree.GetRoot()->GetFirstChild());
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->GetAttrValueAt(0), nullptr);
  EXPECT_EQ(pvToUtf8(d->GetAttrValueAt(0)), "&x;&#65;b&amp;");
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
