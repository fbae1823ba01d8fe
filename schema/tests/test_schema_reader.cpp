/*
 * Writes small schema documents to a temporary folder, loads main.xsd through a schema set and
 * checks either the reason for a failed load or the declarations left in the table. Most tests go
 * through one helper that returns an empty reason on success; those that need the folder's path or
 * a resolver they can question build the set themselves. A table is filled by one load only, so
 * each load gets a new one. One test also writes a loaded table as a compiled record and checks
 * the copy read back.
 */
#include "base/core/pvformat.h"
#include "platform/text/pvutf.h"
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaenumeration.h"
#include "schema/pvschemafacets.h"
#include "schema/pvschemagroupparticle.h"
#include "schema/pvschemalisttype.h"
#include "schema/pvschemamessages.h"
#include "schema/pvschemareader.h"
#include "schema/pvschemaresolver.h"
#include "schema/pvschemaset.h"
#include "schema/pvschemauniontype.h"
#include "schema_record_util.h"
#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kXs = "xmlns:xs='http://www.w3.org/2001/XMLSchema'";

// Widens each char to one UTF-16 unit without decoding, so it suits ASCII text only.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// A folder of schema documents written for one test, removed afterwards.
class SchemaFolder {
public:
  explicit SchemaFolder(const std::map<std::string, std::string>& files) {
    // The name joins the running test's name and a counter, so several folders made within one
    // test stay apart. A folder of that name left over from an earlier run is cleared first.
    folder_ = fs::path(testing::TempDir()) /
              ("schema-reader-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(++serial_));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The stream is a temporary, so each file is closed and complete at the end of its statement,
    // before a load opens it. Binary mode keeps line ends as written, which matters for reported
    // line numbers.
    for (const auto& [name, text] : files) std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  ~SchemaFolder() { fs::remove_all(folder_); }
  std::u16string Path(const std::string& name) const { return Wide((folder_ / name).string()); }

private:
  fs::path folder_;
  static inline int serial_ = 0;
};

// The reason a load of main.xsd fails with; empty when it loads.
std::u16string LoadReason(PVSchemaDeclTable& table, const std::map<std::string, std::string>& files,
                          PVSchemaResolver* resolver = nullptr) {
  // The files exist only until this function returns. The table belongs to the caller and is used
  // after the folder is gone, so a test that needs a path in its expectation has to keep its own
  // folder.
  const SchemaFolder folder(files);
  PVSchemaSet set(table, resolver);
  return set.LoadQuietly(folder.Path("main.xsd"), u"");
}

// Wraps the body in a schema element with the xs prefix bound. The second argument goes into the
// start tag, for a target namespace or further prefixes. With no target namespace the declarations
// land in the grammar of the empty namespace.
std::string Schema(const std::string& body, const std::string& attributes = "") {
  return std::string("<xs:schema ") + kXs + " " + attributes + ">" + body + "</xs:schema>";
}

// Builds the full text of a message that takes an insert, for comparing whole reasons. Messages
// without one go through MessageText.
std::u16string Formatted(PVUInt16 message, const std::u16string& insert) {
  std::u16string text;
  return pvFormatMessageString(text, message, insert);
}

// One schema that must fail to load. The files map needs a main.xsd, since that is the one loaded;
// others are reached from it by include, import or redefine.
struct RefusedCase {
  const char* what;
  std::map<std::string, std::string> files;
  PVUInt16 message;
  std::u16string insert = {};  // the message's insert, when it has one
};

TEST(SchemaReader, RefusesFaultySchemasWithTheirMessage) {
  const std::string ns = "targetNamespace='urn:t' xmlns:t='urn:t'";
  // Reasons are compared as whole texts, so a case passes only when its own fault is the first one
  // reported. The pair of redefine cases shows an order: alone, redefine gives 8644, but with an
  // include beside it the double element in the included file is reported first, so includes are
  // read before redefine is refused. In the minOccurs case, 2 exceeds the maximum of 1 that holds
  // when maxOccurs is absent.
  const std::vector<RefusedCase> cases = {
      {"no schema namespace", {{"main.xsd", "<schema/>"}}, 8645, u"http://www.w3.org/2001/XMLSchema"},
      {"root not schema", {{"main.xsd", std::string("<xs:element ") + kXs + "/>"}}, 8607},
      {"draft without vendor", {{"main.xsd", "<schema xmlns='http://www.w3.org/2000/10/XMLSchema'/>"}}, 8646,
       u"http://www.w3.org/2000/10/XMLSchema"},
      {"Qualified attribute form", {{"main.xsd", Schema("", "attributeFormDefault='Qualified'")}}, 8649},
      {"Qualified element form", {{"main.xsd", Schema("", "elementFormDefault='Qualified'")}}, 8650},
      {"include without target",
       {{"main.xsd", Schema("<xs:include schemaLocation='b.xsd'/>", ns)}, {"b.xsd", Schema("<xs:element name='b'/>")}},
       8647},
      {"import of another target",
       {{"main.xsd", Schema("<xs:import namespace='urn:o' schemaLocation='b.xsd'/>")},
        {"b.xsd", Schema("", "targetNamespace='urn:p'")}},
       8648},
      {"import without namespace", {{"main.xsd", Schema("<xs:import schemaLocation='b.xsd'/>")}}, 8642},
      {"import without location", {{"main.xsd", Schema("<xs:import namespace='urn:o'/>")}}, 8643},
      {"redefine after includes",
       {{"main.xsd", Schema("<xs:redefine schemaLocation='b.xsd'/><xs:include schemaLocation='b.xsd'/>")},
        {"b.xsd", Schema("<xs:element name='b'/><xs:element name='b'/>")}},
       8609, u"b"},
      {"redefine", {{"main.xsd", Schema("<xs:redefine schemaLocation='b.xsd'/>")}}, 8644},
      {"group without name", {{"main.xsd", Schema("<xs:group><xs:sequence/></xs:group>")}}, 8608, u"group"},
      {"element twice", {{"main.xsd", Schema("<xs:element name='e'/><xs:element name='e'/>")}}, 8609, u"e"},
      {"attribute twice", {{"main.xsd", Schema("<xs:attribute name='a'/><xs:attribute name='a'/>")}}, 8635},
      {"complex type twice",
       {{"main.xsd", Schema("<xs:complexType name='c'/><xs:complexType name='c'/>")}}, 8615},
      {"notation without public", {{"main.xsd", Schema("<xs:notation name='n' system='s'/>")}}, 8641},
      {"minOccurs above default max",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:sequence><xs:element name='a' minOccurs='2'/>"
                            "</xs:sequence></xs:complexType>")}},
       8651},
      {"occurs not a number",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:sequence maxOccurs='many'/></xs:complexType>")}}, 8652},
      {"occurs 00",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:sequence minOccurs='00'/></xs:complexType>")}}, 8652},
      {"element directly in a type",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:element name='a'/></xs:complexType>")}}, 8624},
      {"all with minOccurs 0",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:all minOccurs='0'/></xs:complexType>")}}, 8630},
      {"attribute group twice in one type",
       {{"main.xsd", Schema("<xs:attributeGroup name='g'><xs:attribute name='x'/></xs:attributeGroup>"
                            "<xs:complexType name='c'><xs:attributeGroup ref='g'/><xs:attributeGroup ref='g'/>"
                            "</xs:complexType>")}},
       8632},
      {"group cycle",
       {{"main.xsd", Schema("<xs:group name='g'><xs:sequence><xs:group ref='h'/></xs:sequence></xs:group>"
                            "<xs:group name='h'><xs:choice><xs:group ref='g'/></xs:choice></xs:group>"
                            "<xs:complexType name='c'><xs:group ref='g'/></xs:complexType>")}},
       8628},
      {"attribute group cycle",
       {{"main.xsd", Schema("<xs:attributeGroup name='g'><xs:attributeGroup ref='g'/></xs:attributeGroup>"
                            "<xs:complexType name='c'><xs:attributeGroup ref='g'/></xs:complexType>")}},
       8640},
      {"group ref with undeclared prefix",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:group ref='q:g'/></xs:complexType>")}}, 8610},
      {"simple type twice",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:restriction base='xs:string'/></xs:simpleType>"
                            "<xs:simpleType name='s'><xs:list itemType='xs:int'/></xs:simpleType>")}},
       8664, u"s"},
      {"simple type without variety",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:element name='e'/></xs:simpleType>")}}, 8666},
      {"simple type with only an annotation",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:annotation/></xs:simpleType>")}}, 8611},
      {"facet before the inline base",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:restriction><xs:enumeration value='a'/>"
                            "</xs:restriction></xs:simpleType>")}},
       8660},
      {"restriction of a complex type",
       {{"main.xsd", Schema("<xs:complexType name='c'/><xs:simpleType name='s'><xs:restriction base='c'/>"
                            "</xs:simpleType>")}},
       8668},
      {"facet without value",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:restriction base='xs:string'><xs:maxLength/>"
                            "</xs:restriction></xs:simpleType>")}},
       8671},
      {"list of a list",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:list itemType='xs:NMTOKENS'/></xs:simpleType>")}}, 8673},
      {"list of itself, itself a list",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:list itemType='s'/></xs:simpleType>")}}, 8673},
      {"union member unknown",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:union memberTypes='xs:int nope'/></xs:simpleType>")}},
       8663},
      {"union of itself",
       {{"main.xsd", Schema("<xs:simpleType name='s'><xs:union memberTypes='s'/></xs:simpleType>")}}, 8661},
      {"simple content restriction facet without value",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:simpleContent><xs:restriction base='xs:string'>"
                            "<xs:length/></xs:restriction></xs:simpleContent></xs:complexType>")}},
       8659},
      {"simple content base with undeclared prefix",
       {{"main.xsd", Schema("<xs:complexType name='c'><xs:simpleContent><xs:extension base='q:string'/>"
                            "</xs:simpleContent></xs:complexType>")}},
       8657},
      {"simple content of element content",
       {{"main.xsd", Schema("<xs:complexType name='e'><xs:sequence><xs:element name='a'/></xs:sequence>"
                            "</xs:complexType><xs:complexType name='c'><xs:simpleContent>"
                            "<xs:extension base='e'/></xs:simpleContent></xs:complexType>")}},
       kPVSchemaSimpleContentOverElements},
      {"circular simple types",
       {{"main.xsd", Schema("<xs:simpleType name='a'><xs:restriction base='b'/></xs:simpleType>"
                            "<xs:simpleType name='b'><xs:restriction base='a'/></xs:simpleType>")}},
       kPVSchemaCircularSimpleType},
  };
  for (const RefusedCase& refused : cases) {
    // A new table for each case, so declarations left by one failed load cannot cause a duplicate
    // in the next.
    PVSchemaDeclTable table;
    const std::u16string expected = refused.insert.empty() ? MessageText(refused.message)
                                                           : Formatted(refused.message, refused.insert);
    EXPECT_EQ(LoadReason(table, refused.files), expected) << refused.what;
  }
}

