#include "base/streams/pvfilestream.h"
#include "base/streams/pvmemstream.h"
#include "parser/tests/catalogtestsupport.h"
#include "model/rules/pvcompiledrulespath.h"
#include "model/doctype/pvdoctype.h"
#include "base/encoding/pvtextencoder.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pvdocwriter.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <vector>
#include <utime.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const char* const kDtd =
    "<!ELEMENT doc (title, p*)>\n"
    "<!ELEMENT title (#PCDATA)>\n"
    "<!ELEMENT p (#PCDATA)>\n"
    "<!ATTLIST p kind (a|b) \"a\" id ID #IMPLIED>\n";

std::string Document(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE doc SYSTEM \"a.dtd\">\n" + body + "\n";
}

// The parser tests share one TempFolder (catalogtestsupport.h); these are the
// few file operations the road needs.
void Write(const TempFolder& folder, const std::string& name, const std::string& text) {
  writeWholeFile(folder.path() / name, text);
}
std::string Native(const TempFolder& folder, const std::string& name) { return (folder.path() / name).string(); }

// A document expected to be valid has its messages reported when the parse fails.
std::unique_ptr<PVDocument> Open(const TempFolder& folder, const std::string& name, bool* parsed = nullptr,
                                 bool expectValid = true) {
  auto document = std::make_unique<PVDocument>();
  PVDocTypeBuilder builder(true);
  const std::u16string path = folder.u16(name);
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  const bool ok = builder.ParseStream(document.get(), stream, path.c_str());
  if (parsed) *parsed = ok;
  if (const PVValidationErrors* messages = document->GetValidationErrors(); messages && !ok && expectValid)
    for (PVInt32 i = 0; i < messages->Count(); ++i)
      ADD_FAILURE() << name << ": " << messages->Item(i)->code << " " << pvToUtf8(messages->Item(i)->message);
  return document;
}

PVInt32 Errors(const PVDocument& document) {
  const PVValidationErrors* messages = document.GetValidationErrors();
  return messages ? messages->ErrorCount() : 0;
}

// The document as the writer gives it back (no declarations).
std::string Markup(PVDocument& document) {
  PVMemStream stream;
  PVDocWriter writer(document);
  writer.WriteDocument(stream, false, false);
  return pvToUtf8(std::u16string(stream.GetText(), stream.GetLength()));
}

// Rules made from a document's own DTD belong to that parse: another
// document read from the same path (or the same file after an edit) gets the
// rules of its own internal subset, never the first one's.
TEST(DocTypeRoad, InternalSubsetRulesAreNotHandedToAnotherDocumentOfThePath) {
  TempFolder folder;
  Write(folder, "doc.xml", "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc>a</doc>");
  bool parsed = false;
  auto first = Open(folder, "doc.xml", &parsed);
  ASSERT_TRUE(parsed);
  Write(folder, "doc.xml",
        "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA|em)*><!ELEMENT em (#PCDATA)>]>"
        "<doc>a<em>b</em></doc>");
  auto second = Open(folder, "doc.xml", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Errors(*second), 0);
  ASSERT_NE(second->GetRules(), first->GetRules());
  EXPECT_GE(second->GetDocType()->ElementIdByName(u"em"), 0);
  EXPECT_EQ(first->GetDocType()->ElementIdByName(u"em"), -1);
  EXPECT_NE(Markup(*second).find("a<em>b</em>"), std::string::npos) << Markup(*second);
}

