// Which SGML declaration a document without one of its own is read under:
// the catalogs' DTDDECL (else SGMLDECL), then a declaration file beside the
// DTD, else the defaults; unusable declarations are reported and passed over.
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/instance/pveventlog.h"
#include "parser/tests/catalogtestsupport.h"
#include "base/streams/pvfilestream.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The HTML 4 declaration of the fixtures: it folds names (NAMECASE GENERAL YES).
std::string FoldingDeclaration() {
  // Adding 1 keeps the ">" that closes the declaration and cuts off the document type declaration
  // after it.
  const std::string html = readWholeFile(std::string(QN_TESTDATA) + "/sgml-real/html401.sgm");
  return html.substr(0, html.find("><!DOCTYPE") + 1) + "\n";
}

// Changes the first occurrence only. A text that is not found fails the test, because an unchanged
// declaration would leave the caller checking something other than it means to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The same declaration keeping names as written.
std::string KeepingDeclaration() { return Replaced(FoldingDeclaration(), "GENERAL YES", "GENERAL NO"); }

// A declaration that describes XML: its processing instructions close with "?>".
std::string XmlDeclaration() {
  // It builds on the declaration that keeps names because XML names are case-sensitive.
  return Replaced(KeepingDeclaration(), "GENERAL  SGMLREF\n", "GENERAL  SGMLREF\n                  PIC \"?>\"\n");
}

const char kPublicId[] = "-//Quenta Test//DTD Doc//EN";
// The flags "- O" let end tags be left out. The document below relies on that: the second <p> ends
// the first, and </doc> ends the second.
const char kDtd[] = "<!ELEMENT doc - O (p+)>\n<!ELEMENT p - O (#PCDATA)>\n";
const char kDocument[] = "<!DOCTYPE doc PUBLIC \"-//Quenta Test//DTD Doc//EN\">\n<doc><p>one<p>two</doc>\n";

// One test's folder, with the catalog, DTD and declarations that the test puts there. The
// destructor's body runs before the folder member is destroyed, so the catalogs are let go while
// their files still exist.
struct Sandbox {
  TempFolder folder;

  void Write(const std::string& name, const std::string& text) const { writeWholeFile(folder.path() / name, text); }
  std::u16string Path(const std::string& name) const { return folder.u16(name); }

  // A catalog mapping the public identifier to doc.dtd, with further entries.
  void Catalog(const std::string& entries) const {
    Write("catalog", "PUBLIC \"" + std::string(kPublicId) + "\" \"doc.dtd\"\n" + entries);
    // The registry keeps parsed catalogs, so it is emptied for the newly written file to be read.
    pvForgetCatalogFilesForTesting();
    // The assertion returns from this helper only; the calling test goes on and is marked as
    // failed.
    ASSERT_EQ(pvDefaultCatalog().LoadFiles({Path("catalog")}, true), 0);
  }

  // The document goes in as text. Its path places it in the sandbox folder, although doc.sgm
  // itself is not written here.
  PVEventLog Parse(const std::string& document = kDocument) const {
    PVEventLog log(PVEventLog::kEsis);
    const std::u16string path = Path("doc.sgm");
    log.Parse(document, path.c_str());
    return log;
  }

  ~Sandbox() {
    pvForgetCatalogFilesForTesting();
    pvDefaultCatalog().Clear();
  }
};

bool HasLine(const PVEventLog& log, const std::string& line) {
  return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
}

bool HasMessage(const PVEventLog& log, const std::string& start, const std::string& text) {
  // Searching backwards from position 0 can match at the very beginning only, so this tests what
  // the message starts with.
  for (const std::string& m : log.Messages())
    if (m.rfind(start, 0) == 0 && m.find(text) != std::string::npos) return true;
  return false;
}

