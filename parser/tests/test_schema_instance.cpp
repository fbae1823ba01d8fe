// Documents that name an XML Schema, read against it: the purchase-order
// schemas of testdata/schema (an include, and the XML namespace's schema
// found through an XML catalog) and DocBook 5's own schema.
#include "base/streams/pvfilestream.h"
#include "base/streams/pvfilesys.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrulesheader.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvvalidationrun.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "schema/pvschemadecltable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kDocBookSchema = "/usr/share/xml/docbook/schema/xsd/5.0/docbook.xsd";

// The first message of a parse: its number and the line it names.
struct FirstMessage {
  PVInt32 code = 0;
  int line = 0;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The line a parser message names ("..., line N, character ...").
int LineOf(const std::u16string& message) {
  const std::string text = pvToUtf8(message);
  const std::size_t at = text.find("line ");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 5);
}

// A folder holding copies of the schemas, the per-user cache and the
// messages shown while documents are read in it.
class SchemaRoad {
public:
  SchemaRoad() {
    if (const char* old = std::getenv("XDG_CACHE_HOME")) savedCache_ = old;
    ::setenv("XDG_CACHE_HOME", (folder_.path() / "cache").c_str(), 1);
    pvSetUserInterface(&ui_);
  }
  ~SchemaRoad() {
    pvSetUserInterface(nullptr);
    pvXmlCatalogs().Clear();
    if (savedCache_)
      ::setenv("XDG_CACHE_HOME", savedCache_->c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
  }
  void CopyFixtures(const std::vector<std::string>& names) const {
    for (const std::string& name : names)
      fs::copy_file(fs::path(QN_TESTDATA) / "schema" / name, folder_.path() / name);
  }
  void UseCatalog(const std::string& name) const { pvXmlCatalogs().Load({folder_.u16(name)}); }
  void Write(const std::string& name, const std::string& text) const {
    writeWholeFile(folder_.path() / name, text);
  }
  fs::path Path(const std::string& name) const { return folder_.path() / name; }

  // Opens the document by path as the editor does.
  std::unique_ptr<PVDocument> Open(const std::string& name, bool* parsed = nullptr) const {
    auto document = std::make_unique<PVDocument>();
    PVDocTypeBuilder builder(true);
    const std::u16string path = folder_.u16(name);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    const bool ok = builder.ParseStream(document.get(), stream, path.c_str());
    if (parsed) *parsed = ok;
    return document;
  }
  std::optional<FirstMessage> FirstMessageOf(const std::string& name) const {
    const std::unique_ptr<PVDocument> document = Open(name);
    const PVValidationErrors* messages = document->GetValidationErrors();
    if (!messages || messages->Count() == 0) return std::nullopt;
    const PVValidationError* first = messages->Item(0);
    return FirstMessage{first->code, LineOf(first->message)};
  }
  const PVHeadlessUserInterface& Ui() const { return ui_; }

private:
  TempFolder folder_;
  PVHeadlessUserInterface ui_{false};
  std::optional<std::string> savedCache_;
};

struct MutantCase {
  const char* what;
  const char* from;
  const char* to;
  PVInt32 code;  // the first message
  int line;      // where xmllint --schema reports it too, unless noted
};

void ExpectMutants(const SchemaRoad& road, const std::string& valid, const std::vector<MutantCase>& cases) {
  for (const MutantCase& c : cases) {
    SCOPED_TRACE(c.what);
    road.Write("mutant.xml", Replaced(valid, c.from, c.to));
    const std::optional<FirstMessage> first = road.FirstMessageOf("mutant.xml");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->code, c.code);
    EXPECT_EQ(first->line, c.line);
  }
}

std::string Fixture(const std::string& name) {
  return readWholeFile((fs::path(QN_TESTDATA) / "schema" / name).string());
}

const std::vector<std::string> kOrderSchemas = {"orders.xsd", "order-types.xsd", "xml.xsd", "catalog.xml"};