// Entities on the validating road, from the DTD as read and then from its
// compiled rules: "&amp;" declared as the ISO and DocBook sets declare it, an
// internal text entity and a character entity.
TEST(DocTypeRoad, EntityReferencesSurviveTheValidatingRoad) {
  TempFolder folder;
  Write(folder, "e.dtd",
        "<!ELEMENT doc (#PCDATA|em)*>\n<!ELEMENT em (#PCDATA)>\n<!ENTITY amp \"&#38;#38;\">\n"
        "<!ENTITY lt \"&#38;#60;\">\n<!ENTITY eacute \"&#233;\">\n<!ENTITY name \"the <em>name</em>\">\n");
  Write(folder, "e.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE doc SYSTEM \"e.dtd\">\n"
                         "<doc>a &amp; b &lt; c&eacute; &name;</doc>\n");
  for (int pass = 0; pass < 2; ++pass) {  // DTD read, then compiled rules
    bool parsed = false;
    auto document = Open(folder, "e.xml", &parsed);
    ASSERT_TRUE(parsed) << pass;
    EXPECT_EQ(Errors(*document), 0) << pass;
    const std::string markup = Markup(*document);
    EXPECT_NE(markup.find("a &amp; b &lt; c"), std::string::npos) << pass << ": " << markup;
    EXPECT_NE(markup.find("&name;"), std::string::npos) << pass << ": " << markup;
  }
  EXPECT_TRUE(std::filesystem::exists(Native(folder, "e.rlx")));
}

// SGML's record ends on the validating road: what is written reads back as
// the same content and is written the same again. A record end before an
// end tag (written or implied) and one after a comment on a record of its
// own between elements are kept as the record end after a start tag is; one
// before a reference to an SDATA or a text entity stays before it; an SDATA reference in an
// attribute value stays a reference there (its text is no data of the value)
// and adds nothing to the content around the tag.
TEST(DocTypeRoad, SgmlRecordEndsAndSdataValuesWriteBackTheSame) {
  TempFolder folder;
  Write(folder, "s.dtd",
        "<!ELEMENT d - - (c, l)>\n<!ELEMENT c - O (#PCDATA)>\n<!ELEMENT l - - (i+)>\n"
        "<!ELEMENT i - O (#PCDATA|u)*>\n<!ELEMENT u - O EMPTY>\n<!ATTLIST u url CDATA #IMPLIED>\n"
        "<!ENTITY lowbar SDATA \"[lowbar]\">\n<!ENTITY nm \"Name\">\n");
  Write(folder, "s.sgm",
        "<!DOCTYPE d SYSTEM \"s.dtd\">\n<d>\n\n<!-- note -->\n\n<c>x\n<l>\n<i>one\ntwo.\n\n"
        "<i>see <u url=\"a&lowbar;b\">\n&lowbar;x\n&nm; y\n</l>\n</d>\n");
  // Read, write, and read the written file again: both write the same.
  auto roundTrip = [&](const std::string& in, const std::string& out) {
    bool parsed = false;
    auto document = Open(folder, in, &parsed);
    EXPECT_TRUE(parsed) << in;
    EXPECT_EQ(Errors(*document), 0) << in;
    pvSetOutputEncoding(*document, PVTextEncoder::kUtf8);
    int error = 0;
    EXPECT_TRUE(pvWriteDocumentFile(*document, Native(folder, out), &error)) << error;
    return readWholeFile(folder.path() / out);
  };
  const std::string written = roundTrip("s.sgm", "one.sgm");
  EXPECT_NE(written.find("<i>see <u url=\"a&lowbar;b\">"), std::string::npos) << written;
  EXPECT_NE(written.find("one\ntwo.\n"), std::string::npos) << written;
  // The record end before the SDATA reference stays before it.
  EXPECT_NE(written.find("\">\n&lowbar;x\n&nm; y"), std::string::npos) << written;
  EXPECT_EQ(roundTrip("one.sgm", "two.sgm"), written);
}