TEST(DeclarationChoice, OrderOfSources) {
  struct Case {
    const char* what;
    std::string catalogEntries;
    std::vector<std::pair<std::string, std::string>> files;
    // "(DOC" when the folding declaration was chosen, or none was: the
    // reference concrete syntax folds names in ESIS.
    const char* rootLine;
  };
  const std::string fold = FoldingDeclaration();
  const std::string keep = KeepingDeclaration();
  // Where two sources compete, the one expected to win keeps names and the other folds them, so
  // "(doc" shows which was taken. The catalog that has both entries lists SGMLDECL first, to show
  // that the kind of entry decides and not its place.
  const std::vector<Case> cases = {
      {"DTDDECL", "DTDDECL \"" + std::string(kPublicId) + "\" \"fold.decl\"\n", {{"fold.decl", fold}}, "(DOC"},
      {"SGMLDECL", "SGMLDECL \"fold.decl\"\n", {{"fold.decl", fold}}, "(DOC"},
      {"DTDDECL before SGMLDECL",
       "SGMLDECL \"fold.decl\"\nDTDDECL \"" + std::string(kPublicId) + "\" \"keep.decl\"\n",
       {{"fold.decl", fold}, {"keep.decl", keep}},
       "(doc"},
      {"catalog before the file beside the DTD", "SGMLDECL \"keep.decl\"\n", {{"keep.decl", keep}, {"doc.dcl", fold}},
       "(doc"},
      {".dec beside the DTD", "", {{"doc.dec", fold}}, "(DOC"},
      {".dcl beside the DTD", "", {{"doc.dcl", fold}}, "(DOC"},
      {".dec before .dcl", "", {{"doc.dec", keep}, {"doc.dcl", fold}}, "(doc"},
      {"no declaration: the reference syntax", "", {}, "(DOC"},
  };
  for (const Case& c : cases) {
    Sandbox s;
    s.Write("doc.dtd", kDtd);
    for (const auto& [name, text] : c.files) s.Write(name, text);
    s.Catalog(c.catalogEntries);
    const PVEventLog log = s.Parse();
    EXPECT_TRUE(HasLine(log, c.rootLine)) << c.what;
    // ESIS output ends with a line "C" when the document conforms, so this also rules out errors
    // later in the parse.
    EXPECT_EQ(log.Lines().back(), "C") << c.what;
  }
}

TEST(DeclarationChoice, DocumentsOwnDeclarationWins) {
  Sandbox s;
  s.Write("doc.dtd", kDtd);
  s.Write("keep.decl", KeepingDeclaration());
  s.Catalog("DTDDECL \"" + std::string(kPublicId) + "\" \"keep.decl\"\n");
  const PVEventLog log = s.Parse(FoldingDeclaration() + kDocument);
  // The catalog offers the declaration that keeps names, so a root in capitals shows that the
  // document's own declaration was used.
  EXPECT_TRUE(HasLine(log, "(DOC"));
}

TEST(DeclarationChoice, UnusableDeclarationIsReportedAndTheNextIsUsed) {
  struct Case {
    const char* what;
    std::string target;  // what the DTDDECL names
    std::string text;    // written there, when not empty
  };
  // An empty text means that nothing is written, so the target is missing, a device or a folder.
  // Reading /dev/zero to its end would never finish; that the test returns shows that it is not
  // tried.
  const std::vector<Case> cases = {
      {"missing file", "missing.decl", ""},
      {"not a declaration", "bad.decl", "<!ELEMENT x - - EMPTY>\n"},
      {"malformed declaration", "bad.decl", Replaced(FoldingDeclaration(), "FEATURES", "FEATURED")},
      {"a device", "/dev/zero", ""},
      {"a folder", "sub", ""},
  };
  for (const Case& c : cases) {
    Sandbox s;
    s.Write("doc.dtd", kDtd);
    // This is the next source in the order. It has to be taken up once the catalog's declaration
    // has been refused.
    s.Write("doc.dcl", FoldingDeclaration());
    if (!c.text.empty()) s.Write(c.target, c.text);
    std::filesystem::create_directories(s.folder.path() / "sub");
    s.Catalog("DTDDECL \"" + std::string(kPublicId) + "\" \"" + c.target + "\"\n");
    const PVEventLog log = s.Parse();
    // The report names the kind of catalog entry that led to the declaration. It does not count
    // against the document, which still ends with "C" below.
    EXPECT_TRUE(HasMessage(log, "205 0", "DTDDECL")) << c.what;
    EXPECT_TRUE(HasLine(log, "(DOC")) << c.what;
    EXPECT_EQ(log.Lines().back(), "C") << c.what;
  }
}

TEST(DeclarationChoice, FifoNamedByTheCatalogDoesNotHang) {
  Sandbox s;
  s.Write("doc.dtd", kDtd);
  const std::string fifo = (s.folder.path() / "fifo.decl").string();
  // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
  // here, so an ordinary open would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  s.Catalog("SGMLDECL \"fifo.decl\"\n");
  const PVEventLog log = s.Parse();
  EXPECT_TRUE(HasMessage(log, "205 0", "SGMLDECL"));
  EXPECT_TRUE(HasLine(log, "(DOC"));
}