// Facets the base type cannot take end the load with the datatype check's
// reason, as xmllint refuses each of these schemas; fitting ones load.
TEST(SchemaReader, FacetsTheBaseTypeRefusesAreSchemaErrors) {
  // Puts the facets on type s and then restricts s once more, without facets, in the unnamed type
  // of element e. The facets are thus met both on the type that states them and through a type
  // derived from it.
  auto restriction = [](const char* base, const char* facets) {
    return Schema(std::string("<xs:simpleType name='s'><xs:restriction base='") + base + "'>" + facets +
                  "</xs:restriction></xs:simpleType><xs:element name='e'><xs:simpleType><xs:restriction base='s'>"
                  "</xs:restriction></xs:simpleType></xs:element>");
  };
  struct Case {
    const char* what;
    const char* base;
    std::string facets;
    const char16_t* reasonHolds;  // empty: the schema loads
  };
  // Repeats the opening text, adds the middle and closes it as often. A depth of 2 with "(", "a"
  // and ")" gives ((a)), and with "[a-z-", "[b]" and "]" it gives [a-z-[a-z-[b]]].
  auto pattern = [](int depth, const char* open, const char* middle, const char* close) {
    std::string value;
    for (int i = 0; i < depth; ++i) value += open;
    value += middle;
    for (int i = 0; i < depth; ++i) value += close;
    return "<xs:pattern value='" + value + "'/>";
  };
  // The cases at 1,000 and 1,001 class subtractions pin the exact limit: the first loads and the
  // second is refused. Where the expected text is a single space, any reason of more than one word
  // will do, so those cases check the refusal and not the wording.
  const Case cases[] = {
      {"a pattern of 100,000 nested groups", "xs:string", pattern(100000, "(", "a", ")"), u"((("},
      {"a pattern of 100,000 nested class subtractions", "xs:string", pattern(100000, "[a-z-", "[b]", "]"),
       u"[a-z-[a-z-"},
      {"class subtractions 1,000 deep", "xs:string", pattern(1000, "[a-z-", "[b]", "]"), u""},
      {"class subtractions 1,001 deep", "xs:string", pattern(1001, "[a-z-", "[b]", "]"), u"[a-z-[a-z-"},
      {"groups 100 deep", "xs:string", pattern(100, "(", "a", ")"), u""},
      {"a pattern that is no regular expression", "xs:string", "<xs:pattern value='[a-'/>", u"[a-"},
      {"a length that is no number", "xs:string", "<xs:maxLength value='abc'/>", u" "},
      {"a bound outside the base's values", "xs:int", "<xs:minInclusive value='x'/>", u" "},
      {"a facet the base does not take", "xs:string", "<xs:totalDigits value='2'/>", u" "},
      {"fitting facets", "xs:string", "<xs:pattern value='[a-z]+'/><xs:maxLength value='3'/>", u""},
      {"fitting bounds", "xs:int", "<xs:minInclusive value='-5'/><xs:maxExclusive value='7'/>", u""},
  };
  for (const Case& c : cases) {
    PVSchemaDeclTable table;
    const std::u16string reason = LoadReason(table, {{"main.xsd", restriction(c.base, c.facets.c_str())}});
    // An empty expected text means the load must succeed, so the reason itself has to be empty and
    // nothing is searched for.
    if (!*c.reasonHolds) {
      EXPECT_EQ(reason, u"") << c.what;
      continue;
    }
    EXPECT_FALSE(reason.empty()) << c.what;
    // The reason can quote a pattern of many thousand characters, so only its first 200 bytes go
    // into the failure output.
    EXPECT_NE(reason.find(c.reasonHolds), std::u16string::npos) << c.what << ": " << pvToUtf8(reason).substr(0, 200);
  }
}