TEST(SchemaInstance, AValidDocumentOpensWithItsSchemaElementTypes) {
  SchemaRoad road;
  road.CopyFixtures(kOrderSchemas);
  road.UseCatalog("catalog.xml");
  road.Write("orders.xml", Fixture("orders.xml"));
  bool parsed = false;
  const std::unique_ptr<PVDocument> document = road.Open("orders.xml", &parsed);
  ASSERT_TRUE(parsed);
  const PVDocType* type = document->GetDocType();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetKind(), PVDocType::kSchema);
  EXPECT_TRUE(pvIsRegularFile(pvFromUtf8(road.Path("orders.rld").string()).c_str()));
  // The tree's element types are the schema's: the root is the global
  // "orders" of its target namespace.
  PVNode* root = document->GetRoot()->GetFirstChild();
  while (root && !root->IsElement()) root = root->GetNext();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetElementId(), type->ElementIdByNamespaceAndName(u"urn:example:orders", u"orders", -1));
}

// The editor's validation reads the tree's markup through the parser with
// the document's own schema document type, which it neither loads again
// nor compiles.
TEST(SchemaInstance, AnOpenedDocumentValidatesAgainstItsSchemaAgain) {
  SchemaRoad road;
  road.CopyFixtures(kOrderSchemas);
  road.UseCatalog("catalog.xml");
  road.Write("orders.xml", Fixture("orders.xml"));
  road.Write("invalid.xml", Replaced(Fixture("orders.xml"), "status=\"shipped\"", "status=\"lost\""));
  pvInstallValidationRun();
  const std::unique_ptr<PVDocument> valid = road.Open("orders.xml");
  EXPECT_TRUE(valid->Validate(road.Path("orders.xml").u16string().c_str(), false, nullptr, nullptr, true));
  if (const PVValidationErrors* kept = valid->GetValidationErrors())
    for (PVInt32 i = 0; i < kept->Count(); ++i)
      ADD_FAILURE() << kept->Item(i)->code << " " << pvToUtf8(kept->Item(i)->message);
  const std::unique_ptr<PVDocument> invalid = road.Open("invalid.xml");
  EXPECT_FALSE(invalid->Validate(road.Path("invalid.xml").u16string().c_str(), false, nullptr, nullptr, true));
  const PVValidationErrors* messages = invalid->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  ASSERT_GT(messages->Count(), 0);
  EXPECT_EQ(messages->Item(0)->code, 123);
}

// Every kind of check, each where xmllint --schema reports it (problems of
// an element's content found later, at its start tag).
TEST(SchemaInstance, ErrorsComeAsNumberedMessagesWhereTheyStand) {
  SchemaRoad road;
  road.CopyFixtures(kOrderSchemas);
  road.UseCatalog("catalog.xml");
  ExpectMutants(road, Fixture("orders.xml"),
                {
                    {"pattern facet", "number=\"AB-0002\"", "number=\"AB-2\"", 123, 10},
                    {"enumeration", "status=\"shipped\"", "status=\"lost\"", 123, 4},
                    {"date", "2026-12-01", "2026-13-01", 123, 4},
                    {"bounds of positiveInteger", "quantity=\"1\"", "quantity=\"0\"", 123, 7},
                    {"imported xml:lang", "xml:lang=\"en\"", "xml:lang=\"not a language\"", 123, 3},
                    {"required attribute", " number=\"AB-0002\"", "", 44, 10},
                    {"undeclared attribute", "price=\"9.50\">", "price=\"9.50\" colour=\"red\">", 100, 6},
                    {"element out of order",
                     "<customer><name>Charles Babbage</name></customer>\n    <item quantity=\"10\">Gear</item>",
                     "<item quantity=\"10\">Gear</item>\n    <customer><name>Charles Babbage</name></customer>", 3, 11},
                    {"content ended early", "    <item quantity=\"10\">Gear</item>\n", "", 12, 10},
                    {"text in element content", "<order number=\"AB-0002\">", "<order number=\"AB-0002\">loose text", 67, 10},
                    {"element in simple content", ">Pen</item>", "><em>Pen</em></item>", 3, 7},
                });
}