TEST(DeclarationChoice, DeclarationForXmlKeepsTheXmlChecks) {
  Sandbox s;
  // XML has no omitted-tag flags, so this DTD is written without them, and the document closes
  // each of its elements.
  s.Write("doc.dtd", "<!ELEMENT doc (p+)>\n<!ELEMENT p (#PCDATA)>\n");
  s.Write("xml.decl", XmlDeclaration());
  s.Catalog("DTDDECL \"" + std::string(kPublicId) + "\" \"xml.decl\"\n");
  const std::string doc = "<!DOCTYPE doc PUBLIC \"-//Quenta Test//DTD Doc//EN\" \"doc.dtd\">\n<doc><p>a</p></doc>\n";
  EXPECT_TRUE(HasLine(s.Parse(doc), "(doc"));
  // XML has no reference without ";".
  const PVEventLog refused = s.Parse(Replaced(doc, "<p>a</p>", "<p>&lt a</p>"));
  // The same "&lt" without a semicolon would be accepted in an SGML document, as the next test
  // shows for "&gt"; under this declaration it ends the parse.
  EXPECT_NE(refused.FatalCode(), 0);
}

TEST(DeclarationChoice, SgmlReferencesEndWithoutRefcAndTagsNeedNames) {
  // An SGML document (omitted-tag flags): "&gt)" ends at the ")", and "</"
  // from an entity or before a space is data.
  Sandbox s;
  s.Write("doc.dtd", "<!ELEMENT doc - O (#PCDATA)>\n<!ENTITY etago \"</\">\n<!ENTITY gt \">\">\n");
  s.Catalog("");
  // The ")" cannot be part of a name, so it ends the reference and stays in the text. The "</"
  // that comes from etago is followed by p but does not become an end tag. The doc element is
  // never closed, which its "- O" permits.
  const PVEventLog log = s.Parse("<!DOCTYPE doc PUBLIC \"-//Quenta Test//DTD Doc//EN\">\n<doc>(&gt) &etago;p&gt; a </ b\n");
  EXPECT_TRUE(HasLine(log, "-(>) </p> a </ b")) << (log.Lines().size() > 1 ? log.Lines()[1] : "");
  EXPECT_EQ(log.Lines().back(), "C");
}

// On the document-type road the declaration names the compiled rules: one
// DTD under two declarations gives two rules files.
TEST(DeclarationChoice, RulesFileNamedAfterTheDeclaration) {
  Sandbox s;
  s.Write("doc.dtd", kDtd);
  s.Catalog("");
  // Each call reads the document afresh through the builder, and a rules file may appear in the
  // sandbox folder as a result.
  const auto open = [&] {
    auto document = std::make_unique<PVDocument>();
    PVDocTypeBuilder builder(true);
    const std::u16string path = s.Path("doc.sgm");
    s.Write("doc.sgm", kDocument);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    EXPECT_TRUE(builder.ParseStream(document.get(), stream, path.c_str()));
    return document;
  };
  const auto rulesFiles = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(s.folder.path()))
      if (entry.path().extension() == ".rls") names.push_back(entry.path().filename().string());
    // The order in which a folder is listed is not specified, so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
  };
  s.Write("doc.dec", FoldingDeclaration());
  auto folded = open();
  ASSERT_NE(folded->GetDocType(), nullptr);
  // The DTD declares p in small letters; finding it as P shows that the folding declaration was in
  // force when the rules were made.
  EXPECT_GE(folded->GetDocType()->ElementIdByName(u"P"), 0);
  ASSERT_EQ(rulesFiles().size(), 1u);
  // Only the beginning of the name is compared, since the rest depends on the declaration.
  EXPECT_EQ(rulesFiles()[0].rfind("doc~doc-", 0), 0u) << rulesFiles()[0];

  // The .dec file comes before the .dcl file, so it has to go for the second declaration to be
  // chosen.
  std::filesystem::remove(s.folder.path() / "doc.dec");
  s.Write("doc.dcl", KeepingDeclaration());
  auto kept = open();
  ASSERT_NE(kept->GetDocType(), nullptr);
  EXPECT_GE(kept->GetDocType()->ElementIdByName(u"p"), 0);
  // The first rules file is still there beside the new one: the change of declaration gave a new
  // name instead of overwriting or reusing the old file.
  EXPECT_EQ(rulesFiles().size(), 2u);
}

}  // namespace