// Patterns as given, the empty one included: alternatives within a step,
// every step's patterns holding at once; the same once the compiled record
// has been written and read back.
TEST(SchemaReader, AnEmptyPatternIsAPatternThatMatchesOnlyTheEmptyValue) {
  // noneOrA has two patterns in one step, and a value needs to match just one of them. noAs adds
  // its empty pattern in a second step on top of a*, and both must match: "a" fits a* but not the
  // empty pattern, so it is refused, while the empty value fits both.
  const std::string body =
      "<xs:simpleType name='none'><xs:restriction base='xs:string'><xs:pattern value=''/></xs:restriction>"
      "</xs:simpleType>"
      "<xs:simpleType name='noneOrA'><xs:restriction base='xs:string'><xs:pattern value=''/>"
      "<xs:pattern value='a'/></xs:restriction></xs:simpleType>"
      "<xs:simpleType name='as'><xs:restriction base='xs:string'><xs:pattern value='a*'/></xs:restriction>"
      "</xs:simpleType>"
      "<xs:simpleType name='noAs'><xs:restriction base='as'><xs:pattern value=''/></xs:restriction>"
      "</xs:simpleType>";
  const struct {
    const char16_t* type;
    const char16_t* value;
    // What Validate returns: 0 for a value the type accepts, -1 for one it refuses.
    PVInt32 result;
  } cases[] = {
      {u"none", u"", 0},    {u"none", u"x", -1},    {u"noneOrA", u"", 0}, {u"noneOrA", u"a", 0},
      {u"noneOrA", u"b", -1}, {u"noAs", u"", 0},    {u"noAs", u"a", -1},  {u"as", u"aa", 0},
  };
  PVSchemaDeclTable loaded;
  ASSERT_EQ(LoadReason(loaded, {{"main.xsd", Schema(body)}}), u"");
  const TempFolder folder;
  WriteRecord(folder, "facets.rld", loaded);
  // Reading goes into a second, empty table, so its answers can come only from the record. An
  // empty pattern dropped on the way would show here: type none would then accept "x" in this
  // table but not in the loaded one.
  PVSchemaDeclTable read;
  ASSERT_EQ(ReadRecord(folder, "facets.rld", read), u"");
  for (const PVSchemaDeclTable* table : {&loaded, &read}) {
    SCOPED_TRACE(table == &read ? "read back" : "loaded");
    // Asked of each table separately, since the type references used below are looked up in that
    // table's own main grammar.
    const PVUInt16 main = table->GetMainGrammarIndex();
    for (const auto& c : cases) {
      SCOPED_TRACE(pvToUtf8(std::u16string(c.type) + u" '" + c.value + u"'"));
      const PVSchemaTypeDef* type = table->GetTypeDef(table->FindTypeRef(c.type, main));
      ASSERT_NE(type, nullptr);
      PVWChar message[128];
      EXPECT_EQ(type->AsSimpleType()->Validate(table, c.value, message, 128), c.result);
    }
  }
}