TEST(DocTypeRoad, CompiledOnceSharedAndRecompiledWhenStale) {
  TempFolder folder;
  Write(folder, "a.dtd", kDtd);
  Write(folder, "one.xml", Document("<doc><title>T</title><p kind='b'>x</p></doc>"));
  Write(folder, "two.xml", Document("<doc><title>U</title></doc>"));
  PVRulesRegistry& registry = pvRulesRegistry();
  const PVInt32 before = registry.GetCount();

  bool parsed = false;
  auto first = Open(folder, "one.xml", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Errors(*first), 0);
  ASSERT_TRUE(std::filesystem::exists(Native(folder, "a.rlx")));
  PVRules* rules = first->GetRules();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(registry.GetUseCount(rules), 1);

  auto second = Open(folder, "two.xml", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(second->GetRules(), rules);
  EXPECT_EQ(registry.GetUseCount(rules), 2);

  // A DTD changed since its rules were compiled is compiled again, even
  // within the same second and at the same size: the rules record the
  // modification time to the nanosecond, and a recompile is other rules
  // than those registered.
  std::string changed = kDtd;
  changed.replace(changed.find("(a|b)"), 5, "(a|c)");
  Write(folder, "a.dtd", changed);
  timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
  ::clock_gettime(CLOCK_REALTIME, &times[1]);
  times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
  ASSERT_EQ(::utimensat(AT_FDCWD, Native(folder, "a.dtd").c_str(), times, 0), 0);
  const std::u16string dtd = folder.u16("a.dtd");
  EXPECT_FALSE(registry.CheckRulesFile(dtd.c_str(), true, false));
  auto third = Open(folder, "two.xml", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_NE(third->GetRules(), nullptr);
  EXPECT_NE(third->GetRules(), rules);
  EXPECT_TRUE(registry.CheckRulesFile(dtd.c_str(), true, false));

  second.reset();
  EXPECT_EQ(registry.GetUseCount(rules), 1);
  first.reset();
  EXPECT_EQ(registry.IndexOf(rules), -1);
  third.reset();
  EXPECT_EQ(registry.GetCount(), before);
}

// Short-reference maps follow element types by name whatever ids the types
// get: two DTDs declare p and q in opposite orders, so that each element
// gets the other's id in the other DTD, read from the DTDs and then from
// their compiled rules, one document after the other.
TEST(DocTypeRoad, ShortRefMapsFollowElementTypesWhateverTheirIds) {
  TempFolder folder;
  const std::string p = "<!ELEMENT p - - (#PCDATA)>\n", q = "<!ELEMENT q - - (#PCDATA)>\n";
  const std::string maps =
      "<!ENTITY pe SDATA \"[p]\">\n<!ENTITY qe SDATA \"[q]\">\n"
      "<!SHORTREF pmap \"~\" pe>\n<!SHORTREF qmap \"~\" qe>\n<!USEMAP pmap p>\n<!USEMAP qmap q>\n";
  Write(folder, "pq.dtd", "<!ELEMENT d - - (p|q)+>\n" + p + q + maps);
  Write(folder, "qp.dtd", "<!ELEMENT d - - (p|q)+>\n" + q + p + maps);
  for (const char* name : {"pq", "qp"})
    Write(folder, std::string(name) + ".sgm",
          "<!DOCTYPE d SYSTEM \"" + std::string(name) + ".dtd\">\n<d><p>a~</p><q>b~</q></d>\n");
  for (int pass = 0; pass < 2; ++pass) {  // DTDs read, then compiled rules
    for (const char* name : {"pq.sgm", "qp.sgm"}) {
      bool parsed = false;
      auto document = Open(folder, name, &parsed);
      ASSERT_TRUE(parsed) << name << " " << pass;
      EXPECT_EQ(Errors(*document), 0) << name << " " << pass;
      const std::string markup = Markup(*document);
      EXPECT_NE(markup.find("&pe;</p><q>"), std::string::npos) << name << " " << pass << ": " << markup;
      EXPECT_NE(markup.find("&qe;</q>"), std::string::npos) << name << " " << pass << ": " << markup;
    }
    EXPECT_TRUE(std::filesystem::exists(Native(folder, "pq.rls")) && std::filesystem::exists(Native(folder, "qp.rls")));
  }
}

TEST(DocTypeRoad, DocumentTypeAnswersFromCompiledRules) {
  TempFolder folder;
  Write(folder, "a.dtd", kDtd);
  Write(folder, "one.xml", Document("<doc><title>T</title></doc>"));
  Open(folder, "one.xml");  // writes a.rlx
  auto document = Open(folder, "one.xml");
  PVDocType* type = document->GetDocType();
  ASSERT_NE(type, nullptr);
  const PVInt16 p = type->ElementIdByName(u"p");
  ASSERT_GE(p, 0);
  EXPECT_EQ(type->GetContentKind(type->ElementIdByName(u"doc")), kPVContentElement);
  EXPECT_TRUE(type->IsTextOnly(p));
  EXPECT_EQ(type->GetAttributeCount(p), 2);
  const PVInt16 kind = type->AttributeIdByName(u"kind", p, true);
  ASSERT_GE(kind, 0);
  EXPECT_EQ(type->GetAttributeType(kind), 15);
  EXPECT_EQ(type->GetDefaultKind(kind), kPVDefaultValue);
  EXPECT_EQ(std::u16string(type->GetDefaultValue(kind)), u"a");
  EXPECT_EQ(type->GetValueCount(kind), 2);
  EXPECT_EQ(type->FindValue(kind, u"b"), 1);
  const PVInt16 id = type->AttributeIdByName(u"id", p, true);
  EXPECT_EQ(type->GetAttributeType(id), 3);
  EXPECT_EQ(type->GetDefaultKind(id), kPVDefaultImplied);
}

TEST(DocTypeRoad, InvalidDocumentsReportErrors) {
  TempFolder folder;
  Write(folder, "a.dtd", kDtd);
  const char* const bodies[] = {
      "<doc><p>x</p></doc>",                      // a required child missing
      "<doc><title>T</title><q/></doc>",          // an undeclared element
      "<doc><title>T</title><p kind='c'/></doc>", // a value outside its group
      "<doc><title>T</title><p id='i'/><p id='i'/></doc>",  // a duplicate ID
  };
  for (const char* body : bodies) {
    Write(folder, "bad.xml", Document(body));
    auto document = Open(folder, "bad.xml", nullptr, false);
    EXPECT_GT(Errors(*document), 0) << body;
  }
}

TEST(DocTypeRoad, CustomizationFileIsReadWithTheRules) {
  TempFolder folder;
  Write(folder, "a.dtd", kDtd);
  Write(folder, "a.ctm",
        "<DTDExtensions><FollowedByList><FollowedByListItem><Name>title</Name><FollowedBy>p</FollowedBy>"
        "</FollowedByListItem></FollowedByList><ElementPropertiesList><ElementProperties><Name>p</Name>"
        "<ShortDescription>Paragraph</ShortDescription></ElementProperties></ElementPropertiesList></DTDExtensions>");
  Write(folder, "one.xml", Document("<doc><title>T</title></doc>"));
  for (int pass = 0; pass < 2; ++pass) {  // parsed DTD, then compiled rules
    auto document = Open(folder, "one.xml");
    PVDocType* type = document->GetDocType();
    ASSERT_NE(type, nullptr);
    const PVInt16 p = type->ElementIdByName(u"p");
    ASSERT_NE(type->GetShortDescription(p), nullptr) << pass;
    EXPECT_EQ(std::u16string(type->GetShortDescription(p)), u"Paragraph");
  }
}

TEST(DocTypeRoad, SchemaDocumentsLoadTheirSchemaOrEndWithItsFatal) {
  TempFolder folder;
  Write(folder, "s.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:x'>"
                         "<xs:element name='doc'/></xs:schema>");
  Write(folder, "bad.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:redefine/></xs:schema>");
  const std::string root = "<doc xmlns='urn:x' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                           "xsi:schemaLocation='urn:x ";
  Write(folder, "bad.xml", "<?xml version='1.0'?>\n" + root + "bad.xsd'/>\n");
  Write(folder, "gone.xml", "<?xml version='1.0'?>\n" + root + "nosuch.xsd'/>\n");
  for (const auto& [name, code] : {std::pair{"bad.xml", 125}, std::pair{"gone.xml", 202}}) {
    auto document = std::make_unique<PVDocument>();
    PVDocTypeBuilder builder(true);
    const std::u16string path = folder.u16(name);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    EXPECT_FALSE(builder.ParseStream(document.get(), stream, path.c_str())) << name;
    const PVValidationErrors* messages = document->GetValidationErrors();
    ASSERT_NE(messages, nullptr);
    bool found = false;
    for (PVInt32 i = 0; i < messages->Count(); ++i) found = found || messages->Item(i)->code == code;
    EXPECT_TRUE(found) << name;
  }

  Write(folder, "here.xml", "<?xml version='1.0'?>\n" + root + "s.xsd'/>\n");
  for (int pass = 0; pass < 2; ++pass) {  // compiled now, then read from the compiled file
    auto document = std::make_unique<PVDocument>();
    PVDocTypeBuilder builder(true);
    const std::u16string path = folder.u16("here.xml");
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    EXPECT_TRUE(builder.ParseStream(document.get(), stream, path.c_str())) << pass;
    ASSERT_NE(document->GetDocType(), nullptr) << pass;
    EXPECT_EQ(document->GetDocType()->GetKind(), PVDocType::kSchema) << pass;
  }
}

// DocBook 4.5 XML as Debian installs it: the DOCTYPE resolves through the
// system catalog, the DTD (under /usr) is compiled once into the per-user
// cache and shared; a copy of the DTD in a writable folder gets its rules
// beside it and is compiled again when touched.
TEST(DocTypeRoad, DocBookCompiledIntoTheCacheAndShared) {
  const std::filesystem::path installed = "/usr/share/xml/docbook/schema/dtd/4.5";
  if (!std::filesystem::exists(installed / "docbookx.dtd") || !std::filesystem::exists("/etc/sgml/catalog"))
    GTEST_SKIP() << "DocBook 4.5 XML or /etc/sgml/catalog not installed";
  TempFolder folder;
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  const std::string savedCache = oldCache ? oldCache : "";
  ::setenv("XDG_CACHE_HOME", Native(folder, "cache").c_str(), 1);
  pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, false);
  // &amp; as DocBook declares it ("&#38;#38;") and entities of the ISO sets.
  const std::string body = "<article><title>T</title><para>Hello <emphasis>world</emphasis>.</para>"
                           "<para>One &amp; two &lt; three &eacute;&mdash;</para></article>\n";
  const std::string docbook =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
      "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n" + body;
  Write(folder, "one.xml", docbook);
  Write(folder, "two.xml", docbook);
  PVRulesRegistry& registry = pvRulesRegistry();
  const PVInt32 before = registry.GetCount();
  {
    bool parsed = false;
    auto first = Open(folder, "one.xml", &parsed);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Errors(*first), 0);
    const auto cached = folder.path() / "cache" / "quenta" / "rules";
    ASSERT_TRUE(std::filesystem::exists(cached));
    EXPECT_FALSE(std::filesystem::is_empty(cached));
    EXPECT_FALSE(std::filesystem::exists(installed / "docbookx.rlx"));
    auto second = Open(folder, "two.xml", &parsed);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Errors(*second), 0);
    ASSERT_NE(first->GetRules(), nullptr);
    EXPECT_EQ(second->GetRules(), first->GetRules());
    EXPECT_EQ(registry.GetUseCount(first->GetRules()), 2);
    PVDocType* type = first->GetDocType();
    EXPECT_GE(type->ElementIdByName(u"emphasis"), 0);
  }
  EXPECT_EQ(registry.GetCount(), before);

  // A copy of the DTD: stale once touched, then compiled again.
  const auto copy = folder.path() / "db";
  std::filesystem::copy(installed, copy, std::filesystem::copy_options::recursive);
  Write(folder, "three.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE article SYSTEM \"db/docbookx.dtd\">\n" + body);
  bool parsed = false;
  auto third = Open(folder, "three.xml", &parsed);
  ASSERT_TRUE(parsed);
  ASSERT_TRUE(std::filesystem::exists(copy / "docbookx.rlx"));
  PVRules* rules = third->GetRules();
  const std::u16string dtd = folder.u16("db/docbookx.dtd");
  EXPECT_TRUE(registry.CheckRulesFile(dtd.c_str(), true, false));
  utimbuf later{0x7FFFFF00, 0x7FFFFF00};
  ASSERT_EQ(::utime((copy / "docbookx.dtd").c_str(), &later), 0);
  EXPECT_FALSE(registry.CheckRulesFile(dtd.c_str(), true, false));
  auto fourth = Open(folder, "three.xml", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_NE(fourth->GetRules(), rules);
  EXPECT_TRUE(registry.CheckRulesFile(dtd.c_str(), true, false));

  pvDefaultCatalog().Clear();
  if (oldCache)
    ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
  else
    ::unsetenv("XDG_CACHE_HOME");
}