// The compiled record is built again when a document the schema includes
// changes, not only the main one: the next open reads the changed type.
TEST(SchemaInstance, AChangedIncludedSchemaRebuildsTheCompiledRecord) {
  SchemaRoad road;
  road.CopyFixtures(kOrderSchemas);
  road.UseCatalog("catalog.xml");
  road.Write("orders.xml", Fixture("orders.xml"));
  EXPECT_FALSE(road.FirstMessageOf("orders.xml").has_value());
  const fs::path record = road.Path("orders.rld");
  ASSERT_TRUE(fs::exists(record));
  const auto compiled = fs::last_write_time(record);
  // "shipped" is no longer a status.
  road.Write("order-types.xsd",
             Replaced(Fixture("order-types.xsd"), "<xs:enumeration value=\"shipped\"/>", "<xs:enumeration value=\"sent\"/>"));
  const std::optional<FirstMessage> first = road.FirstMessageOf("orders.xml");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->code, 123);
  EXPECT_EQ(first->line, 4);
  EXPECT_NE(fs::last_write_time(record), compiled);
}

// A simple type of a local element checks the element's own text.
TEST(SchemaInstance, ElementTextIsCheckedAgainstItsOwnType) {
  SchemaRoad road;
  road.Write("t.xsd",
             "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='doc'><xs:complexType>"
             "<xs:sequence><xs:element name='n' type='xs:int' maxOccurs='unbounded'/></xs:sequence>"
             "</xs:complexType></xs:element></xs:schema>");
  const std::string head =
      "<?xml version='1.0'?>\n<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
      "xsi:noNamespaceSchemaLocation='t.xsd'>\n";
  road.Write("good.xml", head + "<n>1</n>\n<n>-2</n>\n</doc>\n");
  road.Write("bad.xml", head + "<n>1</n>\n<n>x2</n>\n</doc>\n");
  EXPECT_FALSE(road.FirstMessageOf("good.xml").has_value());
  const std::optional<FirstMessage> bad = road.FirstMessageOf("bad.xml");
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(bad->code, 124);
  EXPECT_EQ(bad->line, 4);
}