TEST(SchemaReader, ReadsPrefixesOfTheDocumentElementOnly) {
  PVSchemaDeclTable table;
  // Both the default namespace and the xs prefix are bound to the schema namespace, so the two
  // child elements differ only in prefix. The document element has none, so only children without
  // a prefix are read. The type name string also resolves through the default namespace.
  const std::string text =
      "<schema xmlns='http://www.w3.org/2001/XMLSchema' xmlns:xs='http://www.w3.org/2001/XMLSchema'>"
      "<element name='a' type='string'/><xs:element name='b'/><annotation/></schema>";
  ASSERT_EQ(LoadReason(table, {{"main.xsd", text}}), u"");
  const PVUInt16 main = table.GetMainGrammarIndex();
  EXPECT_EQ(table.GetGrammar(main)->namespaceUri, u"");
  EXPECT_EQ(table.GetGrammar(main)->GetElementCount(), 1u) << "a child of another prefix is ignored";
  const PVSchemaElementDecl* a = table.FindElementDecl(u"a", main, PVSchemaRef::None());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->type, table.FindTypeRef(u"string", table.GetSchemaNamespaceIndex()));
}

TEST(SchemaReader, ReadsADraftSchemaOnlyForTheVendorsNamespaces) {
  // An older schema namespace, with a target that begins and ends with the two texts configured
  // below. The type timeInstant is a name from that draft, and the check further down expects it
  // to become dateTime.
  const std::string draft = "<schema xmlns='http://www.w3.org/2000/10/XMLSchema' "
                            "targetNamespace='urn:vendor:books:SCHEM'><element name='when' type='timeInstant'/>"
                            "</schema>";
  pvSchemaDraftVendor() = {u"urn:vendor:", u"SCHEM"};
  PVSchemaDeclTable table;
  const std::u16string reason = LoadReason(table, {{"main.xsd", draft}});
  // The setting is shared by the whole process, so it is cleared before the first assertion. A
  // failing ASSERT leaves the test at once and would otherwise carry the setting into later tests.
  // The refusal checked next also needs it empty.
  pvSchemaDraftVendor() = {};
  ASSERT_EQ(reason, u"");
  const PVSchemaElementDecl* when = table.FindElementDecl(u"when", table.GetMainGrammarIndex(), PVSchemaRef::None());
  ASSERT_NE(when, nullptr);
  EXPECT_EQ(when->type, table.FindTypeRef(u"dateTime", table.GetSchemaNamespaceIndex()));

  PVSchemaDeclTable refused;
  EXPECT_EQ(LoadReason(refused, {{"main.xsd", draft}}), Formatted(8646, u"http://www.w3.org/2000/10/XMLSchema"))
      << "without a configured vendor no draft schema is read";

  // The document element is in the draft namespace, but the 2001 namespace is bound as well, and
  // that decides. It loads although no vendor is configured at this point.
  PVSchemaDeclTable both;
  EXPECT_EQ(LoadReason(both, {{"main.xsd", "<xs:schema xmlns='http://www.w3.org/2000/10/XMLSchema' "
                                           "xmlns:xs='http://www.w3.org/2001/XMLSchema'/>"}}),
            u"")
      << "a document that binds both namespaces uses the Recommendation's";
}