// What lxml reads from the same DTD: "E name" lines, then
// "A element attribute type default value" lines; empty when lxml is absent.
std::string LxmlView(const std::string& dtdPath) {
  const std::string command =
      "/usr/bin/python3 -c \"import sys, lxml.etree as E\n"
      "d = E.DTD(sys.argv[1])\n"
      "for e in d.iterelements():\n"
      "  print('E\\t' + e.name)\n"
      "  for a in e.iterattributes(): print('\\t'.join(['A', e.name, (a.prefix + ':' if a.prefix else '') + a.name, "
      "a.type, a.default, a.default_value or '']))\n"
      "\" '" + dtdPath + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// lxml's names of the declared values and default kinds, in our numbering.
std::string TypeName(PVUInt8 type) {
  static const std::map<PVUInt8, std::string> names = {
      {0, "cdata"}, {1, "entity"}, {2, "entities"}, {3, "id"}, {4, "idref"}, {5, "idrefs"}, {8, "nmtoken"},
      {9, "nmtokens"}, {10, "notation"}, {15, "enumeration"}};
  const auto it = names.find(type);
  return it == names.end() ? "other" : it->second;
}

std::string DefaultName(PVUInt8 kind) {
  switch (kind) {
    case kPVDefaultRequired: return "required";
    case kPVDefaultImplied: return "implied";
    case kPVDefaultFixed: return "fixed";
    default: return "none";
  }
}

// The document types of installed DTDs answer as lxml reads the same DTDs.
struct AgreementCase {
  const char* dtdPath;
  const char* doctype;  // the DOCTYPE declaration of the test document
  const char* body;
};

class DocTypeAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(DocTypeAgreement, ElementsAndAttributesAgreeWithLxml) {
  const AgreementCase& c = GetParam();
  const std::string dtdPath = c.dtdPath;
  if (!std::filesystem::exists(dtdPath)) GTEST_SKIP() << dtdPath << " not installed";
  const std::string view = LxmlView(dtdPath);
  if (view.empty()) GTEST_SKIP() << "python3-lxml not available";
  TempFolder folder;
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  const std::string savedCache = oldCache ? oldCache : "";
  ::setenv("XDG_CACHE_HOME", Native(folder, "cache").c_str(), 1);
  // The system's catalogs only: Debian lists the XHTML entity sets in its
  // XML catalog alone.
  if (std::filesystem::exists("/etc/sgml/catalog")) pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, true);
  pvXmlCatalogs().Load({kPVSystemXmlCatalog});
  Write(folder, "doc.xml", std::string("<?xml version=\"1.0\"?>\n") + c.doctype + "\n" + c.body + "\n");
  auto document = Open(folder, "doc.xml");
  pvDefaultCatalog().Clear();
  pvXmlCatalogs().Clear();
  if (oldCache)
    ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
  else
    ::unsetenv("XDG_CACHE_HOME");
  PVDocType* type = document->GetDocType();
  ASSERT_NE(type, nullptr);
  std::istringstream lines(view);
  std::string line;
  std::map<std::string, std::set<std::string>> attributes;  // lxml's attribute names per element
  int elements = 0;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    const std::string& kind = fields[0];
    const std::string& element = fields.at(1);
    const std::u16string wideElement = pvFromUtf8(element);
    const PVInt16 id = type->ElementIdByName(wideElement.c_str());
    if (kind == "E") {
      ++elements;
      EXPECT_GE(id, 0) << element;
      attributes[element];
      continue;
    }
    ASSERT_EQ(fields.size(), 6u) << line;
    const std::string &name = fields[2], &declared = fields[3], &defaultKind = fields[4], &value = fields[5];
    attributes[element].insert(name);
    const std::u16string wideName = pvFromUtf8(name);
    const PVInt16 attr = type->AttributeIdByName(wideName.c_str(), id, true);
    ASSERT_GE(attr, 0) << element << " " << name;
    EXPECT_EQ(TypeName(type->GetAttributeType(attr)), declared) << element << " " << name;
    EXPECT_EQ(DefaultName(type->GetDefaultKind(attr)), defaultKind) << element << " " << name;
    const PVWChar* ours = type->GetDefaultValue(attr);
    EXPECT_EQ(ours ? pvToUtf8(ours) : "", value) << element << " " << name;
  }
  EXPECT_EQ(elements, type->GetElementCount());
  for (const auto& [element, names] : attributes) {
    const std::u16string wide = pvFromUtf8(element);
    EXPECT_EQ(type->GetAttributeCount(type->ElementIdByName(wide.c_str())), PVInt32(names.size())) << element;
  }
}