// An element no declaration in scope knows is told where it stands (as
// xmllint tells it: not expected there) and the parse reads on: later errors
// are found and the element stays in the tree with its content. A wildcard
// of its namespace takes it.
TEST(SchemaInstance, AnUndeclaredElementIsReportedAndTheParseReadsOn) {
  SchemaRoad road;
  road.Write("t.xsd",
             "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='doc'><xs:complexType>"
             "<xs:sequence><xs:element name='n' type='xs:int' maxOccurs='unbounded'/>"
             "<xs:element name='open' minOccurs='0'><xs:complexType><xs:sequence>"
             "<xs:any processContents='lax' minOccurs='0' maxOccurs='unbounded'/>"
             "</xs:sequence></xs:complexType></xs:element>"
             "<xs:element name='other' minOccurs='0'><xs:complexType><xs:sequence>"
             "<xs:any namespace='##other' processContents='skip' minOccurs='0'/>"
             "</xs:sequence></xs:complexType></xs:element>"
             "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  const std::string head =
      "<?xml version='1.0'?>\n<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
      "xsi:noNamespaceSchemaLocation='t.xsd'>\n";
  road.Write("wild.xml", head +
                             "<n>1</n>\n<open><free>any <deeper/> text</free><n>2</n></open>\n"
                             "<other><x:free xmlns:x='urn:x'/></other>\n</doc>\n");
  EXPECT_FALSE(road.FirstMessageOf("wild.xml").has_value());
  road.Write("bad.xml", head + "<n>1</n>\n<zz>text<n>2</n></zz>\n<n>x</n>\n<other><zz/></other>\n</doc>\n");
  const std::unique_ptr<PVDocument> document = road.Open("bad.xml");
  const PVValidationErrors* messages = document->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  std::vector<std::pair<PVInt32, int>> found;
  for (PVInt32 i = 0; i < messages->Count(); ++i)
    if (messages->Item(i)->code != 105) found.emplace_back(messages->Item(i)->code, LineOf(messages->Item(i)->message));
  // zz is not allowed in doc (its content is not checked); the value of
  // the next n still is; "##other" does not take an element of no namespace.
  const std::vector<std::pair<PVInt32, int>> expected = {{3, 4}, {124, 5}, {3, 6}};
  EXPECT_EQ(found, expected);
  const PVDocType* type = document->GetDocType();
  const PVInt16 zz = type->ElementIdByNamespaceAndName(u"", u"zz", -1);
  ASSERT_GE(zz, 0);
  EXPECT_TRUE(type->IsUndeclaredElement(zz));
  EXPECT_EQ(std::u16string(type->ElementName(zz)), u"zz");
  // The root's type declares no attribute: its namespace declaration and
  // schema location are kept all the same, to be written back.
  PVNode* root = document->GetRoot()->GetFirstChild();
  while (root && !root->IsElement()) root = root->GetNext();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(static_cast<PVElement*>(root)->GetExtraAttrs(), nullptr);
}

// The namespace declarations and schema location before a start tag's
// declared attributes leave those in the tree (DocBook 5's version and
// xml:lang on the article were lost).
TEST(SchemaInstance, DeclaredAttributesAfterNamespaceDeclarationsAreKept) {
  SchemaRoad road;
  road.Write("t.xsd",
             "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='doc'><xs:complexType>"
             "<xs:attribute name='n' type='xs:int'/><xs:attribute name='m' type='xs:string'/>"
             "</xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml",
             "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' m='two' "
             "xsi:noNamespaceSchemaLocation='t.xsd' n='5'/>\n");
  const std::unique_ptr<PVDocument> document = road.Open("doc.xml");
  PVNode* root = document->GetRoot()->GetFirstChild();
  while (root && !root->IsElement()) root = root->GetNext();
  ASSERT_NE(root, nullptr);
  const PVElement& element = *static_cast<PVElement*>(root);
  ASSERT_EQ(element.GetAttrCount(), 2);
  EXPECT_EQ(std::u16string(element.GetAttrValueAt(0)), u"two");
  EXPECT_EQ(std::u16string(element.GetAttrValueAt(1)), u"5");
}

// The codes and lines of a document's messages, the closing 105 left out.
std::vector<std::pair<PVInt32, int>> MessagesOf(const PVDocument& document) {
  std::vector<std::pair<PVInt32, int>> found;
  if (const PVValidationErrors* messages = document.GetValidationErrors())
    for (PVInt32 i = 0; i < messages->Count(); ++i)
      if (messages->Item(i)->code != 105) found.emplace_back(messages->Item(i)->code, LineOf(messages->Item(i)->message));
  return found;
}

// Attributes the document type does not declare are reported and stay in
// the tree where the author wrote them, so that saving writes them back
// unchanged; on a declared and on an undeclared element, prefixed or not.
// xmllint --schema refuses the same attributes of declared elements and the
// element zz (whose attributes it does not look at).
TEST(SchemaInstance, UndeclaredAttributesAreReportedAndWrittenBack) {
  SchemaRoad road;
  road.Write("t.xsd",
             "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='doc'><xs:complexType>"
             "<xs:sequence><xs:element name='n' type='xs:int' maxOccurs='unbounded'/></xs:sequence>"
             "<xs:attribute name='a' type='xs:string'/></xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml",
             "<?xml version='1.0'?>\n<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
             "xsi:noNamespaceSchemaLocation='t.xsd' a='1' extra='x &amp; y  z' xmlns:p='urn:p' p:q='2'>\n"
             "<n odd='3'>1</n>\n<zz keep='4'/>\n</doc>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{100, 2}, {100, 2}, {100, 3}, {100, 4}, {3, 4}};
  const std::unique_ptr<PVDocument> document = road.Open("doc.xml");
  EXPECT_EQ(MessagesOf(*document), expected);
  int error = 0;
  ASSERT_TRUE(pvWriteDocumentFile(*document, road.Path("written.xml").string(), &error));
  const std::string written = readWholeFile(road.Path("written.xml").string());
  for (const char* kept :
       {"a=\"1\" extra=\"x &amp; y  z\" xmlns:p=\"urn:p\" p:q=\"2\">", "<n odd=\"3\">", "<zz keep=\"4\"/>"})
    EXPECT_NE(written.find(kept), std::string::npos) << kept << "\n" << written;
  EXPECT_EQ(MessagesOf(*road.Open("written.xml")), expected);
  // The editor's validation reads the kept attributes from the tree.
  pvInstallValidationRun();
  EXPECT_FALSE(document->Validate(road.Path("doc.xml").u16string().c_str(), false, nullptr, nullptr, true));
  EXPECT_EQ(MessagesOf(*document), expected);
}

// A strict wildcard (the default) asks for a declaration of the element it
// takes; lax and skip take one that no declaration knows. The compiled
// record keeps the difference: the second open reads it. xmllint --schema
// refuses the same elements.
TEST(SchemaInstance, WildcardsTakeUndeclaredElementsAsTheirProcessContentsSays) {
  SchemaRoad road;
  auto holder = [](const char* name, const char* processContents) {
    return std::string("<xs:element name='") + name + "' minOccurs='0'><xs:complexType><xs:sequence><xs:any" +
           processContents + " minOccurs='0' maxOccurs='unbounded'/></xs:sequence></xs:complexType></xs:element>";
  };
  road.Write("t.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='doc'>"
                      "<xs:complexType><xs:sequence>" +
                          holder("default", "") + holder("strict", " processContents='strict'") +
                          holder("lax", " processContents='lax'") + holder("skip", " processContents='skip'") +
                          "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml",
             "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='t.xsd'>\n"
             "<default><u/></default>\n<strict><u/></strict>\n<lax><u/></lax>\n<skip><u/></skip>\n</doc>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{3, 2}, {3, 3}};
  for (const char* open : {"compiled", "from the record"}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(MessagesOf(*road.Open("doc.xml")), expected);
  }
}

// An attribute wildcard takes the attributes its type does not declare as
// its processContents says: strict one a global declaration knows, lax and
// skip any of the namespaces it allows; an extension keeps its base's. What
// it takes is kept and written back unreported, as xmllint --schema agrees.
TEST(SchemaInstance, AttributeWildcardsTakeAttributesAsTheirProcessContentsSays) {
  SchemaRoad road;
  road.Write("t.xsd",
             "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:attribute name='g' type='xs:string'/>"
             "<xs:complexType name='open'><xs:anyAttribute processContents='skip'/></xs:complexType>"
             "<xs:element name='doc'><xs:complexType><xs:sequence>"
             "<xs:element name='strict'><xs:complexType><xs:anyAttribute/></xs:complexType></xs:element>"
             "<xs:element name='lax'><xs:complexType>"
             "<xs:anyAttribute namespace='##other' processContents='lax'/></xs:complexType></xs:element>"
             "<xs:element name='skip' type='open'/>"
             "<xs:element name='more'><xs:complexType><xs:complexContent><xs:extension base='open'>"
             "<xs:attribute name='own'/></xs:extension></xs:complexContent></xs:complexType></xs:element>"
             "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml",
             "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='t.xsd' "
             "xmlns:p='urn:p'>\n<strict g='1' h='2'/>\n<lax p:x='3' y='4'/>\n<skip z='5'/>\n<more own='6' w='7'/>\n"
             "</doc>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{100, 2}, {100, 3}};
  for (const char* open : {"compiled", "from the record"}) {
    SCOPED_TRACE(open);
    const std::unique_ptr<PVDocument> document = road.Open("doc.xml");
    EXPECT_EQ(MessagesOf(*document), expected);
    int error = 0;
    ASSERT_TRUE(pvWriteDocumentFile(*document, road.Path("written.xml").string(), &error));
    const std::string written = readWholeFile(road.Path("written.xml").string());
    for (const char* kept : {"g=\"1\" h=\"2\"", "p:x=\"3\" y=\"4\"", "z=\"5\"", "own=\"6\" w=\"7\""})
      EXPECT_NE(written.find(kept), std::string::npos) << kept << "\n" << written;
  }
}

// A strict or lax attribute wildcard checks what it takes against the
// global declaration of its name; skip checks nothing, and neither does lax
// where no declaration knows the name. xmllint --schema reports lines 2 and 4.
TEST(SchemaInstance, AttributeWildcardsCheckTakenValuesByTheirGlobalDeclarations) {
  SchemaRoad road;
  auto holder = [](const char* name, const char* processContents, const char* maxOccurs) {
    return std::string("<xs:element name='") + name + "' maxOccurs='" + maxOccurs +
           "'><xs:complexType><xs:anyAttribute" + processContents + "/></xs:complexType></xs:element>";
  };
  road.Write("t.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>"
                      "<xs:attribute name='level' type='xs:integer'/><xs:element name='doc'><xs:complexType>"
                      "<xs:sequence>" +
                          holder("strict", "", "2") + holder("lax", " processContents='lax'", "1") +
                          holder("skip", " processContents='skip'", "1") +
                          "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml",
             "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='t.xsd'>\n"
             "<strict level='abc'/>\n<strict level='7'/>\n<lax level='x' other='y'/>\n<skip level='x'/>\n</doc>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{123, 2}, {123, 4}};
  for (const char* open : {"compiled", "from the record"}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(MessagesOf(*road.Open("doc.xml")), expected);
  }
}

// A declared element that a wildcard takes is checked by its declaration
// where the wildcard is strict or lax, and not at all where it skips its
// content (its attributes and children neither), which is kept as written.
// xmllint --schema reports lines 2 and 3.
TEST(SchemaInstance, ASkippingWildcardChecksNoDeclaredElementItTakes) {
  SchemaRoad road;
  auto holder = [](const char* name, const char* processContents) {
    return std::string("<xs:element name='") + name + "'><xs:complexType><xs:sequence><xs:any" + processContents +
           "/></xs:sequence></xs:complexType></xs:element>";
  };
  road.Write("t.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='n' type='xs:int'/>"
                      "<xs:element name='doc'><xs:complexType><xs:sequence>" +
                          holder("strict", "") + holder("lax", " processContents='lax'") +
                          holder("skip", " processContents='skip'") +
                          "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml",
             "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='t.xsd'>\n"
             "<strict><n>z</n></strict>\n<lax><n>y</n></lax>\n<skip><n a='1'>x<q/></n></skip>\n</doc>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{124, 2}, {124, 3}};
  for (const char* open : {"compiled", "from the record"}) {
    SCOPED_TRACE(open);
    const std::unique_ptr<PVDocument> document = road.Open("doc.xml");
    EXPECT_EQ(MessagesOf(*document), expected);
    int error = 0;
    ASSERT_TRUE(pvWriteDocumentFile(*document, road.Path("written.xml").string(), &error));
    EXPECT_NE(readWholeFile(road.Path("written.xml").string()).find("<skip><n a=\"1\">x<q/></n></skip>"),
              std::string::npos);
  }
}

// The wildcard of a type is what its own and its attribute groups'
// wildcards all allow, taking attributes as its own says: here the
// namespace urn:b only, laxly. xmllint --schema refuses a:x and c:z too.
TEST(SchemaInstance, AttributeGroupWildcardsNarrowTheTypesWildcard) {
  SchemaRoad road;
  road.Write("t.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:attributeGroup name='open'>"
                      "<xs:anyAttribute namespace='urn:a urn:b' processContents='skip'/></xs:attributeGroup>"
                      "<xs:element name='doc'><xs:complexType><xs:attributeGroup ref='open'/>"
                      "<xs:anyAttribute namespace='urn:b urn:c' processContents='lax'/></xs:complexType></xs:element>"
                      "</xs:schema>");
  road.Write("doc.xml", "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation="
                        "'t.xsd'\n xmlns:a='urn:a' xmlns:b='urn:b' xmlns:c='urn:c' a:x='1' b:y='2' c:z='3'/>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{100, 2}, {100, 2}};
  for (const char* open : {"compiled", "from the record"}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(MessagesOf(*road.Open("doc.xml")), expected);
  }
}

// An extension's attribute wildcard takes what its own or its base's
// allows: here urn:a and urn:b. xmllint --schema refuses c:z alone.
TEST(SchemaInstance, AnExtensionsAttributeWildcardWidensItsBases) {
  SchemaRoad road;
  road.Write("t.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:complexType name='base'>"
                      "<xs:anyAttribute namespace='urn:a' processContents='skip'/></xs:complexType>"
                      "<xs:element name='doc'><xs:complexType><xs:complexContent><xs:extension base='base'>"
                      "<xs:anyAttribute namespace='urn:b' processContents='lax'/></xs:extension></xs:complexContent>"
                      "</xs:complexType></xs:element></xs:schema>");
  road.Write("doc.xml", "<doc xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation="
                        "'t.xsd'\n xmlns:a='urn:a' xmlns:b='urn:b' xmlns:c='urn:c' a:x='1' b:y='2' c:z='3'/>\n");
  const std::vector<std::pair<PVInt32, int>> expected = {{100, 2}};
  for (const char* open : {"compiled", "from the record"}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(MessagesOf(*road.Open("doc.xml")), expected);
  }
}

// A compiled record of an older format is built again, though its sources
// have not changed: its wildcards do not say how they take elements.
TEST(SchemaInstance, ARecordOfAnOlderFormatIsBuiltAgain) {
  SchemaRoad road;
  road.CopyFixtures(kOrderSchemas);
  road.UseCatalog("catalog.xml");
  road.Write("orders.xml", Fixture("orders.xml"));
  (void)road.Open("orders.xml");
  const std::string record = road.Path("orders.rld").string();
  auto tableVersionAt = [&] {
    const char* const types[] = {PVSchemaDeclTable::GetFormatTag()};
    const std::unique_ptr<PVFileStream> in(
        pvOpenSignedFile(pvFromUtf8(record).c_str(), types, 1, "3.1", 4, 4, "80386", false));
    if (!in) return std::streamoff(-1);
    const std::unique_ptr<PVRulesHeader> header = pvReadRulesHeader(*in, false);
    return header ? std::streamoff((*header)[kPVElementsSlot]) : std::streamoff(-1);
  };
  const std::streamoff at = tableVersionAt();
  ASSERT_GT(at, 0);
  auto tableVersion = [&] {
    std::ifstream in(record, std::ios::binary);
    in.seekg(at);
    PVInt32 version = 0;
    in.read(reinterpret_cast<char*>(&version), sizeof version);
    return version;
  };
  ASSERT_EQ(tableVersion(), PVSchemaDeclTable::kRecordVersion);
  {
    std::fstream patch(record, std::ios::binary | std::ios::in | std::ios::out);
    patch.seekp(at);
    const PVInt32 older = PVSchemaDeclTable::kRecordVersion - 1;
    patch.write(reinterpret_cast<const char*>(&older), sizeof older);
  }
  bool parsed = false;
  (void)road.Open("orders.xml", &parsed);
  EXPECT_TRUE(parsed);
  EXPECT_EQ(tableVersion(), PVSchemaDeclTable::kRecordVersion);
}

// A document read against its schema is written back with the prefixes it
// binds (here the default namespace), not the schema's own, and with every
// attribute: what it did not edit stays as it was.
TEST(SchemaInstance, ADocumentIsWrittenBackWithItsOwnNamespaceBindings) {
  SchemaRoad road;
  const std::string article = Replaced(Fixture("docbook-article.xml"), "docbook.xsd", kDocBookSchema);
  road.Write("article.xml", article);
  const std::unique_ptr<PVDocument> document = road.Open("article.xml");
  int error = 0;
  ASSERT_TRUE(pvWriteDocumentFile(*document, road.Path("written.xml").string(), &error));
  const std::string written = readWholeFile(road.Path("written.xml").string());
  EXPECT_EQ(written.find("docbook:"), std::string::npos) << written;
  for (const char* kept : {"<article xmlns=\"http://docbook.org/ns/docbook\"", "version=\"5.0\"", "xml:lang=\"en\"",
                           "<section xml:id=\"s1\">", "<link xlink:href=\"http://example.org/\">link</link>"})
    EXPECT_NE(written.find(kept), std::string::npos) << kept << "\n" << written;
  EXPECT_FALSE(road.FirstMessageOf("written.xml").has_value());
}

// Without a catalog entry the W3C location is not fetched: the load fails
// once, with the location named, and the parse with "cannot be loaded".
TEST(SchemaInstance, AnUnmappedRemoteLocationFailsTheLoadNamingIt) {
  SchemaRoad road;
  road.CopyFixtures({"orders.xsd", "order-types.xsd"});
  road.Write("orders.xml", Fixture("orders.xml"));
  bool parsed = true;
  road.Open("orders.xml", &parsed);
  EXPECT_FALSE(parsed);
  ASSERT_EQ(road.Ui().shown().size(), 1u);
  const std::string shown = pvToUtf8(road.Ui().shown()[0].text);
  EXPECT_NE(shown.find("orders.xsd cannot be used"), std::string::npos) << shown;
  EXPECT_NE(shown.find("http://www.w3.org/2001/xml.xsd"), std::string::npos) << shown;
}

// DocBook 5's schema (with xlink.xsd and xml.xsd beside it) compiles on the
// first open into the per-user cache and is read from there on the second.
TEST(SchemaInstance, DocBookArticlesAreCheckedAgainstDocBooksSchema) {
  SchemaRoad road;
  const std::string article = Replaced(Fixture("docbook-article.xml"), "docbook.xsd", kDocBookSchema);
  road.Write("article.xml", article);
  bool parsed = false;
  road.Open("article.xml", &parsed);
  ASSERT_TRUE(parsed);
  std::vector<fs::path> compiled;
  for (const auto& entry : fs::recursive_directory_iterator(road.Path("cache")))
    if (entry.path().extension() == ".rld") compiled.push_back(entry.path());
  ASSERT_EQ(compiled.size(), 1u);
  const auto written = fs::last_write_time(compiled[0]);
  const std::unique_ptr<PVDocument> again = road.Open("article.xml", &parsed);
  EXPECT_TRUE(parsed);
  EXPECT_EQ(fs::last_write_time(compiled[0]), written);
  EXPECT_EQ(again->GetDocType()->GetKind(), PVDocType::kSchema);
  ExpectMutants(road, article,
                {
                    {"para before title", "<title>First section</title>\n    <para>Text of the section.</para>",
                     "<para>Text of the section.</para>\n    <title>First section</title>", 3, 14},
                    {"unknown element", "<para>One</para>", "<para>One</para><bogus/>", 3, 16},
                    {"misplaced section", "<listitem><para>Two</para></listitem>",
                     "<listitem><para>Two</para></listitem>\n      <section><title>S</title></section>", 3, 18},
                    {"attribute of a wrong name", "<section xml:id=\"s1\">", "<section xml:ident=\"s1\">", 100, 12},
                    {"text where only elements stand", "<itemizedlist>\n", "<itemizedlist>\n      stray words\n", 67, 15},
                });
}

}  // namespace