TEST(SchemaReader, ReadsImportsOnceAndTheXmlNamespaceWithoutLocation) {
  PVSchemaDeclTable table;
  // The second import of urn:o names a file that is not in the folder. The load still succeeds,
  // which shows that a namespace already imported is not read again. The xml namespace may come
  // without a location; for urn:o that would be error 8643.
  const std::map<std::string, std::string> files = {
      {"main.xsd", Schema("<xs:import namespace='http://www.w3.org/XML/1998/namespace'/>"
                          "<xs:import namespace='urn:o' schemaLocation='o.xsd'/>"
                          "<xs:import namespace='urn:o' schemaLocation='missing.xsd'/>"
                          "<xs:complexType name='c'><xs:attribute ref='xml:lang'/><xs:attribute ref='o:id'/>"
                          "</xs:complexType>",
                          "xmlns:o='urn:o'")},
      {"o.xsd", Schema("<xs:attribute name='id' type='xs:ID'/>", "targetNamespace='urn:o'")}};
  ASSERT_EQ(LoadReason(table, files), u"");
  const PVUInt16 xml = table.GetXmlNamespaceIndex();
  ASSERT_NE(xml, kPVSchemaNoGrammar);
  // The failure text narrows just the first four characters of the name, which every name here
  // has, so "space" is shown as "spac".
  for (const char16_t* name : {u"space", u"lang", u"base"})
    EXPECT_NE(table.FindAttributeDecl(name, xml, PVSchemaRef::None()), nullptr) << std::string(name, name + 4);
  const PVSchemaComplexType* c =
      table.GetTypeDef(table.FindTypeRef(u"c", table.GetMainGrammarIndex()))->AsComplexType();
  ASSERT_EQ(c->attributeUses.GetSize(), 2u);
  // The uses stand in document order. Each was written as a reference without a name or type of
  // its own, so what is checked here must come from the global declarations in two other grammars.
  const PVSchemaAttributeDecl* lang = table.GetAttributeDecl(c->attributeUses[0]);
  const PVSchemaAttributeDecl* id = table.GetAttributeDecl(c->attributeUses[1]);
  EXPECT_EQ(lang->name, u"lang") << "references take the referenced declaration's name";
  EXPECT_EQ(id->name, u"id");
  EXPECT_EQ(id->type, table.FindTypeRef(u"ID", table.GetSchemaNamespaceIndex()));
}

TEST(SchemaReader, StopsIncludeCyclesNamingTheLocation) {
  PVSchemaDeclTable table;
  // main.xsd includes b.xsd, which includes main.xsd again while it is still being read. The
  // folder is kept here, and not inside LoadReason, because the expected message holds the full
  // path of the file met twice.
  const SchemaFolder folder({{"main.xsd", Schema("<xs:include schemaLocation='b.xsd'/>")},
                             {"b.xsd", Schema("<xs:include schemaLocation='main.xsd'/>")}});
  PVSchemaSet set(table, nullptr);
  const std::u16string reason = set.LoadQuietly(folder.Path("main.xsd"), u"");
  EXPECT_EQ(reason, Formatted(kPVSchemaIncludeCycle, folder.Path("main.xsd")));
}