constexpr const char* kXhtmlBody =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title></head><body><p>x</p></body></html>";
constexpr const char* kXhtmlFramesetBody =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title></head><frameset><frame/></frameset></html>";

INSTANTIATE_TEST_SUITE_P(
    Installed, DocTypeAgreement,
    ::testing::Values(
        AgreementCase{"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd",
                      "<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
                      "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">",
                      "<article><title>T</title><para>x</para></article>"},
        AgreementCase{"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd",
                      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
                      kXhtmlBody},
        AgreementCase{"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-transitional.dtd",
                      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
                      kXhtmlBody},
        AgreementCase{"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-frameset.dtd",
                      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">",
                      kXhtmlFramesetBody},
        AgreementCase{"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml11-20101123/xhtml11.dtd",
                      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                      "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">",
                      kXhtmlBody}));

}  // namespace

namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(QN_PARSER_TESTS_DIR) + "/../../testdata/sgml-real/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct SgmlRoadCase {
  const char* fixture;
  const char* dtd;
};

class SgmlRoad : public ::testing::TestWithParam<SgmlRoadCase> {};

// Real SGML documents with their own SGML declaration: the DTD is read once
// and compiled into SGML rules in the cache; the second document of the type
// takes them from the compiled file, under the declaration it carries.
TEST_P(SgmlRoad, ValidatesWithTheDtdAndThenWithItsCompiledRules) {
  const SgmlRoadCase& c = GetParam();
  if (!std::filesystem::exists(c.dtd) || !std::filesystem::exists("/etc/sgml/catalog"))
    GTEST_SKIP() << c.dtd << " or /etc/sgml/catalog not installed";
  TempFolder folder;
  SgmlRoadSetting setting(folder);
  std::string text = ReadFixture(c.fixture);
  ASSERT_FALSE(text.empty());
  // The table's TBODY start tag is given: its implication is another matter.
  if (const std::size_t at = text.find("<table summary=\"t\">\n<tr>"); at != std::string::npos)
    text.replace(at, 24, "<table summary=\"t\">\n<tbody><tr>");
  Write(folder, "one.sgm", text);
  Write(folder, "two.sgm", text);
  bool parsed = false;
  auto first = Open(folder, "one.sgm", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Errors(*first), 0);
  ASSERT_NE(first->GetRules(), nullptr);
  EXPECT_EQ(first->GetRules()->GetKind(), 0);
  const std::u16string compiled = pvCompiledRulesPath(pvFromUtf8(c.dtd), false);
  EXPECT_TRUE(std::filesystem::exists(pvToUtf8(compiled))) << pvToUtf8(compiled);
  auto second = Open(folder, "two.sgm", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Errors(*second), 0);
  EXPECT_EQ(second->GetRules(), first->GetRules());
}