TEST(SchemaReader, ShowsDocumentErrorsAsInsertsOnly) {
  PVSchemaDeclTable table;
  // The text %1 marks an insert in message strings. If this reason were itself used as a format,
  // the %1 in the file name would be replaced and the search below would fail.
  const std::u16string unreadable =
      LoadReason(table, {{"main.xsd", Schema("<xs:include schemaLocation='no%1such.xsd'/>")}});
  EXPECT_NE(unreadable.find(u"no%1such.xsd"), std::u16string::npos) << "a reason without a line is shown unchanged";

  PVSchemaDeclTable broken;
  const std::u16string malformed = LoadReason(broken, {{"main.xsd", Schema("\n<xs:element>")}});
  EXPECT_NE(malformed.find(u"(line 2, column"), std::u16string::npos) << std::string(malformed.begin(), malformed.end());
}

// Maps one remote location to a local file, as a catalog does.
class OneEntryResolver : public PVSchemaResolver {
public:
  explicit OneEntryResolver(std::u16string path) : path_(std::move(path)) {}
  // Counts each question, answered or not. Both the namespace and the location have to match;
  // anything else gets an empty string, which means the resolver has no file to offer.
  std::u16string Resolve(std::u16string_view, std::u16string_view namespaceUri, std::u16string_view location) override {
    ++asked_;
    return location == u"http://example.org/o.xsd" && namespaceUri == u"urn:o" ? path_ : u"";
  }
  int asked_ = 0;

private:
  std::u16string path_;
};

TEST(SchemaReader, ReadsRemoteLocationsOnlyThroughTheResolver) {
  const std::map<std::string, std::string> files = {
      {"main.xsd", Schema("<xs:import namespace='urn:o' schemaLocation='http://example.org/o.xsd'/>")},
      {"o.xsd", Schema("<xs:element name='remote'/>", "targetNamespace='urn:o'")}};
  PVSchemaDeclTable refused;
  // o.xsd lies in the same folder, yet that does not help: without a resolver, a http location is
  // refused and not looked for by its file name.
  EXPECT_EQ(LoadReason(refused, files), Formatted(kPVSchemaNotLocal, u"http://example.org/o.xsd"));

  const SchemaFolder folder(files);
  // The set gets a plain pointer to the resolver, so the resolver is declared first and outlives
  // it.
  OneEntryResolver resolver(folder.Path("o.xsd"));
  PVSchemaDeclTable table;
  PVSchemaSet set(table, &resolver);
  ASSERT_EQ(set.LoadQuietly(folder.Path("main.xsd"), u""), u"");
  // One question in all, and the import needed it. The main document, given as a local path, was
  // therefore opened without asking.
  EXPECT_EQ(resolver.asked_, 1);
  EXPECT_NE(table.FindElementDecl(u"remote", table.FindGrammar(u"urn:o"), PVSchemaRef::None()), nullptr);
}

TEST(SchemaReader, BoundsGroupsThatMultiply) {
  // Each group refers twice to the one before, so the size doubles at every step: g0 has 2
  // elements, g1 has 4, and g20 would have 2 to the power of 21, which is 2,097,152. No group
  // contains itself, so the check for cycles does not stop this; the limit on expansions does.
  std::string body = "<xs:group name='g0'><xs:sequence><xs:element name='a'/><xs:element name='a'/>"
                     "</xs:sequence></xs:group>";
  for (int n = 1; n <= 20; ++n)
    body += "<xs:group name='g" + std::to_string(n) + "'><xs:sequence><xs:group ref='g" + std::to_string(n - 1) +
            "'/><xs:group ref='g" + std::to_string(n - 1) + "'/></xs:sequence></xs:group>";
  body += "<xs:element name='root'><xs:complexType><xs:group ref='g20'/></xs:complexType></xs:element>";
  PVSchemaDeclTable table;
  EXPECT_EQ(LoadReason(table, {{"main.xsd", Schema(body)}}), MessageText(kPVSchemaTooManyExpansions));
}