// Short references of an SGML DTD, read from the DTD and then from its
// compiled rules: a blank line stands for an entity that ends one paragraph
// and starts the next, "~" for a data entity. Both documents open into the
// same tree and save back the same.
TEST(DocTypeRoad, ShortReferencesSurviveTheCompiledRules) {
  TempFolder folder;
  Write(folder, "m.dtd",
        "<!ELEMENT d - - (p+)><!ELEMENT p O O (#PCDATA)>"
        "<!ENTITY nbsp SDATA \"[nbsp]\"><!ENTITY psplit \"</p><p>\"><!ENTITY null \"\">"
        "<!SHORTREF pmap \"&#RS;&#RE;\" psplit \"&#RS;B\" null \"~\" nbsp>"
        "<!USEMAP pmap p>\n");
  const std::string text = "<!DOCTYPE d SYSTEM \"m.dtd\">\n<d><p>one~two\n  more\n\nthree</p></d>\n";
  Write(folder, "one.sgm", text);
  Write(folder, "two.sgm", text);
  bool parsed = false;
  auto first = Open(folder, "one.sgm", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Errors(*first), 0);
  auto second = Open(folder, "two.sgm", &parsed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Errors(*second), 0);
  ASSERT_EQ(second->GetRules(), first->GetRules());
  const std::string markup = Markup(*first);
  EXPECT_EQ(markup, Markup(*second));
  // The writer gives the text as (decimal: SGML) character references: the
  // structure shows.
  EXPECT_NE(markup.find("<d><p>&#111;"), std::string::npos) << markup;
  EXPECT_NE(markup.find("&nbsp;"), std::string::npos) << markup;
  // The record end before the split is kept as the white space before an end tag.
  EXPECT_NE(markup.find("&#101;&#10;</p><p>&#116;"), std::string::npos) << markup;
}