TEST(SchemaReader, ReadsContentParticlesWildcardsAndAttributes) {
  PVSchemaDeclTable table;
  // The particles with maxOccurs 0 behave in two ways: the element gone is still declared, while
  // the group nope need not even exist. The item element is used before its declaration, which
  // stands last in the document.
  const std::string body =
      "<xs:group name='pair'><xs:sequence><xs:element name='x'/><xs:element name='y' minOccurs='0'/>"
      "</xs:sequence></xs:group>"
      "<xs:element name='root'><xs:complexType mixed='true'><xs:sequence>"
      "<xs:element ref='t:item' maxOccurs='unbounded'/><xs:element name='gone' minOccurs='0' maxOccurs='0'/>"
      "<xs:any namespace='##other'/><xs:any namespace='##local ##targetNamespace urn:z'/>"
      "<xs:group ref='t:pair'/><xs:group ref='t:pair'/><xs:group ref='nope' minOccurs='0' maxOccurs='0'/>"
      "</xs:sequence><xs:attribute name='a' fixed=''/><xs:attribute name='b' default='' use='required'/>"
      "<xs:anyAttribute/><xs:attribute name='late'/></xs:complexType></xs:element>"
      "<xs:element name='item' type='xs:string' abstract='true' nillable='True'/>";
  ASSERT_EQ(LoadReason(table, {{"main.xsd", Schema(body, "targetNamespace='urn:t' xmlns:t='urn:t'")}}), u"");
  const PVUInt16 main = table.GetMainGrammarIndex();
  const PVSchemaElementDecl* root = table.FindElementDecl(u"root", main, PVSchemaRef::None());
  ASSERT_NE(root, nullptr);
  const PVSchemaComplexType* type = table.GetTypeDef(root->type)->AsComplexType();
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->mixed);
  // localElements holds the elements declared inside the type, those from the group pair included.
  // It leaves out item, which is a reference to a global element, and the two wildcards.
  std::vector<std::u16string> locals;
  for (const PVSchemaRef ref : type->localElements) locals.push_back(table.GetElementDecl(ref)->name);
  EXPECT_EQ(locals, (std::vector<std::u16string>{u"gone", u"x", u"y"})) << "a second reference reuses declarations";
  const PVSchemaGroupParticle* sequence = type->contentModel.GetRoot();
  ASSERT_NE(sequence, nullptr);
  // Elements and groups that may occur 0 times leave no particle, so neither gone nor nope is
  // counted among the children.
  EXPECT_EQ(sequence->GetChildren().size(), 5u) << "item, two wildcards, two group references";

  // A wildcard is stored as an element declaration named {any}, scoped to its complex type. Two of
  // them share that name and scope, and the lookup finds the first: it refuses urn:t as ##other
  // does, where the second lists the target namespace.
  const PVSchemaElementDecl* other = table.GetElementDecl(PVSchemaRef(main, PVUInt16(table.GetGrammar(main)->IndexOfElementDecl(u"{any}", root->type))));
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other->GetWildcard(), nullptr);
  EXPECT_FALSE(other->GetWildcard()->Allows(u"urn:t"));
  EXPECT_TRUE(other->GetWildcard()->Allows(u"urn:z"));

  std::vector<std::u16string> uses;
  for (const PVSchemaRef ref : type->attributeUses) uses.push_back(table.GetAttributeDecl(ref)->name);
  EXPECT_EQ(uses, (std::vector<std::u16string>{u"a", u"b"})) << "anyAttribute ends the attributes";
  ASSERT_TRUE(type->attributeWildcard.has_value());
  EXPECT_TRUE(type->attributeWildcard->IsAny());
  // The anyAttribute element states neither a namespace nor how to process. It then allows any
  // namespace and is strict.
  EXPECT_EQ(type->attributeWildcard->GetProcessContents(), PVSchemaWildcard::kStrict);
  const PVSchemaAttributeDecl* a = table.GetAttributeDecl(type->attributeUses[0]);
  const PVSchemaAttributeDecl* b = table.GetAttributeDecl(type->attributeUses[1]);
  // An empty string counts differently for the two attributes: fixed='' is a real fixed value and
  // also sets hasDefault, while default='' leaves b without a default.
  EXPECT_TRUE(a->fixed && a->hasDefault);
  EXPECT_FALSE(b->hasDefault || b->fixed);
  EXPECT_EQ(b->use, PVSchemaAttributeDecl::kRequired);
  // The attribute a names no type, and it gets anySimpleType from the schema namespace and not an
  // empty reference.
  EXPECT_EQ(a->type, table.FindTypeRef(u"anySimpleType", table.GetSchemaNamespaceIndex()));

  const PVSchemaElementDecl* item = table.FindElementDecl(u"item", main, PVSchemaRef::None());
  EXPECT_TRUE(item->abstract);
  EXPECT_FALSE(item->nillable) << "only the exact value true counts";
}

TEST(SchemaReader, ReadsSimpleTypesFacetsListsUnionsAndSimpleContent) {
  PVSchemaDeclTable table;
  // The document has no target namespace and no default one, so unprefixed names such as code and
  // priced resolve to the main grammar, while built-in types need the xs prefix.
  const std::string body =
      "<xs:simpleType name='code'><xs:restriction base='xs:string'><xs:enumeration value='a'/>"
      "<xs:enumeration value='b'/><xs:maxLength value='3'/><xs:maxLength value='5' fixed='true'/>"
      "<xs:pattern value='[a-z]+' fixed='true'/><xs:pattern value='[0-9]+'/></xs:restriction></xs:simpleType>"
      "<xs:simpleType name='codes'><xs:list itemType='code'/></xs:simpleType>"
      "<xs:simpleType name='either'><xs:union memberTypes='code xs:int'><xs:simpleType>"
      "<xs:restriction base='xs:date'/></xs:simpleType></xs:union></xs:simpleType>"
      "<xs:simpleType name='empty'><xs:list/></xs:simpleType>"
      "<xs:complexType name='priced'><xs:simpleContent><xs:extension base='xs:decimal'>"
      "<xs:attribute name='currency'/></xs:extension></xs:simpleContent></xs:complexType>"
      "<xs:complexType name='cheap'><xs:simpleContent><xs:restriction base='priced'>"
      "<xs:maxInclusive value='10'/></xs:restriction></xs:simpleContent></xs:complexType>";
  ASSERT_EQ(LoadReason(table, {{"main.xsd", Schema(body)}}), u"");
  const PVUInt16 main = table.GetMainGrammarIndex();
  const PVUInt16 xs = table.GetSchemaNamespaceIndex();
  // The cast gives null when the type is of another kind, so the assertion after it checks both
  // that code exists and that it was read as an atomic type.
  const auto* code = dynamic_cast<const PVSchemaAtomicType*>(table.GetTypeDef(table.FindTypeRef(u"code", main)));
  ASSERT_NE(code, nullptr);
  ASSERT_NE(code->GetOwnEnumeration(), nullptr);
  ASSERT_EQ(code->GetOwnEnumeration()->GetCount(), 2u);
  EXPECT_EQ(code->GetOwnEnumeration()->GetAt(1), u"b");
  // Of two maxLength facets in one step, the last one counts, here 5 with its fixed mark. Patterns
  // do not replace each other but are joined, each in brackets so that the bar separates whole
  // patterns. The fixed mark on the first pattern has no effect on the joined facet.
  EXPECT_EQ(code->GetFacet(kPVSchemaFacetMaxLength), u"5");
  EXPECT_TRUE(code->IsFacetFixed(kPVSchemaFacetMaxLength));
  EXPECT_EQ(code->GetFacet(kPVSchemaFacetPattern), u"([a-z]+)|([0-9]+)") << "patterns of one step are alternatives";
  EXPECT_FALSE(code->IsFacetFixed(kPVSchemaFacetPattern));

  const auto* codes = dynamic_cast<const PVSchemaListType*>(table.GetTypeDef(table.FindTypeRef(u"codes", main)));
  ASSERT_NE(codes, nullptr);
  EXPECT_EQ(codes->itemType, table.FindTypeRef(u"code", main));
  const auto* empty = dynamic_cast<const PVSchemaListType*>(table.GetTypeDef(table.FindTypeRef(u"empty", main)));
  // A list without an item type is accepted and keeps an empty reference.
  EXPECT_TRUE(empty->itemType.IsNone());

  const auto* either = dynamic_cast<const PVSchemaUnionType*>(table.GetTypeDef(table.FindTypeRef(u"either", main)));
  ASSERT_NE(either, nullptr);
  // Two members come from the memberTypes attribute, in its order, and one from the unnamed type
  // written inside the union.
  ASSERT_EQ(either->memberTypes.GetSize(), 3u);
  EXPECT_EQ(either->memberTypes[1], table.FindTypeRef(u"int", xs));
  EXPECT_EQ(table.GetTypeDef(either->memberTypes[2])->name, u"") << "the inline member comes last";

  const PVSchemaComplexType* priced = table.GetTypeDef(table.FindTypeRef(u"priced", main))->AsComplexType();
  // The extension adds an attribute but no facets, so no new type is made: the content type is the
  // built-in decimal itself.
  EXPECT_EQ(priced->simpleContentType, table.FindTypeRef(u"decimal", xs));
  EXPECT_EQ(priced->attributeUses.GetSize(), 1u);
  const PVSchemaComplexType* cheap = table.GetTypeDef(table.FindTypeRef(u"cheap", main))->AsComplexType();
  // A restriction keeps two links. The base type is the complex type priced, while the facet goes
  // into a separate atomic type that serves as the simple content of cheap, so the limit of 10
  // does not touch priced.
  EXPECT_EQ(cheap->baseType, table.FindTypeRef(u"priced", main));
  const auto* cheapContent = dynamic_cast<const PVSchemaAtomicType*>(table.GetTypeDef(cheap->simpleContentType));
  ASSERT_NE(cheapContent, nullptr);
  EXPECT_EQ(cheapContent->GetFacet(kPVSchemaFacetMaxInclusive), u"10");
}

}  // namespace