INSTANTIATE_TEST_SUITE_P(Installed, SgmlRoad,
                         ::testing::Values(SgmlRoadCase{"html401.sgm", "/usr/share/sgml/html/dtd/4.01/strict.dtd"},
                                           SgmlRoadCase{"docbook45.sgm",
                                                        "/usr/share/sgml/docbook/dtd/4.5/docbook.dtd"}));

// An SGML document without a declaration of its own takes the ".dec" kept
// beside its DTD: here NAMECASE GENERAL YES, so the upper-case tags are the
// DTD's elements.
TEST(DocTypeRoad, SgmlDeclarationFileBesideTheDtd) {
  const std::string html = ReadFixture("html401.sgm");
  const std::size_t end = html.find("><!DOCTYPE");
  ASSERT_NE(end, std::string::npos);
  TempFolder folder;
  Write(folder, "d.dec", html.substr(0, end + 1) + "\n");
  Write(folder, "d.dtd", "<!ELEMENT d - - (p+)>\n<!ELEMENT p - O (#PCDATA)>\n");
  Write(folder, "d.sgm", "<!DOCTYPE d SYSTEM \"d.dtd\">\n<D><P>one<P>two</D>\n");
  for (int pass = 0; pass < 2; ++pass) {  // DTD read, then compiled rules
    bool parsed = false;
    auto document = Open(folder, "d.sgm", &parsed);
    ASSERT_TRUE(parsed) << pass;
    EXPECT_EQ(Errors(*document), 0) << pass;
    ASSERT_NE(document->GetDocType(), nullptr);
    EXPECT_GE(document->GetDocType()->ElementIdByName(u"P"), 0) << pass;
  }
  // The rules carry the declaration's name: d.dtd under d.dec.
  bool found = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    found = found || (entry.path().filename().string().rfind("d~d-", 0) == 0 && entry.path().extension() == ".rls");
  EXPECT_TRUE(found);
}

}  // namespace
